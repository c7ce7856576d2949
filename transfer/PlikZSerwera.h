// Files fetched from a server: which names a server may give us, and writing through a
// temporary file so that a broken transfer never leaves a file under the final name.
#pragma once

#include <functional>

#include "platform/rtl/AnsiString.h"

// True when a name from the server may become a file of a local folder: not empty, not ".",
// and without "/", "\" or "..".
bool CzyBezpiecznaNazwaZSerwera(const AnsiString& nazwa);

// Runs pobierz, which writes the temporary file; when it throws, the temporary file is
// removed and the exception goes on. Then the temporary file takes the final name, replacing
// an existing file only when zastap; a failed rename removes the temporary file and raises.
void PobierzPrzezPlikTymczasowy(const AnsiString& docelowy, const AnsiString& tymczasowy, bool zastap,
                                const std::function<void()>& pobierz);
