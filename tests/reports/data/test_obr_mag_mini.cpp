// Compact turnover rows: closing quantity and value, the 22 keys with their tie-break,
// summing and the assignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/data/ObrMagMini.h"
#include "reports/utils/RapTowarRec.h"

namespace {

ObrMagMiniRec Wiersz(int klucz, const char* nazwa, RapTowarRec* towar = nullptr) {
  ObrMagMiniRec r;
  r.Klucz = klucz;
  r.Nazwa = nazwa;
  r.Towar = towar;
  return r;
}

void UstawKod(RapTowarRec& opis, const char* kod) { opis.Wlasne.Ustaw(TTekstyWlasneTowaru::Kod, kod); }

TEST(ObrMagMini, ClosingQuantityAndValueAreRounded) {
  ObrMagMiniRec r;
  r.IloscPocz = 1.0004;
  r.IloscPrzych = 2;
  r.IloscRozch = 0.5;
  EXPECT_DOUBLE_EQ(r.IloscKoncowa(), 2.5);
  r.WartPocz = 1.00006;
  r.WartPrzych = 2;
  r.WartRozch = 0.5;
  EXPECT_DOUBLE_EQ(r.WartoscKoncowa(), 2.5001);
}

TEST(ObrMagMini, NumberKeysFallBackToNameThenKeyExceptTheThreeWithout) {
  ObrMagMiniBuf buf;
  // key, field setter
  struct Przypadek {
    int klucz;
    double ObrMagMiniPola::*pole;
    bool remis;
  };
  const Przypadek przypadki[] = {{11, &ObrMagMiniPola::IloscPocz, true},  {12, &ObrMagMiniPola::WartPocz, true},
                                 {13, &ObrMagMiniPola::IloscPrzych, true}, {14, &ObrMagMiniPola::WartPrzych, false},
                                 {15, &ObrMagMiniPola::IloscRozch, true},  {16, &ObrMagMiniPola::WartRozch, true},
                                 {17, &ObrMagMiniPola::IloscPocz, true},   {18, &ObrMagMiniPola::WartPocz, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.klucz);
    ObrMagMiniRec a = Wiersz(1, "Beta"), b = Wiersz(2, "Alfa");
    a.*p.pole = 1;
    b.*p.pole = 2;
    EXPECT_EQ(buf.Porownaj(p.klucz, &a, &b), -1);
    EXPECT_EQ(buf.Porownaj(-p.klucz, &a, &b), 1);
    b.*p.pole = 1;
    EXPECT_EQ(buf.Porownaj(p.klucz, &a, &b), p.remis ? 1 : 0);  // "Beta" after "Alfa"
  }
  ObrMagMiniRec a = Wiersz(1, "B"), b = Wiersz(2, "A");
  a.Kolejnosc = 5;
  b.Kolejnosc = 5;
  EXPECT_EQ(buf.Porownaj(19, &a, &b), -1);
  EXPECT_EQ(buf.Porownaj(-19, &a, &b), 1);
  EXPECT_EQ(buf.Porownaj(22, &a, &b), 0);
  for (int k : {0, 23, -23}) EXPECT_EQ(buf.Porownaj(k, &a, &b), 0);
}

TEST(ObrMagMini, TieBreakIsNameInTheKeysDirectionThenKeyAscending) {
  ObrMagMiniBuf buf;
  RapTowarRec opis;
  buf.Dodaj(Wiersz(3, "Śliwa", &opis));
  buf.Dodaj(Wiersz(2, "Ananas", &opis));
  buf.Dodaj(Wiersz(1, "Śliwa", &opis));
  buf.Dodaj(Wiersz(4, "Banan", &opis));
  buf.Sortuj(1, -1);
  int rosnaco[] = {2, 4, 1, 3};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buf.Rek(i)->Klucz, rosnaco[i]);
  buf.Sortuj(-1, -1);
  int malejaco[] = {1, 3, 4, 2};  // equal names keep Klucz ascending
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buf.Rek(i)->Klucz, malejaco[i]);
  // One description record: keys 2..10, 20 and 21 fall through to the tie-break.
  for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21}) EXPECT_EQ(buf.Porownaj(k, buf[0], buf[3]), 1) << k;
}

TEST(ObrMagMini, ReverseGoodsCode) {
  RapTowarRec a, b;
  UstawKod(a, "200");
  UstawKod(b, "100");
  ObrMagMiniBuf buf;
  ObrMagMiniRec x = Wiersz(5, "A", &a), y = Wiersz(6, "B", &b), z = Wiersz(4, "B", &b);
  EXPECT_EQ(buf.Porownaj(-2, &x, &y), -1);
  EXPECT_EQ(buf.Porownaj(2, &x, &y), 1);
  EXPECT_EQ(buf.Porownaj(-2, &z, &y), -1);  // same code and name: Klucz ascending
}

// Sorting with the names ranked gives the order of the rows' comparison, stable where it finds
// rows equal, for every key in both directions: repeated names, equal amounts, equal keys,
// negative zero, closing figures at half units, texts of the description records.
TEST(ObrMagMini, RankedNamesSortLikeTheComparison) {
  const char* nazwy[] = {"Śliwa", "Ananas", "śliwa", "Banan", "Żurek", "Zupa", "ananas", "Éclair"};
  const char* kody[] = {"20", "100", "3", "100", "ż1", "z1"};
  // Codes that repeat, then codes each row has alone (the sort ranks these without looking
  // for repeats).
  for (bool wlasneKody : {false, true}) {
    SCOPED_TRACE(wlasneKody ? "own codes" : "repeated codes");
    std::vector<RapTowarRec> opisy(60);
    std::vector<std::string> wlasne(60);
    ObrMagMiniBuf wzor;
    for (int i = 0; i < 60; ++i) {
      wlasne[i] = std::to_string((i * 37) % 61) + (i % 2 ? "ż" : "z");
      UstawKod(opisy[i], wlasneKody ? wlasne[i].c_str() : kody[(i * 7) % 6]);
      ObrMagMiniRec r = Wiersz(i % 50 - 10, nazwy[(i * 5) % 8], &opisy[i]);
      r.IloscPocz = (i * 3) % 4 == 0 ? -0.0 : (i * 3) % 4 - 1.5;
      r.WartPocz = i % 3;
      r.IloscPrzych = (i * 11) % 5;
      r.WartPrzych = i % 4;  // no tie-break: equal values keep their order
      r.IloscRozch = 0.1 * (i % 7) + (i % 5 == 0 ? 0.0005 : 0);  // closing quantities at half units
      r.WartRozch = (i % 2) * 0.5;
      r.Kolejnosc = i % 6;
      wzor.Dodaj(r);
    }
    for (int k = -22; k <= 22; ++k) {
      if (k == 0) continue;
      SCOPED_TRACE(k);
      ObrMagMiniBuf rangi(wzor);
      rangi.UszeregujNazwy();
      ASSERT_NE(rangi.SzeregNazw, 0u);
      std::vector<const ObrMagMiniRec*> porownanie;
      for (int i = 0; i < wzor.GetIlosc(); ++i) porownanie.push_back(wzor.Rek(i));
      std::stable_sort(porownanie.begin(), porownanie.end(),
                       [&](const ObrMagMiniRec* a, const ObrMagMiniRec* b) { return wzor.Porownaj(k, a, b) < 0; });
      rangi.Sortuj(k, -1);
      for (int i = 0; i < wzor.GetIlosc(); ++i) {
        EXPECT_EQ(rangi.Rek(i)->Klucz, porownanie[i]->Klucz) << i;
        EXPECT_EQ(rangi.Rek(i)->Nazwa, porownanie[i]->Nazwa) << i;
        EXPECT_EQ(rangi.Rek(i)->Towar, porownanie[i]->Towar) << i;
        EXPECT_EQ(rangi.Rek(i)->IloscPocz, porownanie[i]->IloscPocz) << i;
      }
    }
  }
}

// Sorts one after another on one buffer keep the comparison's order (stable from the order the
// previous sort left), with every row its own place by name and with rows of equal name and
// Klucz; a text sort in between, and an order set from outside, are followed.
TEST(ObrMagMini, RankedSortsInARowLikeTheComparison) {
  const char* nazwy[] = {"Śliwa", "ananas", "Ananas", "Żurek"};
  const char* kody[] = {"20", "100", "3"};
  for (bool wspolne : {false, true}) {
    SCOPED_TRACE(wspolne ? "shared name and Klucz" : "own places by name");
    std::vector<RapTowarRec> opisy(40);
    ObrMagMiniBuf rangi;
    for (int i = 0; i < 40; ++i) {
      UstawKod(opisy[i], kody[i % 3]);
      ObrMagMiniRec r = Wiersz(wspolne ? i % 20 : i, nazwy[i % 4], &opisy[i]);
      r.IloscPocz = i % 5 - 2;
      r.WartPocz = (i * 7) % 3 * 0.25;
      r.IloscPrzych = i;
      r.WartPrzych = i % 2;
      r.IloscRozch = (i % 3) * 0.0005;
      r.Kolejnosc = i % 4;
      rangi.Dodaj(r);
    }
    rangi.UszeregujNazwy();
    ASSERT_NE(rangi.SzeregNazw, 0u);
    std::vector<ObrMagMiniRec*> porownanie;
    for (int i = 0; i < rangi.GetIlosc(); ++i) porownanie.push_back(rangi.Rek(i));
    for (int k : {11, -17, 2, 18, -12, 0, 14, 1, -22, 13, 19, -16, -14}) {
      SCOPED_TRACE(k);
      if (k == 0) {  // the rows put back in reverse by their holder
        std::reverse(rangi.Elementy, rangi.Elementy + rangi.GetIlosc());
        std::reverse(porownanie.begin(), porownanie.end());
        continue;
      }
      std::stable_sort(porownanie.begin(), porownanie.end(),
                       [&](const ObrMagMiniRec* a, const ObrMagMiniRec* b) { return rangi.Porownaj(k, a, b) < 0; });
      rangi.Sortuj(k, -1);
      for (int i = 0; i < rangi.GetIlosc(); ++i) EXPECT_EQ(rangi.Rek(i), porownanie[i]) << i;
    }
  }
}

// Rows set or made anew after the ranking (in place, or the buffer emptied and filled again)
// sort by their own amounts, not by those the ranking kept.
TEST(ObrMagMini, RowsMadeAfterTheRankingSortByTheirOwnAmounts) {
  ObrMagMiniBuf buf;
  for (int i = 0; i < 4; ++i) {
    ObrMagMiniRec r = Wiersz(i + 1, "Ananas");
    r.WartPocz = i;
    buf.Dodaj(r);
  }
  buf.UszeregujNazwy();
  buf.Sortuj(12, -1);
  for (bool wMiejscu : {true, false}) {
    SCOPED_TRACE(wMiejscu ? "set in place" : "emptied and filled");
    if (!wMiejscu) buf.Czysc();
    for (int i = 0; i < 4; ++i) {
      ObrMagMiniRec r = Wiersz(i + 1, "Ananas");
      r.WartPocz = wMiejscu ? -i : i;
      if (wMiejscu) buf.Ustaw(i, r);
      else buf.Dodaj(r);
    }
    buf.Sortuj(12, -1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buf.Rek(i)->Klucz, wMiejscu ? 4 - i : i + 1) << i;
  }
}

// Rows that do not carry the buffer's ranking (added after it, or ranked in another buffer)
// are sorted by their names themselves.
TEST(ObrMagMini, RowsWithoutTheRankingSortByTheirNames) {
  ObrMagMiniBuf a, b;
  a.Dodaj(Wiersz(1, "Cebula"));
  a.Dodaj(Wiersz(2, "Ananas"));
  a.UszeregujNazwy();
  a.Dodaj(Wiersz(3, "Banan"));
  a.Sortuj(1, -1);
  EXPECT_EQ(a.Rek(0)->Klucz, 2);
  EXPECT_EQ(a.Rek(1)->Klucz, 3);
  EXPECT_EQ(a.Rek(2)->Klucz, 1);
  b.Dodaj(Wiersz(4, "Burak"));
  b.UszeregujNazwy();
  b.Dodaj(*a.Rek(2));  // "Cebula", ranked first of a's ranking
  b.Dodaj(*a.Rek(0));
  b.Sortuj(-1, -1);
  EXPECT_EQ(b.Rek(0)->Klucz, 1);
  EXPECT_EQ(b.Rek(1)->Klucz, 4);
  EXPECT_EQ(b.Rek(2)->Klucz, 2);
}

TEST(ObrMagMini, SummingAndAssignment) {
  RapTowarRec opis;
  ObrMagMiniBuf buf;
  ObrMagMiniRec r = Wiersz(7, "Mąka", &opis);
  r.IloscPrzych = 2;
  r.WartKorekt = 1;
  r.MarzaRozch = 0.5;
  buf.DodajSumujac(r);
  ObrMagMiniRec s = Wiersz(7, "inna");
  s.IloscPrzych = 3;
  s.WartKorekt = 2;
  s.MarzaRozch = 0.25;
  buf.DodajSumujac(s);
  ASSERT_EQ(buf.GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(buf.Rek(0)->IloscPrzych, 5);
  EXPECT_DOUBLE_EQ(buf.Rek(0)->WartKorekt, 3);
  EXPECT_DOUBLE_EQ(buf.Rek(0)->MarzaRozch, 0.75);
  EXPECT_EQ(buf.Rek(0)->Nazwa, "Mąka");
  EXPECT_EQ(buf.Rek(0)->Towar, &opis);

  ObrMagMiniRec cel;
  cel.Zbior.Add(3);
  cel.Tekst = "23%";
  r.Zbior.Add(9);
  r.Tekst = "8%";
  cel = r;
  EXPECT_EQ(cel.Klucz, 7);
  EXPECT_TRUE(cel.Zbior.Contains(3));
  EXPECT_FALSE(cel.Zbior.Contains(9));
  EXPECT_EQ(cel.Tekst, "23%");
  cel.Czysc();
  EXPECT_EQ(cel.Klucz, -1);
  EXPECT_EQ(cel.Zbior.GetCount(), 0);
  EXPECT_EQ(cel.Tekst, "");
  EXPECT_EQ(cel.Towar, nullptr);
}

}  // namespace
