/*
 * Shows a checklist whose items come entirely from three callbacks: Czytnik reads item i (whether
 * it exists, whether it is checked, and its text), Znacznik marks it, and Przywroc restores the
 * defaults. The grid has one check-box row per item, counted by probing Czytnik from index 0 until
 * it reports no item. The entry functions must set the callbacks, then call OdswiezKontrolki and
 * DopasujDoWierszy before showing the window. WybierzSkladniki works on a copy held in the window
 * and copies it back on "OK". WybierzTypyDokumentow keeps no copy, so each mark goes straight
 * through the caller's callbacks as it is made.
 */
#include "reports/windows/FmOrxRapFiltrTypowDok.h"
#include "reports/windows/RamaNaEkranie.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/base/OrxRapBase.h"
#include "reports/windows/OknoDialogu.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

const char* const kSekcjaFiltruTypowDok = "OrxRap_Frcbskl";
const char* const kKluczFiltruTypowDok = "Okna\\FiltrTypyDok";

using OknoFiltruTypowDok = TFmOrxRapFiltrTypowDok;
constexpr vcl::TControlDesc kKontrolkiFiltruTypowDok[] = {
    {vcl::Field<&OknoFiltruTypowDok::PanDok>(), "PanDok", "", "", 0, 0, 369, 91, {.Align = alClient}},
    {vcl::Field<&OknoFiltruTypowDok::HdDok>(), "HdDok", "PanDok", nullptr, 1, 1, 367, 20, {.Align = alTop}},
    {vcl::Field<&OknoFiltruTypowDok::GrDok>(), "GrDok", "PanDok", nullptr, 1, 21, 367, 69, {.Align = alClient}},
};

constexpr TPrzyciskDialogu kPrzyciskiFiltruTypowDok[] = {
    {"OK", "OK", VK_F2},
    {"Anuluj", "Anuluj", VK_ESCAPE},
    {"Wszystkie", "Wszystkie", VK_INSERT},
    {"Zadne", "Żadne", VK_DELETE},
    {"Domyslne", "Domyślne", VK_F5},
};

constexpr TTekstDialogu kTekstyFiltruTypowDok[] = {
    {"Caption", ""},
    {"StatBarButtons1Text_00005", "Przycisk", "OK"},
    {"StatBarButtons1Text_00006", "Przycisk", "Anuluj"},
    {"StatBarButtons1Text_00007", "Przycisk", "Wszystkie"},
    {"StatBarButtons1Text_00008", "Przycisk", "Zadne"},
    {"StatBarButtons1Text_00009", "Przycisk", "Domyslne"},
    {"HdDokSections1Title", "Sekcja", "TypDok"},
};

}  // namespace

TFmOrxRapFiltrTypowDok::TFmOrxRapFiltrTypowDok(TComponent* owner) : TFmORXRapDlgBase(owner) {
  SetCaption("Wybierz typy dokumentów");
  SetBorderIcons(biSystemMenu | biMaximize);
  TrzymajNaEkranie = true;
  vcl::BuildControls(this, kKontrolkiFiltruTypowDok);
  PanDok->SetBevelOuter(bvLowered);
  static constexpr TSekcjaDialogu kSekcje[] = {{"TypDok", "Zostaną uwzględnione dokumenty:", 360, maLeft}};
  DodajSekcje(HdDok, kSekcje);
  GrDok->SetHeader(HdDok);
  // Rows past the last item get an empty text.
  GrDok->OnGetText = [this](TObject*, int, int w, AnsiString& t) {
    bool z = false;
    if (!Pozycja(w, z, t)) t = "";
  };
  GrDok->OnGetEditStyle = [](TObject*, int, int, TMEditStyle& st, bool& flaga) {
    st = esCheckBox;
    flaga = false;
  };
  // A row without an item shows a disabled, unchecked box.
  GrDok->OnGetCheckState = [this](TObject*, int, int w, bool& z, bool& aktywne) {
    aktywne = Pozycja(w, z);
    z = aktywne && z;
  };
  GrDok->OnButtonClick = [this](TObject*, int, int w, bool nowy) { Zaznacz(nowy, w); };
  GrDok->OnKeyDown = [this](TObject* s, int& k, int sh) { GrDokKeyDown(s, k, sh); };
  DodajPrzyciski(StatBar, kPrzyciskiFiltruTypowDok);
  // The base's Enter button is relabelled, and StatBarButtonClick below takes its clicks.
  if (TMStatusButton* b = StatBar->FindButton("Enter")) b->SetText("Zatw. pole");
  StatBar->OnButtonClick = [this](TObject* s, TMStatusButton* b, bool& h) { StatBarButtonClick(s, b, h); };
  SetClientWidth(369);
  SetClientHeight(111);
  UstawTekstyDialogu(this, StatBar, HdDok, kSekcjaFiltruTypowDok, kTekstyFiltruTypowDok);
  UstawTekstyDialogu(this, StatBar, HdDok, kSekcjaFiltruTypowDok, kTekstyNawigacji);
  // There are no callbacks until an entry function sets them; with none, Pozycja reports no items
  // and the grid stays empty.
  Czytnik = nullptr;
  Znacznik = nullptr;
  Przywroc = nullptr;
  Skladniki.Czysc();
}

bool TFmOrxRapFiltrTypowDok::Pozycja(int indeks, bool& zaznaczony, AnsiString& tekst) const {
  bool jest = false;
  // The state is reset first, so a missing reader or a negative index yields an absent, unchecked
  // item.
  zaznaczony = false;
  if (Czytnik && indeks >= 0) Czytnik(jest, zaznaczony, tekst, indeks);
  return jest;
}

bool TFmOrxRapFiltrTypowDok::Pozycja(int indeks, bool& zaznaczony) const {
  AnsiString t;
  return Pozycja(indeks, zaznaczony, t);
}

void TFmOrxRapFiltrTypowDok::OdswiezKontrolke(TWinControl* kontrolka) {
  if (kontrolka == GrDok) {
    // The count stops at the first missing index, so items must be numbered without gaps: a reader
    // with items 0, 1 and 2 gives 3 rows, while one lacking item 1 gives only row 0.
    int n = 0;
    bool z = false;
    while (Pozycja(n, z)) ++n;
    GrDok->SetRowCount(n);
    GrDok->Invalidate();
  }
  TFmORXRapBase::OdswiezKontrolke(kontrolka);
}

void TFmOrxRapFiltrTypowDok::DopasujDoWierszy() {
  QTableView* widok = GrDok->View();
  const int wiersz = widok ? widok->verticalHeader()->defaultSectionSize() : 18;
  const int ramka = widok ? 2 * widok->frameWidth() : 4;
  // This is the space outside the grid plus one row height per item and the frame: with client
  // 111, grid 69, ten rows of 18 and frame 4, that is 42 + 180 + 4 = 226. Without a view, 18 and 4
  // are assumed.
  const int potrzebna = GetClientHeight() - GrDok->GetHeight() + GrDok->GetRowCount() * wiersz + ramka;
  // The work area less the frame and as much again, clear of the screen's edges.
  const int ekran = Screen->GetWorkAreaHeight() - 2 * FrameHeight() - (GetHeight() - GetClientHeight());
  const int wysokosc = std::min(potrzebna, ekran);
  // The window only grows: a list that fits the current height keeps it, and a long one stops at
  // the screen limit.
  if (wysokosc > GetClientHeight()) SetClientHeight(wysokosc);
  // Positioning comes after the resize, so it sees the final height.
  UmiescZRamaNaEkranie(this);
}

void TFmOrxRapFiltrTypowDok::ZaznaczWszystkie(const std::function<bool(int, bool)>& stan) {
  for (int w = 0; w < GrDok->GetRowCount(); ++w) {
    bool z = false, aktywne = false;
    // Only rows with an enabled box change; stan gets the row and its present state and returns
    // the new state.
    if (GrDok->GetCellCheck(0, w, z, aktywne) && aktywne) Zaznacz(stan(w, z), w);
  }
  GrDok->InvalidateColEx(0);
}

bool TFmOrxRapFiltrTypowDok::CzyTylkoBiezacyZaznaczony() {
  int zaznaczone = 0;
  bool biezacy = false;
  const int r = GrDok->GetRow();
  for (int w = 0; w < GrDok->GetRowCount(); ++w) {
    bool z = false, aktywne = false;
    if (!GrDok->GetCellCheck(0, w, z, aktywne) || !aktywne || !z) continue;
    ++zaznaczone;
    if (w == r) biezacy = true;
  }
  // Enter confirms only when the current row is the single checked item. Otherwise it narrows the
  // choice to the current row and returns false: with rows 0 and 2 checked and row 2 current, the
  // first Enter leaves only row 2 checked and the second confirms.
  if (biezacy && zaznaczone == 1) return true;
  ZaznaczWszystkie([r](int w, bool) { return w == r; });
  return false;
}

bool TFmOrxRapFiltrTypowDok::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (przycisk->HasName("Anuluj")) {
    if (!moznaB) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("OK") || przycisk->HasName("Enter")) {
    if (!moznaB) return false;
    // Enter goes on only once CzyTylkoBiezacyZaznaczony has nothing left to narrow.
    if (przycisk->HasName("Enter") && !CzyTylkoBiezacyZaznaczony()) return false;
    ZatwierdzEdycje();
    bool zaznaczony = false;
    // The loop stops at the first checked item or at the first index with no item.
    for (int i = 0; !zaznaczony && Pozycja(i, zaznaczony); ++i) {
    }
    // With nothing checked and an empty choice not allowed, a message is shown and the window
    // stays open; true still reports the button as handled.
    if (zaznaczony || PustyWyborDozwolony) {
      SetModalResult(mrOk);
    } else {
      TxTools::MsgBox(TMLgTools::GetString(kSekcjaFiltruTypowDok, "TxToolsMsgBox_00002", 0, "Należy wybrać przynajmniej jeden składnik"),
                      ORX_RAP_UWAGA(), 0);
    }
    return true;
  }
  if (przycisk->HasName("Wszystkie") || przycisk->HasName("Zadne")) {
    const bool stan = przycisk->HasName("Wszystkie");
    // These two buttons do not check moznaB.
    ZaznaczWszystkie([stan](int, bool) { return stan; });
    return true;
  }
  if (przycisk->HasName("Domyslne")) {
    // Defaults come only through the callback; the rows are not recounted, only the column is
    // repainted.
    if (Przywroc) Przywroc();
    GrDok->InvalidateColEx(0);
    return true;
  }
  return TFmORXRapBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

void TFmOrxRapFiltrTypowDok::StatBarButtonClick(TObject* Sender, TMStatusButton* przycisk, bool& obsluzono) {
  if (przycisk && przycisk->HasName("Enter")) {
    // Enter is handled here with both permission flags set, instead of by the base class.
    obsluzono = ObsluzPrzycisk(przycisk, true, true);
    return;
  }
  TFmORXRapDlgBase::StatBarButtonClick(Sender, przycisk, obsluzono);
}

void TFmOrxRapFiltrTypowDok::GrDokKeyDown(TObject*, int& key, int shift) {
  // Combinations with Ctrl or Alt are left to other handlers.
  if (shift & (scCtrl | scAlt)) return;
  const bool zShift = shift & scShift;
  if (key == VK_ADD || key == VK_SUBTRACT) {
    const bool plus = key == VK_ADD;
    if (zShift) {
      // Shift with plus or minus acts as the "Wszystkie" or "Zadne" button.
      if (TMStatusButton* b = StatBar->FindButton(plus ? "Wszystkie" : "Zadne")) b->DoClick();
      return;
    }
    const int r = GrDok->GetRow();
    if (r < 0) return;
    Zaznacz(plus, r);
    GrDok->InvalidateRowEx(r);
    // The cursor moves down after marking, so repeated presses work down the list; on the last row
    // it stays.
    if (r + 1 < GrDok->GetRowCount()) GrDok->SetRow(r + 1);
  } else if (key == VK_MULTIPLY && !zShift) {
    // The asterisk inverts every enabled box; with Shift it does nothing.
    ZaznaczWszystkie([](int, bool z) { return !z; });
  }
}

bool WybierzTypyDokumentow(TGetSkladnEvent czytnik, TMarkSkladnEvent znacznik, TPrzywrocDomyslneRoleEvent przywroc,
                           bool pustyWyborDozwolony) {
  auto okno = UtworzDialog<TFmOrxRapFiltrTypowDok>(nullptr);
  // Window placement is loaded first and saved after closing whatever the result, under the key
  // WybierzSkladniki also uses.
  okno->WczytajParametryOkna(kKluczFiltruTypowDok, nullptr);
  okno->Czytnik = std::move(czytnik);
  okno->Znacznik = std::move(znacznik);
  okno->Przywroc = std::move(przywroc);
  okno->PustyWyborDozwolony = pustyWyborDozwolony;
  // The callbacks must be in place before the refresh counts the rows and DopasujDoWierszy sizes
  // the window to them.
  okno->OdswiezKontrolki();
  okno->DopasujDoWierszy();
  const bool ok = okno->ShowModal() == mrOk;
  okno->ZapiszParametryOkna(kKluczFiltruTypowDok, nullptr);
  return ok;
}

bool WybierzSkladniki(TLkSkladniki* lista, bool pustyWyborDozwolony) {
  auto okno = UtworzDialog<TFmOrxRapFiltrTypowDok>(nullptr);
  // The callbacks below capture this copy inside the window, so every mark during the dialog
  // changes only the copy.
  TLkSkladniki& kopia = okno->Skladniki;
  kopia = *lista;
  okno->PustyWyborDozwolony = pustyWyborDozwolony;
  okno->WczytajParametryOkna(kKluczFiltruTypowDok, nullptr);
  okno->SetCaption(TMLgTools::GetString(kSekcjaFiltruTypowDok, "FmCaption", 0, "Wybierz składniki"));
  // Only the first header section is retitled, and only if it exists.
  if (TMSection* s = okno->HdDok->GetSections()->GetItem(0))
    s->SetTitle(TMLgTools::GetString(kSekcjaFiltruTypowDok, "Title", 0, "Zostaną uwzględnione składniki"));
  okno->Czytnik = [&kopia](bool& j, bool& z, AnsiString& t, int i) { kopia.getSkladn(j, z, t, i); };
  okno->Znacznik = [&kopia](bool z, int i) { kopia.markSkladn(z, i); };
  okno->Przywroc = [&kopia] { kopia.PrzywrocDomyslneRole(); };
  okno->OdswiezKontrolki();
  okno->DopasujDoWierszy();
  const bool ok = okno->ShowModal() == mrOk;
  // The list is copied back only on "OK", so "Anuluj" discards every mark made.
  if (ok) *lista = kopia;
  okno->ZapiszParametryOkna(kKluczFiltruTypowDok, nullptr);
  return ok;
}
