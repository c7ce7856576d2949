// The resource rule: the data folder is the program's own, else share/kestrovan beside the
// program's bin folder, else the source tree's resources/ (the installed prefix's folder holds
// none in a test machine's build).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/Zasoby.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

TEST(Zasoby, FirstFolderHoldingTheSubfolderWins) {
  kvtest::TempDir kat;
  const fs::path bin = fs::path(kat.Path()) / "bin";
  const fs::path dane = fs::path(kat.Path()) / "share" / "kestrovan";
  fs::create_directories(bin);
  const std::string zrodla = fs::canonical(std::string(KV_SOURCE_DIR) + "/resources").string() + "/";
  // nothing installed: the source tree
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string()), "Raporty").str(), zrodla);
  // installed beside bin/
  fs::create_directories(dane / "Raporty");
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string() + "/"), "Raporty").str(), fs::canonical(dane).string() + "/");
  // beside the program
  fs::create_directories(bin / "Raporty");
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string()), "Raporty").str(), bin.string() + "/");
  // a subfolder nobody holds: the program's folder, where the missing file is then reported
  EXPECT_EQ(KatalogZasobow(AnsiString(bin.string()), "NieMaTakiego").str(), bin.string() + "/");
}
