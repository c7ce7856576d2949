/*
 * Checks the date and time layer. Dates are day numbers counted from a zero day, with earlier days
 * negative. Invalid dates raise EConvertError, month steps clamp to the month's end, and format
 * patterns are tested. The clock that Now and Date read can be swapped out. ISO week numbers are
 * checked where a week crosses the year's end.
 */
#include <gtest/gtest.h>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

TEST(DateTime, DayNumbersAndWeekdays) {
  struct Case { int y, m, d; double day; int dow; };
  // The first case is day 0, and days before it are negative (-36522), so encoding must work on
  // both sides of zero.
  const Case cases[] = {
      {1899, 12, 30, 0, 7},   {1900, 1, 1, 2, 2},     {2000, 2, 29, 36585, 3},
      {2026, 12, 6, 46362, 1}, {2024, 12, 31, 45657, 3}, {1800, 1, 1, -36522, 4},
  };
  for (const auto& c : cases) {
    TDateTime dt = EncodeDate(c.y, c.m, c.d);
    EXPECT_EQ(dt.Val, c.day) << c.y << "-" << c.m << "-" << c.d;
    // DayOfWeek gives day 46362 the value 1, while DayOfTheWeek in the ISO test gives the same day
    // 7, so the two functions number the week differently.
    EXPECT_EQ(DayOfWeek(dt), c.dow) << c.y << "-" << c.m << "-" << c.d;
    unsigned short y, m, d;
    DecodeDate(dt, y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
  }
}

TEST(DateTime, InvalidDatesRaise) {
  // A day that does not exist in its month, such as 29 in a non-leap February, raises instead of
  // rolling over into the next month.
  EXPECT_THROW(EncodeDate(2026, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2026, 13, 1), EConvertError);
  EXPECT_THROW(StrToDate("2026-02-30"), EConvertError);
  EXPECT_EQ(StrToDate("2026-12-06").Val, 46362);
}

TEST(DateTime, IncMonthClampsToMonthEnd) {
  // Stepping back from day 31 lands on day 28, the month's last. A leap year's February gets 29 in
  // the next line.
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2026, 3, 31), -1)), "2026-02-28");
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2024, 1, 31), 1)), "2024-02-29");
  // A month step across the year boundary carries into the year in both directions.
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2026, 1, 15), -1)), "2025-12-15");
  EXPECT_EQ(DateToStr(IncMonth(EncodeDate(2026, 12, 15), 1)), "2027-01-15");
}

TEST(DateTime, FormatAndInjectedClock) {
  TDateTime t = EncodeDate(2026, 12, 6) + EncodeTime(7, 5, 9, 42);
  // nn is minutes and zzz is milliseconds padded to three digits, so 42 ms prints as "042".
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", t), "2026-12-06 07:05:09.042");
  EXPECT_EQ(FormatDateTime("dd.mm.yy", t), "06.12.26");
  // The injected clock replaces what Now returns. Date keeps only the whole day, giving 46362 with
  // the time part dropped.
  rtl::SetClock([t] { return t; });
  EXPECT_EQ(Now().Val, t.Val);
  EXPECT_EQ(Date().Val, 46362);
  // Passing nullptr puts the real clock back, so the next check only asks for a current-looking
  // day number.
  rtl::SetClock(nullptr);
  EXPECT_GT(Date().Val, 46000);
}

#include "platform/rtl/DateUtils.h"

// The ISO week year may differ from the calendar year. Early-January days can fall in the previous
// year's week 52 or 53, and late-December days in week 1 of the next year.
TEST(DateTime, IsoWeeksAcrossYearEnds) {
  struct Case { int y, m, d, week, weekYear, dayOfWeek; };
  const Case cases[] = {
      {2026, 12, 6, 49, 2026, 7},  {2024, 12, 30, 1, 2025, 1}, {2021, 1, 3, 53, 2020, 7},
      {2021, 1, 4, 1, 2021, 1},    {2027, 1, 1, 53, 2026, 5},  {2026, 12, 31, 53, 2026, 4},
      {2023, 1, 1, 52, 2022, 7},   {2026, 1, 1, 1, 2026, 4},
  };
  for (const auto& c : cases) {
    int wy = 0;
    TDateTime dt = EncodeDate(c.y, c.m, c.d);
    EXPECT_EQ(WeekOfTheYear(dt, wy), c.week) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(wy, c.weekYear) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(DayOfTheWeek(dt), c.dayOfWeek);
  }
  // A leap year's last day is day 366.
  EXPECT_EQ(DayOfTheYear(EncodeDate(2024, 12, 31)), 366);
}
