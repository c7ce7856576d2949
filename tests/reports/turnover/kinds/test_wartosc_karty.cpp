// The stock card's values where issues are stored with the quantity's sign: the value falls on
// every issue and a stock run below zero closes at a value below zero.
#include <gtest/gtest.h>

#include "tests/reports/turnover/SklepStanow.h"
#include "tests/reports/turnover/Skrypt.h"

namespace {

class WartoscKarty : public kvtest::SklepStanow {};

// Water in warehouse 1 at net sale values: opening balance 50, receipts 120, 70 and a customer
// return of 20, issues 250, 21 and 200: the stock ends at -6 and the value at -211.
TEST_P(WartoscKarty, IssuesLowerTheValueAndANegativeStockClosesNegative) {
  kvtest::StalyZegar zegar(StrToDate("2024-03-31"));
  auto r = std::make_unique<TRapObrMag>(wykazy.get());
  r->RodzajRaportu = 12;
  r->UstawRodzaj();
  r->TowaryRaportu.Add(1);
  r->Magazyn.Add(1);
  r->DataPocz = StrToDate("2024-01-01");
  r->DataKon = StrToDate("2024-03-31");
  r->CenaObrMag = 1;
  r->WyliczWartPocz = true;
  r->PrzygotujBO(&r->Magazyn, r->DataPocz, r->DataKon, 0, false, true, nullptr);
  r->PrzygotujBuforTowarow(wykazy.get());
  r->WczytajDane(nullptr);
  ASSERT_EQ(r->KartyMagazynowe.size(), 1u);
  const KartaMagTow& k = *r->KartyMagazynowe[0];
  double wartosc = k.BO.GetWartPrzych() - k.BO.GetWartRozch();
  for (int i = 0; i < k.Wiersze.GetIlosc(); ++i) {
    const KartaMagRec* w = k.Wiersze.Rek(i);
    if (w->Korekta) continue;
    if (w->IloscRozchod > 0) {
      EXPECT_GT(w->WartRozch, 0) << w->NrDok.str();
    }
    wartosc += w->GetWartPrzych() - w->GetWartRozch();
    EXPECT_NEAR(w->WartKonc, wartosc, 0.005) << w->NrDok.str();
  }
  EXPECT_NEAR(k.StanKonc, -6, 0.0005);
  EXPECT_NEAR(k.WartKonc, -211, 0.005);
}

KV_INSTANTIATE_BOTH_ENGINES(WartoscKarty);

}  // namespace
