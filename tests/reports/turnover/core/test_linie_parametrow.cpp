// The report's parameter lines taken from a real filter window (offscreen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/filter/FiltrTestSupport.h"

namespace {

// Same checks as the other parameter-line fixture, except that Linie here also turns a record's
// second name and value into a line of its own.
class LinieParametrow : public filtrtest::FiltrTest {
protected:
  // The window with only the named panels shown.
  std::unique_ptr<TFmRapFiltrObrMag> OknoZPanelami(int rodzaj, std::vector<TORXPanel* TFmRapFiltrObrMag::*> panele) {
    auto o = Okno(rodzaj);
    // Every panel the window reports as visible is hidden before the chosen ones are shown, so an
    // empty list leaves none.
    for (TORXPanel* p : o->WidocznePanele()) p->SetVisible(false);
    for (auto p : panele) (o.get()->*p)->SetVisible(true);
    return o;
  }
  std::unique_ptr<TRapObrMag> Raport(int rodzaj) {
    auto r = std::make_unique<TRapObrMag>(wykazy.get());
    r->RodzajRaportu = rodzaj;
    r->UstawRodzaj();
    return r;
  }
  static std::vector<std::string> Linie(TRapObrMag& r) {
    std::vector<std::string> l;
    for (int i = 0; i < r.ParametryRaportu.GetIlosc(); ++i) {
      ParamRapRec* p = nullptr;
      r.ParametryRaportu.PobierzWsk(i, p);
      l.push_back(p->NazwaParam.str() + "=" + p->WartoscParam.str());
      // A record with a non-empty NazwaParam2 yields two lines, so line counts below count pairs
      // rather than records.
      if (!p->NazwaParam2.IsEmpty()) l.push_back(p->NazwaParam2.str() + "=" + p->WartoscParam2.str());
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
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], o->LblWybor->GetText().str() + "=" + o->CbWybor->GetText().str());
  EXPECT_EQ(l[1], o->LblOdDaty->GetText().str() + "=2024-03-01   " + o->LblDoDaty->GetText().str() + " 2024-03-31");
}

TEST_F(LinieParametrow, StockLimitsAndADisabledLabel) {
  struct Przypadek {
    bool czyMax;
    const char* koniec;
  };
  for (const auto& c : {Przypadek{false, "brak limitu"}, Przypadek{true, "20"}}) {
    auto o = OknoZPanelami(5, {&TFmRapFiltrObrMag::PanStany, &TFmRapFiltrObrMag::PanParam1});
    o->LblParam1->SetEnabled(false);
    o->CzyStanMin = true;
    o->StanMin = 5;
    o->CzyStanMax = c.czyMax;
    o->StanMax = 20;
    auto r = Raport(5);
    r->DodajParametryRaportu(o.get());
    auto l = Linie(*r);
    // PanParam1 is shown but its label is disabled, so the single line is the stock limits: min 5,
    // then max 20 or "brak limitu".
    ASSERT_EQ(l.size(), 1u);  // the disabled label keeps the parameter out
    EXPECT_EQ(l[0], o->LblStanMin->GetText().str() + "=5   " + o->LblStanMax->GetText().str() + " " + c.koniec);
  }
}

TEST_F(LinieParametrow, ClosedPeriodOnlyForTurnoverAndStockOnADay) {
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
      // Kinds 2 and 9 carry the closing date from the Konfig row; kind 5 gets no line.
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
    ASSERT_EQ(r->AkceptujParametry(o.get()), 1);
    // The lines are built when setting 759 is 0 and left out when it is 2; acceptance returns 1
    // either way.
    EXPECT_EQ(r->ParametryRaportu.GetIlosc() > 0, parametr != 2);
  }
}

}  // namespace

namespace {

TEST_F(LinieParametrow, FilterLoopAsksAgainUntilAcceptedAndStopsAtCancel) {
  tdb->Exec("INSERT INTO Towar (TowId, Nazwa, AsId, Aktywny, TypTowaru) VALUES (1, 'a', 1, 1, 1)");
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  auto o = Okno(11);
  o->Wybor = 1;
  auto r = Raport(11);
  std::vector<int> wyniki = {1, 1, 2};  // OK with a wrong day count, OK corrected, then cancel
  int pokazane = 0;
  // The showing of the window is replaced: each call sets Param2 before returning the next
  // scripted result, "x" on the first showing and "30" later.
  r->PokazOknoModalnie = [&](TFmRapFiltrObrMag* okno) {
    okno->Param2 = pokazane == 0 ? "x" : "30";
    return wyniki[pokazane++];
  };
  // The first showing returns OK with "x", so the window is shown again; the second returns OK
  // with "30" and is accepted, making DniZalegania 30.
  EXPECT_TRUE(r->PokazOknoParametrow(o.get()));
  EXPECT_EQ(pokazane, 2);
  EXPECT_EQ(r->DniZalegania, 30);
  // The counter goes on from 2, so this third showing sets "30" but returns 2, and the call yields
  // false.
  EXPECT_FALSE(r->PokazOknoParametrow(o.get()));  // the cancel of the third showing
  EXPECT_EQ(pokazane, 3);
}

TEST_F(LinieParametrow, ParameterTextOfAStockCardAndARanking) {
  auto o = Okno(14);
  o->Wybor = 1;
  o->Magazyny.Add(3);
  o->DokSprzedazy.set(4);
  o->DokSprzedazy.set(5);
  auto r = Raport(14);
  int pokazane = 0;
  // The first showing is accepted (1) and any later one is cancelled (2).
  r->PokazOknoModalnie = [&](TFmRapFiltrObrMag*) { return ++pokazane == 1 ? 1 : 2; };
  // Kind 14 with all goods, warehouse 3 and sale documents 4 and 5; the text holds key=value
  // entries, which the loop finds by substring.
  const std::string tekst = r->PobierzParametryZFiltru(o.get(), 14, "").str();
  for (const char* linia : {"Towary=WszystkieZAsortymentow", "TowId=-1", "AsortId=-1", "MagId=3", "DokSprzed=4,5",
                            "OpuscZerowePozycje=N", "DataPocz=-1"})
    EXPECT_NE(tekst.find(linia), std::string::npos) << linia << " in " << tekst;
  EXPECT_NE(tekst.find("DostId=-1"), std::string::npos);  // no counterparty chosen: the key keeps -1

  // A stock card without a goods item: the message, the window again, then a cancel.
  auto o12 = Okno(12);
  auto r12 = Raport(12);
  pokazane = 0;
  r12->PokazOknoModalnie = [&](TFmRapFiltrObrMag*) { return ++pokazane == 1 ? 1 : 2; };
  // Earlier boxes are dropped so that only this call's messages are counted.
  dialogs.Boxes.clear();
  EXPECT_EQ(r12->PobierzParametryZFiltru(o12.get(), 12, "").str(), "0");
  EXPECT_EQ(pokazane, 2);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  // rfind at position 0 passes only when the box text starts with the message.
  EXPECT_EQ(dialogs.Boxes[0].Text.str().rfind("Nie został wybrany żaden towar", 0), 0u);
  // After the cancel, Parametry holds no entries.
  EXPECT_EQ(r12->Parametry.GetCount(), 0);
}

}  // namespace
