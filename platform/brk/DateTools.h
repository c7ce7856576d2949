// TdtTools: date tools over one TDateTime, with the system's numbered text formats:
//   0, 1  "yyyy-mm-dd"            date
//   3, 5  "hh:nn:ss"              time of day
//   4     "hh:nn"                 hour and minute
//   6     "yyyy-mm-dd hh:nn:ss"   date and time
//   7     "yyyy-mm-ddThh:nn:ss"   date and time (KSeF)
//   13    "yyyy-mm-dd_hh-nn-ss"   date and time stamp, valid inside a file name
//   9     "'yyyy-mm-dd'"          SQL date constant (ToDBField; also ToString)
//   10    "'yyyy-mm-dd hh:nn:ss.zzz'" SQL date-time constant
// An unknown format raises EConvertError.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TdtTools {
public:
  TdtTools(TDateTime value = TDateTime()) : Value(value) {}

  TDateTime Date() const;  // the whole-day part
  AnsiString ToString(int format) const;
  AnsiString ToDBField(int format) const;
  // Reads a text written in that format into Value; raises EConvertError when it does not fit.
  TdtTools& FromString(const AnsiString& text, int format);

  // Monday 1 ... Sunday 7 (zeroBased: Monday 0 ... Sunday 6).
  static int DayOfWeekPl(TDateTime d, bool zeroBased = false);
  // Polish name of a day numbered as DayOfWeekPl gives it (1..7); "" out of range.
  static AnsiString DayOfWeekNamePl(int day, bool shortName = false);
  static AnsiString ToDayOfWeekNamePl(TDateTime d, bool shortName = false);
  // ISO 8601 week number; otherYear tells that the week belongs to the previous or next year.
  static int WeekOfYearPl(TDateTime d, bool& otherYear);
  // Whole days compared: -1, 0 or 1.
  static int DateCompare(TDateTime a, TDateTime b);

  TDateTime Value;
};
