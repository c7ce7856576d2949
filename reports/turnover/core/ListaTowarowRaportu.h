// The turnover report's goods list: the goods ids of Towar that pass the list's filters
// (assortments, goods, goods types), read in id order. Filters are pointers to id sets of
// the report, null for no filter.
#pragma once

#include <bitset>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;
class TMacSetOfIntegers;

class TListaTowarowRaportu;

// The interactive goods choice: the goods the list lets through, offered in the multi-choice
// window with `zaznaczone` marked; false when the user cancels.
bool WybierzTowaryZListy(TDmORXWDWykazy* wykazy, TListaTowarowRaportu& lista, TMacSetOfIntegers& zaznaczone);

class TListaTowarowRaportu {
public:
  explicit TListaTowarowRaportu(TDmORXWDWykazy* wykazy) : Wykazy(wykazy) { TypyTowaru.set(); }

  // The query of WczytajZBazy (ids of the filters joined into IN lists, at most 255 a list).
  AnsiString UtworzSQL() const;
  // Its condition on the goods table's own columns, for a query that reads the goods itself.
  AnsiString Warunek() const;
  // Reads the ids; answers their count.
  int WczytajZBazy();
  int GetIlosc() const { return static_cast<int>(Ids.size()); }
  int GetId(int i) const { return Ids[i]; }

  TDmORXWDWykazy* Wykazy;
  TMacSetOfIntegers* FiltrAsortymentow = nullptr;
  TMacSetOfIntegers* FiltrTowarow = nullptr;
  std::bitset<7> TypyTowaru;  // goods types 0..6 shown (all by default)
  bool FiltrTypTowarSzczegolowo = false;
  std::vector<int> Ids;
};
