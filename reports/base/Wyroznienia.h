// The highlight rule of a report table: whether one cell meets the value or the text condition
// of a highlight filter, and which rows the whole filter selects. The report base answers the
// output interface with these; anything that shows a report's cells asks the report.
#pragma once

#include <map>

#include "platform/rtl/AnsiString.h"

struct FiltrWyroznienRec;
class IOrxRapOutput;

// The cell's text against the filter's value condition (tekstowy false) or text condition
// (true); false unless that condition is on and the filter's own column key is `kolumna`.
bool KomorkaWyrozniona(const FiltrWyroznienRec& filtr, bool tekstowy, const AnsiString& kolumna,
                       const AnsiString& tekstKomorki);

// The rows the filter selects, numbered from 0 in ascending order; every row when neither
// condition has a column chosen.
void WierszeWyroznione(IOrxRapOutput& raport, FiltrWyroznienRec* filtr, std::map<int, int>& wiersze);
