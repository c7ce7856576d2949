// TDateTime: days since 1899-12-30 as a double; the fraction is the time of day.
// "Today" and "now" come from an injectable clock so tests can fix the date.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/rtl/AnsiString.h"

class TDateTime {
public:
  TDateTime() = default;
  TDateTime(double v) : Val(v) {}
  TDateTime(unsigned short y, unsigned short m, unsigned short d);  // raises EConvertError
  TDateTime(unsigned short h, unsigned short mi, unsigned short s, unsigned short ms);
  operator double() const { return Val; }

  TDateTime& operator+=(double d) { Val += d; return *this; }
  TDateTime& operator-=(double d) { Val -= d; return *this; }

  void DecodeDate(unsigned short* y, unsigned short* m, unsigned short* d) const;
  void DecodeTime(unsigned short* h, unsigned short* mi, unsigned short* s, unsigned short* ms) const;
  int DayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  AnsiString DateString() const;  // "yyyy-mm-dd"
  AnsiString FormatString(const AnsiString& fmt) const;

  static TDateTime CurrentDate();
  static TDateTime CurrentDateTime();

  double Val = 0.0;
};

// Calendar functions.
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool TryEncodeDate(int y, int m, int d, TDateTime& out);
TDateTime EncodeDate(int y, int m, int d);  // raises EConvertError
TDateTime EncodeTime(int h, int mi, int s, int ms);
void DecodeDate(TDateTime dt, unsigned short& y, unsigned short& m, unsigned short& d);
void DecodeTime(TDateTime dt, unsigned short& h, unsigned short& mi, unsigned short& s, unsigned short& ms);
int DayOfWeek(TDateTime dt);          // 1 = Sunday ... 7 = Saturday
TDateTime IncMonth(TDateTime dt, int months = 1);  // keeps the day, clamped to the month's end
TDateTime Date();                     // today, from the clock
TDateTime Now();                      // now, from the clock
AnsiString DateToStr(TDateTime dt);   // short date: "yyyy-mm-dd"
AnsiString TimeToStr(TDateTime dt);   // "hh:nn:ss"
AnsiString DateTimeToStr(TDateTime dt);
// Formats with the tokens yyyy yy mm m dd d hh h nn n ss s zzz (case-insensitive), other text kept.
AnsiString FormatDateTime(const AnsiString& fmt, TDateTime dt);
TDateTime StrToDate(const AnsiString& s);  // "yyyy-mm-dd" (also '.' or '/'); raises EConvertError

namespace rtl {
// The clock behind Date() and Now(). Tests set a fixed one; an empty function restores the system's.
using ClockFn = std::function<TDateTime()>;
void SetClock(ClockFn fn);
TDateTime SystemNow();
// Pauses of the program (the log's wait, polling) go through here so tests need not sleep.
using SleepFn = std::function<void(int ms)>;
void SetSleeper(SleepFn fn);
void Sleep(int ms);
}  // namespace rtl
