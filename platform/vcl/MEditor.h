// TMEditor: the component package's one-cell editor: an edit whose shown text and edit text
// come from the form (OnGetText, OnGetEditText) and whose typed text is handed to the form
// (OnAcceptText) when the user leaves it or presses Enter.
#pragma once

#include <functional>

#include "platform/vcl/Edit.h"

using TMEditorTextEvent = std::function<void(TObject* Sender, int kolumna, int wiersz, AnsiString& tekst)>;
using TMEditorAcceptEvent =
    std::function<void(TObject* Sender, int kolumna, int wiersz, const AnsiString& tekst)>;

class TMEditor : public TEdit {
public:
  explicit TMEditor(TComponent* AOwner);

  // Hands the typed text to OnAcceptText (what HideEditorNoMove does on a grid): while the
  // editor is being edited, or when its text is no longer the shown text; then shows it again.
  void HideEditorNoMove();
  // The shown text from OnGetText (not while the user edits).
  void Odswiez();
  // Whether the user is in the editor: it then holds the edit text (OnGetEditText).
  bool Edytowany() const { return edytowany_; }

  TMEditorTextEvent OnGetText;
  TMEditorTextEvent OnGetEditText;
  TMEditorAcceptEvent OnAcceptText;

protected:
  bool PeerEvent(QEvent* e) override;

private:
  AnsiString TekstWyswietlany();
  bool edytowany_ = false;
  bool odswiezony_ = false;

};
