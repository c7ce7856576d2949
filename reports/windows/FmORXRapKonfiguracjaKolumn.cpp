/*
 * Runs the dialog that picks which report columns are shown and in what order. The dialog edits a
 * copy of the caller's header sections, held in the hidden HdKopia and reached through GetSekcje,
 * and GrKolumny shows one check-box row per section through its callbacks.
 * KonfigurujKolumnyRaportu fills that copy, shows the dialog modally and, on OK with a section
 * shown, copies visibility, width and order back by name. The section named SekcjaPierwsza is
 * pinned: once shown it can't be unchecked, and its row can't be moved down. Sections named in
 * Wykluczone are forced off. Buttons and keys all end in ObsluzPrzycisk or the grid's check-box
 * click rule.
 */
#include "reports/windows/FmORXRapKonfiguracjaKolumn.h"

#include "platform/brk/MLgTools.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/Strings.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/OknoDialogu.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

// Language-resource section for the dialog's texts; the key below is where the window parameters
// are loaded and saved.
const char* const kSekcjaKonfiguracjiKolumn = "OrxRap_FOrxRKKl";
const char* const kKluczKonfiguracjiKolumn = "Formularze\\UstawieniaKolumnRaportow";

using OknoKonfiguracjiKolumn = TFmORXRapKonfiguracjaKolumn;
// Name, parent and bounds of each control. HdKopia is invisible and only stores the sections being
// edited, while HdKolumny is the visible one-section header of the grid.
constexpr vcl::TControlDesc kKontrolkiKonfiguracjiKolumn[] = {
    {vcl::Field<&OknoKonfiguracjiKolumn::PanKolumny>(), "PanKolumny", "", "", 0, 0, 415, 425, {.Align = alClient}},
    {vcl::Field<&OknoKonfiguracjiKolumn::HdKolumny>(), "HdKolumny", "PanKolumny", nullptr, 1, 1, 413, 20, {.Align = alTop}},
    {vcl::Field<&OknoKonfiguracjiKolumn::GrKolumny>(), "GrKolumny", "PanKolumny", nullptr, 1, 21, 413, 403, {.Align = alClient}},
    {vcl::Field<&OknoKonfiguracjiKolumn::HdKopia>(), "HdKopia", "", nullptr, 0, 0, 0, 0, {.Visible = false}},
};

// The button names are what ObsluzPrzycisk and FindButton match on, so renaming one here means
// renaming it there as well.
constexpr TPrzyciskDialogu kPrzyciskiKonfiguracjiKolumn[] = {
    {"OK", "OK", VK_F2},
    {"Anuluj", "Anuluj", VK_ESCAPE},
    {"Blizej", "Bliżej", VK_UP | scShift, "Shift+Góra"},
    {"Dalej", "Dalej", VK_DOWN | scShift, "Shift+Dół"},
    {"Domyslne", "Domyślne", VK_F5},
    {"Wszystkie", "Wszystkie", VK_INSERT},
    {"Zadna", "Żadna", VK_DELETE},
};

constexpr TTekstDialogu kTekstyKonfiguracjiKolumn[] = {
    {"Caption", ""},
    {"StatBarButtonsPrevCtrlText", "Przycisk", "PrevCtrl"},
    {"StatBarButtonsNextCtrlText", "Przycisk", "NextCtrl"},
    {"StatBarButtonsEnterText", "Przycisk", "Enter"},
    {"StatBarButtonsCtrlEnteText", "Przycisk", "CtrlEnter"},
    {"StatBarButtonsOKText", "Przycisk", "OK"},
    {"StatBarButtonsAnulujText", "Przycisk", "Anuluj"},
    {"StatBarButtonsBlizejText", "Przycisk", "Blizej"},
    {"StatBarButtonsDalejText", "Przycisk", "Dalej"},
    {"StatBarButtonsDomyslneText", "Przycisk", "Domyslne"},
    {"StatBarButtonsWszystkiText", "Przycisk", "Wszystkie"},
    {"StatBarButtonsZadnaText", "Przycisk", "Zadna"},
    {"HdKolumnSectionsKolumnyTitle", "Sekcja", "Kolumny"},
};

}  // namespace

TFmORXRapKonfiguracjaKolumn::TFmORXRapKonfiguracjaKolumn(TComponent* owner) : TFmORXRapDlgBase(owner) {
  SetCaption("Konfiguracja kolumn raportu");
  SetBorderIcons(biSystemMenu | biMaximize);
  vcl::BuildControls(this, kKontrolkiKonfiguracjiKolumn);
  PanKolumny->SetBevelOuter(bvLowered);
  static constexpr TSekcjaDialogu kSekcje[] = {{"Kolumny", "Dostępne kolumny raportu", 400}};
  DodajSekcje(HdKolumny, kSekcje);
  GrKolumny->SetHeader(HdKolumny);
  GrKolumny->SetRowSelect(true);
  GrKolumny->SetGridLines(false);
  // Only column 0 has text: the title of the section whose index in the copy equals the row
  // number.
  GrKolumny->OnGetText = [this](TObject*, int k, int w, AnsiString& t) {
    if (TMSection* x = k == 0 ? GetSekcje()->GetItem(w) : nullptr) t = x->GetTitle();
  };
  GrKolumny->OnGetEditStyle = [](TObject*, int k, int, TMEditStyle& st, bool& flaga) {
    st = k == 0 ? esCheckBox : esNone;
    flaga = false;
  };
  GrKolumny->OnGetCheckState = [this](TObject*, int k, int w, bool& z, bool& a) {
    if (k == 0) GrKolumnyGetCheckState(w, z, a);
  };
  GrKolumny->OnButtonClick = [this](TObject*, int k, int w, bool nowy) {
    if (k == 0) GrKolumnyButtonClick(w, nowy);
  };
  // Refreshing on every cell change keeps Blizej and Dalej in step with the selected row.
  GrKolumny->OnSelectCell = [this](TObject*, int, int, bool&) { OdswiezPasekStatusu(); };
  GrKolumny->OnKeyDown = [this](TObject* x, int& k, int sh) { GrKolumnyKeyDown(x, k, sh); };
  DodajPrzyciski(StatBar, kPrzyciskiKonfiguracjiKolumn);
  SetClientWidth(415);
  SetClientHeight(445);
  UstawTekstyDialogu(this, StatBar, HdKolumny, kSekcjaKonfiguracjiKolumn, kTekstyKonfiguracjiKolumn);
  Wykluczone = nullptr;
  HdKopia->SetHeight(0);
}

TMSections* TFmORXRapKonfiguracjaKolumn::GetSekcje() { return HdKopia->GetSections(); }

// The name is trimmed first, and an empty name never matches, so an empty SekcjaPierwsza pins no
// section.
bool TFmORXRapKonfiguracjaKolumn::Pasuje(const TMSection* s, const AnsiString& nazwa) const {
  const AnsiString n = nazwa.Trim();
  return s && !n.IsEmpty() && s->HasName(n);
}

// With no list of excluded names set, no section is excluded.
bool TFmORXRapKonfiguracjaKolumn::Wykluczona(const TMSection* s) const {
  if (!Wykluczone) return false;
  for (int i = 0; i < Wykluczone->Count(); ++i)
    if (Pasuje(s, Wykluczone->Strings(i))) return true;
  return false;
}

// Does nothing when no first section is named, the sections are null or the name isn't found.
// Otherwise the section is moved to index 0 and made active.
void TFmORXRapKonfiguracjaKolumn::UstawPierwszaSekcje(TMSections* sekcje) {
  if (SekcjaPierwsza.IsEmpty() || !sekcje) return;
  TMSection* s = sekcje->Find(SekcjaPierwsza);
  if (!s) return;
  if (s->GetIndex() != 0) s->SetIndex(0);
  if (!s->GetActive()) s->SetActive(true);
}

bool TFmORXRapKonfiguracjaKolumn::JestAktywna() {
  for (int i = 0; i < GetSekcje()->GetCount(); ++i)
    if (GetSekcje()->GetItem(i)->GetActive()) return true;
  return false;
}

bool TFmORXRapKonfiguracjaKolumn::Siatka() { return AktywnaKontrolka() == GrKolumny; }

// Asking for the state of an excluded row also switches that section off, so an excluded section
// that came in shown is hidden once its row is drawn. The box of a shown pinned section is
// disabled, so it can't be unchecked there.
void TFmORXRapKonfiguracjaKolumn::GrKolumnyGetCheckState(int wiersz, bool& zaznaczony, bool& aktywny) {
  TMSection* s = GetSekcje()->GetItem(wiersz);
  if (!s) return;
  if (Wykluczona(s)) {
    if (s->GetActive()) s->SetActive(false);
    zaznaczony = false;
    aktywny = false;
    return;
  }
  zaznaczony = s->GetActive();
  aktywny = !(zaznaczony && Pierwsza(s));
}

// An excluded section can't be turned on. Turning off the pinned first section is silently
// ignored.
void TFmORXRapKonfiguracjaKolumn::GrKolumnyButtonClick(int wiersz, bool nowyStan) {
  TMSection* s = GetSekcje()->GetItem(wiersz);
  if (!s) return;
  if (nowyStan && Wykluczona(s)) nowyStan = false;
  if (nowyStan || !Pierwsza(s)) s->SetActive(nowyStan);
  OdswiezPasekStatusu();
}

// Rows whose box is disabled are skipped: excluded ones, and the pinned section while it is shown.
// For example, Zadna passes a function returning false, every other row goes off, and a shown
// first section stays on, so OK remains usable.
void TFmORXRapKonfiguracjaKolumn::ZaznaczWszystkie(bool (*stan)(bool)) {
  for (int w = 0; w < GetSekcje()->GetCount(); ++w) {
    bool z = false, a = true;
    GrKolumnyGetCheckState(w, z, a);
    if (a) GrKolumnyButtonClick(w, stan(z));
  }
  OdswiezKontrolke(GrKolumny);
  OdswiezPasekStatusu();
}

// Ctrl and Alt combinations are left alone. Plus and minus set the current row on or off and step
// to the next row. With Shift they press the Wszystkie or Zadna button instead. Multiply inverts
// every row whose box is enabled.
void TFmORXRapKonfiguracjaKolumn::GrKolumnyKeyDown(TObject*, int& key, int shift) {
  if (shift & (scCtrl | scAlt)) return;
  const bool zShift = shift & scShift;
  if (key == VK_ADD || key == VK_SUBTRACT) {
    const bool plus = key == VK_ADD;
    if (zShift) {
      if (TMStatusButton* b = StatBar->FindButton(plus ? "Wszystkie" : "Zadna")) b->DoClick();
      return;
    }
    const int r = GrKolumny->GetRow();
    if (r < 0 || r >= GetSekcje()->GetCount()) return;
    GrKolumnyButtonClick(r, plus);
    GrKolumny->InvalidateRowEx(r);
    // Stops on the last row instead of wrapping.
    if (r + 1 < GrKolumny->GetRowCount()) GrKolumny->SetRow(r + 1);
    OdswiezPasekStatusu();
  } else if (key == VK_MULTIPLY && !zShift) {
    ZaznaczWszystkie([](bool z) { return !z; });
  }
}

void TFmORXRapKonfiguracjaKolumn::OdczytajKontrolke(TWinControl* kontrolka) {
  TFmORXRapBase::OdczytajKontrolke(kontrolka);
}

// The row count is reset from the section count because Domyslne replaces the whole copy, which
// may change how many sections there are.
void TFmORXRapKonfiguracjaKolumn::OdswiezKontrolke(TWinControl* kontrolka) {
  if (kontrolka == GrKolumny) {
    GrKolumny->SetRowCount(GetSekcje()->GetCount());
    GrKolumny->Invalidate();
  }
  TFmORXRapBase::OdswiezKontrolke(kontrolka);
}

// The conditions mirror Przesun's own checks, so an enabled Blizej or Dalej always moves a row. OK
// needs at least one shown section.
void TFmORXRapKonfiguracjaKolumn::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  const int r = GrKolumny->GetRow();
  const int n = GetSekcje()->GetCount();
  const bool siatka = Siatka();
  if (TMStatusButton* b = pasek->FindButton("OK")) b->SetEnabled(JestAktywna());
  if (TMStatusButton* b = pasek->FindButton("Blizej")) b->SetEnabled(siatka && r > 0 && r < n);
  if (TMStatusButton* b = pasek->FindButton("Dalej"))
    b->SetEnabled(siatka && r >= 0 && r < n - 1 && !Pierwsza(GetSekcje()->GetItem(r)));
  if (TMStatusButton* b = pasek->FindButton("Domyslne")) b->SetEnabled(Domyslne != nullptr);
  TFmORXRapBase::ModyfikujPrzyciski(pasek);
}

// krok is -1 for Blizej and 1 for Dalej. For example, with r=2 and krok=-1, the section at index 2
// moves to index 1, both rows are repainted, and row 1 becomes selected. A pinned section's row
// can't move down, but the row below it can still move above it.
bool TFmORXRapKonfiguracjaKolumn::Przesun(int krok) {
  const int r = GrKolumny->GetRow();
  const int n = GetSekcje()->GetCount();
  if (!Siatka() || r < 0 || r + krok < 0 || r + krok >= n) return false;
  if (krok > 0 && Pierwsza(GetSekcje()->GetItem(r))) return false;
  GetSekcje()->Move(r, r + krok);
  GrKolumny->InvalidateRowEx(r);
  GrKolumny->InvalidateRowEx(r + krok);
  GrKolumny->SetRow(r + krok);
  OdswiezPasekStatusu();
  return true;
}

// Without moznaB, OK and Anuluj report the button as not handled. OK closes only when a section is
// shown; otherwise the dialog stays open and only the status bar is refreshed.
bool TFmORXRapKonfiguracjaKolumn::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (przycisk->HasName("OK")) {
    if (!moznaB) return false;
    ZatwierdzEdycje();
    if (JestAktywna()) SetModalResult(mrOk);
    else OdswiezPasekStatusu();
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!moznaB) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("Blizej")) return Przesun(-1);
  if (przycisk->HasName("Dalej")) return Przesun(1);
  if (przycisk->HasName("Domyslne")) {
    if (!Domyslne) return false;
    // Defaults replace the whole edited copy, order and visibility included.
    GetSekcje()->Assign(*Domyslne);
    OdswiezKontrolke(GrKolumny);
    OdswiezPasekStatusu();
    return true;
  }
  if (przycisk->HasName("Wszystkie")) {
    ZaznaczWszystkie([](bool) { return true; });
    return true;
  }
  if (przycisk->HasName("Zadna")) {
    ZaznaczWszystkie([](bool) { return false; });
    return true;
  }
  return TFmORXRapBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

void KopiujUkladSekcji(TMSections* cel, TMSections* zrodlo) {
  if (!cel || !zrodlo) return;
  for (int i = 0; i < zrodlo->GetCount(); ++i) {
    const TMSection* z = zrodlo->GetItem(i);
    TMSection* c = cel->Find(z->GetName());
    if (!c) continue;
    c->SetActive(z->GetActive());
    c->SetSize(z->GetSize());
    c->SetIndex(z->GetIndex());
  }
}

// The pinned section is put first in the caller's sections and in the defaults, so the copy starts
// with it in front. Window parameters are loaded before the dialog runs and saved after it,
// whatever the result.
bool KonfigurujKolumnyRaportu(TMSections* sekcje, TMSections* domyslne, AnsiString pierwsza, TStrings* wykluczone) {
  auto okno = UtworzDialog<TFmORXRapKonfiguracjaKolumn>(nullptr);
  okno->SekcjaPierwsza = pierwsza.Trim();
  okno->Wykluczone = wykluczone;
  okno->WczytajParametryOkna(kKluczKonfiguracjiKolumn, nullptr);
  okno->UstawPierwszaSekcje(sekcje);
  if (domyslne) okno->UstawPierwszaSekcje(domyslne);
  okno->GetSekcje()->Assign(*sekcje);
  okno->Domyslne = domyslne;
  okno->OdswiezKontrolki();
  bool ok = okno->ShowModal() == mrOk;
  // Saved before the result is applied, so cancelling still keeps the window's size and position.
  okno->ZapiszParametryOkna(kKluczKonfiguracjiKolumn, nullptr);
  if (ok) {
    if (okno->JestAktywna()) {
      // Moves made with Blizej can push the pinned section off the front, so it is put back first
      // before the layout is copied to the caller's sections.
      okno->UstawPierwszaSekcje(okno->GetSekcje());
      KopiujUkladSekcji(sekcje, okno->GetSekcje());
    } else {
      // Confirmed with nothing shown counts as not confirmed, and the caller's sections stay
      // unchanged.
      ok = false;
    }
  }
  return ok;
}
