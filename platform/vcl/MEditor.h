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

  // Hands the typed text to OnAcceptText (what HideEditorNoMove does on a grid).
  void HideEditorNoMove();
  // The shown text from OnGetText.
  void Odswiez();

  TMEditorTextEvent OnGetText;
  TMEditorTextEvent OnGetEditText;
  TMEditorAcceptEvent OnAcceptText;
};
