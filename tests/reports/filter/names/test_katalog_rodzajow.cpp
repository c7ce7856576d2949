// The catalogue of report kinds: one row per kind, and the rules its rows keep.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "reports/filter/names/KatalogRodzajow.h"

namespace {

std::set<int> Rodzaje(bool (*warunek)(const TOpisRodzaju&)) {
  std::set<int> wynik;
  for (const TOpisRodzaju& o : KatalogRodzajow())
    if (warunek(o)) wynik.insert(o.Numer);
  return wynik;
}

TEST(KatalogRodzajow, OneRowPerKindAndAnEmptyOneOutside) {
  ASSERT_EQ(KatalogRodzajow().size(), 62u);
  for (int r = 0; r <= 60; ++r) EXPECT_EQ(OpisRodzaju(r).Numer, r);
  EXPECT_EQ(OpisRodzaju(1002).Numer, 1002);
  for (int r : {-1, 61, 1001, 1003, 100000}) {
    SCOPED_TRACE(r);
    const TOpisRodzaju& o = OpisRodzaju(r);
    EXPECT_EQ(o.Numer, -1);
    EXPECT_EQ(o.KluczOkna, nullptr);
    EXPECT_EQ(o.Blok, TBlokUkladu::Brak);
    EXPECT_FALSE(o.Tabela || o.Wykres || o.Wydruk);
    EXPECT_STREQ(o.KluczTabeli, "");
    EXPECT_EQ(o.Tytul.Id, nullptr);
    EXPECT_EQ(o.Wybory, 0u);
    EXPECT_EQ(o.Kontrahenci, 0);
    EXPECT_EQ(o.KontekstKas, 4);
  }
}

// Which kinds have what: the sets the report and the window rely on.
TEST(KatalogRodzajow, KindsOfEachAnswer) {
  const std::set<int> turnoverTables{2, 4, 5, 8, 9, 10, 11, 12, 13, 14, 16};
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.Tabela; }), turnoverTables);
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.Wydruk; }), turnoverTables);
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.Wykres; }), (std::set<int>{2, 4, 5, 8, 9, 10, 14, 16}));
  // Kinds 11 and 13 keep a chart key without offering a chart.
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return *o.KluczWykresu != 0; }),
            (std::set<int>{2, 4, 5, 8, 9, 10, 11, 13, 14, 16}));
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.Blok == TBlokUkladu::Brak; }), (std::set<int>{15, 28, 1002}));
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.KluczOkna == nullptr; }), (std::set<int>{15, 46, 49, 1002}));
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.Skladniki; }), (std::set<int>{38, 39, 1002}));
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.Skladniki2; }), (std::set<int>{1002}));
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.KontekstKas == 3; }), (std::set<int>{37, 44, 48, 59}));
}

// Every kind with a table has a name, a title and a table key; a filter key ends with "\"
// except kind 38's, which stored settings keep without it.
TEST(KatalogRodzajow, RowsOfTheTurnoverKindsAreComplete) {
  for (const TOpisRodzaju& o : KatalogRodzajow()) {
    SCOPED_TRACE(o.Numer);
    if (o.Tabela) {
      EXPECT_NE(std::strlen(o.Nazwa), 0u);
      ASSERT_NE(o.Tytul.Id, nullptr);
      EXPECT_NE(std::strlen(o.Tytul.Domyslny), 0u);
      EXPECT_EQ(std::string(o.KluczTabeli).rfind("Okna\\Raporty\\", 0), 0u);
      EXPECT_EQ(std::string(o.KluczTabeli).substr(std::strlen(o.KluczTabeli) - 8), "\\Tabela\\");
    } else {
      EXPECT_STREQ(o.Nazwa, "");
      EXPECT_EQ(o.Tytul.Id, nullptr);
    }
    if (o.KluczOkna) {
      std::string k = o.KluczOkna;
      EXPECT_EQ(k.back() == '\\', o.Numer != 38) << k;
    }
  }
  // The two rankings share name, keys and print project; the other kinds use the default one.
  const TOpisRodzaju& d = OpisRodzaju(14);
  const TOpisRodzaju& p = OpisRodzaju(16);
  EXPECT_STREQ(d.Nazwa, p.Nazwa);
  EXPECT_STREQ(d.KluczTabeli, p.KluczTabeli);
  EXPECT_STREQ(d.KluczWykresu, p.KluczWykresu);
  EXPECT_STRNE(d.Tytul.Domyslny, p.Tytul.Domyslny);
  EXPECT_EQ(Rodzaje([](const TOpisRodzaju& o) { return o.Projekt != nullptr; }), (std::set<int>{14, 16}));
  EXPECT_STREQ(p.Projekt, "rankdost.m5p");
  EXPECT_STREQ(p.IdProjektu, "RANKDOST");
}

TEST(KatalogRodzajow, StockCardTitleByMode) {
  struct Przypadek {
    bool sprzedaz, zakup, wgDni;
    const char* id;
    const char* tytul;
  };
  const Przypadek przypadki[] = {
      {true, true, true, "return_00015", "Rozchody"},  {true, false, false, "return_00015", "Rozchody"},
      {false, true, true, "return_00016", "Przychody"}, {false, false, true, "return_00017", "Obroty"},
      {false, false, false, "return_00018", "Karta magazynowa"},
  };
  for (const Przypadek& p : przypadki) {
    TTekstRodzaju t = TytulKarty(p.sprzedaz, p.zakup, p.wgDni);
    EXPECT_STREQ(t.Id, p.id);
    EXPECT_STREQ(t.Domyslny, p.tytul);
  }
  EXPECT_TRUE(OpisRodzaju(12).TytulWgKarty);
  EXPECT_STREQ(OpisRodzaju(12).KluczTabeliMinKolumn, "Okna\\Raporty\\KartaMagMinKolumn\\Tabela\\");
}

}  // namespace
