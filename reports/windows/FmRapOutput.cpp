/*
 * Shows a finished report (IOrxRapOutput) in the list window of TFmRapBase and adds a top area of
 * remarks and lists, a highlight area, a totals grid under the same header, a chart that can stand
 * beside the table, and a status bar of print and export buttons. UstawRaport must come first: it
 * takes the report's highlight filter, builds KluczOkna from the report's keys and registers the
 * report's callbacks; FormShow does nothing without a report. The highlight controls write
 * straight into that filter through OdczytajKontrolke, then either repaint the list or, when other
 * rows are hidden, rebuild the window. Whether highlights are shown is kept per window key in the
 * registry.
 */
#include "reports/windows/FmRapOutput.h"

#include <QApplication>
#include <QStyle>
#include <QTableView>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/brk/MLgTools.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/NumberTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "platform/vcl/Timer.h"
#include "platform/win/ORXKonfigReg.h"
#include "platform/win/Process.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/windows/FmORXRapKonfiguracjaKolumn.h"
#include "reports/windows/MEditor.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

// The item order is relied on: the filter keeps the chosen index in FAkcja1 and FAkcja2, 0 means
// no condition, and OdwrotnaAkcja pairs the indices of opposite comparisons.
const char* const kAkcje = "<brak>\n>\n>=\n<\n<=\n=\n<>";
// Item 1 ("lub") is read as true in FCzyWarunekLub and FCzyTekstLub, and item 0 as false.
const char* const kILub = "i\nlub";
// Sixteen names, one per entry of kKoloryWyroznien; a list's item index is used directly as the
// index into that table, so the two orders have to agree.
const char* const kNazwyKolorow =
    "czarny\nkasztanowy\nzielony\noliwkowy\ngranatowy\npurpurowy\nmorski\nszary\nsrebrny\nczerwony\n"
    "limonkowy\nżółty\nniebieski\nfuksja\nakwamaryna\nbiały";

using OknoWyjscia = TFmRapOutput;
using vcl::TEvent;
// Event names in the options ("Zmiana", "Pozostale", "UkryjPozostale") are resolved through the
// map the constructor passes to BuildControls. The panels named "PanGrid" as their parent sit
// inside the base window's grid panel.
constexpr vcl::TControlDesc kKontrolkiOknaWyjscia[] = {
    {vcl::Field<&OknoWyjscia::SbTop>(), "SbTop", "", "", 0, 0, 1368, 120, {.Align = alTop}},
    {vcl::Field<&OknoWyjscia::PanUwagi1>(), "PanUwagi1", "SbTop", "", 0, 0, 1000, 24},
    {vcl::Field<&OknoWyjscia::LblUwaga11>(), "LblUwaga11", "PanUwagi1", "Uwaga11:", 4, 5, 70, 13},
    {vcl::Field<&OknoWyjscia::Uwaga11>(), "Uwaga11", "PanUwagi1", "", 80, 5, 200, 13},
    {vcl::Field<&OknoWyjscia::LblUwaga12>(), "LblUwaga12", "PanUwagi1", "Uwaga12:", 320, 5, 70, 13},
    {vcl::Field<&OknoWyjscia::Uwaga12>(), "Uwaga12", "PanUwagi1", "", 400, 5, 200, 13},
    {vcl::Field<&OknoWyjscia::LblUwaga13>(), "LblUwaga13", "PanUwagi1", "Uwaga13:", 640, 5, 70, 13},
    {vcl::Field<&OknoWyjscia::Uwaga13>(), "Uwaga13", "PanUwagi1", "", 720, 5, 200, 13},
    {vcl::Field<&OknoWyjscia::PanUwagi2>(), "PanUwagi2", "SbTop", "", 0, 24, 1000, 24},
    {vcl::Field<&OknoWyjscia::LblUwaga21>(), "LblUwaga21", "PanUwagi2", "Uwaga21:", 4, 5, 70, 13},
    {vcl::Field<&OknoWyjscia::Uwaga21>(), "Uwaga21", "PanUwagi2", "", 80, 5, 200, 13},
    {vcl::Field<&OknoWyjscia::LblUwaga22>(), "LblUwaga22", "PanUwagi2", "Uwaga22:", 320, 5, 70, 13},
    {vcl::Field<&OknoWyjscia::Uwaga22>(), "Uwaga22", "PanUwagi2", "", 400, 5, 200, 13},
    {vcl::Field<&OknoWyjscia::LblUwaga23>(), "LblUwaga23", "PanUwagi2", "Uwaga23:", 640, 5, 70, 13},
    {vcl::Field<&OknoWyjscia::Uwaga23>(), "Uwaga23", "PanUwagi2", "", 720, 5, 200, 13},
    {vcl::Field<&OknoWyjscia::PanUwagiLista1>(), "PanUwagiLista1", "SbTop", "", 0, 48, 1000, 24},
    {vcl::Field<&OknoWyjscia::LblLista11>(), "LblLista11", "PanUwagiLista1", "Lista11:", 4, 5, 90, 13},
    {vcl::Field<&OknoWyjscia::CbLista11>(), "CbLista11", "PanUwagiLista1", "", 100, 1, 200, 21, {.Items = ""}},
    {vcl::Field<&OknoWyjscia::LblLista12>(), "LblLista12", "PanUwagiLista1", "Lista12:", 320, 5, 90, 13},
    {vcl::Field<&OknoWyjscia::CbLista12>(), "CbLista12", "PanUwagiLista1", "", 420, 1, 200, 21, {.Items = ""}},
    {vcl::Field<&OknoWyjscia::PanUwagiLista2>(), "PanUwagiLista2", "SbTop", "", 0, 72, 1000, 24},
    {vcl::Field<&OknoWyjscia::LblLista21>(), "LblLista21", "PanUwagiLista2", "Lista21:", 4, 5, 90, 13},
    {vcl::Field<&OknoWyjscia::CbLista21>(), "CbLista21", "PanUwagiLista2", "", 100, 1, 200, 21, {.Items = ""}},
    {vcl::Field<&OknoWyjscia::LblLista22>(), "LblLista22", "PanUwagiLista2", "Lista22:", 320, 5, 90, 13},
    {vcl::Field<&OknoWyjscia::CbLista22>(), "CbLista22", "PanUwagiLista2", "", 420, 1, 200, 21, {.Items = ""}},
    {vcl::Field<&OknoWyjscia::PanCheckLista1>(), "PanCheckLista1", "SbTop", "", 0, 96, 1000, 24},
    {vcl::Field<&OknoWyjscia::LblCheckLista11>(), "LblCheckLista11", "PanCheckLista1", "CheckLista11:", 4, 5, 90, 13},
    {vcl::Field<&OknoWyjscia::EdCheckLista11>(), "EdCheckLista11", "PanCheckLista1", "", 100, 1, 200, 21,
     {.ReadOnly = true}},
    {vcl::Field<&OknoWyjscia::SbCheckLista11>(), "SbCheckLista11", "PanCheckLista1", "...", 301, 1, 22, 21},
    {vcl::Field<&OknoWyjscia::LblCheckLista12>(), "LblCheckLista12", "PanCheckLista1", "CheckLista12:", 340, 5, 90, 13},
    {vcl::Field<&OknoWyjscia::EdCheckLista12>(), "EdCheckLista12", "PanCheckLista1", "", 440, 1, 200, 21,
     {.ReadOnly = true}},
    {vcl::Field<&OknoWyjscia::SbCheckLista12>(), "SbCheckLista12", "PanCheckLista1", "...", 641, 1, 22, 21},
    {vcl::Field<&OknoWyjscia::BvlLinia>(), "BvlLinia", "", "", 0, 120, 1368, 2, {.Align = alTop}},
    {vcl::Field<&OknoWyjscia::SbWyroznij>(), "SbWyroznij", "", "", 0, 122, 1368, 50, {.Align = alTop}},
    {vcl::Field<&OknoWyjscia::PanWyroznij>(), "PanWyroznij", "SbWyroznij", "", 0, 0, 900, 25},
    {vcl::Field<&OknoWyjscia::LblKolumna>(), "LblKolumna", "PanWyroznij", "Wyróżnij wartości:", 4, 5, 100, 13},
    {vcl::Field<&OknoWyjscia::CbKolumnaFiltr>(), "CbKolumnaFiltr", "PanWyroznij", "", 110, 1, 150, 21,
     {.Items = "", .Events = {{TEvent::OnChange, "Zmiana"}}}},
    // The condition lists are wide enough for "<brak>" in the desktop's font; the row after them
    // moved along.
    {vcl::Field<&OknoWyjscia::CbAkcja1>(), "CbAkcja1", "PanWyroznij", "", 264, 1, 70, 21,
     {.Items = kAkcje, .Events = {{TEvent::OnChange, "Zmiana"}}}},
    {vcl::Field<&OknoWyjscia::MEdWartosc1>(), "MEdWartosc1", "PanWyroznij", "0.0", 338, 1, 80, 21},
    {vcl::Field<&OknoWyjscia::CbILub>(), "CbILub", "PanWyroznij", "", 422, 1, 50, 21,
     {.Items = kILub, .Events = {{TEvent::OnChange, "Zmiana"}}}},
    {vcl::Field<&OknoWyjscia::CbAkcja2>(), "CbAkcja2", "PanWyroznij", "", 476, 1, 70, 21,
     {.Items = kAkcje, .Events = {{TEvent::OnChange, "Zmiana"}}}},
    {vcl::Field<&OknoWyjscia::MEdWartosc2>(), "MEdWartosc2", "PanWyroznij", "0.0", 550, 1, 80, 21},
    {vcl::Field<&OknoWyjscia::LblPozostale>(), "LblPozostale", "PanWyroznij", "Pozostałe:", 636, 5, 56, 13},
    {vcl::Field<&OknoWyjscia::SbPozostale>(), "SbPozostale", "PanWyroznij", "Ctrl+R", 696, 0, 50, 23,
     {.Events = {{TEvent::OnClick, "Pozostale"}}}},
    {vcl::Field<&OknoWyjscia::LblColor>(), "LblColor", "PanWyroznij", "Kolor:", 752, 5, 34, 13},
    {vcl::Field<&OknoWyjscia::CbColor>(), "CbColor", "PanWyroznij", "", 790, 1, 105, 21,
     {.Items = kNazwyKolorow, .Events = {{TEvent::OnChange, "Zmiana"}}}},
    {vcl::Field<&OknoWyjscia::PanWyroznijTekst>(), "PanWyroznijTekst", "SbWyroznij", "", 0, 25, 660, 24},
    {vcl::Field<&OknoWyjscia::CbTekstILub>(), "CbTekstILub", "PanWyroznijTekst", "", 4, 1, 50, 21,
     {.Items = kILub, .Events = {{TEvent::OnChange, "Zmiana"}}}},
    {vcl::Field<&OknoWyjscia::LblWyroznijTekst>(), "LblWyroznijTekst", "PanWyroznijTekst", "tekst", 60, 5, 80, 13},
    {vcl::Field<&OknoWyjscia::CbKolumnaFiltrTekst>(), "CbKolumnaFiltrTekst", "PanWyroznijTekst", "", 150, 1, 150, 21,
     {.Items = "", .Events = {{TEvent::OnChange, "Zmiana"}}}},
    {vcl::Field<&OknoWyjscia::MEdTekst>(), "MEdTekst", "PanWyroznijTekst", "", 304, 1, 200, 21},
    {vcl::Field<&OknoWyjscia::LblKolor2>(), "LblKolor2", "PanWyroznijTekst", "Kolor:", 510, 5, 34, 13},
    {vcl::Field<&OknoWyjscia::CbColorTekst>(), "CbColorTekst", "PanWyroznijTekst", "", 548, 1, 105, 21,
     {.Items = kNazwyKolorow, .Events = {{TEvent::OnChange, "Zmiana"}}}},
    {vcl::Field<&OknoWyjscia::LblUkryjPozostale>(), "LblUkryjPozostale", "SbWyroznij", "Ukryj pozostałe:", 668, 30, 96, 13},
    {vcl::Field<&OknoWyjscia::SbUkryjPozostale>(), "SbUkryjPozostale", "SbWyroznij", "Ctrl+U", 772, 25, 50, 23,
     {.Events = {{TEvent::OnClick, "UkryjPozostale"}}}},
    {vcl::Field<&OknoWyjscia::PanSkip>(), "PanSkip", "PanGrid", "", 0, 400, 1000, 6, {.Align = alBottom}},
    {vcl::Field<&OknoWyjscia::GrPodsum>(), "GrPodsum", "PanGrid", nullptr, 0, 406, 1000, 40, {.Align = alBottom}},
    {vcl::Field<&OknoWyjscia::PanKomentarz>(), "PanKomentarz", "PanGrid", "", 0, 446, 1000, 60, {.Align = alBottom}},
    {vcl::Field<&OknoWyjscia::LblKomentarz>(), "LblKomentarz", "PanKomentarz", "Komentarz:", 4, 4, 60, 13},
    {vcl::Field<&OknoWyjscia::MEdKomentarz>(), "MEdKomentarz", "PanKomentarz", "", 70, 2, 900, 54},
    {vcl::Field<&OknoWyjscia::SpWykres>(), "SpWykres", "", "", 1000, 172, 5, 400, {.Align = alLeft, .Visible = false}},
    {vcl::Field<&OknoWyjscia::PanWykres>(), "PanWykres", "", "", 1004, 172, 690, 400, {.Align = alClient, .Visible = false}},
};

// The status bar after the dialog base's navigation buttons; the hidden ones keep their keys.
struct PrzyciskOkna {
  // Button name, used by FindButton and HasName and as part of the text id "StatBar_" + nazwa.
  const char* nazwa;
  const char* tekst;
  // The key that presses the button.
  TShortCut skrot;
  // Whether the button starts visible; OdswiezPasekStatusu changes some of them later.
  bool widoczny;
};
// Added to a key code to make a Ctrl shortcut, as in kCtrl + 'E'.
constexpr TShortCut kCtrl = 16384;
// The order here is the status bar's order. Since the function-key codes are consecutive, VK_F1 +
// n is the key F(n + 1): VK_F1 + 2 is F3 for "ZapiszPDF" and VK_F1 + 3 is F4 for "Drukuj".
constexpr PrzyciskOkna kPrzyciskiOknaWyjscia[] = {
    {"Anuluj", "Anuluj", VK_ESCAPE, true},
    {"ZapiszPDF", "PDF", VK_F1 + 2, true},
    {"Export", "Eksport", kCtrl + 'E', true},
    {"Drukuj", "Drukuj", VK_F1 + 3, true},
    {"KonfigWydrukDynamiczny", "Konfig. wydruku", kCtrl + 'D', false},
    {"ZapiszTXT", "Zapisz", VK_F1 + 4, true},
    {"Xls", "Xls", VK_F1 + 5, true},
    {"OO", "OO", kCtrl + VK_F1 + 5, true},
    {"Edi", "EDI", VK_F1 + 6, true},
    {"Wykres", "Wykres", VK_F1 + 8, true},
    {"WykresObok", "Wykres w tym oknie", VK_F1 + 9, true},
    {"EdytujCheckLista11", "EdytujCheckLista11", VK_F1 + 10, true},
    {"EdytujCheckLista12", "EdytujCheckLista12", VK_F1 + 11, true},
    {"KonfiguracjaKol", "Ustawienia kolumn", kCtrl + VK_F1 + 7, true},
    {"WyroznieniaFiltry", "Wyróżnienia filtry", kCtrl + 'W', true},
    {"Pozostale", "Pozostale", kCtrl + 'R', false},
    {"PoprzedniaWartosc", "Poprz. wyróżniona wart.", kCtrl + 'P', false},
    {"NastepnaWartosc", "Nast. wyróżniona wart.", kCtrl + 'N', false},
    {"PoprzedniTekst", "Poprz. wyróżniony tekst", kCtrl + 'K', false},
    {"NastepnyTekst", "Nast. wyróżniony tekst", kCtrl + 'L', false},
    {"UkryjPozostale", "Ukryj pozostałe", kCtrl + 'U', false},
};

// The dynamic printout's configuration window is not offered by this window: never shown.
constexpr const char* kNieoferowane[] = {"KonfigWydrukDynamiczny"};

// Copied in this order into the chart's colour table by the constructor, which counts them in
// LiczbaKolorow.
constexpr int kPaletaOknaWyjscia[] = {0x998200, 0xEC7226, 0x2647D2, 0x0000FF, 0xDEB887, 0xFF0000, 0x008A00,
                           0xFFFF00, 0x008000, 0x800080, 0x808080, 0xC0DCC0, 0xFF00FF, 0x95008C,
                           0xF0CAA6, 0x00FF00, 0x808080, 0x2E57DC, 0x000080, 0xC45B0A, 0x3CD1AD,
                           0x800000, 0x008080, 0x808000, 0x00FFFF, 0x00B977, 0xF0FBFF};

// Linear search for the item index of a colour value; -1 when the value is not in the table.
int IndeksKoloru(int kolor) {
  for (size_t i = 0; i < kKoloryWyroznien.size(); ++i)
    if (kKoloryWyroznien[i] == kolor) return static_cast<int>(i);
  return -1;
}

// A value written with three decimal places.
AnsiString TekstWartosci(double v) {
  char b[64];
  // Example: 2.5 is written as "2.500"; the editors show filter values in this form.
  std::snprintf(b, sizeof b, "%.3f", v);
  return AnsiString(b);
}

// The editor's text as a number, read the same in every locale (',' or '.' as the point);
// false when it is none.
bool CzytajWartosc(const AnsiString& tekst, double& v) {
  try {
    // Only a conversion error is turned into false; any other exception reaches the caller.
    v = static_cast<double>(TxfTools().FromString(tekst, 3).Value);
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

// The opposite of a comparison: ">" and "<=", ">=" and "<", "=" and "<>"; none stays.
int OdwrotnaAkcja(int a) {
  // The indices follow kAkcje: 1 and 4, 2 and 3, 5 and 6 swap, and 0 (no condition) maps to
  // itself. A value outside 0..6 is returned unchanged.
  constexpr int odwrotne[] = {0, 4, 3, 2, 1, 6, 5};
  return a >= 0 && a <= 6 ? odwrotne[a] : a;
}

}  // namespace

// Index i is the colour for item i of CbColor and CbColorTekst.
const std::array<int, 16> kKoloryWyroznien = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                              0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                              0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

TFmRapOutput::TFmRapOutput(TComponent* owner) : TFmRapBase(owner), Wykres(this, nullptr, OpcjeWykresuObokTabeli()) {
  SetName("FmRapOutput");
  // One handler shared by every highlight list; ZmianaKontrolki gets the list that changed.
  const TNotifyEvent zmiana = [this](TObject* s) { ZmianaKontrolki(s); };
  vcl::BuildControls(this, kKontrolkiOknaWyjscia,
                     {{"Zmiana", zmiana},
                      {"Pozostale", [this](TObject* s) { SbPozostaleClick(s); }},
                      {"UkryjPozostale", [this](TObject* s) { SbUkryjPozostaleClick(s); }}});
  // The chart and its settings panel stand in the chart panel.
  Wykres.Panel1->SetParent(PanWykres);
  // The chart and its settings panel are reparented into PanWykres, which starts hidden and is
  // shown by the chart-beside mode.
  Wykres.Chart->SetParent(PanWykres);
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
  // The timer feeds the chart's own timer handler.
  Timer->SetOnTimer([this](TObject* s) { TimerTimer(s); });
  PanWykres->SetWidth(SzerokoscWykresuPola);
  BvlLinia->SetBevelOuter(bvLowered);
  for (TPanel* p : {PanUwagi1, PanUwagi2, PanUwagiLista1, PanUwagiLista2, PanCheckLista1, PanWyroznij,
                    PanWyroznijTekst, PanSkip, PanKomentarz, PanWykres})
    p->SetBevelOuter(bvNone);
  // The three highlight editors take their text through the window's handlers, so what they show
  // comes from PobiezTekst (the filter's values), not from what was last typed.
  for (TMEditor* e : {MEdWartosc1, MEdWartosc2, MEdTekst}) {
    e->OnGetText = [this](TObject* s, int k, int w, AnsiString& t) { MEditorGetText(s, k, w, t); };
    e->OnGetEditText = [this](TObject* s, int k, int w, AnsiString& t) { MEditorGetEditText(s, k, w, t); };
    e->OnAcceptText = [this](TObject* s, int k, int w, const AnsiString& t) { MEditorAcceptText(s, k, w, t); };
  }
  for (TComboBox* l : {CbLista11, CbLista12, CbLista21, CbLista22})
    l->OnChange = [this, l](TObject*) { CbListaChange(l); };
  SbCheckLista11->OnClick = [this](TObject*) { SbCheckListaClick(1); };
  SbCheckLista12->OnClick = [this](TObject*) { SbCheckListaClick(2); };
  // With a group index and all-up allowed, the speed button toggles down and up;
  // SbUkryjPozostaleClick and UstawKontrolkiWyroznien keep its state equal to TylkoWyroznione.
  SbUkryjPozostale->SetGroupIndex(1);
  SbUkryjPozostale->SetAllowAllUp(true);

  // Both grids under the one header.
  GrPodsum->SetHeader(HLista);
  // Each SetHeader leaves its own handler in OnSectionsChanged, so the totals grid's handler is
  // saved before the list's SetHeader replaces it. The combined handler then calls both, and both
  // grids follow column changes.
  const auto sekcjePodsum = HLista->OnSectionsChanged;
  GrLista->SetHeader(HLista);
  const auto sekcjeListy = HLista->OnSectionsChanged;
  HLista->OnSectionsChanged = [sekcjeListy, sekcjePodsum] {
    if (sekcjeListy) sekcjeListy();
    if (sekcjePodsum) sekcjePodsum();
  };
  GrPodsum->SetRowSelect(true);
  GrPodsum->View()->setSelectionMode(QAbstractItemView::NoSelection);  // the totals row is never shown as chosen
  // The totals follow the table sideways through the header: no scroll bar of their own takes
  // the height of their lines.
  GrPodsum->SetScrollBarsHidden(true);
  GrLista->OnGetText = [this](TObject* s, int c, int r, AnsiString& t) { GrListaGetText(s, c, r, t); };
  GrPodsum->OnGetText = [this](TObject* s, int c, int r, AnsiString& t) { GrPodsumGetText(s, c, r, t); };
  // The colour handler is also told whether the row is the grid's current one.
  GrLista->OnGetColors = [this](TObject* s, int c, int r, int& tlo, int& tekst) {
    GrListaGetColors(s, c, r, tlo, tekst, r == GrLista->GetRow());
  };
  GrLista->OnSelectCell = [this](TObject* s, int, int, bool&) { GrListaSelectCell(s); };
  // The tree of the rows: the grid draws it from these events (no paint handler bound).
  GrLista->OnGetTreeNodeState = [this](TObject* s, int r, int& l, bool& c, bool& e) {
    GrListaGetTreeNodeState(s, r, l, c, e);
  };
  GrLista->OnExpandOrCollapseTreeBranch = [this](TObject* s, int r, int& w, bool e) {
    GrListaExpandOrCollapseTreeBranch(s, r, w, e);
  };
  // The handler's result is passed back to the grid.
  GrLista->OnTreeBranches = [this](int r, void* b, int n, int l) { return GrListaTreeBranches(r, b, n, l); };
  GrLista->OnGetGraphicNames = [this](TObject* s, int& w, int& h, AnsiString& n, int c, int r) {
    GrListaGetGraphicNames(s, w, h, n, c, r);
  };
  // A right click on a cell of either grid offers "Kopiuj".
  PopMen = new TPopupMenu(this);
  PopMen->SetName("PopMen");
  PopMen->Add("Kopiuj", Tekst("Kopiuj_Caption", "Kopiuj"), [this](TObject* s) { KopiujClick(s); });
  for (TMTextGrid* g : {GrLista, GrPodsum}) {
    QTableView* v = g->View();
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click first makes the clicked cell current through GrListaCellClick, mapping the
    // view row with GridRow, so "Kopiuj" works on that cell. A click outside any cell shows no
    // menu.
    QObject::connect(v, &QWidget::customContextMenuRequested, v, [this, g, v](const QPoint& p) {
      const QModelIndex i = v->indexAt(p);
      if (!i.isValid()) return;
      vcl::Guarded([&] {
        GrListaCellClick(g, i.column(), g->GridRow(i.row()), true);
        const QPoint punkt = v->viewport()->mapToGlobal(p);
        PopMen->Popup(punkt.x(), punkt.y());
      });
    });
  }
  // The print and export menus are built here; the status bar buttons use them later.
  UtworzMenuDruku();
  UtworzMenuEksportu();
  SpWykres->SetMinSize(100);

  // The status bar: the window's buttons in their order, the base's print and save dropped.
  for (const char* n : {"Drukuj", "Zapisz", "Anuluj"})
    if (TMStatusButton* b = StatBar->FindButton(n)) StatBar->Buttons()->Remove(b);
  for (const PrzyciskOkna& p : kPrzyciskiOknaWyjscia) {
    const bool listaKontrolna = AnsiString(p.nazwa).Pos("CheckLista") > 0;
    // The CheckLista buttons keep their plain names as text, with no lookup; the others use
    // "StatBar_" plus their name as the text id.
    const AnsiString tekst = listaKontrolna ? AnsiString(p.tekst) : Tekst((AnsiString("StatBar_") + p.nazwa).c_str(), p.tekst);
    StatBar->Buttons()->Add(p.nazwa, tekst, p.skrot, p.widoczny);
  }
  for (const char* n : kNieoferowane)
    if (TMStatusButton* b = StatBar->FindButton(n)) b->SetVisible(false), b->SetEnabled(false);
  // The bar is rebuilt once, after all additions and hidings.
  StatBar->Rebuild();

  // Texts of the highlight area and the comment panel.
  for (TLabel* l : {LblKolumna, LblPozostale, LblColor, LblWyroznijTekst, LblKolor2, LblUkryjPozostale, LblKomentarz})
    l->SetCaption(Tekst((l->GetName() + "_Caption").c_str(), l->GetCaption().c_str()));
  // Only the item texts are translated, and their order stays the same, so the index rules of
  // kAkcje and kILub still hold.
  for (TComboBox* l : {CbAkcja1, CbAkcja2, CbILub, CbTekstILub})
    for (int i = 0; i < l->Items()->Count(); ++i)
      l->Items()->SetString(i, Tekst((l->GetName() + "_Items" + IntToStr(i)).c_str(), (*l->Items())[i].c_str()));

  // Construction state.
  ZachowajSortowanie = false;
  for (TControl* c : std::initializer_list<TControl*>{
           LblUwaga11, Uwaga11, LblUwaga12, Uwaga12, LblUwaga13, Uwaga13, LblUwaga21, Uwaga21, LblUwaga22, Uwaga22,
           LblUwaga23, Uwaga23, LblLista11, CbLista11, LblLista12, CbLista12, LblLista21, CbLista21, LblLista22,
           CbLista22, LblCheckLista11, EdCheckLista11, SbCheckLista11, LblCheckLista12, EdCheckLista12,
           SbCheckLista12})
    c->SetVisible(false);
  // Starting state: no value conditions, values joined by "i", text joined by "lub", and no column
  // chosen for either kind.
  CbAkcja1->SetItemIndex(0);
  CbAkcja2->SetItemIndex(0);
  CbKolumnaFiltr->SetItemIndex(-1);
  CbKolumnaFiltrTekst->SetItemIndex(-1);
  CbILub->SetItemIndex(0);
  CbTekstILub->SetItemIndex(1);
  // The starting colours are chosen by value; UstawRaport copies the chosen ones into the report's
  // filter.
  CbColor->SetItemIndex(IndeksKoloru(0x00FF00));
  CbColorTekst->SetItemIndex(IndeksKoloru(0xFFFF00));
  WczytajKolejnoscKolumn = true;
  Wykres.SbNachylenie->SetParams(350, 270, 360);
  Wykres.SbZoom->SetParams(100, 40, 120);
  Wykres.SbRotation->SetParams(320, 270, 360);
  Wykres.LiczbaKolorow = 0;
  // LiczbaKolorow ends equal to the palette's length.
  for (int k : kPaletaOknaWyjscia) Wykres.Kolory[static_cast<size_t>(Wykres.LiczbaKolorow++)] = k;
  // The highlight area, its dividing line and the comment panel all start hidden.
  SbWyroznij->SetVisible(false);
  BvlLinia->SetVisible(false);
  PanKomentarz->SetVisible(false);
  SetClientWidth(1368);
  SetClientHeight(610);
  // FormShow and FormClose are not virtual in TFmRapBase, so the base constructor's handlers would
  // run the base versions. They are bound again here so that this class's versions run, and these
  // call the base ones themselves.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

TFmRapOutput::~TFmRapOutput() = default;

// ---- attaching

void TFmRapOutput::UstawRaport(IOrxRapOutput* raport) {
  // The order matters: the option key is needed for KluczOkna, and WczytajWyroznieniaFiltry reads
  // under KluczOkna. The colours chosen in the lists replace those in the report's filter. With no
  // filter, the highlight controls have nothing to act on.
  Raport = raport;
  KolumnaSortowania = AnsiString();
  AnsiString opcje;
  Raport->getOpcjeTekst(opcje);
  FiltrWyroznien = Raport->getFiltrWyroznien(opcje);
  if (FiltrWyroznien) {
    if (const int k = CbColor->GetItemIndex(); k >= 0) FiltrWyroznien->FKolor = kKoloryWyroznien[static_cast<size_t>(k)];
    if (const int k = CbColorTekst->GetItemIndex(); k >= 0)
      FiltrWyroznien->FKolorTekst = kKoloryWyroznien[static_cast<size_t>(k)];
  }
  PobierzKluczOpcji(KluczOpcji);
  KluczOkna = Raport->getTableKey() + KluczOpcji;
  SetCaption(Raport->getRapTitle());
  KluczWykresu = Raport->getChartKey();
  WczytajWyroznieniaFiltry();
  // The report saves and restores columns through this window's registry routines; a header that
  // is not a TMHeader is ignored.
  Raport->OnZapiszKolumny = [this] { ZapiszUstawieniaKolumn(); };
  Raport->OnUstawKolumny = [this](TMMaster* naglowek) {
    if (auto* h = dynamic_cast<TMHeader*>(naglowek)) WczytajUstawieniaKolumn(h);
  };
  Raport->OnParametryWykresu = [this](ParamRapBuf* p, TMPrintField* pole) { DodajParametryWykresu(p, pole); };
  // Without a TDmORXWDWykazy, the four modes keep their current values. With one, an unset
  // parameter gives the defaults 0, 1, 1 and 1.
  if (TDmORXWDWykazy* wykazy = Raport->GetDmWykazy()) {
    // An unset parameter keeps the window's default mode.
    auto tryb = [wykazy](int nr, int domyslny) {
      TMCfgParam* p = wykazy->Parametr(nr, true);
      return p ? p->GetAsIntegerDef(domyslny) : domyslny;
    };
    TrybDrukowania = tryb(811, 0);
    TrybEksportuXls = tryb(905, 1);
    TrybEksportuTxt = tryb(906, 1);
    TrybEksportuOO = tryb(907, 1);
  }
  OdswiezKontrolke(GrLista);
  // The grid is refreshed before the window is rebuilt for the new report.
  ReformatujOkno(true);
}

void TFmRapOutput::UstawKontrolkiWyroznien() {
  // The reverse of OdczytajKontrolke: every highlight control is set from the filter. A colour not
  // in the table gives index -1.
  FiltrWyroznienRec* f = FiltrWyroznien;
  if (!f) return;
  CbAkcja1->SetItemIndex(f->FAkcja1);
  CbAkcja2->SetItemIndex(f->FAkcja2);
  MEdWartosc1->SetText(TekstWartosci(f->FWartosc1));
  MEdWartosc2->SetText(TekstWartosci(f->FWartosc2));
  CbILub->SetItemIndex(f->FCzyWarunekLub ? 1 : 0);
  CbColor->SetItemIndex(IndeksKoloru(f->FKolor));
  CbColorTekst->SetItemIndex(IndeksKoloru(f->FKolorTekst));
  MEdTekst->SetText(f->FTekst);
  CbTekstILub->SetItemIndex(f->FCzyTekstLub ? 1 : 0);
  SbUkryjPozostale->SetDown(f->TylkoWyroznione);
}

void TFmRapOutput::PobierzKluczOpcji(AnsiString& klucz) {
  // The option texts at indices 0 to 9 are joined by "_". Every index after the first text adds
  // one "_", whether or not it has a text, and one more "_" closes the key. Example: a text "X"
  // only at index 0 gives "X" followed by eleven underscores. With no text at 0..9, the key stays
  // empty. A text at index 10 only switches off WczytajKolejnoscKolumn, which is set again at each
  // call.
  klucz = AnsiString();
  if (!Raport) return;
  WczytajKolejnoscKolumn = true;
  AnsiString k;
  bool jest = false;
  for (int i = 0; i <= 10; ++i) {
    if (!k.IsEmpty()) k += "_";
    AnsiString t;
    if (!Raport->getOpcjaTekst(i, t)) continue;
    if (i == 10) {
      WczytajKolejnoscKolumn = false;
      continue;
    }
    k += t;
    jest = true;
  }
  k += "_";
  if (jest) klucz = k;
}

// ---- showing, closing, resizing, animation

void TFmRapOutput::FormShow(TObject* Sender) {
  if (!Raport) return;
  // A list with items but no valid choice falls back to its first item.
  for (TComboBox* l : {CbLista11, CbLista12, CbLista21, CbLista22}) {
    const int n = l->Items()->Count();
    if (n > 0 && (l->GetItemIndex() < 0 || l->GetItemIndex() >= n)) l->SetItemIndex(0);
  }
  // Only the shown checklist fields get their descriptions.
  if (EdCheckLista11->GetVisible()) EdCheckLista11->SetText(SkladnikiCheckLista11.getOpis());
  if (EdCheckLista12->GetVisible()) EdCheckLista12->SetText(SkladnikiCheckLista12.getOpis());
  // Test mode runs before the base loads the placement and the column layout.
  WykonajTrybTestowy();
  TFmRapBase::FormShow(Sender);
  DopasujDoEkranu();  // the placement may have fitted the window to a narrower screen
  // Focus moves to the grid only when the grid is shown.
  if (GrLista->GetVisible()) GrLista->SetFocus();
}

void TFmRapOutput::FormClose(TObject* Sender) {
  // This has to run before TFmRapBase::FormClose, which stores the window's placement. The chart
  // is removed first, so the stored width is the table's alone. The chart mode and kind are reset,
  // so the next show starts without the chart.
  if (PokazWykresObok && RaportWykres && RaportWykres->CzyWykres()) {
    const int szerokosc = PanWykres->GetWidth();
    PanWykres->SetVisible(false);
    SpWykres->SetVisible(false);
    // The width from before the chart: the stored placement is the table's own.
    SetWidth(SzerokoscBezWykresu > 0 ? SzerokoscBezWykresu : GetWidth() - szerokosc);
    SzerokoscBezWykresu = -1;
    PanGrid->SetAlign(alClient);
  }
  PokazWykresObok = false;
  RodzajWykresu = 0;
  ZapiszWyroznieniaFiltry();
  TFmRapBase::FormClose(Sender);
}

void TFmRapOutput::FormResize(TObject*) {
  // The areas scroll sideways when the window is narrower than their rows.
  const int h = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 17;
  const int w = GetWidth() - 15;
  // When the highlight rows reach the window's width, the area grows by one bar's height for the
  // sideways scroll bar. When they fit again, it shrinks once; the flag prevents shrinking twice.
  // Example: with WysokoscWyroznij 50 and a 17-pixel bar, a narrow window gives 67, and widening
  // brings it back to 50.
  const bool paskiWyroznien = PanWyroznij->GetWidth() >= w || SbUkryjPozostale->GetLeft() + SbUkryjPozostale->GetWidth() >= w;
  if (paskiWyroznien) {
    SbWyroznij->SetHeight(WysokoscWyroznij + h);
    WyroznijBezPaska = false;
  } else if (!WyroznijBezPaska) {
    SbWyroznij->SetHeight(SbWyroznij->GetHeight() - h);
    WyroznijBezPaska = true;
  }
  int najszerszy = 0;
  // The top area is handled the same way, driven by its widest row.
  for (TPanel* p : {PanUwagi1, PanUwagi2, PanUwagiLista1, PanUwagiLista2, PanCheckLista1})
    najszerszy = std::max(najszerszy, p->GetWidth());
  if (najszerszy >= w) {
    SbTop->SetHeight(WysokoscGory + h);
    GoraBezPaska = false;
  } else if (!GoraBezPaska) {
    SbTop->SetHeight(SbTop->GetHeight() - h);
    GoraBezPaska = true;
  }
  DopasujDoEkranu();
}

void TFmRapOutput::TimerTimer(TObject* Sender) { Wykres.TimerTimer(Sender); }

// ---- status bar

bool TFmRapOutput::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  // A button that is hidden, or pressed while moznaB is false, is refused (false) where checked;
  // this lets a hidden button's key do nothing.
  auto jest = [przycisk](const char* n) { return przycisk->HasName(n); };
  if (jest("Wykres")) {
    if (!moznaB || !przycisk->GetVisible()) return false;
    if (Raport) Raport->PokazWykres();
    return true;
  }
  if (jest("WykresObok")) {
    if (!moznaB || !przycisk->GetVisible()) return false;
    if (RaportWykres) {
      // The chart-beside mode toggles only when there is a chart report; the press counts as
      // handled either way.
      PokazWykresObok = !PokazWykresObok;
      ReformatujOkno(false);
    }
    return true;
  }
  if (jest("KonfiguracjaKol")) {
    if (!moznaB) return false;
    TMSections* s = HLista->GetSections();
    // "Domyślne" brings back the report's own columns, not the layout shown now.
    TMHeader domyslne(nullptr);
    if (Raport) Raport->createColumns(&domyslne);
    // EndUpdate is paired with BeginUpdate even when the dialog throws.
    HLista->BeginUpdate();
    bool zmiana = false;
    try {
      zmiana = KonfigurujKolumnyRaportu(s, Raport ? domyslne.GetSections() : s, AnsiString(), nullptr);
    } catch (...) {
      HLista->EndUpdate();
      throw;
    }
    HLista->EndUpdate();
    if (zmiana) {
      // ZachowajSortowanie stays set only while the window is rebuilt after a change, and it is
      // cleared even on an exception.
      ZachowajSortowanie = true;
      try {
        ReformatujOkno(false);
      } catch (...) {
        ZachowajSortowanie = false;
        throw;
      }
      ZachowajSortowanie = false;
    }
    return true;
  }
  if (jest("WyroznieniaFiltry")) {
    if (!moznaB) return false;
    // Highlights are switched on or off; the status bar is refreshed so the previous and next
    // buttons follow.
    PokazWyroznienia = !PokazWyroznienia;
    OdswiezPasekStatusu();
    ReformatujOkno(false);
    return true;
  }
  if (jest("Pozostale")) {
    // Refused when there is no filter or the filter does not allow hiding. Otherwise the speed
    // button is clicked, so a key press takes the same path as a mouse click.
    if (!moznaB || !FiltrWyroznien || FiltrWyroznien->FBezUkrywania) return false;
    SbPozostale->Click();
    return true;
  }
  if (jest("UkryjPozostale")) {
    if (!moznaB) return false;
    SbUkryjPozostale->Click();
    return true;
  }
  if (jest("PoprzedniaWartosc") || jest("PoprzedniTekst")) {
    if (!moznaB) return false;
    PrzejdzDoPoprzedniegoWyroznienia(jest("PoprzedniTekst"));
    return true;
  }
  if (jest("NastepnaWartosc") || jest("NastepnyTekst")) {
    if (!moznaB) return false;
    PrzejdzDoNastepnegoWyroznienia(jest("NastepnyTekst"), false);
    return true;
  }
  if (jest("Anuluj")) {
    if (!moznaB) return false;
    Close();
    return true;
  }
  if (jest("Drukuj")) {
    Drukuj();
    return true;
  }
  if (jest("ZapiszPDF")) {
    // PDF export does not check moznaB; it runs only when the report allows it.
    if (Raport && Raport->CzyEksportPdf()) WykonajZajety([this] { Raport->EksportPdf(); });
    return true;
  }
  if (jest("ZapiszTXT") || jest("Xls") || jest("OO")) {
    if (!moznaB) return false;
    // Each export passes its own button name, mode, menu and export method to one shared routine.
    if (jest("ZapiszTXT")) Eksportuj("ZapiszTXT", TrybEksportuTxt, PopMenEkspTXT, &TFmRapOutput::EksportujTxt);
    else if (jest("Xls")) Eksportuj("Xls", TrybEksportuXls, PopMenEkspXLS, &TFmRapOutput::EksportujXls);
    else Eksportuj("OO", TrybEksportuOO, PopMenEkspOO, &TFmRapOutput::EksportujOO);
    return true;
  }
  if (jest("Export")) {
    // The export menu's items are updated just before it is shown.
    PozycjeMenuEksportu();
    PokazMenu("Export", PopMenExport);
    return true;
  }
  if (jest("Edi")) {
    if (Raport) WykonajZajety([this] { Raport->EksportTabeli(AnsiString()); });
    return true;
  }
  const std::pair<const char*, TSpeedButton*> listy[] = {{"EdytujCheckLista11", SbCheckLista11},
                                                         {"EdytujCheckLista12", SbCheckLista12}};
  // A checklist button acts only while its speed button is shown; otherwise the search goes on to
  // the checks below.
  for (const auto& [nazwa, sb] : listy)
    if (jest(nazwa) && sb->GetVisible()) {
      KliknijPrzycisk(sb);
      return true;
    }
  // Any other name the report recognises as an extra value rebuilds the window and repaints both
  // grids.
  if (Raport && Raport->CzyWartoscDodatkowa(przycisk->GetName())) {
    ReformatujOkno(false);
    OdswiezGridy();
    return true;
  }
  return TFmRapBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

void TFmRapOutput::OdswiezPasekStatusu() {
  {
    const FiltrWyroznienRec* f = FiltrWyroznien;
    // The previous and next value buttons appear only with a value condition set and highlights
    // shown, and the text buttons only with a non-empty text. Each button is hidden and disabled
    // together, so its key is refused too.
    const bool wartosci = f && (f->FAkcja1 != 0 || f->FAkcja2 != 0) && PokazWyroznienia;
    const bool tekst = f && !f->FTekst.IsEmpty() && PokazWyroznienia;
    const bool konfiguracja = Raport && Raport->CzyPrawoKonfiguracjiKolumn();
    const std::pair<const char*, bool> stany[] = {{"PoprzedniaWartosc", wartosci}, {"NastepnaWartosc", wartosci},
                                                  {"PoprzedniTekst", tekst},       {"NastepnyTekst", tekst},
                                                  {"KonfiguracjaKol", konfiguracja}};
    for (const auto& [nazwa, widoczny] : stany)
      if (TMStatusButton* b = StatBar->FindButton(nazwa)) {
        b->SetVisible(widoczny);
        b->SetEnabled(widoczny);
      }
    ModyfikujPrzyciski(StatBar);
  }
  TFmORXRapDlgBase::OdswiezPasekStatusu();
}

// ---- controls

void TFmRapOutput::PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // The value editors always show the filter's numbers to three places, so rejected text is
  // replaced by the stored value when the editor refreshes.
  if (FiltrWyroznien && kontrolka == MEdWartosc1) tekst = TekstWartosci(FiltrWyroznien->FWartosc1);
  else if (FiltrWyroznien && kontrolka == MEdWartosc2) tekst = TekstWartosci(FiltrWyroznien->FWartosc2);
  else if (FiltrWyroznien && kontrolka == MEdTekst) tekst = FiltrWyroznien->FTekst;
  else TFmRapBase::PobiezTekst(tekst, kontrolka, doWyswietlenia);
}

void TFmRapOutput::PrzelaczWyroznieniePoZmianie(bool wartosci, bool tekstowe) {
  FiltrWyroznienRec* f = FiltrWyroznien;
  // The filter must exist; every caller checks it. When the other rows are hidden, a change alters
  // which rows exist, so the window is rebuilt.
  const bool ukrywanie = f->TylkoWyroznione && !f->FBezUkrywania;
  // After a value editor change with hiding on, the rebuild is the only step; otherwise the list
  // is repainted and moves to the next highlighted value.
  if (wartosci) {  // follow-up of the two value editors
    if (ukrywanie) {
      ReformatujOkno(false);
      return;
    }
    GrLista->Invalidate();
    PrzejdzDoNastepnegoWyroznienia(false, true);
    return;
  }
  // For the other controls the list is rebuilt if needed, then repainted and moved to the next
  // highlight of the changed kind.
  if (ukrywanie) ReformatujOkno(false);
  GrLista->Invalidate();
  PrzejdzDoNastepnegoWyroznienia(tekstowe, true);
}

void TFmRapOutput::OdczytajKontrolke(TWinControl* kontrolka) {
  FiltrWyroznienRec* f = FiltrWyroznien;
  if (f && (kontrolka == MEdWartosc1 || kontrolka == MEdWartosc2)) {
    const bool pierwsza = kontrolka == MEdWartosc1;
    double v = 0;
    // Text that is not a number is rejected, and the editor is redrawn with the stored value.
    if (!CzytajWartosc(kontrolka->GetText(), v)) {
      OdswiezKontrolke(kontrolka);
      return;
    }
    double& pole = pierwsza ? f->FWartosc1 : f->FWartosc2;
    // Changes under 0.001 are ignored. Example: typing 1.0004 over 1.000 keeps 1.000 and triggers
    // no follow-up.
    if (std::fabs(v - pole) < 0.001) return;
    pole = v;
    // The view is refreshed only when this editor's condition is set and a value column is chosen.
    if ((pierwsza ? f->FAkcja1 : f->FAkcja2) != 0 && f->FKolumna >= 0) PrzelaczWyroznieniePoZmianie(true, false);
    return;
  }
  if (f && kontrolka == MEdTekst) {
    if (kontrolka->GetText() == f->FTekst) return;
    f->FTekst = kontrolka->GetText();
    if (f->FKolumnaTekst >= 0) PrzelaczWyroznieniePoZmianie(false, true);
    // The status bar is refreshed because the text buttons depend on the text being non-empty.
    OdswiezPasekStatusu();
    return;
  }
  if (f && (kontrolka == CbAkcja1 || kontrolka == CbAkcja2)) {
    int& pole = kontrolka == CbAkcja1 ? f->FAkcja1 : f->FAkcja2;
    const int i = static_cast<TComboBox*>(kontrolka)->GetItemIndex();
    if (i == pole) return;
    pole = i;
    if (f->FKolumna >= 0) PrzelaczWyroznieniePoZmianie(false, false);
    OdswiezPasekStatusu();
    return;
  }
  if (f && (kontrolka == CbILub || kontrolka == CbTekstILub)) {
    const bool lub = static_cast<TComboBox*>(kontrolka)->GetItemIndex() == 1;
    bool& pole = kontrolka == CbILub ? f->FCzyWarunekLub : f->FCzyTekstLub;
    if (lub == pole) return;
    pole = lub;
    // The text joiner matters only when both a value column and a text column are chosen.
    const bool gdy = kontrolka == CbILub ? f->FKolumna >= 0 : f->FKolumna >= 0 && f->FKolumnaTekst >= 0;
    if (gdy) PrzelaczWyroznieniePoZmianie(false, false);
    return;
  }
  if (f && (kontrolka == CbKolumnaFiltr || kontrolka == CbKolumnaFiltrTekst)) {
    const bool tekstowe = kontrolka == CbKolumnaFiltrTekst;
    int& pole = tekstowe ? f->FKolumnaTekst : f->FKolumna;
    const int i = static_cast<TComboBox*>(kontrolka)->GetItemIndex();
    if (i == pole) return;
    pole = i;
    // Choosing a column always refreshes the view, even to no column (-1).
    PrzelaczWyroznieniePoZmianie(false, tekstowe);
    return;
  }
  if (f && (kontrolka == CbColor || kontrolka == CbColorTekst)) {
    const int i = static_cast<TComboBox*>(kontrolka)->GetItemIndex();
    // No choice (-1) leaves the colour unchanged; a real change only needs a repaint.
    if (i < 0) return;
    int& pole = kontrolka == CbColor ? f->FKolor : f->FKolorTekst;
    if (pole == kKoloryWyroznien[static_cast<size_t>(i)]) return;
    pole = kKoloryWyroznien[static_cast<size_t>(i)];
    GrLista->Invalidate();
    return;
  }
  // Controls not handled above go to the chart and then to the base.
  if (Wykres.ReagujNaKontrolke(kontrolka)) return;
  TFmRapBase::OdczytajKontrolke(kontrolka);
}

void TFmRapOutput::WywolajWybor(TWinControl* kontrolka, bool&, bool) {
  // The checklist fields are read-only, so choosing in one opens its list through the matching
  // "..." button.
  if (kontrolka == EdCheckLista11) KliknijPrzycisk(SbCheckLista11);
  else if (kontrolka == EdCheckLista12) KliknijPrzycisk(SbCheckLista12);
}

void TFmRapOutput::OdswiezKontrolke(TWinControl* kontrolka) {
  Wykres.OdswiezKontrolke(kontrolka);
  // With an assortment tree, the list grid is repainted on every refresh.
  if (kontrolka == GrLista && Raport && Raport->GetDrzewoAsortymentow()) GrLista->Invalidate();
  if (auto* ed = dynamic_cast<TMEditor*>(kontrolka)) ed->Odswiez();
  TFmRapBase::OdswiezKontrolke(kontrolka);
}

// ---- highlights

void TFmRapOutput::WczytajWyroznieniaFiltry() {
  // Highlights stay on unless the window's key holds an integer "WyroznieniaFiltry" equal to 0.
  PokazWyroznienia = true;
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(0x20219);
  if (!reg->OpenKeyReadOnly(AnsiString(kGalazORXWin) + "\\" + KluczOkna)) return;
  if (reg->ValueExists("WyroznieniaFiltry") && reg->GetDataType("WyroznieniaFiltry") == rdInteger)
    PokazWyroznienia = reg->ReadInteger("WyroznieniaFiltry") != 0;
  reg->CloseKey();
}

void TFmRapOutput::ZapiszWyroznieniaFiltry() {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(0x2021F);
  // The key is created if needed; any old value is removed, then 1 or 0 is written.
  if (!reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + KluczOkna, true)) return;
  if (reg->ValueExists("WyroznieniaFiltry")) reg->DeleteValue("WyroznieniaFiltry");
  reg->WriteInteger("WyroznieniaFiltry", PokazWyroznienia ? 1 : 0);
  reg->CloseKey();
}

bool TFmRapOutput::CzyUkrywacPozostale() const {
  const FiltrWyroznienRec* f = FiltrWyroznien;
  // Rows are hidden only when highlights are shown, hiding is on and allowed, and a chosen column
  // has an active value condition or a non-empty text.
  if (!PokazWyroznienia || !f || !f->TylkoWyroznione || f->FBezUkrywania) return false;
  return (f->FKolumna >= 0 && f->FWyroznijWartosci && (f->FAkcja1 != 0 || f->FAkcja2 != 0)) ||
         (f->FKolumnaTekst >= 0 && f->FWyroznijTekst && !f->FTekst.IsEmpty());
}

void TFmRapOutput::SbPozostaleClick(TObject*) {
  FiltrWyroznienRec* f = FiltrWyroznien;
  if (!f) return;
  // Both conditions are inverted and the joiner is swapped. Example: "> 5 i < 10" becomes "<= 5
  // lub >= 10", which matches exactly the rows the first did not.
  f->FAkcja1 = OdwrotnaAkcja(f->FAkcja1);
  f->FAkcja2 = OdwrotnaAkcja(f->FAkcja2);
  f->FCzyWarunekLub = !f->FCzyWarunekLub;
  UstawKontrolkiWyroznien();
  GrLista->Invalidate();
  // The controls, the grid and, when rows are hidden, the rows themselves are brought in line with
  // the new conditions.
  if (f->TylkoWyroznione && !f->FBezUkrywania) ReformatujOkno(false);
}

void TFmRapOutput::SbUkryjPozostaleClick(TObject*) {
  if (!FiltrWyroznien) return;
  FiltrWyroznien->TylkoWyroznione = !FiltrWyroznien->TylkoWyroznione;
  // The button's state follows the flag before the window is rebuilt.
  SbUkryjPozostale->SetDown(FiltrWyroznien->TylkoWyroznione);
  ReformatujOkno(false);
}

void TFmRapOutput::OdswiezGridy() {
  GrLista->Invalidate();
  GrPodsum->Invalidate();
}

// ---- test mode

void TFmRapOutput::WykonajTrybTestowy() {
  // Runs only with the "trybtestowy" command-line switch and a report that allows TXT export.
  if (!Raport || !FindCmdLineSwitch("trybtestowy") || !Raport->CzyEksportTxt()) return;
  AnsiString binaria;
  // The binaries path comes from the database, or else from the KV_BIN_DIR environment variable;
  // the test folder is created beneath it.
  if (TDmORXWDWykazy* w = Raport->GetDmWykazy(); w && w->GetBazaDanych())
    binaria = w->GetBazaDanych()->WczytajSciezkeDoBinariow();
  else if (const char* e = std::getenv("KV_BIN_DIR"))
    binaria = e;
  binaria = IncludeTrailingPathDelimiter(binaria);
  const AnsiString katalog = binaria + "Test/Raporty";
  if (!DirectoryExists(katalog) && !ForceDirectories(katalog)) return;
  std::string nazwa = Raport->getRapTitle().str();
  // A report with no title is not tested.
  if (nazwa.empty()) return;
  for (char& c : nazwa)
    if (c == ' ') c = '_';
  // Spaces in the title become "_", so "Stan magazynu" is written as "Stan_magazynu.tst". The test
  // program gets the same name and "-r" and runs detached; if it cannot be started, an exception
  // is raised.
  Raport->EksportTxt(katalog + "/" + AnsiString(nazwa) + ".tst", true);
  const AnsiString program = binaria + "Test/OrxTest";
  if (!FileExists(program)) return;
  if (!win::StartDetached({program.str(), nazwa, "-r"}))
    throw Exception(Tekst("TxtBladUruchomienia", "Błąd uruchomienia programu: ") + program + " " + AnsiString(nazwa) +
                    " -r");
}

AnsiString TFmRapOutput::Tekst(const char* id, const char* polski) {
  // All of this window's texts come from the "OrxRap_frapout" section, with the Polish text as the
  // fallback.
  return TMLgTools::GetString("OrxRap_frapout", id, 0, polski);
}
