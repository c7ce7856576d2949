// Start points from opening balances and stocktakings, the base's lookups of them, earlier VAT
// rates, the last FIFO-queue document, document texts and the document-type classifiers, on
// both engines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

// Day value of a date string, compared with the Val of the report's TDateTime fields.
double Dzien(const char* d) { return StrToDate(d).Val; }

class PunktyStartu : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'M1'), (2, 'M2'), (3, 'M3')");
    // Opening balances: warehouses 1 and 2 on one latest day (orders 5 and 3); 3 only inactive.
    Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId, NrDok, Opcja2) VALUES "
         "(1, 14, '2024-01-10', 5, 1, 1, 'BO1', 0), (2, 14, '2024-01-10', 3, 1, 2, 'BO2', 0), "
         "(3, 14, '2023-12-01', 1, 1, 2, 'BO3', 0), (4, 14, '2024-02-01', 1, 0, 3, 'BO4', 0), "
         // complete stocktakings of warehouse 1 on one day (orders 2 and 4), a partial one later
         "(5, 16, '2024-02-01', 2, 1, 1, ' R1 ', 1), (6, 16, '2024-02-01', 4, 1, 1, ' R2 ', 1), "
         "(7, 16, '2024-03-01', 1, 1, 1, 'R3', 0)");
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
    rap = std::make_unique<TRapObrMag>(wykazy.get());
  }
  // rap is released before wykazy, which it was built on, and both before EngineTest::TearDown
  // runs.
  void TearDown() override {
    rap.reset();
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TRapObrMag> rap;
};

TEST_P(PunktyStartu, LatestOpeningBalanceOfTheChosenWarehouses) {
  struct Przypadek {
    std::vector<int> magazyny;
    const char* data;
    int kolejny;
  };
  // With no warehouse chosen, the latest day's lowest order wins: 3 of warehouse 2 over 5 of
  // warehouse 1. Warehouse 2 alone ignores its older 2023-12-01 document. Warehouse 3 has only an
  // inactive one, so it gets day 0 and order -1.
  const Przypadek przypadki[] = {
      {{}, "2024-01-10", 3}, {{1}, "2024-01-10", 5}, {{2}, "2024-01-10", 3}, {{3}, nullptr, -1},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << c.magazyny.size() << " warehouses");
    rap->Magazyn.Clear();
    for (int m : c.magazyny) rap->Magazyn.Add(m);
    rap->UstalOstatnieBO();
    EXPECT_EQ(rap->DataOstBO.Val, c.data ? Dzien(c.data) : 0);
    EXPECT_EQ(rap->KolejnyOstBO, c.kolejny);
  }
  rap->Magazyn.Clear();
  // For 2024-02-15, UstalBODlaDaty takes the complete type 16 document of 2024-02-01 with order 4,
  // not the 2024-01-10 type 14 ones. For 2024-01-31 it finds nothing and gives day 0 and order -1.
  rap->UstalBODlaDaty(StrToDate("2024-02-15"));
  EXPECT_EQ(rap->DataStartu2.Val, Dzien("2024-02-01"));
  EXPECT_EQ(rap->KolejnyStartu2, 4);
  rap->UstalBODlaDaty(StrToDate("2024-01-31"));
  EXPECT_EQ(rap->DataStartu2.Val, 0);
  EXPECT_EQ(rap->KolejnyStartu2, -1);
}

TEST_P(PunktyStartu, StocktakingOfAWarehouse) {
  struct Przypadek {
    int magId;
    const char* doDaty;  // nullptr: no bound
    int dokId, kolejny;
    const char* nrDok;
  };
  const Przypadek przypadki[] = {
      {1, nullptr, 6, 4, "R2"},       // the higher order of the day, trimmed; the partial one is not taken
      {1, "2024-02-01", 6, 4, "R2"},  // the bound includes its day
      {1, "2024-01-31", -1, -1, ""},
      {2, nullptr, -1, -1, ""},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << "warehouse " << c.magId << " to " << (c.doDaty ? c.doDaty : "-"));
    // The outputs start at 99 and "x" to show that a miss overwrites them with 0, -1 and an empty
    // number.
    TDateTime data(99);
    int kolejny = 99;
    AnsiString nr = "x";
    // Returns the DokId found, or -1; passing TDateTime() sets no bound.
    EXPECT_EQ(rap->ZnajdzRemanentMagazynu(c.magId, data, kolejny, nr, c.doDaty ? StrToDate(c.doDaty) : TDateTime()),
              c.dokId);
    EXPECT_EQ(data.Val, c.dokId > 0 ? Dzien("2024-02-01") : 0);
    EXPECT_EQ(kolejny, c.kolejny);
    EXPECT_EQ(nr.str(), c.nrDok);
  }
}

TEST_P(PunktyStartu, OpeningBalancesAndStocktakingsPerWarehouse) {
  TMacSetOfIntegers mag(100);
  mag.Add(1);
  mag.Add(2);
  // One entry per chosen warehouse. Warehouse 1 has BO order 5 and stocktaking order 4 of
  // 2024-02-01; warehouse 2 has BO order 3 and no stocktaking, shown as day 0.
  auto lista = rap->ZnajdzBOIRemanentyMagazynow(&mag, wykazy.get(), TDateTime(), false, -1, false);
  ASSERT_EQ(lista->size(), 2u);
  TDateTime bo, rem;
  int kBo = 0, kRem = 0;
  TOrxRapBase::GetBOIRemanentMagazynu(lista.get(), 1, bo, kBo, rem, kRem);
  EXPECT_EQ(bo.Val, Dzien("2024-01-10"));
  EXPECT_EQ(kBo, 5);
  EXPECT_EQ(rem.Val, Dzien("2024-02-01"));
  EXPECT_EQ(kRem, 4);
  TOrxRapBase::GetBOIRemanentMagazynu(lista.get(), 2, bo, kBo, rem, kRem);
  EXPECT_EQ(kBo, 3);
  EXPECT_EQ(rem.Val, 0);
  TDateTime najp;
  int kolejny = -1;
  // NajpozniejszeBO picks from the list the same way UstalOstatnieBO reads the base: the latest
  // day with the lower order, 3.
  TOrxRapBase::NajpozniejszeBO(lista.get(), najp, kolejny);
  EXPECT_EQ(najp.Val, Dzien("2024-01-10"));
  EXPECT_EQ(kolejny, 3);
  // One warehouse (a query with TOP 1); an empty set covers every warehouse, 3 without entries.
  TMacSetOfIntegers jeden(100);
  jeden.Add(1);
  // With the bound at 2024-01-31, warehouse 1's entry has no stocktaking, because both complete
  // ones are dated 2024-02-01.
  auto l1 = rap->ZnajdzBOIRemanentyMagazynow(&jeden, wykazy.get(), StrToDate("2024-01-31"), false, -1, false);
  ASSERT_EQ(l1->size(), 1u);
  EXPECT_EQ((*l1)[0]->DataRemanentu.Val, 0);
  TMacSetOfIntegers puste(100);
  auto wszystkie = rap->ZnajdzBOIRemanentyMagazynow(&puste, wykazy.get(), TDateTime(), true, -1, false);
  ASSERT_EQ(wszystkie->size(), 3u);
  EXPECT_EQ(wszystkie->back()->MagId, 3);
  // ZnajdzNajpozniejszeBO over the empty set agrees with order 3. For warehouse 3 alone it returns
  // day 0 and order -1, since that warehouse's BO is inactive.
  rap->ZnajdzNajpozniejszeBO(wykazy.get(), &puste, najp, kolejny);
  EXPECT_EQ(kolejny, 3);
  TMacSetOfIntegers trzeci(100);
  trzeci.Add(3);
  rap->ZnajdzNajpozniejszeBO(wykazy.get(), &trzeci, najp, kolejny);
  EXPECT_EQ(najp.Val, 0);
  EXPECT_EQ(kolejny, -1);
}

TEST_P(PunktyStartu, ShopLookups) {
  Exec("INSERT INTO SklepMagazyn (SklepId, SklepMagId, Nazwa) VALUES (7, 1, 'S1'), (7, 2, 'S2')");
  Exec("INSERT INTO SklepDok (SklepId, SklepDokId, SklepMagId, SklepUzId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, "
       "Opcja1, Opcja2, Opcja3, Opcja4) VALUES "
       "(7, 1, 1, 1, 16, '2024-03-05', 5, 'R5', 1, 0, 1, 0, 0), (7, 2, 1, 1, 16, '2024-03-05', 3, 'R3', 1, 0, 1, 0, 0), "
       "(7, 3, 1, 1, 16, '2024-03-05', 7, 'R7', 1, 0, 1, 0, 0), (7, 4, 1, 1, 14, '2024-03-10', 2, 'BO2', 1, 0, 0, 0, 0), "
       "(7, 5, 2, 1, 14, '2024-03-20', 6, 'BO6', 1, 0, 0, 0, 0)");
  TDateTime data;
  int kolejny = 0;
  AnsiString nr;
  EXPECT_EQ(rap->ZnajdzRemanentSklepu(7, data, kolejny, nr), 3);
  EXPECT_EQ(data.Val, Dzien("2024-03-05"));
  EXPECT_EQ(kolejny, 3);
  EXPECT_EQ(nr.str(), "R7");
  // With the last argument true, this gives the shop's latest type 14 document: BO6 of 2024-03-20
  // with order 6, from shop warehouse 2.
  rap->ZnajdzBOSklepu(7, data, kolejny, nr, true);
  EXPECT_EQ(kolejny, 6);
  EXPECT_EQ(nr.str(), "BO6");
  // Without one entry per warehouse: the warehouse whose latest BO is the oldest; warehouse 2
  // has no stocktaking, so the shop has none.
  auto lista = rap->ZnajdzBOIRemanentySklepu(7, TDateTime(), false, false, -1);
  ASSERT_EQ(lista->size(), 1u);
  EXPECT_EQ((*lista)[0]->MagId, 7);
  EXPECT_EQ((*lista)[0]->DataBO.Val, Dzien("2024-03-10"));
  EXPECT_EQ((*lista)[0]->DataRemanentu.Val, 0);
  // With one entry per warehouse, warehouse 1's stocktaking is the highest order of its day, 7
  // (R7).
  auto wgMag = rap->ZnajdzBOIRemanentySklepu(7, TDateTime(), true, false, -1);
  ASSERT_EQ(wgMag->size(), 2u);
  EXPECT_EQ(TOrxRapBase::ZnajdzWpisMagazynu(1, wgMag.get())->KolejnyWDniuRemanentu, 7);
}

TEST_P(PunktyStartu, StartPointsOfTheRegister) {
  TORXRapListaBO* lista = rap->GetRejestrBO();
  // The default list has to be created and loaded before GetBO and GetRemanent can answer. Loaded
  // with rap's empty Magazyn set, it answers for warehouse 1.
  lista->UtworzDomyslny();
  lista->GetDomyslny()->WczytajBezPostepu(&rap->Magazyn, false, TDateTime(), -1, false);
  TDateTime data;
  int kolejny = 0;
  EXPECT_TRUE(rap->GetBO(1, data, kolejny));
  EXPECT_EQ(data.Val, Dzien("2024-01-10"));
  // A miss returns false and resets the outputs to day 0 and order -1. Warehouse 2 has a BO but no
  // complete stocktaking, so GetRemanent misses as well.
  EXPECT_FALSE(rap->GetBO(9, data, kolejny));  // not in the register
  EXPECT_EQ(data.Val, 0);
  EXPECT_EQ(kolejny, -1);
  EXPECT_FALSE(rap->GetRemanent(2, data, kolejny));
  EXPECT_EQ(kolejny, -1);
}

TEST_P(PunktyStartu, EarlierVatRates) {
  Exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (5, 'M5')");
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId) VALUES "
       "(20, 100, '2024-04-01', 1, 1, 5), (21, 100, '2024-04-01', 1, 1, 2)");
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka) VALUES "
       "(20, 1, 1, 4, 800), (21, 1, 1, 4, 700), (20, 2, 2, 4, 500), (20, 3, 2, 1, 2300)");
  // Parameter 773 holds the day number of 2024-04-01. After WczytajKonfiguracje it is read back as
  // a date into DataZmianyStawekVat.
  Exec("INSERT INTO Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) VALUES ('Parametry', '773', '" +
       std::to_string(static_cast<int>(Dzien("2024-04-01"))) + "', 0)");
  wykazy->WczytajKonfiguracje();
  rap->DataZmianyStawekVat = wykazy->Parametr(773, true)->GetAsDateTime();
  // Good 1 has rate 800 in warehouse 5 and 700 in warehouse 2 on the same day. Good 2 keeps the
  // 500 of its TypPoz 4 row, not the 2300 of its TypPoz 1 row.
  rap->WczytajPoprzStawkiVatSql(nullptr);
  int stawka = 0;
  ASSERT_GE(rap->PoprzStawkiVat.IndexOf(1, stawka), 0);
  EXPECT_EQ(stawka, 700);  // warehouse 2 before warehouse 5
  ASSERT_GE(rap->PoprzStawkiVat.IndexOf(2, stawka), 0);
  EXPECT_EQ(stawka, 500);

  struct Przypadek {
    const char* od;
    const char* do_;
    int tryb;
  };
  // The mode is 0 when the range starts on the change date, 1 when it spans the change, and 2 when
  // it ends before it. With mode 1 or 2, PoprzednieStawki holds good 1.
  const Przypadek przypadki[] = {
      {"2024-04-01", "2024-04-30", 0},  // from the change date: no earlier rates
      {"2024-03-01", "2024-04-30", 1},
      {"2024-03-01", "2024-03-31", 2},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.od);
    rap->DataPocz = StrToDate(c.od);
    rap->DataKon = StrToDate(c.do_);
    rap->WczytajPoprzednieStawkiVat(nullptr);
    EXPECT_EQ(rap->TrybPoprzStawekVat, c.tryb);
    if (c.tryb) { EXPECT_GE(rap->PoprzednieStawki.IndexOf(1, stawka), 0); }
  }
}

TEST_P(PunktyStartu, LastFifoQueueDocumentAndDocumentTexts) {
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId) VALUES "
       "(30, 68, '2024-02-10', 1, 1, 2), (31, 68, '2024-02-10', 3, 1, 1), (32, 68, '2024-02-10', 5, 1, 1), "
       "(33, 68, '2024-03-05', 9, 1, 1), (34, 68, '2024-02-20', 9, 0, 1)");
  Exec("INSERT INTO TekstDok (DokId, Znaczenie, Tekst) VALUES (30, 84, 'uwaga'), (31, 12, 'inny')");
  struct Przypadek {
    const char* dzien;
    bool jest;
  };
  for (const auto& c : {Przypadek{"2024-03-01", true}, Przypadek{"2024-01-01", false}}) {
    SCOPED_TRACE(c.dzien);
    rap->DataPocz = StrToDate(c.dzien);
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    // From 2024-03-01, document 33 is too late and 34 is inactive, so the row is day 2024-02-10
    // with order 5 from document 32. From 2024-01-01 no row comes back.
    rap->UstawSqlOstatniegoDokFifo(&q);
    q.Open();
    ASSERT_EQ(!q.Eof(), c.jest);
    if (c.jest) {
      EXPECT_EQ(q.FieldByName("Data")->GetAsDateTime().Val, Dzien("2024-02-10"));
      EXPECT_EQ(q.FieldByName("KolejnyWDniu")->GetAsInteger(), 5);  // lowest warehouse, highest order
    }
    q.Close();
  }
  // Document 30's text has Znaczenie 84 and counts; document 31's text with Znaczenie 12 does not.
  EXPECT_TRUE(rap->CzyDokMaTekst(30));
  EXPECT_FALSE(rap->CzyDokMaTekst(31));
}

// Positions read by the real reader and classed by the report's classifiers.
TEST_P(PunktyStartu, PositionClassifiers) {
  Exec("INSERT INTO Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny) VALUES (1, 'a', 1, 0, 1)");
  // Document id -> type, settled flag (Opcja1 of the sales side), order in the start day.
  Exec("INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId, Opcja1, Opcja2, Opcja4) VALUES "
       "(40, 20, '2024-01-10', 2, 1, 1, 0, 0, 0), "   // till sale before the start order: 0
       "(41, 20, '2024-01-10', 6, 1, 1, 0, 0, 0), "   // till sale, bit 4 chosen: 1
       "(42, 21, '2024-02-01', 1, 1, 1, 0, 0, 0), "   // own receipt, bit 5 not chosen: 2
       "(43, 36, '2024-02-01', 2, 1, 1, 0, 0, 0), "   // invoice to receipt never 2
       "(44, 33, '2024-02-01', 3, 1, 1, 0, 1, 0), "   // internal, Opcja2 1, bit 0 chosen: 1
       "(45, 2, '2024-02-01', 4, 1, 1, 0, 0, 0), "    // purchase PZ, bit 0 chosen: 1
       "(46, 4, '2024-02-01', 5, 1, 1, 0, 0, 0)");    // supplier return, bit 1 not chosen: 0
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, IloscPlus, IloscMinus) VALUES "
       "(40, 1, 1, 4, 0, 1), (41, 1, 1, 4, 0, 1), (42, 1, 1, 4, 0, 1), (43, 1, 1, 4, 0, 1), (44, 1, 1, 4, 0, 1), "
       "(45, 1, 1, 1, 1, 0), (46, 1, 1, 4, 0, 1)");
  rap->RodzajRaportu = 3;
  // UstawRodzaj for kind 3 creates DmPomBuf, which reads the positions below. DataOstBO and
  // KolejnyOstBO set the start point that documents 40 and 41 are compared against.
  rap->UstawRodzaj();
  rap->DataOstBO = StrToDate("2024-01-10");
  rap->KolejnyOstBO = 5;
  rap->DokSprzedazy.set(4);
  rap->DokSprzedazy.set(0);
  rap->DokZakupu.set(0);
  rap->DataPocz = StrToDate("2024-01-01");
  rap->DataKon = StrToDate("2024-03-31");
  rap->WyliczWartPocz = true;
  ObrMagTowRec t;
  t.TowId = 1;
  // Good 1 is the only good in BufTowarow, and every inserted position belongs to it.
  rap->BufTowarow.Dodaj(t);
  std::map<int, int> sprzedaz, kasy, zakup;
  TPomBufSQLEvent sql = [&](TDmPomBuf* m) { rap->UstawSqlEksportu(m); };
  TPomBufPozEvent brak;
  // Each position goes through all three classifiers, and the results are kept per document id.
  // Later positions of the same document would overwrite earlier ones, but each document here has
  // one.
  TPomBufPozEvent wlasny = [&](TDmPomBuf* m, NormalnaPozDok* p, int* i, int* w) {
    sprzedaz[p->GetDokId()] = rap->KlasyfikujPozycjeSprzedazy(m, p, i, w);
    kasy[p->GetDokId()] = rap->KlasyfikujSprzedazKas(m, p, i, w);
    zakup[p->GetDokId()] = rap->KlasyfikujPozycjeZakupu(m, p, i, w);
    return 0;
  };
  TPomBufWierszEvent poWierszu;
  rap->DmPomBuf->WczytajObroty(sql, rap->DataPocz, rap->DataKon, &rap->BufTowarow, brak, brak, wlasny, poWierszu,
                               nullptr, "", 1, false, 1000);
  // The sales and till classifiers agree on every document. The purchase classifier marks only
  // document 45, the type 2 document, with DokZakupu bit 0 chosen.
  EXPECT_EQ(sprzedaz, (std::map<int, int>{{40, 0}, {41, 1}, {42, 2}, {43, 0}, {44, 1}, {45, 0}, {46, 0}}));
  EXPECT_EQ(kasy, (std::map<int, int>{{40, 0}, {41, 1}, {42, 2}, {43, 0}, {44, 1}, {45, 0}, {46, 0}}));
  EXPECT_EQ(zakup, (std::map<int, int>{{40, 0}, {41, 0}, {42, 0}, {43, 0}, {44, 0}, {45, 1}, {46, 0}}));
}

KV_INSTANTIATE_BOTH_ENGINES(PunktyStartu);

TEST(KlasyfikacjaDokumentow, SalesSideByTypeAndChosenKinds) {
  // nullptr is passed for wykazy; the classifier uses only DokSprzedazy and CenyZak set below.
  TRapObrMag rap(nullptr);
  struct Przypadek {
    int typDok;
    std::vector<int> bity;
    bool rozliczony;
    int opcja1, ilosc, opcja2, opcja4, cenyZak;
    int klasa;
  };
  // Type 5 with rozliczony is 1 with bit 25 and 0 without it; without rozliczony it is 1 with bit
  // 9 and 2 without. Type 16 is 4 with quantity -1 and CenyZak 1, and 0 when either differs. Type
  // 33 with bit 0, Opcja2 1 and Opcja4 1 is 0, while bit 1 alone gives 1. Type 99 falls in no
  // class.
  const Przypadek przypadki[] = {
      {5, {25}, true, 0, 1, 0, 0, 0, 1},   {5, {}, true, 0, 1, 0, 0, 0, 0},    {5, {9}, false, 0, 1, 0, 0, 0, 1},
      {5, {}, false, 0, 1, 0, 0, 0, 2},    {1, {14}, false, 0, 1, 0, 0, 0, 2}, {1, {14}, false, 1, 1, 0, 0, 0, 1},
      {6, {8}, false, 1, 1, 0, 0, 0, 1},   {6, {8}, false, 0, 1, 0, 0, 0, 2},  {7, {32}, true, 0, 1, 0, 0, 0, 3},
      {7, {}, false, 0, 1, 0, 0, 0, 4},    {8, {6}, false, 1, 1, 0, 0, 0, 0},  {8, {6}, false, 0, 1, 0, 0, 0, 3},
      {16, {}, false, 0, 0, 0, 0, 1, 0},   {16, {}, false, 0, -1, 0, 0, 1, 4}, {16, {}, false, 0, -1, 0, 0, 0, 0},
      {36, {}, false, 0, 1, 0, 0, 0, 0},   {36, {18}, false, 0, 1, 0, 0, 0, 1}, {33, {0}, false, 0, 1, 1, 1, 0, 0},
      {33, {1}, false, 0, 1, 0, 0, 0, 1},  {35, {2}, false, 0, 1, 0, 0, 0, 3}, {38, {}, false, 0, 1, 0, 0, 0, 4},
      {66, {4}, false, 0, 1, 0, 0, 0, 0},  {73, {29}, false, 0, 1, 0, 0, 0, 3}, {80, {}, true, 0, 1, 0, 0, 0, 0},
      {80, {31}, true, 0, 1, 0, 0, 0, 1},  {100, {24}, false, 0, 1, 0, 0, 0, 1}, {99, {}, false, 0, 1, 0, 0, 0, 0},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << "type " << c.typDok);
    // Reset per row so that bits from the previous row do not carry over.
    rap.DokSprzedazy.reset();
    for (int b : c.bity) rap.DokSprzedazy.set(b);
    rap.CenyZak = c.cenyZak;
    EXPECT_EQ(rap.KlasyfikujTypDok(c.typDok, c.rozliczony, c.opcja1, c.ilosc, c.opcja2, c.opcja4), c.klasa);
  }
}

TEST(KlasyfikacjaDokumentow, DocumentTypesOfTheChosenSalesKinds) {
  TRapObrMag rap(nullptr);
  rap.UstawTypyDokSprzedazy();
  EXPECT_TRUE(rap.TypyDokSprzedazy.IsEmpty() && rap.TypyDokWewn.IsEmpty());
  for (int b : {9, 25, 4, 3, 2, 18}) rap.DokSprzedazy.set(b);
  rap.UwzglTypDok66 = true;
  rap.UstawTypyDokSprzedazy();
  // Bits 9 and 25 both put type 5 in class 1 in the table above, yet the set lists it only once.
  EXPECT_EQ(rap.TypyDokSprzedazy.Values(), (std::vector<int>{7, 66, 20, 5}));  // 5 once
  EXPECT_EQ(rap.TypyDokWewn.Values(), (std::vector<int>{34, 37, 35, 38, 36}));
}

}  // namespace
