// TDmORXListaUzytkownikow: the suite's user list (table Uzytkownik) in id order; an element's
// description is the user's surname. The selection settings are kept for the caller; this
// list offers every user of the table whatever they hold.
#pragma once

#include <map>

#include "platform/suite/ORXListaElementow.h"

class TDmORXListaUzytkownikow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;

  // Selection settings after TrybListy, in the order callers set them.
  bool WyborWielu = false;
  int FiltrLiczbowy = 0;
  bool FiltrLogiczny = true;

  void WczytajZBazy() override;
  // Columns of the current user (raise EListError when nothing is current).
  AnsiString GetIdentyfikator() const;
  AnsiString GetNazwisko() const { return GetOpis(); }
  int GetNrKasjera() const;

protected:
  const char* Tabela() const override { return "Uzytkownik"; }
  const char* KolumnaId() const override { return "UzId"; }
  const char* KolumnaNazwy() const override { return "Nazwisko"; }
  AnsiString TytulWyboru() const override { return "Użytkownicy"; }

private:
  struct Dane {
    AnsiString Identyfikator;
    int NrKasjera = 0;
  };
  std::map<int, Dane> dane_;  // by UzId
};
