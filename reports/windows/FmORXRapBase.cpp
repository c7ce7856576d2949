/*
 * Implements the report form family's routing. Commit, refresh and status-bar operations climb to
 * the top-level report form. Per-control operations go down to the embedded form that holds the
 * control. Button operations fan out over the embedded forms. ZmianaWToku is the shared re-entry
 * flag: the change handlers return at once while it is set, so text written by the code itself
 * does not start another read. Sprzatanie guards restore flags and alignment on every exit,
 * including when an exception is thrown.
 */
#include "reports/windows/FmORXRapBase.h"

#include <memory>

#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/FormFamily.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/UlozenieOkna.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/windows/MEditor.h"

namespace {

// Scope guard: runs f when it is destroyed, which also happens during stack unwinding after an
// exception.
template <class F>
struct Sprzatanie {
  F f;
  ~Sprzatanie() { f(); }
};
// Deduction guide, so that Sprzatanie{lambda} can be written without naming the lambda's type.
template <class F>
Sprzatanie(F) -> Sprzatanie<F>;

}  // namespace

TFmORXRapBase::TFmORXRapBase(TComponent* owner) : TForm(owner) {
  SetCaption("FmORXRapBase");
  Font()->SetName("Arial");
  Font()->SetHeight(12);
  SkalowanieWToku = false;
  ZmianaWToku = false;
}

TFmORXRapBase::~TFmORXRapBase() = default;

// The form is scaled once it is whole: its controls are built by the derived constructors.
void TFmORXRapBase::AfterConstruction() {
  // m and d are the scaling numerator and denominator; they stay 1 and 1 unless the database
  // supplies others.
  int m = 1, d = 1;
  // Scaling happens only when the database asks for it and the derived form does not refuse
  // through CzySkalowac.
  if (TORXBazaDanych::CzySkalowanieOkien(m, d) && CzySkalowac()) {
    // Alignment and the auto-size of right-aligned labels are suspended during ChangeScale. The
    // guard turns them back on and clears SkalowanieWToku even if ChangeScale throws.
    DisableAlign();
    TORXBazaDanych::WylaczAutoSizeLabelkomRownanymDoPrawej();
    Sprzatanie przywroc{[this] {
      TORXBazaDanych::WlaczAutoSizeLabelkomRownanymDoPrawej();
      EnableAlign();
      SkalowanieWToku = false;
    }};
    SkalowanieWToku = true;
    ChangeScale(m, d);
  }
  TForm::AfterConstruction();
}

TFmORXRapBase* TFmORXRapBase::FormaNadrzedna() const { return vcl::EnclosingForm<TFmORXRapBase>(this); }

std::vector<TFmORXRapBase*> TFmORXRapBase::FormyOsadzone() const { return vcl::EmbeddedForms<TFmORXRapBase>(this); }

TFmORXRapBase* TFmORXRapBase::ZnajdzFormeKontrolki(TWinControl* kontrolka) {
  return vcl::EmbeddingForm<TFmORXRapBase>(kontrolka, this);
}

void TFmORXRapBase::OdswiezPasekStatusu() {
  if (TFmORXRapBase* n = FormaNadrzedna()) n->OdswiezPasekStatusu();
}

void TFmORXRapBase::ZatwierdzEdycje() {
  // An embedded form does not commit by itself; the whole commit runs on the top form.
  if (TFmORXRapBase* n = FormaNadrzedna()) {
    n->ZatwierdzEdycje();
    return;
  }
  // The earlier value is restored on exit, so a nested call leaves the outer caller's flag as it
  // found it.
  const bool bylo = ZmianaWToku;
  ZmianaWToku = true;
  Sprzatanie przywroc{[&] { ZmianaWToku = bylo; }};
  std::vector<TWinControl*> lista;
  GetTabOrderList(lista);
  for (TWinControl* c : lista) {
    try {
      if (auto* ed = dynamic_cast<TMEditor*>(c)) {
        // The flag is lowered while the editor is hidden, so MEditorAcceptText is not skipped if
        // hiding fires it. The inner guard raises the flag again right afterwards.
        ZmianaWToku = false;
        {
          Sprzatanie znowu{[&] { ZmianaWToku = true; }};
          ed->HideEditorNoMove();
        }
        // A disabled editor is not read.
        if (ed->GetEnabled()) {
          AnsiString tekst;
          // The editor's text is replaced by the edit form of the value before the control is
          // read.
          PobiezTekst(tekst, ed, false);
          ed->SetText(tekst);
          OdczytajKontrolke(ed);
        }
      } else {
        OdczytajKontrolke(c);
      }
    } catch (...) {
      PokazKontrolke(c);
      throw;
    }
  }
}

void TFmORXRapBase::OdswiezKontrolki() {
  if (TFmORXRapBase* n = FormaNadrzedna()) {
    n->OdswiezKontrolki();
    return;
  }
  const bool bylo = ZmianaWToku;
  ZmianaWToku = true;
  Sprzatanie przywroc{[&] { ZmianaWToku = bylo; }};
  std::vector<TWinControl*> lista;
  GetTabOrderList(lista);
  for (TWinControl* c : lista) OdswiezKontrolke(c);
  // The status bar is refreshed once, after every control has been refreshed.
  OdswiezPasekStatusu();
}

void TFmORXRapBase::PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // The base only forwards. The embedded form that holds the control answers; when there is none,
  // tekst is left unchanged.
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->PobiezTekst(tekst, kontrolka, doWyswietlenia);
}

void TFmORXRapBase::OdczytajKontrolke(TWinControl* kontrolka) {
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->OdczytajKontrolke(kontrolka);
}

void TFmORXRapBase::WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) {
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->WywolajWybor(kontrolka, przejdzDalej, zCtrl);
}

void TFmORXRapBase::OdswiezKontrolke(TWinControl* kontrolka) {
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->OdswiezKontrolke(kontrolka);
}

void TFmORXRapBase::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  // Fans out to every embedded form, so each one can adjust the buttons it cares about.
  for (TFmORXRapBase* f : FormyOsadzone()) f->ModyfikujPrzyciski(pasek);
}

bool TFmORXRapBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  for (TFmORXRapBase* f : FormyOsadzone())
    if (f->ObsluzPrzycisk(przycisk, moznaA, moznaB)) return true;
  return false;
}

void TFmORXRapBase::MEditorAcceptText(TObject* Sender, int, int, const AnsiString& tekst) {
  auto* ed = dynamic_cast<TMEditor*>(Sender);
  // The handler returns at once while another change is in progress, for example when a commit or
  // refresh sets the text itself.
  if (ZmianaWToku || !ed) return;
  ZmianaWToku = true;
  Sprzatanie koniec{[&] { ZmianaWToku = false; }};
  // The accepted text is stored first, so OdczytajKontrolke reads what the user typed.
  ed->SetText(tekst);
  try {
    OdczytajKontrolke(ed);
  } catch (...) {
    // On failure the control is refreshed to show the value that was kept, brought into view, and
    // the error is rethrown.
    OdswiezKontrolke(ed);
    OdswiezPasekStatusu();
    PokazKontrolke(ed);
    throw;
  }
  OdswiezKontrolke(ed);
  OdswiezPasekStatusu();
}

void TFmORXRapBase::MEditorGetEditText(TObject* Sender, int, int, AnsiString& tekst) {
  if (auto* ed = dynamic_cast<TMEditor*>(Sender)) PobiezTekst(tekst, ed, false);
}

void TFmORXRapBase::MEditorGetText(TObject* Sender, int, int, AnsiString& tekst) {
  if (auto* ed = dynamic_cast<TMEditor*>(Sender)) PobiezTekst(tekst, ed, true);
}

void TFmORXRapBase::ZmianaKontrolki(TObject* Sender) {
  auto* c = dynamic_cast<TWinControl*>(Sender);
  if (ZmianaWToku || !c) return;
  ZmianaWToku = true;
  Sprzatanie koniec{[&] { ZmianaWToku = false; }};
  // Editors are read through MEditorAcceptText; here they are only refreshed.
  if (!dynamic_cast<TMEditor*>(c)) {
    try {
      OdczytajKontrolke(c);
    } catch (...) {
      OdswiezKontrolke(c);
      OdswiezPasekStatusu();
      PokazKontrolke(c);
      throw;
    }
  }
  OdswiezKontrolke(c);
  OdswiezPasekStatusu();
}

TWinControl* TFmORXRapBase::AktywnaKontrolka() {
  TFmORXRapBase* n = FormaNadrzedna();
  // When the form is embedded, the top form's active control is used.
  TForm* f = n ? static_cast<TForm*>(n) : this;
  return f->GetActiveControl();
}

void TFmORXRapBase::PrzejdzDoKontrolki(bool naprzod) {
  TFmORXRapBase* n = FormaNadrzedna();
  TFmORXRapBase* f = n ? n : this;
  // The third argument makes SelectNext skip controls that are not tab stops.
  f->SelectNext(f->GetActiveControl(), naprzod, true);
}

bool TFmORXRapBase::KliknijPrzycisk(TSpeedButton* przycisk) { return vcl::KliknijPrzycisk(przycisk); }

void TFmORXRapBase::PokazKontrolke(TWinControl* kontrolka) { vcl::ShowControl(kontrolka); }

bool TFmORXRapBase::DialogKey(TShortCut sc) {
  // Swallow consumes the key. Controls lets the control chain handle it and always reports it
  // handled. ControlsThenFocused reports the control chain's answer. Any other route gets the
  // form's default handling.
  switch (vcl::RouteDialogKey(sc)) {
    case vcl::KeyRoute::Swallow: return true;
    case vcl::KeyRoute::Controls: TWinControl::DialogKey(sc); return true;
    case vcl::KeyRoute::ControlsThenFocused: return TWinControl::DialogKey(sc);
    default: return TForm::DialogKey(sc);
  }
}

void TFmORXRapBase::WczytajParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry) {
  vcl::WczytajUlozenieOkna(this, klucz, parametry);
}

void TFmORXRapBase::ZapiszParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry) {
  vcl::ZapiszUlozenieOkna(this, klucz, parametry);
}
