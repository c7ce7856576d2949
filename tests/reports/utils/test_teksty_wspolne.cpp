// The shared texts of goods records and rows, and the small set of a row's rates.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reports/utils/MalyZbiorInt.h"
#include "reports/utils/TekstWspolny.h"
#include "reports/utils/TekstySlownikowTowaru.h"
#include "reports/utils/TekstyWlasneTowaru.h"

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

// A goods item's own texts in one block: each reads back as given, whatever the others, with
// empty texts between and after, a text with a NUL and one whose length takes two bytes.
TEST(TekstyWlasneTowaru, EachTextReadsBackAsGivenFromTheOneBlock) {
  using T = TTekstyWlasneTowaru;
  const std::string dlugi(300, 'x');
  const std::string_view przypadki[][T::kIlePol] = {
      {"Mąka pszenna 1 kg", "Mąka", "5901234", "", "", "typ 450", "", "", ""},
      {"", "", "", "", "", "", "", "", "ostatni"},
      {"", "", "", "", "", "", "", "", ""},
      {"Nazwa", "", "", "", "", "", "", "", ""},
      {"a", std::string_view("b\0c", 3), dlugi, "I1", "I2", "o1", "", "o3", dlugi},
  };
  for (const auto& teksty : przypadki) {
    const T t(teksty);
    for (int i = 0; i < T::kIlePol; ++i) EXPECT_EQ(t.Tekst(static_cast<T::Pole>(i)), teksty[i]) << i;
    EXPECT_EQ(t.NazwaWspolna().Widok(), teksty[T::Nazwa]);
    EXPECT_EQ(t.NazwaWspolna().IsEmpty(), teksty[T::Nazwa].empty());
    // Setting one text keeps the others.
    T zmieniony = t;
    zmieniony.Ustaw(T::Kod, dlugi);
    for (int i = 0; i < T::kIlePol; ++i)
      EXPECT_EQ(zmieniony.Tekst(static_cast<T::Pole>(i)), i == T::Kod ? std::string_view(dlugi) : teksty[i]) << i;
    EXPECT_EQ(t.Tekst(T::Kod), teksty[T::Kod]);  // the copy it came from is as it was
  }
  // A row sharing the name keeps it (and the block) after the record is gone.
  TTekstWspolny nazwa;
  {
    const T t(przypadki[0]);
    nazwa = t.NazwaWspolna();
  }
  EXPECT_EQ(nazwa, "Mąka pszenna 1 kg");
  EXPECT_STREQ(nazwa.c_str(), "Mąka pszenna 1 kg");
}

// The dictionary names of a goods item: one block that copies share, each name set apart.
TEST(TekstySlownikowTowaru, NamesReadBackAndCopiesShareTheBlock) {
  using T = TTekstySlownikowTowaru;
  const T pusty;
  for (int i = 0; i < T::kIlePol; ++i) EXPECT_TRUE(pusty.Nazwa(static_cast<T::Pole>(i)).IsEmpty());
  const TTekstWspolny nazwy[T::kIlePol] = {"szt", "Pieczywo", "", "Piekarnia Kłos", "Kłos", "Chleb"};
  T kopia;
  {
    const T t(nazwy);
    kopia = t;
    EXPECT_EQ(&kopia.Nazwa(T::JM), &t.Nazwa(T::JM));  // one block for both
  }
  for (int i = 0; i < T::kIlePol; ++i) EXPECT_EQ(kopia.Nazwa(static_cast<T::Pole>(i)), nazwy[i]) << i;
  T zmieniony = kopia;
  zmieniony.Ustaw(T::Kategoria, "Chleby");
  EXPECT_EQ(zmieniony.Nazwa(T::Kategoria), "Chleby");
  EXPECT_EQ(zmieniony.Nazwa(T::Artykul), "Chleb");
  EXPECT_TRUE(kopia.Nazwa(T::Kategoria).IsEmpty());  // the block it came from is as it was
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
