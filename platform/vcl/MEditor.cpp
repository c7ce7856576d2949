#include "platform/vcl/MEditor.h"

TMEditor::TMEditor(TComponent* AOwner) : TEdit(AOwner) {}

void TMEditor::HideEditorNoMove() {
  if (OnAcceptText) OnAcceptText(this, 0, 0, GetText());
}

void TMEditor::Odswiez() {
  if (!OnGetText) return;
  AnsiString tekst = GetText();
  OnGetText(this, 0, 0, tekst);
  SetText(tekst);
}
