/*
 * Derives parts of a date, Monday-based weekdays and ISO week numbers from TDateTime through
 * DecodeDate, DayOfWeek and EncodeDate.
 */
#include "platform/rtl/DateUtils.h"

#include <cmath>

int DayOfTheWeek(TDateTime dt) {
  int d = DayOfWeek(dt);  // 1 = Sunday
  return d == 1 ? 7 : d - 1;
}

int YearOf(TDateTime dt) {
  unsigned short y, m, d;
  DecodeDate(dt, y, m, d);
  return y;
}

int MonthOf(TDateTime dt) {
  unsigned short y, m, d;
  DecodeDate(dt, y, m, d);
  return m;
}

int DayOf(TDateTime dt) {
  unsigned short y, m, d;
  DecodeDate(dt, y, m, d);
  return d;
}

int DayOfTheYear(TDateTime dt) {
  double day = std::floor(dt.Val);
  return static_cast<int>(day - EncodeDate(YearOf(dt), 1, 1).Val) + 1;
}

int WeekOfTheYear(TDateTime dt, int& weekYear) {
  // The Thursday of dt's week decides the week-numbering year.
  double day = std::floor(dt.Val);
  // Friday 2021-01-01: thursday is 2020-12-31, so weekYear is 2020 and 365 / 7 + 1 gives week 53.
  double thursday = day - DayOfTheWeek(TDateTime(day)) + 4;
  weekYear = YearOf(TDateTime(thursday));
  double jan1 = EncodeDate(weekYear, 1, 1).Val;
  return static_cast<int>(thursday - jan1) / 7 + 1;
}

int WeekOfTheYear(TDateTime dt) {
  int y;
  return WeekOfTheYear(dt, y);
}

TDateTime IncDay(TDateTime dt, int days) { return TDateTime(dt.Val + days); }
