// The export kind takes its options from the filter window, as the export module builds it.
#include <gtest/gtest.h>

#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/filter/FiltrTestSupport.h"

namespace {

class OknoFiltru : public filtrtest::FiltrTest {};

TEST_F(OknoFiltru, ExportKindTakesTheHiddenWindowsOptions) {
  tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny) VALUES (4, 'a', 1, 1), (9, 'b', 1, 1)");
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  auto okno = Okno(3);
  okno->Wybor = 1;
  okno->KVNKodSklepu = "S7";
  okno->KVNKatalog = kat.Sciezka();
  okno->PominZerowe = true;
  okno->DataPocz = TDateTime(2024, 3, 1);
  okno->DataKon = TDateTime(2024, 3, 31);
  okno->Magazyny.Add(3);
  okno->EdMagazyn->SetText("Sklep");
  TRapObrMag rap(wykazy.get());
  rap.RodzajRaportu = 3;
  rap.UstawRodzaj();
  ASSERT_EQ(rap.AkceptujParametry(okno.get()), 1);
  EXPECT_EQ(rap.KodSklepu.str(), "S7");
  EXPECT_EQ(rap.TRapObrMag::KatalogEksportu.str(), kat.Sciezka());
  EXPECT_TRUE(rap.PominZerowe);
  EXPECT_TRUE(rap.Magazyn.IsEmpty());
  EXPECT_EQ(rap.OpisMagazynu.str(), "Sklep");
  EXPECT_EQ(rap.TowaryRaportu.Values(), (std::vector<int>{4, 9}));
}

// Kind 2's "Remanenty" and "Obrót opakowaniami" at "rozchodowe na przychód", chosen in the
// window and accepted with its OK button, switch the turnover's accumulation options on; the
// first item of each switches them off again.
TEST_F(OknoFiltru, TurnoverOptionsOfStocktakingsAndPackagingReachTheAccumulation) {
  tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny) VALUES (4, 'a', 1, 1), (9, 'b', 1, 1)");
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  dialogs.Boxes.clear();
  for (int wybor : {1, 0}) {
    SCOPED_TRACE(wybor);
    auto okno = Okno(2);
    ASSERT_TRUE(okno->PanWylWart->GetVisible());
    ASSERT_TRUE(okno->PanKodNaWydruku->GetVisible());
    EXPECT_EQ(okno->LblWylWart->GetCaption().str(), "Remanenty");
    EXPECT_EQ(okno->LKodNaWydruku->GetCaption().str(), "Obrót opakowaniami");
    okno->CbWylWart->SetItemIndex(wybor);
    okno->CbKodNaWydruku->SetItemIndex(wybor);
    ASSERT_TRUE(okno->ObsluzPrzycisk(okno->StatBar->ButtonByName("OK"), true, true));
    okno->Wybor = 1;  // every goods item, no goods choice
    TRapObrMag rap(wykazy.get());
    rap.RodzajRaportu = 2;
    rap.UstawRodzaj();
    rap.RemanentyNaPrzychod = rap.OpakowaniaNaPrzychod = wybor == 0;
    ASSERT_EQ(rap.AkceptujParametry(okno.get()), 1) << (dialogs.Boxes.empty() ? "" : dialogs.Boxes[0].Text.str());
    EXPECT_EQ(rap.RemanentyNaPrzychod, wybor == 1);
    EXPECT_EQ(rap.OpakowaniaNaPrzychod, wybor == 1);
  }
}

// Kind 5: the "Odchylenia od stanu min/max" list, confirmed in the window, chooses the
// deviation columns of the report's table.
TEST_F(OknoFiltru, StockLevelsTakeTheDeviationChoice) {
  tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny) VALUES (4, 'a', 1, 1)");
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  const struct {
    int pozycja;
    const char* tekst;
    int odchylenia;
  } przypadki[] = {{0, "nie", 0}, {1, "stan min.", 1}, {2, "stan max.", 2}, {3, "stan min./max.", 3}};
  for (const auto& p : przypadki) {
    auto okno = Okno(5);
    okno->FormShow(nullptr);
    ASSERT_TRUE(okno->PanCenaObrMag->GetVisible());
    EXPECT_EQ(okno->LblCenaObrMag->GetCaption().str(), "Odchylenia od stanu min/max");
    okno->CbCenaObrMag->SetItemIndex(p.pozycja);
    EXPECT_EQ(okno->CbCenaObrMag->GetText().str(), p.tekst);
    ASSERT_TRUE(okno->ObsluzPrzycisk(okno->StatBar->ButtonByName("OK"), true, true)) << p.tekst;
    okno->Wybor = 1;
    TRapObrMag rap(wykazy.get());
    rap.RodzajRaportu = 5;
    rap.UstawRodzaj();
    ASSERT_EQ(rap.AkceptujParametry(okno.get()), 1) << p.tekst;
    EXPECT_EQ(rap.OdchyleniaStanow, p.odchylenia) << p.tekst;
  }
}

}  // namespace
