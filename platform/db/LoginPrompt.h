// The hook behind the login window of TORXBazaDanych::Polacz(..., true). The GUI layer
// installs a window; without one installed, a connection through the window fails clearly.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

struct TDaneLogowania {
  AnsiString Polaczenie;  // chosen connection name
  AnsiString Uzytkownik;  // suite user (Uzytkownik.Identyfikator)
  AnsiString Haslo;       // database password when the connection needs one; never logged
};

class ILoginPrompt {
public:
  virtual ~ILoginPrompt() = default;
  // Shows the window with the connection names, the default one preselected and the user
  // proposed. Fills `wynik` and answers true on OK, false on cancel.
  virtual bool Zapytaj(const std::vector<AnsiString>& polaczenia, const AnsiString& domyslne,
                       const AnsiString& uzytkownik, TDaneLogowania& wynik) = 0;
};

namespace orxdb {
// The window in force, or null.
ILoginPrompt* GetLoginPrompt();
// Installs a window; returns the previous one. The caller keeps ownership.
ILoginPrompt* SetLoginPrompt(ILoginPrompt* prompt);
}  // namespace orxdb
