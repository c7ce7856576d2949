// Which names from a server may become local files, and writing through a temporary file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/Exceptions.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"
#include "transfer/PlikZSerwera.h"

using kvtest::ReadAll;
using kvtest::WriteAll;

// Each name goes to CzyBezpiecznaNazwaZSerwera. The table shows that a leading dot alone is
// accepted. Refused are: an empty name, "." and "..", any "/" or "\\" separator, a leading "/",
// and ".." inside a name, as in "..P.zip" or "P..zip".
TEST(PlikZSerwera, NamesAServerMayGive) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"P.zip", true},      {"KVN 0012.zip", true}, {".ukryty.zip", true}, {"", false},
      {".", false},         {"..", false},          {"../P.zip", false},   {"a/b.zip", false},
      {"a\\b.zip", false},  {"..P.zip", false},     {"P..zip", false},     {"/etc/passwd", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CzyBezpiecznaNazwaZSerwera(c.name), c.safe) << c.name;
}

// The cases cover an existing final file, whether replacing is allowed, and whether the download
// fails. The final name gets "nowy" only when the download completes and either nothing was there
// or replacing is allowed. In each of the five cases the temporary file is gone afterwards.
TEST(PlikZSerwera, TemporaryFileTakesTheFinalNameOnlyWhenComplete) {
  kvtest::TempDir dir;
  const std::string final = dir / "P.zip", tmp = dir / "P.tmp";
  struct Case {
    bool existing, replace, fails;
    std::string content;  // of the final file afterwards; "" = none
    bool raises;
  } cases[] = {
      {false, false, false, "nowy", false},
      {true, true, false, "nowy", false},
      {true, false, false, "stary", true},
      {false, true, true, "", true},
      {true, true, true, "stary", true},
  };
  for (const Case& c : cases) {
    // Each case starts without a final file, so content left by the previous case does not carry
    // over into it.
    std::filesystem::remove(final);
    if (c.existing) WriteAll(final, "stary");
    auto run = [&] {
      PobierzPrzezPlikTymczasowy(final, tmp, c.replace, [&] {
        WriteAll(tmp, c.fails ? "pol" : "nowy");
        if (c.fails) throw Exception("zerwane połączenie");
      });
    };
    if (c.raises)
      EXPECT_THROW(run(), Exception);
    else
      EXPECT_NO_THROW(run());
    EXPECT_EQ(std::filesystem::exists(final) ? ReadAll(final) : "", c.content);
    EXPECT_FALSE(std::filesystem::exists(tmp));
  }
}
