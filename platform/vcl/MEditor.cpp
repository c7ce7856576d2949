#include "platform/vcl/MEditor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/vcl/Application.h"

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
  switch (e->type()) {
    case QEvent::FocusIn:
      if (!edytowany_ && OnGetEditText) {
        AnsiString tekst = GetText();
        OnGetEditText(this, 0, 0, tekst);
        SetText(tekst);
        edytowany_ = true;
      }
      break;
    case QEvent::FocusOut: {
      // Leaving the editor (Tab, a click elsewhere) takes the typed text; a box or a menu
      // opened over the window does not.
      const auto powod = static_cast<QFocusEvent*>(e)->reason();
      if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason)
        vcl::Guarded([this] { HideEditorNoMove(); });
      break;
    }
    case QEvent::KeyPress: {
      // Enter takes the typed text; the focus stays.
      const int klawisz = static_cast<QKeyEvent*>(e)->key();
      if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) vcl::Guarded([this] { HideEditorNoMove(); });
      break;
    }
    default:
      break;
  }
  return TEdit::PeerEvent(e);
}
