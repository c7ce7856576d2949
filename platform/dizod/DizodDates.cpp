/*
 * Formats and reads dates through the runtime library's date functions. The file-name and
 * no-separator forms include the time, and month names come from a fixed Polish table indexed from
 * 1.
 */
#include "platform/dizod/DizodDates.h"

#include "platform/rtl/DateUtils.h"

namespace {
constexpr const char* kMonths[12] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                                     "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
}

AnsiString Data2String(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }
TDateTime String2Data(const AnsiString& s) { return StrToDate(s); }
AnsiString Data2SQLString(TDateTime d) { return "'" + Data2String(d) + "'"; }
AnsiString DataCzas2StringFN(TDateTime d) { return FormatDateTime("yyyy-mm-dd_hh-nn-ss", d); }
AnsiString DataCzas2StringNoSep(TDateTime d) { return FormatDateTime("yyyymmddhhnnss", d); }
int LkYear(TDateTime d) { return YearOf(d); }
int LkMonth(TDateTime d) { return MonthOf(d); }

AnsiString LkMonth2String(int month) {
  // Month 1 reads kMonths[0]. Values such as 0 or 13 return an empty string instead of reading
  // outside the table.
  if (month < 1 || month > 12) return AnsiString();
  return AnsiString(kMonths[month - 1]);
}

int QFmtNrTygRoku(TDateTime d) { return WeekOfTheYear(d); }
