// Window services the suite's form bases share: the window's placement, size, maximised state
// and integer parameters under the current user's "SOFTWARE\BRELKO\ORXWin\<key>", and a visible
// click of a speed button. (FormFamily.h has what forms embedded in one another share.)
#pragma once

#include "platform/vcl/Form.h"

class TMacListOfIntegers;
class TSpeedButton;

namespace vcl {
// Reads the stored placement (centred, fitted to the screen when nothing usable is stored)
// and, with a list, "Param1", "Param2" ... up to the first missing one; false when the key
// could not be opened.
bool WczytajUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry);
void ZapiszUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry);
// Presses the button visibly, runs its click handler; true when the handler set its Tag.
bool KliknijPrzycisk(TSpeedButton* przycisk);

}  // namespace vcl
