#include "platform/vcl/MEditor.h"

#include <QEvent>

TMEditor::TMEditor(TComponent* AOwner) : TEdit(AOwner) {}

AnsiString TMEditor::TekstWyswietlany() {
  AnsiString tekst = GetText();
  if (OnGetText) OnGetText(this, 0, 0, tekst);
  return tekst;
}

void TMEditor::HideEditorNoMove() {
  // A text never shown by the form is the design's, not the user's.
  const bool wpisany = edytowany_ || (odswiezony_ && OnGetText && GetText() != TekstWyswietlany());
  edytowany_ = false;
  if (wpisany && OnAcceptText) OnAcceptText(this, 0, 0, GetText());
}

void TMEditor::Odswiez() {
  if (!OnGetText || edytowany_) return;
  SetText(TekstWyswietlany());
  odswiezony_ = true;
}

bool TMEditor::PeerEvent(QEvent* e) {
  if (e->type() == QEvent::FocusIn && !edytowany_ && OnGetEditText) {
    AnsiString tekst = GetText();
    OnGetEditText(this, 0, 0, tekst);
    SetText(tekst);
    edytowany_ = true;
  }
  return TEdit::PeerEvent(e);
}
