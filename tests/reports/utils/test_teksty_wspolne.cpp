// The shared texts of goods records and rows, and the small set of a row's rates.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "reports/utils/MalyZbiorInt.h"
#include "reports/utils/TekstWspolny.h"

namespace {

TEST(TekstWspolny, CopiesShareTheBlockThatOutlivesTheOriginal) {
  TTekstWspolny kopia;
  {
    const TTekstWspolny t(AnsiString("Woda mineralna gazowana 1,5 l"));
    kopia = t;
    EXPECT_EQ(kopia.c_str(), t.c_str());  // one block for both
  }
  EXPECT_EQ(kopia.Widok(), "Woda mineralna gazowana 1,5 l");
  EXPECT_EQ(AnsiString(kopia), "Woda mineralna gazowana 1,5 l");
  EXPECT_EQ(kopia.Length(), 29);
  kopia = kopia;
  EXPECT_EQ(kopia, "Woda mineralna gazowana 1,5 l");
  TTekstWspolny przeniesiony(std::move(kopia));
  EXPECT_TRUE(kopia.IsEmpty());
  EXPECT_EQ(przeniesiony.Bytes(), 29u);
}

TEST(TekstWspolny, EmptyTextHasNoBlockAndReadsAsEmpty) {
  for (const TTekstWspolny& t : {TTekstWspolny(), TTekstWspolny(""), TTekstWspolny(AnsiString()),
                                 TTekstWspolny(static_cast<const char*>(nullptr))}) {
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_STREQ(t.c_str(), "");
    EXPECT_EQ(t.Widok().size(), 0u);
    EXPECT_EQ(t, "");
  }
  // A text with a NUL inside keeps its length.
  EXPECT_EQ(TTekstWspolny(std::string_view("a\0b", 3)).Bytes(), 3u);
}

TEST(MalyZbiorInt, KeepsTheOrderOfAddingWithoutRepeatsAtEverySize) {
  TMalyZbiorInt z;
  EXPECT_TRUE(z.IsEmpty());
  EXPECT_TRUE(z.Values().empty());
  const int wartosci[] = {2300, 800, 2300, 500, 800, 0};
  const std::vector<std::vector<int>> po = {{2300}, {2300, 800}, {2300, 800}, {2300, 800, 500},
                                            {2300, 800, 500}, {2300, 800, 500, 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(z.Add(wartosci[i]), i != 2 && i != 4) << i;
    EXPECT_EQ(std::vector<int>(z.Values().begin(), z.Values().end()), po[i]) << i;
    EXPECT_EQ(z.GetCount(), static_cast<int>(po[i].size()));
    // A copy at each size holds the same values and goes its own way.
    TMalyZbiorInt kopia(z);
    kopia.Add(7);
    EXPECT_TRUE(kopia.Contains(7));
    EXPECT_FALSE(z.Contains(7));
    EXPECT_EQ(kopia.GetCount(), z.GetCount() + 1);
  }
  z.Clear();
  EXPECT_EQ(z.GetCount(), 0);
  EXPECT_FALSE(z.Contains(2300));
  z.Add(9);
  EXPECT_EQ(z.Values().front(), 9);
}

}  // namespace
