// Regrouping of turnover rows by every goods choice, over a small assortment tree:
// Napoje > Soki > Jabłkowe, and Chemia beside them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

// One goods item of the fixture: its id, its assortment, article, category and producer ids, and
// the received and issued values copied into a turnover row.
struct Towar {
  int id, asId, artId, katId, producent;
  double wartPrzych, wartRozch;
};
// Jabłkowe (three levels deep), the own goods of Napoje, Chemia with an unknown category and producer.
const Towar kTowary[] = {
    {1, 3, 1, 1, 20, 10, 15.004},
    {2, 1, 2, 2, 0, 20, 30},
    {3, 4, 1, 9, 21, 5, 5},
};

// Each test gets a fresh SQLite database holding the assortment tree, and every Raport call builds
// a new report filled from kTowary.
class Grupowanie : public ::testing::Test {
protected:
  void SetUp() override {
    tdb = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::SQLite);
    // AsIdNadrz links each assortment to its parent: Jabłkowe (3) under Soki (2) under Napoje (1);
    // Napoje and Chemia have none.
    tdb->Exec("INSERT INTO Asort (AsId, Nazwa, AsIdNadrz) VALUES (1, 'Napoje', NULL), (2, 'Soki', 1), "
              "(3, 'Jabłkowe', 2), (4, 'Chemia', NULL)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, tdb->Db());
  }
  // Builds a report of the given kind and goods choice: one row per kTowary entry, plus lookup
  // buffers holding only articles 1 to 3, categories 1 and 2, and producer 20, so category 9 and
  // producer 21 have no entry.
  std::unique_ptr<TRapObrMag> Raport(int rodzaj, int wybor) {
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    r->Wybor = wybor;
    for (const Towar& t : kTowary) {
      ObrMagRec w;
      w.Klucz = t.id;
      w.Nazwa = AnsiString("T") + AnsiString(t.id);
      w.AsId = t.asId;
      w.ArtId = t.artId;
      w.KatId = t.katId;
      w.ProducentId = t.producent;
      w.WartPrzych = t.wartPrzych;
      w.WartRozch = t.wartRozch;
      // The margin is issued minus received, for goods 1 15.004 - 10 = 5.004; the percent is a
      // flat 10, so a check can tell a summed percent (20) from one recomputed from sums.
      w.MarzaKwota = t.wartRozch - t.wartPrzych;
      w.MarzaProc = 10;
      w.IloscPocz = 1;
      w.StanIlosc = 2;
      w.StanWart = 8;
      ObrMagMagRec m;
      // The warehouse 1 record is fetched into m, its stock set, then stored back with UstawMag,
      // giving every row a stock of 2 in warehouse 1.
      w.PobierzMag(1, m);
      m.StanIlosc = 2;
      w.UstawMag(1, m);
      r->BufObrotow.Dodaj(w);
    }
    ArtRec a;
    for (int id : {1, 2, 3}) {
      a.ArtId = id;
      a.ArtNazwa = AnsiString("A") + AnsiString(id);
      r->BufArtykulow.Dodaj(a);
    }
    KatRec k;
    for (int id : {1, 2}) {
      k.KatId = id;
      k.Nazwa = AnsiString("K") + AnsiString(id);
      r->BufKategorii.Dodaj(k);
    }
    KontrRec p;
    p.KontrId = 20;
    p.Nazwa = "Browar";
    r->BufProducentow.Dodaj(p);
    return r;
  }

  std::unique_ptr<kvtest::TestDatabase> tdb;
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

// The rows as name -> received value; of two rows of one name (an assortment and the node of
// its own goods) the first, which in tree order is the assortment.
std::map<std::string, double> Wartosci(const ObrMagBuf& b) {
  std::map<std::string, double> m;
  for (int i = 0; i < b.GetIlosc(); ++i) m.emplace(b.Rek(i)->Nazwa.str(), b.Rek(i)->WartPrzych);
  return m;
}

// Returns the first row with the name, or nullptr; several checks dereference the result directly,
// so they rely on the name being present.
const ObrMagRec* Wiersz(const ObrMagBuf& b, const char* nazwa) {
  for (int i = 0; i < b.GetIlosc(); ++i)
    if (b.Rek(i)->Nazwa.str() == nazwa) return b.Rek(i);
  return nullptr;
}

TEST_F(Grupowanie, EveryGoodsChoice) {
  struct Przypadek {
    const char* opis;
    int rodzaj, wybor;
    std::function<void(TRapObrMag&)> przygotuj;
    std::map<std::string, double> wartosci;  // name -> received value of every row
    std::function<void(TRapObrMag&)> sprawdz;
  };
  // Each case gives a description, the report kind, the goods choice, an optional setup, the
  // expected received value per row name, and optional extra checks.
  const Przypadek przypadki[] = {
      {"all goods: rows untouched", 3, 1, nullptr, {{"T1", 10}, {"T2", 20}, {"T3", 5}},
       [](TRapObrMag& r) { EXPECT_EQ(r.BufObrotow.Rek(0)->Klucz, 1); }},
      {"articles", 2, 15, nullptr, {{"A1", 15}, {"A2", 20}, {"A3", 0}},
       [](TRapObrMag& r) {
         const ObrMagRec* a1 = Wiersz(r.BufObrotow, "A1");
         ASSERT_TRUE(a1);
         // A1 gathers goods 1 and 3, both of article 1: received 10 + 5 = 15, percent 10 + 10 =
         // 20, stock 2 + 2 = 4; A3 has no goods and shows 0.
         EXPECT_DOUBLE_EQ(a1->MarzaProc, 20);  // the articles add the percent too
         EXPECT_EQ(a1->Klucz, 1);
         EXPECT_DOUBLE_EQ(a1->StanIlosc, 4);
         ObrMagMagRec m;
         const_cast<ObrMagRec*>(a1)->PobierzMag(1, m);
         EXPECT_DOUBLE_EQ(m.StanIlosc, 4);  // per-warehouse sums
       }},
      {"chosen article only", 2, 15, [](TRapObrMag& r) { r.Artykuly.Add(2); }, {{"A2", 20}}, nullptr},
      {"categories: unknown category leaves", 2, 3, nullptr, {{"K1", 10}, {"K2", 20}},
       [](TRapObrMag& r) { EXPECT_DOUBLE_EQ(Wiersz(r.BufObrotow, "K1")->MarzaProc, 0); }},
      {"producers, none chosen", 2, 4, nullptr, {{"<PRODUCENT NIEOKREŚLONY>", 20}, {"Browar", 10}},
       [](TRapObrMag& r) { EXPECT_EQ(r.BufObrotow.Rek(0)->Klucz, 0); }},
      {"producers, one chosen", 2, 4, [](TRapObrMag& r) { r.Producent.Add(20); }, {{"Browar", 10}}, nullptr},
      {"assortment tree", 2, 2, nullptr,
       {{"Napoje", 30}, {"Soki", 10}, {"Jabłkowe", 10}, {"Chemia", 5}},
       [](TRapObrMag& r) {
         // The own goods of an assortment with children sit in a node of their own.
         int napoje = 0;
         // Two rows are named Napoje: the assortment itself and the node of its own goods, which
         // holds goods 2.
         for (int i = 0; i < r.BufObrotow.GetIlosc(); ++i) napoje += r.BufObrotow.Rek(i)->Nazwa.str() == "Napoje";
         EXPECT_EQ(napoje, 2);
         const ObrMagRec* top = nullptr;
         for (int i = 0; i < r.BufObrotow.GetIlosc(); ++i)
           if (r.BufObrotow.Rek(i)->AsId == -1) top = r.BufObrotow.Rek(i);
         ASSERT_TRUE(top);
         EXPECT_NEAR(top->MarzaKwota, 15.004, 1e-9);
         EXPECT_NEAR(top->MarzaProc, 100 * 15.004 / 30, 1e-9);  // a top group's percent from its sums
         // The root row, AsId 0, sums all three goods: 10 + 20 + 5 = 35.
         ASSERT_EQ(r.BufObrotow.Rek(0)->AsId, 0);  // the root first, with every row
         EXPECT_DOUBLE_EQ(r.BufObrotow.Rek(0)->WartPrzych, 35);
         const ObrMagRec* soki = Wiersz(r.BufObrotow, "Soki");
         // Soki holds only goods 1 through Jabłkowe, so its issued value is the unrounded 15.004
         // here; the kind 4 case below expects 15 for the same row.
         EXPECT_NEAR(soki->WartRozch, 15.004, 1e-9);
         for (int i = 1; i < r.BufObrotow.GetIlosc(); ++i)
           EXPECT_LT(r.BufObrotow.Rek(i - 1)->Klucz, r.BufObrotow.Rek(i)->Klucz);  // tree order
       }},
      {"assortment tree, sales on tills round what they carry", 4, 2, nullptr,
       {{"Napoje", 30}, {"Soki", 10}, {"Jabłkowe", 10}, {"Chemia", 5}},
       [](TRapObrMag& r) { EXPECT_DOUBLE_EQ(Wiersz(r.BufObrotow, "Soki")->WartRozch, 15); }},
      {"days: the kind's own group rows", 4, 8,
       [](TRapObrMag& r) {
         // Kind 4 with choice 8 takes its rows from BufGrupSprzedazy, added here out of order
         // (202403, then 202401) with received values k % 100, that is 3 and 1.
         ObrMagRec g;
         for (int k : {202403, 202401}) {
           g.Klucz = k;
           g.Nazwa = AnsiString(k);
           g.WartPrzych = k % 100;
           r.BufGrupSprzedazy.Dodaj(g);
         }
       },
       {{"202401", 1}, {"202403", 3}},
       [](TRapObrMag& r) { EXPECT_EQ(r.BufObrotow.Rek(0)->Klucz, 202401); }},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    auto r = Raport(c.rodzaj, c.wybor);
    if (c.przygotuj) c.przygotuj(*r);
    // The regrouped rows are read back from BufObrotow, while BufGrupSprzedazy supplies the group
    // rows of the kinds that have them.
    r->GrupujWiersze(nullptr, r->BufObrotow, r->BufGrupSprzedazy);
    auto w = Wartosci(r->BufObrotow);
    for (const auto& [nazwa, wartosc] : c.wartosci) {
      ASSERT_TRUE(w.count(nazwa)) << nazwa;
      EXPECT_NEAR(w[nazwa], wartosc, 1e-9) << nazwa;
    }
    // Under choice 2 the map folds the two Napoje rows into one entry, so the row count is
    // compared only for the other choices.
    if (c.wybor != 2) { EXPECT_EQ(w.size(), c.wartosci.size()); }
    if (c.sprawdz) c.sprawdz(*r);
  }
}

TEST_F(Grupowanie, SuppliersOfTheStockOnADay) {
  // Kind 9 with choice 12 groups the rows by supplier into GrupyDostawcow and keeps them in
  // BufObrotow.
  auto r = Raport(9, 12);
  KontrRec k;
  k.Dostawca = 1;
  for (int id : {10, 11}) {
    k.KontrId = id;
    k.Nazwa = AnsiString("D") + AnsiString(id);
    r->BufKontrahentow.Dodaj(k);
  }
  // The two suppliers give three groups before grouping; the checks below show that the third is
  // the unknown-supplier group with key -1.
  r->UtworzGrupyDostawcow();
  ASSERT_EQ(r->GrupyDostawcow.GetIlosc(), 3);
  // AsId is set to a supplier id here; the other two rows keep assortment ids that are not
  // suppliers, so they land in the unknown group.
  r->BufObrotow.Rek(0)->AsId = 10;  // a row of supplier 10; the others of unknown suppliers
  r->GrupujWiersze(nullptr, r->BufObrotow, r->BufGrupSprzedazy);
  EXPECT_EQ(r->BufObrotow.GetIlosc(), 3);  // the rows stay
  ASSERT_EQ(r->GrupyDostawcow.GetIlosc(), 2);  // supplier 11 had none
  // After sorting, the checks expect the unknown group (key -1) first and supplier 10 second.
  r->GrupyDostawcow.Sortuj(1, -1);
  const SprzZakKontrRec* nieznany = r->GrupyDostawcow.Rek(0);
  EXPECT_EQ(nieznany->KontrId, -1);
  EXPECT_EQ(nieznany->Nazwa.str(), "<dostawca nieznany>");
  EXPECT_EQ(nieznany->Wiersze1.GetIlosc(), 2);
  // Sumy[22] holds the stock: two rows of 2 each give 4.
  EXPECT_DOUBLE_EQ(nieznany->Sumy[22], 4);  // their stock
  EXPECT_EQ(r->GrupyDostawcow.Rek(1)->Wiersze1.GetIlosc(), 1);
}

}  // namespace
