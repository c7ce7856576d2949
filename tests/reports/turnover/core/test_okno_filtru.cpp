// The export kind takes its options from the filter window, as the export module builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The goods-type settings of the window (as its chooser leaves them, packaging switched off)
// thin the goods of kind 9, whose window shows them; the export kind hides them and keeps
// every goods item, as does kind 9 with every type switched on.
TEST_F(OknoFiltru, GoodsTypeSettingsThinTheGoodsOfTheKindsThatShowThem) {
  tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny, TypTowaru) VALUES (4, 'a', 1, 1, 0), (5, 'b', 1, 1, 1), "
            "(6, 'c', 1, 1, 6), (9, 'd', 1, 1, 0)");
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  const struct {
    int rodzaj;
    bool bezOpakowan;
    std::vector<int> towary;
  } przypadki[] = {{9, true, {4, 9}}, {9, false, {4, 5, 6, 9}}, {3, true, {4, 5, 6, 9}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.rodzaj) + (p.bezOpakowan ? " without packaging" : ""));
    auto okno = Okno(p.rodzaj);
    okno->FormShow(nullptr);
    ASSERT_EQ(okno->PanTypyTowarow->GetVisible(), p.rodzaj == 9);
    if (p.bezOpakowan) {
      okno->StanTypowTowarow.GrupyWlaczone.reset(1);
      okno->StanTypowTowarow.GrupyWlaczone.reset(6);
      okno->StanTypowTowarow.Aktywny = true;
    }
    okno->Wybor = 1;
    okno->DataPocz = okno->DataKon = TDateTime(2024, 3, 1);
    TRapObrMag rap(wykazy.get());
    rap.RodzajRaportu = p.rodzaj;
    rap.UstawRodzaj();
    ASSERT_EQ(rap.AkceptujParametry(okno.get()), 1) << (dialogs.Boxes.empty() ? "" : dialogs.Boxes[0].Text.str());
    std::vector<int> towary = rap.TowaryRaportu.Values();
    std::sort(towary.begin(), towary.end());
    EXPECT_EQ(towary, p.towary);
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
