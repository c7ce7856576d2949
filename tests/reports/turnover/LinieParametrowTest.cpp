// The report's parameter lines taken from a real filter window (offscreen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/turnover/RapObrMag.h"
#include "tests/reports/turnover/filter/FiltrTestSupport.h"

namespace {

class LinieParametrow : public filtrtest::FiltrTest {
protected:
  // The window with only the named panels shown.
  std::unique_ptr<TFmRapFiltrObrMag> OknoZPanelami(int rodzaj, std::vector<TORXPanel* TFmRapFiltrObrMag::*> panele) {
    auto o = Okno(rodzaj);
    // Every panel the window reports as visible is hidden first, so afterwards only the panels in
    // `panele` are shown; an empty list leaves no panel shown, which the closed-period test relies
    // on.
    for (TORXPanel* p : o->WidocznePanele()) p->SetVisible(false);
    // Each entry is a pointer to a panel member of the window class, applied to this window, so
    // one helper can show any panel field.
    for (auto p : panele) (o.get()->*p)->SetVisible(true);
    return o;
  }
  std::unique_ptr<TRapObrMag> Raport(int rodzaj) {
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    return r;
  }
  // Flattens ParametryRaportu into "name=value" strings, one per record, in stored order;
  // PobierzWsk fills `p` with the record at index i.
  static std::vector<std::string> Linie(TRapObrMag& r) {
    std::vector<std::string> l;
    for (int i = 0; i < r.ParametryRaportu.GetIlosc(); ++i) {
      ParamRapRec* p = nullptr;
      r.ParametryRaportu.PobierzWsk(i, p);
      l.push_back(p->NazwaParam.str() + "=" + p->WartoscParam.str());
    }
    return l;
  }
};

TEST_F(LinieParametrow, OnlyTheShownPanelsInTheirOrder) {
  auto o = OknoZPanelami(5, {&TFmRapFiltrObrMag::PanDaty, &TFmRapFiltrObrMag::PanWybor});
  o->DTPDataPocz->SetDate(TDateTime(2024, 3, 1));
  o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
  auto r = Raport(5);
  r->DodajParametryRaportu(o.get());
  auto l = Linie(*r);
  // Two panels shown give two lines, and the checks below expect the choice line before the date
  // line, although the panels were listed dates first.
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], o->LblWybor->GetText().str() + "=" + o->CbWybor->GetText().str());
  // Both dates share one record: the from-label is the name, and the value is the from-date, three
  // spaces, the to-label, one space, the to-date.
  EXPECT_EQ(l[1], o->LblOdDaty->GetText().str() + "=2024-03-01   " + o->LblDoDaty->GetText().str() + " 2024-03-31");
}

TEST_F(LinieParametrow, StockLimitsAndADisabledLabel) {
  struct Przypadek {
    bool czyMax;
    const char* koniec;
  };
  // Case one has no maximum and expects the text "brak limitu" after the max label; case two has a
  // maximum of 20 and expects "20".
  for (const auto& c : {Przypadek{false, "brak limitu"}, Przypadek{true, "20"}}) {
    auto o = OknoZPanelami(5, {&TFmRapFiltrObrMag::PanStany, &TFmRapFiltrObrMag::PanParam1});
    // PanParam1 stays shown but its label is disabled, so only the stock-limit record may appear.
    o->LblParam1->SetEnabled(false);
    o->CzyStanMin = true;
    o->StanMin = 5;
    o->CzyStanMax = c.czyMax;
    o->StanMax = 20;
    auto r = Raport(5);
    r->DodajParametryRaportu(o.get());
    auto l = Linie(*r);
    ASSERT_EQ(l.size(), 1u);  // the disabled label keeps the parameter out
    EXPECT_EQ(l[0], o->LblStanMin->GetText().str() + "=5   " + o->LblStanMax->GetText().str() + " " + c.koniec);
  }
}

TEST_F(LinieParametrow, ClosedPeriodOnlyForTurnoverAndStockOnADay) {
  // Both configuration rows are inserted; kinds 2 and 9 are then expected to list the closing
  // date, while kind 5 lists nothing.
  tdb->Exec("INSERT INTO Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) VALUES "
            "('Instalacja', 'KontrolaWgFIFO', '1', 0), ('Instalacja', 'DataKoncaOkresu', '2024-02-29', 0)");
  for (int rodzaj : {2, 9, 5}) {
    SCOPED_TRACE(rodzaj);
    auto o = OknoZPanelami(rodzaj, {});
    auto r = Raport(rodzaj);
    r->DodajParametryRaportu(o.get());
    auto l = Linie(*r);
    if (rodzaj == 5) {
      EXPECT_TRUE(l.empty());
    } else {
      ASSERT_EQ(l.size(), 1u);
      EXPECT_EQ(l[0], "Data okresu zamkniętego:=2024-02-29");
    }
  }
}

TEST_F(LinieParametrow, AcceptanceBuildsThemUnlessSwitchedOff) {
  tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny) VALUES (1, 'a', 1, 1)");
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  for (int parametr : {0, 2}) {
    SCOPED_TRACE(parametr);
    Parametr(759, parametr);
    auto o = Okno(3);
    o->Wybor = 1;
    auto r = Raport(3);
    // Acceptance succeeds in both rounds; only setting 759 decides the lines: with 0 they are
    // built, with 2 ParametryRaportu stays empty.
    ASSERT_EQ(r->AkceptujParametry(o.get()), 1);
    EXPECT_EQ(r->ParametryRaportu.GetIlosc() > 0, parametr != 2);
  }
}

}  // namespace
