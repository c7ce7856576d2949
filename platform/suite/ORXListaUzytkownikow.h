// TDmORXListaUzytkownikow: the suite's user list (table Uzytkownik) in id order, walked by
// position. The four selection settings are kept for the caller; this list offers every user
// of the table whatever they hold.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TDmORXListaUzytkownikow {
public:
  // (owner, lists object, switch); the owner and switch are not used.
  TDmORXListaUzytkownikow(void* owner, TDmORXWDWykazy* wykazy, bool opcja);

  // Selection settings, in the order callers set them.
  int TrybListy = 0;
  bool WyborWielu = false;
  int FiltrLiczbowy = 0;
  bool FiltrLogiczny = true;

  // Reads the users again (database errors pass on).
  void WczytajZBazy();
  int GetIlosc() const { return static_cast<int>(wiersze_.size()); }
  // Places the list on a position; outside 0..GetIlosc()-1 nothing is current.
  void SetPozycja(int i) { pozycja_ = i; }
  int GetPozycja() const { return pozycja_; }
  // Columns of the current user (0 / "" when nothing is current).
  int GetId() const;
  AnsiString GetIdentyfikator() const;
  AnsiString GetNazwisko() const;
  int GetNrKasjera() const;
  AnsiString GetOpis() const { return GetNazwisko(); }

private:
  struct Wiersz {
    int UzId = 0;
    AnsiString Identyfikator;
    AnsiString Nazwisko;
    int NrKasjera = 0;
  };
  const Wiersz* Biezacy() const;

  TDmORXWDWykazy* wykazy_;
  std::vector<Wiersz> wiersze_;
  int pozycja_ = -1;
};
