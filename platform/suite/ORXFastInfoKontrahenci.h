// TORX_FastInfo_Kontrahenci: a quick-information list of counterparties held in memory:
// entries by index with their id and data. The shop list (UtworzListeSklepow) holds the
// shops of table Sklep with their counterparty's name; an entry's yes/no attribute says
// the entry is a shop (not the central warehouse, Sklep.Rola 2), its number is the value of
// the numbering column the caller names (NrSklepu).
#pragma once

#include <memory>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

struct TORX_FastInfo_DaneKontrahenta {
  AnsiString Nazwa;
  AnsiString Skrot;
  bool Znacznik = false;  // the entry's yes/no attribute
  int Numer = 0;
};

class TORX_FastInfo_Kontrahenci {
public:
  // The shops of the database: (lists object, only the entries whose attribute is set, the
  // numbering column of Sklep, ordered by that number (else by name), with the counterparties
  // marked forgotten). The numbering column must be one of Sklep's integer columns; another
  // name raises Exception.
  static std::unique_ptr<TORX_FastInfo_Kontrahenci> UtworzListeSklepow(TDmORXWDWykazy* wykazy, bool tylkoZaznaczone,
                                                                       const AnsiString& kolumnaNumeru,
                                                                       bool wgNumeru, bool zZapomnianymi);

  int GetIle() const { return static_cast<int>(wpisy_.size()); }
  // Of entry i (0 .. GetIle()-1); raise EListError out of range.
  int GetId(int i) const;
  const TORX_FastInfo_DaneKontrahenta* GetDane(int i) const;
  // Adds every listed id to `zbior`; answers how many were listed.
  int SpiszKontrahentow(TMacSetOfIntegers* zbior) const;
  // The data of the entry with this id, or null.
  const TORX_FastInfo_DaneKontrahenta* ZnajdzDaneKontrahenta(int id) const;

private:
  struct Wpis {
    int Id;
    TORX_FastInfo_DaneKontrahenta Dane;
  };
  const Wpis& Element(int i) const;
  std::vector<Wpis> wpisy_;
};
