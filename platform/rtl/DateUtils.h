// Calendar helpers over TDateTime: ISO 8601 weeks, parts of a date, day steps.
#pragma once

#include "platform/rtl/DateTime.h"

// ISO 8601 week (1..53); weeks begin on Monday and week 1 holds the year's first Thursday.
int WeekOfTheYear(TDateTime dt);
// The same, also giving the week-numbering year (differs from the calendar year near 1 January).
int WeekOfTheYear(TDateTime dt, int& weekYear);
int DayOfTheYear(TDateTime dt);  // 1 = 1 January
int YearOf(TDateTime dt);
int MonthOf(TDateTime dt);
int DayOf(TDateTime dt);
// Monday 1 ... Sunday 7.
int DayOfTheWeek(TDateTime dt);
TDateTime IncDay(TDateTime dt, int days = 1);
