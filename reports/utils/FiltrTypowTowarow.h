// The goods-type filter: saved with a report filter's settings and loaded back, as an SQL
// sub-query of goods ids, and as a thinning of a goods id set. The filter's state (held by the
// suite's goods list) is passed in as a plain record.
#pragma once

#include <bitset>

#include "platform/rtl/AnsiString.h"

struct TStanFiltruTypowTowarow {
  bool Aktywny = false;            // whether the filter limits anything
  std::bitset<7> GrupyWlaczone;    // groups 0..6 switched on
  std::bitset<7> RodzajeZwyklych;  // kinds 0..6 of ordinary goods (type 0) switched on
  std::bitset<7> GrupyDostepne{0x7F};  // groups the filter offers
};

class TMConfig;
class TORXKonfigReg;
class TDmORXWDWykazy;
class TMacSetOfIntegers;

// Saves the offered groups' flags as integer settings "1"/"0": into the configuration as
// sub-values of "P1" (FTTTZ, FTTTP ...), else into the registry by setting name.
void ZapiszFiltrTypowTowarow(const TStanFiltruTypowTowarow& lista, TMConfig* config, TORXKonfigReg* rej);
// Loads it back: a group not offered is switched off; nothing stored keeps a group as it was
// and sets a kind switch to whether group 0 is on.
void WczytajFiltrTypowTowarow(TStanFiltruTypowTowarow& lista, TMConfig* config, TORXKonfigReg* rej);
// Removes from towary the goods that do not pass the filter or whose type is in wykluczone
// (may be null); reads each item's type and kind from the shared goods buffer, which it loads
// first unless it is loaded.
void FiltrujTowaryWgTypow(const TStanFiltruTypowTowarow& lista, TDmORXWDWykazy* wykazy, TMacSetOfIntegers* towary,
                          const std::bitset<7>* wykluczone);

// The sub-query "select TowId from Towar where ..." of the goods that pass; false and an
// empty text when the filter limits nothing. A filter with nothing switched on selects no
// goods ("(1=0)") instead of leaving a bare "where".
bool UtworzSQLFiltruTypowTowarow(const TStanFiltruTypowTowarow& filtr, AnsiString& sql);

// Whether a goods item of the given type and kind passes the filter (an inactive filter
// passes everything).
bool CzyTowarPrzechodziFiltrTypow(const TStanFiltruTypowTowarow& filtr, int typTowaru, int sledzPartii);
