// Accumulation of one position into the export rows, with a position whose fields and
// valuations the test sets.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/data/IntfPozDok.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/turnover/PozTestowa.h"

namespace {

using Poz = kvtest::PozTestowa;

class PozycjeEksportu : public ::testing::Test {
protected:
  void SetUp() override {
    rap.RodzajRaportu = 3;
    rap.DataPocz = EncodeDate(2024, 3, 1);
    rap.DataKon = EncodeDate(2024, 3, 31);
    rap.DataOstBO = EncodeDate(2024, 1, 15);
    rap.KolejnyOstBO = 3;
    for (int id : {9, 7}) {
      ObrMagRec w;
      w.Klucz = id;
      w.ProducentId = 100 + id;
      rap.BufObrotow.Dodaj(w);
    }
  }
  const ObrMagRec& W() {
    ObrMagRec wzor;
    wzor.Klucz = 7;
    int idx = 0;
    EXPECT_TRUE(rap.BufObrotow.ZnajdzIdx(11, wzor, idx));
    return *rap.BufObrotow.Rek(idx);
  }
  void Dodaj(Poz& p) {
    int wariant = 9;
    EXPECT_EQ(rap.DodajPozycjeEksportu(nullptr, &p, nullptr, &wariant), 0);
  }
  // Only the row of goods 7 (with producer `producent`), then one position of counterparty 55
  // added to it, in the period or before it; a price change is valued per unit.
  void DodajDoJedynegoWiersza(int typDok, int opcja1, int opcja4, int typPoz, double plus, double minus, bool przed,
                              int producent = 0) {
    SetUp();
    rap.BufObrotow.Czysc();
    ObrMagRec w;
    w.Klucz = 7;
    w.ProducentId = producent;
    rap.BufObrotow.Dodaj(w);
    Poz p;
    p.typDok = typDok;
    p.opcja1 = opcja1;
    p.opcja4 = opcja4;
    p.typPoz = typPoz;
    p.plus = plus;
    p.minus = minus;
    p.kontrId = 55;
    if (typPoz == 6) p.baza = 1;
    if (przed) p.data = EncodeDate(2024, 2, 1);
    Dodaj(p);
  }
  TRapObrMag rap{nullptr};
};

TEST_F(PozycjeEksportu, StartPointAndPeriodDecideWhereAPositionGoes) {
  Poz p;
  p.data = EncodeDate(2024, 1, 15);
  p.kolejny = 2;  // before the start point's sequence: left out
  Dodaj(p);
  p.data = EncodeDate(2024, 1, 14);
  p.kolejny = 9;  // the day before the start: left out
  Dodaj(p);
  EXPECT_EQ(W().IloscPocz, 0);
  p.data = EncodeDate(2024, 1, 15);
  p.kolejny = 3;  // on the start point: counts, before the period
  Dodaj(p);
  p.data = EncodeDate(2024, 2, 29) + 0.9;  // the day before the period, late
  Dodaj(p);
  EXPECT_EQ(W().IloscPocz, 4);
  EXPECT_EQ(W().WartPocz, 88);  // a receipt of document type 2 takes the sale valuation
  p.data = EncodeDate(2024, 3, 1);  // first day: in the period
  Dodaj(p);
  p.data = EncodeDate(2024, 3, 31) + 0.99;
  Dodaj(p);
  EXPECT_EQ(W().IloscPrzych, 4);
  EXPECT_EQ(W().IloscRozch, 0);
}

TEST_F(PozycjeEksportu, DocumentTypesPositionTypesAndTheCounterparty) {
  struct Przypadek {
    int typDok, opcja1, opcja4, typPoz;
    double plus, minus;
    bool przed;
    double iloscPocz, wartPocz, przych, wartPrzych, rozch, wartRozch, zmianyCen;
    int producent;
  };
  // Values per unit: V = 1 takes the purchase valuation (11), V = 0 the sale one (22). An
  // issue (type 4) holds its quantity in IloscMinus.
  const Przypadek przypadki[] = {
      {59, 0, 0, 1, 2, 0, false, 0, 0, 0, 0, 0, 0, 0, 107},
      {60, 0, 0, 1, 2, 0, false, 0, 0, 0, 0, 0, 0, 0, 107},
      {100, 0, 0, 4, 0, 2, false, 0, 0, 0, 0, 0, 0, 0, 107},
      {66, 0, 0, 1, 2, 0, false, 0, 0, 0, 0, 0, 0, 0, 107},
      {33, 0, 1, 4, 0, 2, false, 0, 0, 0, 0, 0, 0, 0, 107},  // Opcja4 = 1: not even the counterparty
      {33, 0, 0, 1, 2, 0, false, 0, 0, 2, 22, 0, 0, 0, 55},  // V = 1
      {2, 0, 0, 1, 1.23456, 0, false, 0, 0, 1.235, 1.23456 * 22, 0, 0, 0, 55},
      {6, 1, 0, 4, 0, 3, false, 0, 0, 0, 0, 3, 66, 0, 55},    // MW with Opcja1 1: V = 0
      {6, 0, 0, 4, 0, 3, true, -3, -33, 0, 0, 0, 0, 0, 55},   // MW with Opcja1 0: V = 1
      {16, 0, 0, 3, 0, 2.5, false, 0, 0, 0, 0, 2.5, 27.5, 0, 55},  // a correction below 0
      {16, 0, 0, 3, 1.5, 0, false, 0, 0, 1.5, 16.5, 0, 0, 0, 55},
      {16, 0, 0, 3, 0, 2.5, true, -2.5, -27.5, 0, 0, 0, 0, 0, 55},
      {1, 2, 0, 2, 4, 1, false, 0, 0, 4, 4.4, 1, 5.5, 0, 55},
      {1, 2, 0, 2, 4, 1, true, 3, 4.4 - 5.5, 0, 0, 0, 0, 0, 55},
      {18, 0, 0, 6, 0, 0, false, 0, 0, 0, -11, 0, 0, -11, 55},  // a price change: value only
      {18, 0, 0, 6, 0, 0, true, 0, -11, 0, 0, 0, 0, 0, 55},
      {2, 0, 0, 5, 3, 0, false, 0, 0, 0, 0, 0, 0, 0, 55},  // type 5: only the counterparty
  };
  for (const auto& c : przypadki) {
    DodajDoJedynegoWiersza(c.typDok, c.opcja1, c.opcja4, c.typPoz, c.plus, c.minus, c.przed, 107);
    const ObrMagRec& r = W();
    SCOPED_TRACE(::testing::Message() << "TypDok " << c.typDok << " TypPoz " << c.typPoz << " przed " << c.przed);
    EXPECT_DOUBLE_EQ(r.IloscPocz, c.iloscPocz);
    EXPECT_DOUBLE_EQ(r.WartPocz, c.wartPocz);
    EXPECT_DOUBLE_EQ(r.IloscPrzych, c.przych);
    EXPECT_DOUBLE_EQ(r.WartPrzych, c.wartPrzych);
    EXPECT_DOUBLE_EQ(r.IloscRozch, c.rozch);
    EXPECT_DOUBLE_EQ(r.WartRozch, c.wartRozch);
    EXPECT_DOUBLE_EQ(r.WartPrzec, c.zmianyCen);
    EXPECT_EQ(r.ProducentId, c.producent);
  }
}

TEST_F(PozycjeEksportu, QuantitiesOnlyAddTheSameQuantitiesAndNoValue) {
  struct Przypadek {
    int typDok, typPoz;
    double plus, minus;
    bool przed;
  };
  const Przypadek przypadki[] = {{21, 1, 2, 0, false}, {21, 1, 1.23456, 0, true}, {2, 4, 0, 3, false},
                                 {6, 4, 0, 3, true},   {1, 2, 4, 1, false},       {1, 2, 4, 1, true},
                                 {16, 3, 0, 2.5, false}, {16, 3, 1.5, 0, false},  {18, 6, 0, 0, false},
                                 {33, 1, 2, 0, true}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(::testing::Message() << "TypDok " << c.typDok << " TypPoz " << c.typPoz << " przed " << c.przed);
    ObrMagRec wyniki[2];
    for (bool ilosci : {false, true}) {
      rap.IlosciEksportu = ilosci;
      DodajDoJedynegoWiersza(c.typDok, 0, 0, c.typPoz, c.plus, c.minus, c.przed);
      wyniki[ilosci] = W();
    }
    const ObrMagRec &wartosci = wyniki[0], &ilosci = wyniki[1];
    EXPECT_EQ(ilosci.IloscPocz, wartosci.IloscPocz);
    EXPECT_EQ(ilosci.IloscPrzych, wartosci.IloscPrzych);
    EXPECT_EQ(ilosci.IloscRozch, wartosci.IloscRozch);
    EXPECT_EQ(ilosci.ProducentId, 55);
    EXPECT_NE(wartosci.WartPocz + wartosci.WartPrzych + wartosci.WartRozch, 0);  // the case has a value
    for (double v : {ilosci.WartPocz, ilosci.WartPrzych, ilosci.WartRozch, ilosci.WartPrzec}) EXPECT_EQ(v, 0);
  }
}

TEST_F(PozycjeEksportu, WarehouseValuationAndGoodsWithoutARow) {
  rap.CenaObrMag = 2;
  Poz p;
  p.typDok = 18;
  p.typPoz = 6;
  Dodaj(p);  // a price change at warehouse prices adds 0
  EXPECT_EQ(W().WartPrzych, 0);
  p.typDok = 5;
  p.typPoz = 4;
  p.plus = 0;
  p.minus = 1;
  Dodaj(p);  // V = 1: warehouse net
  EXPECT_EQ(W().WartRozch, 30);
  p.towId = 8;  // no row: nothing changes
  p.kontrId = 3;
  Dodaj(p);
  EXPECT_EQ(rap.BufObrotow.GetIlosc(), 2);
  EXPECT_EQ(W().IloscRozch, 1);
}

TEST_F(PozycjeEksportu, SummaryClosesRowsAndDropsZeroRowsOnlyWhenAsked) {
  rap.BufObrotow.Czysc();
  struct {
    int id;
    double pocz, przych, rozch;
  } const wiersze[] = {{1, 5, 0, 0}, {2, 0, 3, 3}, {3, -0.0, 0, 0}, {4, 0, 0.1 + 0.2, 0.3}};
  for (const auto& d : wiersze) {
    ObrMagRec w;
    w.Klucz = d.id;
    w.ProducentId = d.id == 2 ? 77 : 55;
    w.Producent = "z towaru";
    w.IloscPocz = d.pocz;
    w.IloscPrzych = d.przych;
    w.IloscRozch = d.rozch;
    rap.BufObrotow.Dodaj(w);
  }
  KontrRec prod;
  prod.KontrId = 55;
  prod.Nazwa = "Producent 55";
  rap.BufProducentow.Dodaj(prod);
  rap.PominZerowe = true;
  rap.PodsumujEksport(nullptr);
  ASSERT_EQ(rap.BufObrotow.GetIlosc(), 3);  // row 3 (-0 and no movement) dropped
  EXPECT_EQ(rap.BufObrotow.Rek(0)->IloscKon, 5);
  EXPECT_EQ(rap.BufObrotow.Rek(0)->Producent.str(), "Producent 55");
  EXPECT_EQ(rap.BufObrotow.Rek(1)->Producent.str(), "z towaru");  // 77 is no producer
  EXPECT_NE(rap.BufObrotow.Rek(2)->IloscKon, 0);                  // a tiny remainder stays
}

}  // namespace
