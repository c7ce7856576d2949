// The goods-type filter as an SQL sub-query of goods ids. The filter's state (held by the
// suite's goods list) is passed in as a plain record.
#pragma once

#include <bitset>

#include "platform/rtl/AnsiString.h"

struct TStanFiltruTypowTowarow {
  bool Aktywny = false;            // whether the filter limits anything
  std::bitset<7> GrupyWlaczone;    // groups 0..6 switched on
  std::bitset<7> RodzajeZwyklych;  // kinds 0..6 of ordinary goods (type 0) switched on
};

// The sub-query "select TowId from Towar where ..." of the goods that pass; false and an
// empty text when the filter limits nothing. A filter with nothing switched on selects no
// goods ("(1=0)") instead of leaving a bare "where".
bool UtworzSQLFiltruTypowTowarow(const TStanFiltruTypowTowarow& filtr, AnsiString& sql);

// Whether a goods item of the given type and kind passes the filter (an inactive filter
// passes everything).
bool CzyTowarPrzechodziFiltrTypow(const TStanFiltruTypowTowarow& filtr, int typTowaru, int sledzPartii);
