// Date texts and parts of the utility package.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

AnsiString Data2String(TDateTime d);          // "yyyy-mm-dd"
// Reads "yyyy-mm-dd" (also with '.' or '/', or "dd.mm.yyyy"); raises EConvertError.
TDateTime String2Data(const AnsiString& s);
AnsiString Data2SQLString(TDateTime d);       // SQL date constant "'yyyy-mm-dd'"
AnsiString DataCzas2StringFN(TDateTime d);    // "yyyy-mm-dd_hh-nn-ss", valid in file names
AnsiString DataCzas2StringNoSep(TDateTime d); // "yyyymmddhhnnss"
int LkYear(TDateTime d);
int LkMonth(TDateTime d);
AnsiString LkMonth2String(int month);         // "styczeń" ... "grudzień"; "" out of range
// ISO 8601 week number (1..53) of the date.
int QFmtNrTygRoku(TDateTime d);
