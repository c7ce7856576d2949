// Period presets over fixed dates.
#include <gtest/gtest.h>

#include "platform/rtl/DateTime.h"
#include "reports/utils/Okresy.h"

namespace {

// Shorthand for a date at midnight.
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

// One case: the preset, the reference day, and the expected start and end.
struct Case {
  int rodzaj;
  TDateTime dzien, od, doDaty;
};

}  // namespace

// Each preset is tried on edge days: a leap February, year boundaries, weeks running Monday to
// Sunday, decades of 1–10, 11–20 and 21 to the month's end, and quarters. Both the printed date
// and the raw value must match, so no time part may be left in.
TEST(Okresy, PresetsOverFixedDates) {
  const Case cases[] = {
      {okDzisiaj, D(2024, 3, 15), D(2024, 3, 15), D(2024, 3, 15)},
      {okWczoraj, D(2024, 3, 1), D(2024, 2, 29), D(2024, 2, 29)},
      {okWczoraj, D(2024, 1, 1), D(2023, 12, 31), D(2023, 12, 31)},
      // 2024-03-17 is a Sunday, 2024-03-18 a Monday.
      {okBiezacyTydzien, D(2024, 3, 17), D(2024, 3, 11), D(2024, 3, 17)},
      {okBiezacyTydzien, D(2024, 3, 18), D(2024, 3, 18), D(2024, 3, 24)},
      {okBiezacyTydzien, D(2024, 12, 31), D(2024, 12, 30), D(2025, 1, 5)},
      {okPoprzedniTydzien, D(2024, 1, 3), D(2023, 12, 25), D(2023, 12, 31)},
      {okPoprzedniTydzien, D(2024, 3, 17), D(2024, 3, 4), D(2024, 3, 10)},
      {okBiezacaDekada, D(2024, 5, 10), D(2024, 5, 1), D(2024, 5, 10)},
      {okBiezacaDekada, D(2024, 5, 11), D(2024, 5, 11), D(2024, 5, 20)},
      {okBiezacaDekada, D(2024, 5, 31), D(2024, 5, 21), D(2024, 5, 31)},
      {okBiezacaDekada, D(2024, 2, 25), D(2024, 2, 21), D(2024, 2, 29)},
      {okBiezacaDekada, D(2023, 2, 21), D(2023, 2, 21), D(2023, 2, 28)},
      {okPoprzedniaDekada, D(2024, 5, 10), D(2024, 4, 21), D(2024, 4, 30)},
      {okPoprzedniaDekada, D(2024, 5, 11), D(2024, 5, 1), D(2024, 5, 10)},
      {okPoprzedniaDekada, D(2024, 5, 20), D(2024, 5, 1), D(2024, 5, 10)},
      {okPoprzedniaDekada, D(2024, 5, 31), D(2024, 5, 11), D(2024, 5, 20)},
      {okPoprzedniaDekada, D(2024, 1, 5), D(2023, 12, 21), D(2023, 12, 31)},
      {okPoprzedniaDekada, D(2024, 3, 2), D(2024, 2, 21), D(2024, 2, 29)},
      {okBiezacyMiesiac, D(2024, 2, 10), D(2024, 2, 1), D(2024, 2, 29)},
      {okBiezacyMiesiac, D(2023, 12, 31), D(2023, 12, 1), D(2023, 12, 31)},
      {okPoprzedniMiesiac, D(2024, 1, 15), D(2023, 12, 1), D(2023, 12, 31)},
      {okPoprzedniMiesiac, D(2024, 3, 31), D(2024, 2, 1), D(2024, 2, 29)},
      {okBiezacyKwartal, D(2024, 2, 10), D(2024, 1, 1), D(2024, 3, 31)},
      {okBiezacyKwartal, D(2023, 5, 31), D(2023, 4, 1), D(2023, 6, 30)},
      {okBiezacyKwartal, D(2023, 12, 31), D(2023, 10, 1), D(2023, 12, 31)},
      {okPoprzedniKwartal, D(2024, 2, 10), D(2023, 10, 1), D(2023, 12, 31)},
      {okPoprzedniKwartal, D(2024, 8, 1), D(2024, 4, 1), D(2024, 6, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rodzaj " << c.rodzaj << " dzien " << DateToStr(c.dzien));
    // Both outputs start at -1, so a preset that failed to write them would show up in the
    // comparison.
    TDateTime od = -1, doDaty = -1;
    UstalDatyOkresu(c.rodzaj, od, doDaty, c.dzien);
    EXPECT_EQ(DateToStr(od), DateToStr(c.od));
    EXPECT_EQ(DateToStr(doDaty), DateToStr(c.doDaty));
    EXPECT_DOUBLE_EQ(od.Val, c.od.Val);
    EXPECT_DOUBLE_EQ(doDaty.Val, c.doDaty.Val);
  }
}

// Today returns the reference value itself, time of day included; other presets give midnight
// dates. When the period's end falls on the reference day itself, as on 31 March with a time part,
// that value is returned unchanged.
TEST(Okresy, TimeOfDayKeptOnlyWhereTheDayItselfIsReturned) {
  const TDateTime zCzasem = D(2024, 3, 15).Val + 0.5;
  TDateTime od, doDaty;
  UstalDatyOkresu(okDzisiaj, od, doDaty, zCzasem);
  EXPECT_DOUBLE_EQ(od.Val, zCzasem.Val);
  EXPECT_DOUBLE_EQ(doDaty.Val, zCzasem.Val);
  UstalDatyOkresu(okWczoraj, od, doDaty, zCzasem);
  EXPECT_DOUBLE_EQ(od.Val, D(2024, 3, 14).Val);
  UstalDatyOkresu(okBiezacyMiesiac, od, doDaty, zCzasem);
  EXPECT_DOUBLE_EQ(doDaty.Val, D(2024, 3, 31).Val);
  const TDateTime ostatniZCzasem = D(2024, 3, 31).Val + 0.25;
  UstalDatyOkresu(okBiezacyMiesiac, od, doDaty, ostatniZCzasem);
  EXPECT_DOUBLE_EQ(od.Val, D(2024, 3, 1).Val);
  EXPECT_DOUBLE_EQ(doDaty.Val, ostatniZCzasem.Val);
}

TEST(Okresy, ZeroDayMeansTodayAndOneVariableEndsAtTheLastDay) {
  // The clock is replaced so that "today" is fixed at 15 May 2024 with a time part. It is reset at
  // the end so that other tests see the normal clock.
  rtl::SetClock([] { return TDateTime(EncodeDate(2024, 5, 15).Val + 0.75); });
  TDateTime od, doDaty;
  UstalDatyOkresu(okDzisiaj, od, doDaty, 0);
  EXPECT_DOUBLE_EQ(od.Val, D(2024, 5, 15).Val);
  UstalDatyOkresu(okBiezacyMiesiac, od, doDaty, 0.3);  // whole-day part 0 counts as today
  EXPECT_DOUBLE_EQ(od.Val, D(2024, 5, 1).Val);
  EXPECT_DOUBLE_EQ(doDaty.Val, D(2024, 5, 31).Val);
  // When the same variable is passed as both outputs, the end date, 30 April, is what remains in
  // it.
  TDateTime jedna = 0;
  UstalDatyOkresu(okPoprzedniMiesiac, jedna, jedna, 0);
  EXPECT_DOUBLE_EQ(jedna.Val, D(2024, 4, 30).Val);
  rtl::SetClock({});
}

// Presets outside the known range leave both dates exactly as they were and get the name used for
// a period given by explicit dates.
TEST(Okresy, OutOfRangePresetsLeaveDatesAndNameAsZero) {
  for (int rodzaj : {0, 11, -1}) {
    TDateTime od = 123.25, doDaty = 456.5;
    UstalDatyOkresu(rodzaj, od, doDaty, D(2024, 3, 15));
    EXPECT_DOUBLE_EQ(od.Val, 123.25);
    EXPECT_DOUBLE_EQ(doDaty.Val, 456.5);
    EXPECT_EQ(GetNazwaOkresu(rodzaj), "okres według wskazanych dat");
  }
  EXPECT_EQ(GetNazwaOkresu(okWczoraj), "wczoraj");
  EXPECT_EQ(GetNazwaOkresu(okBiezacyKwartal), "bieżący kwartał");
  EXPECT_EQ(GetNazwaOkresu(okPoprzedniKwartal), "poprzedni kwartał");
}

// The quarter helpers return -1 for a month or quarter out of range. For example, quarter 3 starts
// in July and quarter 4 ends in December.
TEST(Okresy, QuarterFunctions) {
  const short kwartaly[] = {-1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, -1};
  for (short m = 0; m <= 13; ++m) EXPECT_EQ(KwartalMiesiaca(m), kwartaly[m]) << m;
  EXPECT_EQ(PierwszyMiesiacKwartalu(0), -1);
  EXPECT_EQ(PierwszyMiesiacKwartalu(3), 7);
  EXPECT_EQ(OstatniMiesiacKwartalu(4), 12);
  EXPECT_EQ(OstatniMiesiacKwartalu(5), -1);
  EXPECT_EQ(PierwszyMiesiacKwartaluDaty(D(2024, 11, 30)), 10);
  EXPECT_EQ(OstatniMiesiacKwartaluDaty(D(2024, 5, 1)), 6);
}

namespace {
// Minimal control with only SetEnabled, which is all UstawDostepnoscDat uses from its controls.
struct FakeControl {
  bool enabled = true;
  void SetEnabled(bool e) { enabled = e; }
};
}  // namespace

// Preset 10 disables all three date controls and preset 0 enables them. When a is also passed as
// the fourth control, it ends disabled for preset 1 and enabled for 11.
TEST(Okresy, DateControlsFollowThePreset) {
  FakeControl a, b, c;
  UstawDostepnoscDat(10, &a, &b, &c, static_cast<FakeControl*>(nullptr));
  EXPECT_FALSE(a.enabled || b.enabled || c.enabled);
  UstawDostepnoscDat(0, &a, &b, &c, static_cast<FakeControl*>(nullptr));
  EXPECT_TRUE(a.enabled && b.enabled && c.enabled);
  UstawDostepnoscDat(1, &a, &b, &c, &a);
  EXPECT_FALSE(a.enabled);
  UstawDostepnoscDat(11, &a, &b, &c, &a);
  EXPECT_TRUE(a.enabled);
}
