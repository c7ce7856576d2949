/*
 * Hosts a report's chart panel (Wykres) in a modal window and adds printing to it. The constructor
 * adds the print, printer-setup and exit buttons, routes the chart's mouse events to the panel and
 * hooks closing to FormClose. InicjujWykres must run before the window is shown: it takes the
 * settings key from the report, loads the chart and window settings under it, and may force
 * lumping of the smallest items. FormClose saves both sets of settings under the same key. The
 * printer is made on first use and kept, so a page setup carries over to later prints.
 */
#include "reports/windows/FmOrxRapChart.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/brk/DialogService.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/chart/ChartPainter.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/base/OrxRapBase.h"

namespace {

const char* const kSekcjaWykresu = "OrxRap_orxchart";

// The navigation buttons of the dialog base take this window's texts.
const OpisPrzyciskuPaska kNawigacjaWykresu[] = {
    {"PrevCtrl", "Poprz. pole", 0, "StatBarButtonsPoprzPole"},
    {"NextCtrl", "Nast. pole", 0, "StatBarButtonsNastPole"},
    {"Enter", "Zatw. pole", 0, "StatBarButtonsZatwPole"},
    {"CtrlEnter", "Zatw. pole", 0, "StatBarButtonsZatwPoleCtrl"},
};
const OpisPrzyciskuPaska kPrzyciskiWykresu[] = {
    {"Drukuj", "Drukuj", VK_F4, "StatBarButtonsDrukuj"},
    {"UstawieniaDrukarki", "Ustawienia Drukarki", VK_F1 + 8, "StatBarButtonsUstawieniaDrukarki"},
    {"Wyjscie", "Wyjście", VK_ESCAPE, "StatBarButtonsWyjscie"},
};

// Looks a text up in this window's language section, falling back to the Polish text given.
AnsiString TekstWykresu(const char* id, const char* polski) { return TMLgTools::GetString(kSekcjaWykresu, id, 0, polski); }

}  // namespace

TFmOrxRapChart::TFmOrxRapChart(TComponent* owner)
    : TFmORXRapDlgBase(owner), Wykres(this, this, OpcjeOknaWykresu()) {
  SetName("FmOrxRapChart");
  SetCaption(TekstWykresu("Caption", "Wykres"));
  SetBounds(0, 0, 1040, 640);
  SetPosition(poScreenCenter);
  for (const OpisPrzyciskuPaska& p : kPrzyciskiWykresu)
    StatBar->Buttons()->Add(p.nazwa, TekstWykresu(p.identyfikator, p.tekst), p.skrot);
  // Only buttons already on the bar get new texts; a navigation name the bar lacks is skipped.
  for (const OpisPrzyciskuPaska& p : kNawigacjaWykresu)
    if (TMStatusButton* b = StatBar->FindButton(p.nazwa)) b->SetText(TekstWykresu(p.identyfikator, p.tekst));
  StatBar->Rebuild();
  Wykres.Panel1->SetTop(StatBar->GetTop());  // the panel stands above the status bar
  // This key serves only until InicjujWykres replaces it with the report's own.
  Wykres.KluczWykresu = "Okna\\Raporty\\RapObrMag\\Chart\\";
  Wykres.Chart->OnMouseWheel = [this](TObject* s, TShiftState sh, int d, int x, int y, bool& h) {
    Wykres.ChartMouseWheel(s, sh, d, x, y, h);
  };
  Wykres.Chart->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Wykres.ChartMouseDown(s, b, sh, x, y);
  };
  Wykres.Chart->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Wykres.ChartMouseUp(s, b, sh, x, y);
  };
  Wykres.Chart->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Wykres.ChartMouseMove(s, sh, x, y); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TFmOrxRapChart::~TFmOrxRapChart() = default;

bool TFmOrxRapChart::InicjujWykres(IOrxRapChart* raport) {
  Wykres.KluczWykresu = raport->getChartKey();
  Wykres.PolaczZRaportem(raport);
  // Settings are loaded before the caption queries, so the combo indexes read below are the
  // report's saved choices.
  Wykres.WczytajUstawieniaWykresu();
  OdswiezKontrolki();
  WczytajParametryOkna(Wykres.KluczWykresu, nullptr);
  int n = 0;
  AnsiString tytul;
  // n is filled with the item count that decides below whether lumping is forced.
  raport->getChartCaption(Wykres.CbPokaz->GetItemIndex(), n, tytul);
  raport->getChartCaption2(Wykres.CbPokaz->GetItemIndex(), Wykres.CbPokaz2->GetItemIndex(), n, tytul);
  AnsiString prog;
  const int wymuszone = TPanelWykresu::WymuszoneZbijanie(n, &prog);
  // Nothing is asked when no lumping is forced (a negative result) or the user already chose a
  // lumping option other than the first; in both cases the window is shown.
  if (wymuszone < 0 || Wykres.CbZbijPozostale->GetItemIndex() != 0) return true;
  // The forced option is set before the question and is not reverted afterwards.
  Wykres.CbZbijPozostale->SetItemIndex(wymuszone);
  const AnsiString pytanie = TekstWykresu("TxtZaDuzo1", "Ponieważ ilość elementów jest zbyt duża (ponad ") + prog +
                             TekstWykresu("TxtZaDuzo2", "),\nZostanie włączone zbijanie elementów o najmniejszej wartości.") +
                             TekstWykresu("TxtKontynuowac", " Czy kontynuować?");
  // Any result other than IDNO counts as consent; only "No" returns false.
  return TxTools::MsgBox(pytanie, ORX_RAP_UWAGA(), dlg::MB_YESNO) != dlg::IDNO;
}

void TFmOrxRapChart::FormClose(TObject*, TCloseAction&) {
  Wykres.ZapiszUstawieniaWykresu();
  // Saved under the key taken from the report, so each report keeps its own chart and window
  // settings.
  ZapiszParametryOkna(Wykres.KluczWykresu, nullptr);
}

void TFmOrxRapChart::WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) {
  TFmORXRapDlgBase::WywolajWybor(kontrolka, przejdzDalej, zCtrl);
}

void TFmOrxRapChart::OdswiezKontrolke(TWinControl* kontrolka) {
  // The chart panel updates its controls before the base class does.
  Wykres.OdswiezKontrolke(kontrolka);
  TFmORXRapDlgBase::OdswiezKontrolke(kontrolka);
}

bool TFmOrxRapChart::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (przycisk->HasName("Drukuj")) {
    // Printing needs no moznaB, unlike "Wyjscie".
    Drukuj();
    return true;
  }
  if (przycisk->HasName("UstawieniaDrukarki")) {
    // Without a user present the modal page dialog is not opened, and the case is only logged.
    if (vcl::UserPresent()) {
      QPageSetupDialog dialog(Drukarka(), Peer());
      dialog.exec();
    } else {
      vcl::LogUnattended("Ustawienia Drukarki: no user to answer the printer setup");
    }
    return true;
  }
  if (przycisk->HasName("Wyjscie")) {
    if (!moznaB) return false;
    SetModalResult(mrCancel);
    // Close runs FormClose through OnClose, which saves the settings.
    Close();
    return true;
  }
  return TFmORXRapDlgBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

QPrinter* TFmOrxRapChart::Drukarka() {
  // Made on first use and kept for the window's life, so choices from the page dialog apply to
  // later prints.
  if (!drukarka_) drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return drukarka_.get();
}

QRect ProstokatWydrukuWykresu(int szerokoscStrony, int wysokoscStrony, bool poziomo) {
  // Landscape uses the whole page and portrait only its top 60 per cent: a 1000 by 2000 portrait
  // page gives corners (0,0) and (999,1199), a 1000 by 1200 area, because QRect corners are
  // inclusive.
  const int dol = poziomo ? wysokoscStrony - 1 : static_cast<int>(wysokoscStrony * 0.6) - 1;
  return QRect(QPoint(0, 0), QPoint(szerokoscStrony - 1, dol));
}

void TFmOrxRapChart::Drukuj() {
  Wykres.Chart->PrintMargins = {2, 2, 2, 2};
  QPrinter* p = Drukarka();
  // The printable area in device pixels at the printer's resolution.
  const QRect strona = p->pageLayout().paintRectPixels(p->resolution());
  const QRect r = ProstokatWydrukuWykresu(strona.width(), strona.height(),
                                          p->pageLayout().orientation() == QPageLayout::Landscape);
  // A printer that cannot start a page ends the printing silently.
  if (!chart::PrintRect(*Wykres.Chart, p, r)) Abort();
}

TColor TFmOrxRapChart::ZmienOdcien(TColor kolor, int procent) {
  // TColor keeps red in the low byte and blue in the third; any higher byte is dropped from the
  // result.
  const int r = kolor & 0xFF, g = (kolor >> 8) & 0xFF, b = (kolor >> 16) & 0xFF;
  auto ogranicz = [](int v) { return std::clamp(v, 0, 255); };
  // Red and green are scaled up and blue down by the same per cent, each cut to 0..255, with
  // integer division truncating: r200 g100 b50 at 20 gives 240, 120, 40, while red 200 at 50 would
  // be 300 and is cut to 255.
  const int r2 = ogranicz(r * (100 + procent) / 100), g2 = ogranicz(g * (100 + procent) / 100);
  const int b2 = ogranicz(b * (100 - procent) / 100);
  return r2 | (g2 << 8) | (b2 << 16);
}

void RejestrujOknoWykresu() {
  // Each window the factory makes is new and has no owner.
  UstawFabrykeOknaWykresu([]() -> IOknoWykresu* { return vcl::Create<TFmOrxRapChart>(nullptr); });
}
