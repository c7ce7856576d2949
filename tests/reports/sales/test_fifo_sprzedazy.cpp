// The goods-sales report at FIFO purchase prices and in grouping mode 7, on SQLite and
// PostgreSQL: two deliveries and two receipt sales of one goods item, their layers computed by
// hand; and the generated shop's sold quantities on the FIFO road.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapBuforTowarow.h"
#include "tests/reports/sales/RaportSprzedazy.h"
#include "tests/support/TestDatabase.h"

namespace {

class FifoSprzedazy : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, Db());
  }
  void TearDown() override {
    r.reset();
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }

  // The report over own receipts (kind 5) read as positions, at FIFO prices.
  TRaportSprzedazy& Raport(int wybor, const char* od, const char* do_) {
    r = std::make_unique<TRaportSprzedazy>(wykazy.get());
    TRapBuforTowarow* b = r->GetBuforTowarow();
    b->Wykazy = wykazy.get();
    for (bool& k : b->Kolumny) k = true;
    b->KopiujTowaryZBazy(nullptr);
    r->DokSprzedazy.set(5);
    r->CzyParagony = r->CzyParagonyWlasne = r->CzySprzedazNaKasach = false;
    r->Wybor = wybor;
    r->CzyWierszeTowarowe = true;
    r->CenyZak = 1;
    r->PominZerowe = true;
    r->DataPocz = StrToDate(od);
    r->DataKon = StrToDate(do_);
    // The acceptance always leaves the report its goods: here every goods item.
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->Add("select TowId from Towar order by TowId");
    q.Open();
    for (; !q.Eof(); q.Next()) r->Towary.Add(q.FieldByName("TowId")->GetAsInteger());
    q.Close();
    return *r;
  }
  void Uruchom() {
    TORXRapSprzedazTowarow::Przygotuj(r.get());
    r->WczytajDane(nullptr);
    ASSERT_NE(r->BiezacaLista, nullptr);
  }
  const SprzWartosciRec& W(int tow, int okres = 0) {
    SprzWierszRec* w = r->BiezacaLista->Znajdz(tow);
    EXPECT_NE(w, nullptr) << tow;
    static const SprzWartosciRec pusty{};
    return w ? w->Wartosci[static_cast<std::size_t>(okres)] : pusty;
  }

  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TRaportSprzedazy> r;
};

// Two deliveries (10 at 4.00, 10 at 5.00) and two receipts (12, then 5), sales in IloscMinus.
class FifoReczny : public FifoSprzedazy {
protected:
  void SetUp() override {
    FifoSprzedazy::SetUp();
    Exec("insert into Magazyn (MagId, Nazwa) values (1, 'Sklep')");
    Exec("insert into Towar (TowId, Nazwa, Kod, Stawka, CenaDet, CenaEw, Aktywny, JMId, AsId, Producent, TypTowaru) "
         "values (1, 'Mleko', 'M1', 2300, 12.30, 5, 1, 1, 1, 0, 0)");
    Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, PoziomCen) values "
         "(1, 2, '2024-02-01', 1, 'PZ1', 1, 1, 1, 1), (2, 2, '2024-02-10', 1, 'PZ2', 1, 1, 1, 1), "
         "(3, 21, '2024-03-05', 1, 'PAR1', 1, 1, 1, 1), (4, 21, '2024-03-20', 1, 'PAR2', 1, 1, 1, 1)");
    Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, "
         "CenaMag, Netto, Podatek, CenaPoRabacie) values "
         "(1, 1, 1, 1, 2300, 10, 0, 40.00, 4.00, 4.00, 40.00, 9.20, 4.00), "
         "(2, 1, 1, 1, 2300, 10, 0, 50.00, 5.00, 5.00, 50.00, 11.50, 5.00), "
         // Sold 12 for 120.00 before and 108.00 after the discount.
         "(3, 1, 1, 4, 2300, 0, 12, 120.00, 10.00, 4.50, 108.00, 24.84, 9.00), "
         "(4, 1, 1, 4, 2300, 0, 5, 50.00, 10.00, 5.00, 50.00, 11.50, 10.00)");
  }
};

TEST_P(FifoReczny, WartosciWgPartii) {
  Raport(1, "2024-03-01", "2024-03-31");
  Uruchom();
  ASSERT_EQ(r->BiezacaLista->GetWiersze().size(), 1u);
  const SprzWartosciRec& v = W(1);
  EXPECT_NEAR(v.Ilosc, 17, 1e-9);
  EXPECT_NEAR(v.WartZakNet, 75.00, 1e-9);   // 10 x 4.00 + 2 x 5.00, then 5 x 5.00
  EXPECT_NEAR(v.WartZakBrt, 92.25, 1e-9);   // 49.20 + 12.30 + 30.75
  EXPECT_NEAR(v.WartSprzNet, 158.00, 1e-9);  // after the discount
  EXPECT_NEAR(v.WartSprzBrt, 194.34, 1e-9);  // 132.84 + 61.50
  EXPECT_NEAR(v.RabatNetto, 12.00, 1e-9);
  EXPECT_NEAR(v.RabatBrutto, 14.76, 1e-9);   // 147.60 - 132.84
  EXPECT_NEAR(v.RabatVat, v.RabatBrutto - v.RabatNetto, 1e-9);
}

TEST_P(FifoReczny, DwaOkresy) {
  TRaportSprzedazy& rap = Raport(1, "2024-03-01", "2024-03-10");
  rap.Okres2 = true;
  rap.Data2Pocz = StrToDate("2024-03-15");
  rap.Data2Kon = StrToDate("2024-03-31");
  Uruchom();
  EXPECT_NEAR(W(1, 0).Ilosc, 12, 1e-9);
  EXPECT_NEAR(W(1, 0).WartZakNet, 50.00, 1e-9);
  EXPECT_NEAR(W(1, 1).Ilosc, 5, 1e-9);
  EXPECT_NEAR(W(1, 1).WartZakNet, 25.00, 1e-9);  // the second layer's rest
}

TEST_P(FifoReczny, SprzedazZWybranejDostawy) {
  // Mode 7 over the first delivery: the first sale took 10 of its 12 from it, the second none.
  TRaportSprzedazy& rap = Raport(wtDostawy, "2024-02-01", "2024-03-31");
  rap.Dokument.Add(1);
  Uruchom();
  const SprzWartosciRec& v = W(1);
  EXPECT_NEAR(v.Ilosc, 10, 1e-9);
  EXPECT_NEAR(v.WartZakNet, 40.00, 1e-9);
  EXPECT_NEAR(v.WartSprzNet, 90.00, 1e-9);  // 10/12 of 108.00
  EXPECT_NEAR(v.RabatNetto, 10.00, 1e-9);   // 10/12 of 12.00
  EXPECT_NEAR(v.IloscPrzych, 10, 1e-9);     // received on the chosen delivery
}

TEST_P(FifoReczny, Dostawy7BezCenFifo) {
  // Mode 7 at warehouse prices records no layers, so nothing comes from the delivery but what
  // it received.
  TRaportSprzedazy& rap = Raport(wtDostawy, "2024-02-01", "2024-03-31");
  rap.CenyZak = 0;
  rap.PominZerowe = false;
  rap.Dokument.Add(1);
  Uruchom();
  EXPECT_NEAR(W(1).Ilosc, 0, 1e-9);
  EXPECT_NEAR(W(1).IloscPrzych, 10, 1e-9);
}

KV_INSTANTIATE_BOTH_ENGINES(FifoReczny);

class FifoDemo : public FifoSprzedazy {
protected:
  void SetUp() override {
    FifoSprzedazy::SetUp();
    kvschema::TParametryDemo p;
    p.Dokumenty = 300;
    kvschema::GenerujSklepDemo(Db(), p);
  }
};

TEST_P(FifoDemo, IlosciJakSprzedane) {
  Raport(1, "2024-01-10", "2024-02-20");
  Uruchom();
  // Sold quantities per goods item: issues, kept in IloscMinus.
  TKMQuery q(nullptr);
  Db()->PowiazQuery(&q);
  q.GetSQL()->Add(
      "SELECT P.TowId, SUM(ROUND(P.IloscMinus-P.IloscPlus,3)) AS Ilosc FROM PozDok P JOIN Dok D ON P.DokId = D.DokId "
      "WHERE D.Aktywny <> 0 AND D.TypDok = 21 AND D.Data >= '2024-01-10' AND D.Data < '2024-02-21' GROUP BY P.TowId");
  q.Open();
  std::map<int, double> agregat;
  for (; !q.Eof(); q.Next()) agregat[q.FieldByName("TowId")->GetAsInteger()] = q.FieldByName("Ilosc")->GetAsFloat();
  q.Close();
  ASSERT_FALSE(agregat.empty());
  double zak = 0;
  for (const auto& [tow, ilosc] : agregat) {
    SprzWierszRec* w = r->BiezacaLista->Znajdz(tow);
    if (std::fabs(ilosc) < 1e-6) continue;
    ASSERT_NE(w, nullptr) << tow;
    EXPECT_NEAR(w->Wartosci[0].Ilosc, ilosc, 1e-6) << tow;
    zak += w->Wartosci[0].WartZakNet;
  }
  EXPECT_GT(zak, 0);
}

KV_INSTANTIATE_BOTH_ENGINES(FifoDemo);

}  // namespace
