/*
 * Base form for print windows that can be embedded inside one another. Committing and refreshing
 * run from the outermost form: ZatwierdzEdycje and OdswiezKontrolki climb to the enclosing form
 * and walk its controls in tab order. The per-control calls go down to the embedded form that
 * holds the control, and the button calls ask each embedded form in turn. The Zajety flag marks
 * the form busy so that change events raised while values are read or refreshed are ignored.
 * Zajecie sets it for a scope and restores the old value, also when an exception leaves the scope.
 */
#include "print/FmORXPrintBase.h"

#include <functional>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Grid.h"
#include "platform/vcl/MEditor.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ShortCut.h"
#include "platform/vcl/FormFamily.h"
#include "platform/vcl/UlozenieOkna.h"

namespace {

// Sets a flag for a scope and puts back what it was.
class Zajecie {
public:
  explicit Zajecie(bool& f) : f_(f), bylo_(f) { f_ = true; }
  ~Zajecie() { f_ = bylo_; }

private:
  bool& f_;
  bool bylo_;
};

}  // namespace

TFmORXPrintBase::TFmORXPrintBase(TComponent* owner) : TForm(owner) {
  Font()->SetName("Arial");
  Font()->SetHeight(-13);
  Skalowanie = false;
  Zajety = false;
}

TFmORXPrintBase* TFmORXPrintBase::FormaNadrzedna() const { return vcl::EnclosingForm<TFmORXPrintBase>(this); }

std::vector<TFmORXPrintBase*> TFmORXPrintBase::FormyOsadzone() const { return vcl::EmbeddedForms<TFmORXPrintBase>(this); }

TFmORXPrintBase* TFmORXPrintBase::ZnajdzFormeOsadzona(TWinControl* kontrolka) { return vcl::EmbeddingForm<TFmORXPrintBase>(kontrolka, this); }

void TFmORXPrintBase::OdswiezPasekStatusu() {
  // A form with no enclosing form does nothing here; embedded forms pass the call up.
  if (TFmORXPrintBase* n = FormaNadrzedna()) n->OdswiezPasekStatusu();
}

void TFmORXPrintBase::ZatwierdzEdycje() {
  // Embedded forms hand the whole commit to the outermost form.
  if (TFmORXPrintBase* n = FormaNadrzedna()) {
    n->ZatwierdzEdycje();
    return;
  }
  // Busy for the whole walk, so change events raised while controls are read are ignored.
  Zajecie z(Zajety);
  std::vector<TWinControl*> lista;
  GetTabOrderList(lista);
  for (TWinControl* c : lista) {
    try {
      auto* editor = dynamic_cast<TMEditor*>(c);
      auto* siatka = dynamic_cast<TMCustomGrid*>(c);
      if (editor || siatka) {
        // The cell editor hands its typed text over as the user's leaving it would.
        Zajety = false;
        try {
          if (editor) editor->HideEditorNoMove();
          else siatka->HideEditorNoMove();
        } catch (...) {
          Zajety = true;
          throw;
        }
        Zajety = true;
        // An enabled, writable editor is refilled from the form's edit text and then read.
        if (editor && editor->GetEnabled() && !editor->GetReadOnly()) {
          AnsiString tekst;
          PobiezTekst(tekst, editor, false);
          editor->SetText(tekst);
          OdczytajKontrolke(editor);
        }
      } else {
        OdczytajKontrolke(c);
      }
    } catch (...) {
      // The failing control is brought into view before the exception goes on.
      PokazKontrolke(c);
      throw;
    }
  }
}

void TFmORXPrintBase::OdswiezKontrolki() {
  if (TFmORXPrintBase* n = FormaNadrzedna()) {
    n->OdswiezKontrolki();
    return;
  }
  {
    Zajecie z(Zajety);
    std::vector<TWinControl*> lista;
    GetTabOrderList(lista);
    for (TWinControl* c : lista) OdswiezKontrolke(c);
  }
  // The status bar is refreshed after the busy flag has been restored.
  OdswiezPasekStatusu();
}

void TFmORXPrintBase::PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // Passed down to the embedded form holding the control; if none is found, tekst is left as it
  // is.
  if (TFmORXPrintBase* f = ZnajdzFormeOsadzona(kontrolka)) f->PobiezTekst(tekst, kontrolka, doWyswietlenia);
}

void TFmORXPrintBase::OdczytajKontrolke(TWinControl* kontrolka) {
  if (TFmORXPrintBase* f = ZnajdzFormeOsadzona(kontrolka)) f->OdczytajKontrolke(kontrolka);
}

void TFmORXPrintBase::WywolajWybor(TWinControl* kontrolka, bool& dalej, bool ctrlEnter) {
  if (TFmORXPrintBase* f = ZnajdzFormeOsadzona(kontrolka)) f->WywolajWybor(kontrolka, dalej, ctrlEnter);
}

void TFmORXPrintBase::OdswiezKontrolke(TWinControl* kontrolka) {
  if (TFmORXPrintBase* f = ZnajdzFormeOsadzona(kontrolka)) f->OdswiezKontrolke(kontrolka);
}

void TFmORXPrintBase::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  for (TFmORXPrintBase* f : FormyOsadzone()) f->ModyfikujPrzyciski(pasek);
}

bool TFmORXPrintBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool dozwolone, bool wykonaj) {
  for (TFmORXPrintBase* f : FormyOsadzone())
    if (f->ObsluzPrzycisk(przycisk, dozwolone, wykonaj)) return true;
  return false;
}

void TFmORXPrintBase::ZmianaKontrolki(TObject* Sender) {
  auto* c = dynamic_cast<TWinControl*>(Sender);
  // Ignored while busy, so changes caused by reading or refreshing do not start another read.
  if (Zajety || !c) return;
  Zajety = true;
  try {
    // An edit changed from elsewhere shows no selection.
    auto* edycja = dynamic_cast<TEdit*>(c);
    // A TEdit that is not the active control and has a selection or a caret past the start gets
    // both reset to the start.
    if (edycja && edycja != AktywnaKontrolka() && edycja->GetEnabled() &&
        (edycja->GetSelStart() > 0 || edycja->GetSelLength() > 0)) {
      edycja->SetSelStart(0);
      edycja->SetSelLength(0);
    }
    // Grids are only refreshed on change, not read.
    if (!dynamic_cast<TMCustomGrid*>(c)) OdczytajKontrolke(c);
  } catch (...) {
    // On failure the control is refreshed and shown and the flag is cleared before rethrowing.
    Odrzuc(c);
    throw;
  }
  OdswiezKontrolke(c);
  OdswiezPasekStatusu();
  Zajety = false;
}

void TFmORXPrintBase::Odrzuc(TWinControl* c) {
  OdswiezKontrolke(c);
  OdswiezPasekStatusu();
  PokazKontrolke(c);
  Zajety = false;
}

void TFmORXPrintBase::MEditorAcceptText(TObject* Sender, int, int, const AnsiString& tekst) {
  auto* editor = dynamic_cast<TMEditor*>(Sender);
  if (Zajety || !editor) return;
  Zajety = true;
  try {
    // The accepted text is written into the editor first, so the read sees the new value.
    editor->SetText(tekst);
    OdczytajKontrolke(editor);
  } catch (...) {
    Odrzuc(editor);
    throw;
  }
  OdswiezKontrolke(editor);
  OdswiezPasekStatusu();
  Zajety = false;
}

void TFmORXPrintBase::MEditorGetEditText(TObject* Sender, int, int, AnsiString& tekst) {
  if (auto* editor = dynamic_cast<TMEditor*>(Sender)) PobiezTekst(tekst, editor, false);
}

// Same as MEditorGetEditText, but passes true for doWyswietlenia.
void TFmORXPrintBase::MEditorGetText(TObject* Sender, int, int, AnsiString& tekst) {
  if (auto* editor = dynamic_cast<TMEditor*>(Sender)) PobiezTekst(tekst, editor, true);
}

void TFmORXPrintBase::PodlaczEditor(TMEditor* editor) {
  using namespace std::placeholders;
  // The editor's events keep this form's pointer.
  editor->OnAcceptText = std::bind(&TFmORXPrintBase::MEditorAcceptText, this, _1, _2, _3, _4);
  editor->OnGetEditText = std::bind(&TFmORXPrintBase::MEditorGetEditText, this, _1, _2, _3, _4);
  editor->OnGetText = std::bind(&TFmORXPrintBase::MEditorGetText, this, _1, _2, _3, _4);
}

void TFmORXPrintBase::PokazKontrolke(TWinControl* kontrolka) { vcl::ShowControl(kontrolka); }

bool TFmORXPrintBase::KliknijPrzycisk(TSpeedButton* przycisk) { return vcl::KliknijPrzycisk(przycisk); }

TWinControl* TFmORXPrintBase::AktywnaKontrolka() {
  TForm* f = GetParentForm(this);
  // Uses the parent form's active control when there is one, so an embedded form sees the window's
  // focus.
  return (f ? f : this)->GetActiveControl();
}

void TFmORXPrintBase::PrzejdzDoKontrolki(bool naprzod) {
  TForm* f = GetParentForm(this);
  TForm* cel = f ? f : this;
  cel->SelectNext(cel->GetActiveControl(), naprzod, true);
}

bool TFmORXPrintBase::WczytajParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry) {
  return vcl::WczytajUlozenieOkna(this, klucz, parametry);
}

void TFmORXPrintBase::ZapiszParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry) {
  vcl::ZapiszUlozenieOkna(this, klucz, parametry);
}

bool TFmORXPrintBase::CzyMenuAktywne() { return dynamic_cast<TORXMenu*>(GetActiveControl()) != nullptr; }

bool TFmORXPrintBase::DialogKey(TShortCut sc) {
  // The key code is the low byte of the shortcut; the modifier flags sit in the upper bits.
  const int klawisz = sc & 0xFF;
  // Any Alt combination goes to the form's handling.
  if (sc & scAlt) return TForm::DialogKey(sc);
  if (klawisz == VK_TAB) {
    // Ctrl+Tab is swallowed.
    if (sc & scCtrl) return true;
    // Inside a menu, Tab and the left and right arrows skip the form's focus moving.
    if (CzyMenuAktywne()) return TWinControl::DialogKey(sc);
    return TForm::DialogKey(sc);
  }
  if (klawisz == VK_LEFT || klawisz == VK_RIGHT) {
    if (CzyMenuAktywne()) return TWinControl::DialogKey(sc);
    return TForm::DialogKey(sc);
  }
  // Up and down never go to the form's handling.
  if (klawisz == VK_UP || klawisz == VK_DOWN) return TWinControl::DialogKey(sc);
  // F2 through F10 are offered to the control level and always reported as handled.
  if (klawisz >= VK_F2 && klawisz <= VK_F2 + 8) {
    TWinControl::DialogKey(sc);
    return true;
  }
  return TForm::DialogKey(sc);
}
