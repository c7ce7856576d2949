// TSlownikWalut: the currencies (table Waluta) by id, with the default currency (bit 0 of
// Znaczenie) and a cursor for walking them in ascending id.
#pragma once

#include <map>
#include <memory>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

struct WalutaRec {
  int WalId = -1;
  AnsiString Kod;
  AnsiString Nazwa;
  AnsiString Skrot1;
  AnsiString Skrot100;
  bool Znaczenie = false;  // the default currency
  bool Aktywny = false;
};

class TSlownikWalut {
public:
  TSlownikWalut() { Czysc(); }
  ~TSlownikWalut() { Czysc(); }
  TSlownikWalut(const TSlownikWalut&) = delete;
  TSlownikWalut& operator=(const TSlownikWalut&) = delete;

  // Empties the map; no default currency; the cursor past the end.
  void Czysc();
  // Czysc, then reads every currency; the last marked row read is the default. Database
  // errors pass on (what was read so far stays).
  void Wczytaj(TDmORXWDWykazy* wykazy);
  int GetIlosc() const { return static_cast<int>(MapaWalut.size()); }
  // The currency of the id (a negative id stands for the default), or null.
  WalutaRec* Znajdz(int walId) const;
  // Skrot1 of the currency, its Kod when Skrot1 is empty, "" when there is no such currency.
  AnsiString GetTekst(int walId) const;
  int GetDomyslnaId() const { return DomyslnaId; }

  // The cursor: on the lowest id; moved on (false past the end); the currency under it.
  bool Pierwsza();
  bool Nastepna();
  WalutaRec* Biezaca() const;

  static constexpr const char* kSql = "select * from Waluta";

private:
  std::map<int, std::unique_ptr<WalutaRec>> MapaWalut;
  std::map<int, std::unique_ptr<WalutaRec>>::iterator Kursor;
  int DomyslnaId = -1;
};
