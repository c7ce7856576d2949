// The demo shop's documents through the in-memory preparation: the restaurant invoice
// printed with gastronomy services, the shop's invoice copied to the head office, and the
// positions and VAT rows an invoice prints.
#include <gtest/gtest.h>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

using DemoPamiecTest = kvtest::DemoWydrukuTest;

TEST_P(DemoPamiecTest, RestaurantInvoicePrintsOneServiceLinePerRate) {
  TDmORXWydrukDok& m = Modul("FG 1/DEMO");
  TDmORXPozycjeDok* p = m.FDokument->GetPozycje();
  ASSERT_EQ(p->GetIloscPozycji(), 2);
  const std::pair<int, double> linie[] = {{800, 37.5}, {2300, 100}};
  for (int i = 0; i < 2; ++i) {
    p->SetIndeks(i);
    long double n = 0, t = 0;
    p->NettoIPodatek(n, t, TDmORXPozycjeDok::wkcSprz);
    EXPECT_EQ(p->GetStawka(), linie[i].first) << i;
    // Kept as the sales it folds are (issued, the value negative), so it reads as a sale of 1.
    EXPECT_EQ(p->GetIloscMinus(), 1) << i;
    EXPECT_NEAR(static_cast<double>(n), -linie[i].second, 1e-9) << i;
    EXPECT_EQ(WKierunkuDokumentu(p->GetIloscEfektywna(), 33), 1) << i;
    EXPECT_EQ(p->GetTypTowaru(), 2) << i;
  }
  // The counts of the printout are those of the service lines: none left out.
  m.PrzygotujDanePasm();
  AnsiString t = "%WszystkichPozycji|%WydrukowanychPozycji|%PominietychPozycji";
  TWynikMakr w;
  m.PodstawMakra(t, w);
  EXPECT_EQ(t.str(), "2|2|0");
}

TEST_P(DemoPamiecTest, ShopCopyNamesTheShopAndItsRecords) {
  TDmORXWydrukDok& m = Modul("FV 1/FILIA");
  EXPECT_EQ(m.FSklep->Nazwa.str(), "Filia Kraków (dane historyczne)");
  EXPECT_EQ(m.FUzytkownik->GetNazwisko().str(), "Anna Filialna");
  EXPECT_EQ(m.FKasa->GetNazwa().str(), "Kasa filii");
  EXPECT_EQ(m.FMagazyn->GetNazwa().str(), "Magazyn filii");
  EXPECT_EQ(m.FKontoBankowe->GetNumer().str(), "PL83 8591 0007 0020 0000 1234 5678");
  EXPECT_EQ(m.FBank->GetNazwa().str(), "Bank Spółdzielczy w Krakowie");
  TDmORXWydrukDok& fv = Modul("FV 1/DEMO");  // a local invoice: the company as a shop
  EXPECT_EQ(fv.FSklep->Nazwa.str(), "Sklep Demonstracyjny Sp. z o.o.");
  EXPECT_EQ(fv.FFirma->NIP.str(), "5250001009");
}

TEST_P(DemoPamiecTest, InvoicePrintsEveryPositionAndVatRow) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.PrzygotujDanePasm();
  EXPECT_EQ(m.FPozycjeLinii.Values(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m.FPozycjeLinii2.Values(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m.FStawkiRozbicia.GetCount(), 3);
  // It settles a goods issue, its return and the packaging turnover (kind 1: left out).
  EXPECT_EQ(m.FRozliczaneDoDruku.GetCount(), 2);
}

KV_INSTANTIATE_BOTH_ENGINES(DemoPamiecTest);

}  // namespace
