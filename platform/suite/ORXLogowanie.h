// The database login window of the suite's connection, shown through the chooser service of
// the GUI layer (a real window for a user, a script in tests, cancelled when unattended).
#pragma once

#include "platform/db/LoginPrompt.h"

class TORXLogowanie : public ILoginPrompt {
public:
  // Installs itself as the connection's login window until destroyed.
  TORXLogowanie();
  ~TORXLogowanie() override;
  bool Zapytaj(const std::vector<AnsiString>& polaczenia, const AnsiString& domyslne, const AnsiString& uzytkownik,
               TDaneLogowania& wynik) override;

private:
  ILoginPrompt* poprzedni_;
};
