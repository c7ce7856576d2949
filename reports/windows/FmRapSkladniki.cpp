/*
 * A dialog for editing an ordered list of components on a copy, one grid row per component, with
 * the row's value being a role picked from the list's role titles. UstawSkladnikiRaportu copies
 * the caller's list into the dialog's Skladniki and builds one config param per component. Each
 * param reads and writes the role in that copy through OnGetText and OnChoice. It replaces the
 * caller's list only when the dialog closes with OK. The status-bar buttons move rows, restore
 * default roles or give one role to every component, and OK writes the row order into the copy
 * before closing.
 */
#include "reports/windows/FmRapSkladniki.h"

#include "platform/brk/MLgTools.h"
#include "platform/vcl/CfgGrid.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/windows/OknoDialogu.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

const char* const kSekcjaSkladnikow = "OrxRap_FROFSOBR";
const char* const kKluczSkladnikow = "Okna\\SkladnikiRaportu";

using OknoSkladnikow = TFmRapSkladniki;
constexpr vcl::TControlDesc kKontrolkiSkladnikow[] = {
    {vcl::Field<&OknoSkladnikow::HdSkladniki>(), "HdSkladniki", "", nullptr, 0, 0, 487, 20, {.Align = alTop}},
    {vcl::Field<&OknoSkladnikow::GrSkladniki>(), "GrSkladniki", "", nullptr, 0, 20, 487, 147, {.Align = alClient}},
};

constexpr TPrzyciskDialogu kPrzyciskiSkladnikow[] = {
    {"OK", "OK", VK_F2},
    {"Anuluj", "Anuluj", VK_ESCAPE},
    {"Domyslne", "Domyślne", VK_F5},
    {"Blizej", "Bliżej", VK_UP | scShift, "Shift+Góra"},
    {"Dalej", "Dalej", VK_DOWN | scShift, "Shift+Dół"},
    {"Wszystkie", "Wszystkie", VK_DELETE, "Del"},
};

constexpr TTekstDialogu kTekstySkladnikow[] = {
    {"Caption", ""},
    {"StatBarButtons1Text_00005", "Przycisk", "OK"},
    {"StatBarButtons1Text_00006", "Przycisk", "Anuluj"},
    {"StatBarButtons1Text_00007", "Przycisk", "Domyslne"},
    {"HdSkladnSections1Title_00001", "Sekcja", "ParName"},
    {"HdSkladnSections1Title_00002", "Sekcja", "ParValue"},
};

}  // namespace

TFmRapSkladniki::TFmRapSkladniki(TComponent* owner) : TFmORXRapDlgBase(owner) {
  SetCaption("Składniki raportu");
  SetBorderIcons(biSystemMenu);
  vcl::BuildControls(this, kKontrolkiSkladnikow);
  static constexpr TSekcjaDialogu kSekcje[] = {{"ParName", "Dokumenty", 300}, {"ParValue", "W raporcie", 50}};
  DodajSekcje(HdSkladniki, kSekcje);
  GrSkladniki->SetHeader(HdSkladniki);
  GrSkladniki->OnSelectCell = [this](TObject*, int, int, bool&) { OdswiezPasekStatusu(); };
  DodajPrzyciski(StatBar, kPrzyciskiSkladnikow);
  SetClientWidth(487);
  SetClientHeight(187);
  UstawTekstyDialogu(this, StatBar, HdSkladniki, kSekcjaSkladnikow, kTekstySkladnikow);
  UstawTekstyDialogu(this, StatBar, HdSkladniki, kSekcjaSkladnikow, kTekstyNawigacji);
  Przywroc = nullptr;
}

// Blizej is enabled only from the second row on, and Dalej only up to the second-to-last row. With
// 3 rows, row 0 allows only Dalej and row 2 only Blizej. Visibility follows what the list allows.
void TFmRapSkladniki::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  const int r = GrSkladniki->GetRow();
  const int n = Skladniki.getIloscSkladnikow();
  if (TMStatusButton* b = pasek->FindButton("Blizej")) {
    b->SetVisible(Skladniki.ZmianaKolejnosci);
    b->SetEnabled(b->GetVisible() && r > 0 && r < n);
  }
  if (TMStatusButton* b = pasek->FindButton("Dalej")) {
    b->SetVisible(Skladniki.ZmianaKolejnosci);
    b->SetEnabled(b->GetVisible() && r >= 0 && r < n - 1);
  }
  if (TMStatusButton* b = pasek->FindButton("Wszystkie")) {
    b->SetVisible(Skladniki.UstawianieWszystkich);
    b->SetText("Pomiń wszystkie");
    b->SetEnabled(b->GetVisible());
  }
  TFmORXRapBase::ModyfikujPrzyciski(pasek);
}

// Moves the current row's param within Konfiguracja and keeps the cursor on it. It returns false
// without moving anything when the current row or its target lies outside 0..count-1, for example
// Dalej on the last row.
bool TFmRapSkladniki::Przesun(int krok) {
  const int r = GrSkladniki->GetRow();
  const int n = Konfiguracja.GetCount();
  if (r < 0 || r >= n || r + krok < 0 || r + krok >= n) return false;
  Konfiguracja.GetParams()->Move(r, r + krok);
  GrSkladniki->InvalidateRowEx(r);
  GrSkladniki->InvalidateRowEx(r + krok);
  GrSkladniki->SetRow(r + krok);
  OdswiezPasekStatusu();
  return true;
}

// Returns true when the button was handled here. Anuluj, OK, Domyslne and Wszystkie act only when
// moznaB is set, while Blizej and Dalej ignore it. Buttons not named here go to the base class.
bool TFmRapSkladniki::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (przycisk->HasName("Anuluj")) {
    if (!moznaB) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("OK")) {
    if (!moznaB) return false;
    // The pending cell edit is committed first, so a role chosen but not yet accepted is not lost
    // when the order is saved and the dialog closes.
    ZatwierdzEdycje();
    if (Skladniki.ZmianaKolejnosci) ZapiszKolejnosc();
    SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Domyslne")) {
    // Przywroc is null until UstawSkladnikiRaportu sets it, so Domyslne does nothing on a dialog
    // used without it.
    if (!moznaB || !Przywroc) return false;
    Przywroc();
    GrSkladniki->Invalidate();
    return true;
  }
  if (przycisk->HasName("Blizej")) return Przesun(-1);
  if (przycisk->HasName("Dalej")) return Przesun(1);
  if (przycisk->HasName("Wszystkie")) {
    if (!moznaB || !Skladniki.UstawianieWszystkich) return false;
    PominWszystkie();
    return true;
  }
  return TFmORXRapBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

// Positions are numbered from 1 in row order, so row 0 gets 1. The copy's components are then
// re-sorted to match the rows.
void TFmRapSkladniki::ZapiszKolejnosc() {
  if (!Skladniki.ZmianaKolejnosci) return;
  for (int k = 0; k < Konfiguracja.GetCount(); ++k)
    Skladniki.setKolejnoscSkladnika(Konfiguracja.GetParam(k)->GetName(), k + 1);
  Skladniki.SortujSkladnikiWgKolejnosci();
}

// The role goes both into each row's param, which the grid shows, and into the list copy, which
// the caller gets. BeginUpdate and EndUpdate keep the grid from repainting once per row.
void TFmRapSkladniki::PominWszystkie() {
  if (!Skladniki.UstawianieWszystkich) return;
  GrSkladniki->BeginUpdate();
  for (int k = 0; k < Konfiguracja.GetCount(); ++k) {
    TMCfgParam* p = Konfiguracja.GetParam(k);
    p->SetValue(AnsiString(Skladniki.RolaWszystkich));
    Skladniki.setRolaSkladnika(p->GetName(), Skladniki.RolaWszystkich);
  }
  GrSkladniki->EndUpdate();
  GrSkladniki->Invalidate();
  GrSkladniki->SetCol(0);
}

bool UstawSkladnikiRaportu(TLkSkladniki* lista) {
  auto okno = UtworzDialog<TFmRapSkladniki>(nullptr);
  TLkSkladniki& kopia = okno->Skladniki;
  kopia = *lista;
  AnsiString role;
  // The role titles are joined with CRLF in index order, so a pick-list index equals a role
  // number, which OnChoice relies on.
  for (int i = 0; i < kopia.getIloscPozycji(); ++i) {
    if (i > 0) role += "\r\n";
    role += kopia.getTytulPozycji(i);
  }
  TMCfgParams* parametry = okno->Konfiguracja.GetParams();
  parametry->Clear();
  for (int i = 0; i < kopia.getIloscSkladnikow(); ++i) {
    const int c = kopia.getSkladnikByIndeks(i);
    TMCfgParam* p = parametry->Add(kopia.getNazwaSkladnika(c), AnsiString(kopia.getRolaSkladnika(c)));
    p->SetTitle(kopia.getTytulSkladnika(c));
    p->SetEditStyle(esPickList);
    p->SetAllowEdit(false);
    p->SetItems(role);
    // Both handlers hold the copy by reference. The copy is a member of the dialog, which lives
    // until this function returns.
    p->OnGetText = [&kopia](TMCfgParam* q, AnsiString& t) { t = kopia.getTytulPozycji(kopia.getRolaSkladnika(q->GetName())); };
    p->OnChoice = [&kopia](TMCfgParam* q, int n) {
      // Indexes outside the role count leave the role unchanged.
      if (n >= 0 && n < kopia.getIloscPozycji()) kopia.setRolaSkladnika(q->GetName(), n);
    };
  }
  okno->Przywroc = [&kopia] { kopia.PrzywrocDomyslneRole(); };
  okno->WczytajParametryOkna(kKluczSkladnikow, nullptr);
  okno->GrSkladniki->SetConfig(&okno->Konfiguracja);
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // The grid is detached from the config before the dialog is freed at the end of this function.
  okno->GrSkladniki->SetConfig(nullptr);
  if (ok) *lista = kopia;
  // The window layout is saved whether the user confirmed or cancelled.
  okno->ZapiszParametryOkna(kKluczSkladnikow, nullptr);
  return ok;
}
