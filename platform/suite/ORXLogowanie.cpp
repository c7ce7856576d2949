/*
 * Shows the suite's database login window through the GUI chooser service and passes the chosen
 * connection, user and password back to the connection layer.
 */
#include "platform/suite/ORXLogowanie.h"

#include "platform/vcl/Choosers.h"

// Each instance keeps the prompt it replaced and puts it back when destroyed, so nested instances
// unwind in reverse order.
TORXLogowanie::TORXLogowanie() { poprzedni_ = orxdb::SetLoginPrompt(this); }
TORXLogowanie::~TORXLogowanie() { orxdb::SetLoginPrompt(poprzedni_); }

bool TORXLogowanie::Zapytaj(const std::vector<AnsiString>& polaczenia, const AnsiString& domyslne,
                            const AnsiString& uzytkownik, TDaneLogowania& wynik) {
  vcl::LoginRequest r;
  r.Caption = "Logowanie";
  r.Connections = polaczenia;
  r.Connection = domyslne;
  r.User = uzytkownik;
  if (!vcl::Choosers().Login(r)) return false;
  wynik.Polaczenie = r.Connection;
  wynik.Uzytkownik = r.User;
  wynik.Haslo = r.Password;
  return true;
}
