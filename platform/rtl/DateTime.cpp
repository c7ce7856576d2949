/*
 * Converts between calendar dates and TDateTime's day count with a fractional time of day, formats
 * and parses dates, and supplies the program's current time. Encoding counts days from 0001-01-01
 * and shifts them by kDelta, and decoding reverses that with a calendar whose years begin in
 * March. Now, Date and rtl::Sleep read a replaceable clock and sleeper that SetClock and
 * SetSleeper install under one mutex.
 */
#include "platform/rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <thread>

#include "platform/rtl/Exceptions.h"

namespace {
// Days before each month, in one row for common years and one for leap years; index 0 is padding
// so the month number indexes directly, e.g. [1][3] = 60.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// Days from 0001-01-01 to 1899-12-30.
constexpr long kDelta = 693594;

// Guards both g_clock and g_sleeper; an empty function in either means the system's own.
std::mutex g_clockMutex;
rtl::ClockFn g_clock;
rtl::SleepFn g_sleeper;
}  // namespace

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && IsLeapYear(y)) ? 29 : days[m - 1];
}

bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  long yy = y - 1;
  // Counts days with 0001-01-01 as day 1; for 1899-12-30, yy = 1898 gives 692770 + 474 - 18 + 4 +
  // 334 + 30 = 693594, which minus kDelta is 0.
  long days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + kDaysBeforeMonth[IsLeapYear(y)][m] + d;
  out = TDateTime(static_cast<double>(days - kDelta));
  return true;
}

TDateTime EncodeDate(int y, int m, int d) {
  TDateTime out;
  if (!TryEncodeDate(y, m, d, out))
    throw EConvertError(AnsiString::Format("Invalid argument to date encode (%d-%d-%d)", y, m, d));
  return out;
}

TDateTime EncodeTime(int h, int mi, int s, int ms) {
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
    throw EConvertError("Invalid argument to time encode");
  // Milliseconds over a day's 86400000, so 12:00:00.000 gives 0.5.
  return TDateTime((h * 3600000.0 + mi * 60000.0 + s * 1000.0 + ms) / 86400000.0);
}

void DecodeDate(TDateTime dt, unsigned short& y, unsigned short& m, unsigned short& d) {
  // Civil-from-days (H. Hinnant), on days since 1970-01-01.
  long z = static_cast<long>(std::floor(dt.Val)) - 25569 + 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long yr = yoe + era * 400;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  long dd = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March (0) to February (11), so January and February fall in the next
  // calendar year, which the +1 on y supplies.
  long mm = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<unsigned short>(yr + (mm <= 2));
  m = static_cast<unsigned short>(mm);
  d = static_cast<unsigned short>(dd);
}

void DecodeTime(TDateTime dt, unsigned short& h, unsigned short& mi, unsigned short& s, unsigned short& ms) {
  // Before day 0 the fraction is taken as positive, so -1.25 decodes as 06:00.
  double frac = std::fabs(dt.Val - std::trunc(dt.Val));
  long total = std::lround(frac * 86400000.0);
  // A fraction that rounds up to a whole day is held at 23:59:59.999 instead of reading 24:00.
  if (total >= 86400000) total = 86399999;
  h = static_cast<unsigned short>(total / 3600000);
  mi = static_cast<unsigned short>(total / 60000 % 60);
  s = static_cast<unsigned short>(total / 1000 % 60);
  ms = static_cast<unsigned short>(total % 1000);
}

int DayOfWeek(TDateTime dt) {
  // 1899-12-30 was a Saturday (7).
  long d = static_cast<long>(std::floor(dt.Val));
  // Day 0 gives ((-1) % 7 + 7) % 7 = 6, i.e. 7 = Saturday; the added 7 keeps the remainder
  // non-negative for earlier days, since % truncates toward zero.
  long r = ((d - 1) % 7 + 7) % 7;  // 0 = Sunday
  return static_cast<int>(r) + 1;
}

TDateTime IncMonth(TDateTime dt, int months) {
  unsigned short y, m, d;
  DecodeDate(dt, y, m, d);
  // Months counted from year 0 so division carries into the year: 2024-01-31 plus 1 gives 24289,
  // so 2024, month 2, and day 31 clamps to 29; a year outside 1..9999 makes EncodeDate raise.
  int total = y * 12 + (m - 1) + months;
  int ny = total / 12, nm = total % 12 + 1;
  int nd = d;
  if (nd > DaysInMonth(ny, nm)) nd = DaysInMonth(ny, nm);
  double frac = dt.Val - std::floor(dt.Val);
  return TDateTime(EncodeDate(ny, nm, nd).Val + frac);
}

TDateTime::TDateTime(unsigned short y, unsigned short m, unsigned short d) : Val(EncodeDate(y, m, d).Val) {}
TDateTime::TDateTime(unsigned short h, unsigned short mi, unsigned short s, unsigned short ms)
    : Val(EncodeTime(h, mi, s, ms).Val) {}

void TDateTime::DecodeDate(unsigned short* y, unsigned short* m, unsigned short* d) const {
  ::DecodeDate(*this, *y, *m, *d);
}
void TDateTime::DecodeTime(unsigned short* h, unsigned short* mi, unsigned short* s, unsigned short* ms) const {
  ::DecodeTime(*this, *h, *mi, *s, *ms);
}
int TDateTime::DayOfWeek() const { return ::DayOfWeek(*this); }
AnsiString TDateTime::DateString() const { return DateToStr(*this); }
AnsiString TDateTime::FormatString(const AnsiString& fmt) const { return FormatDateTime(fmt, *this); }
TDateTime TDateTime::CurrentDate() { return Date(); }
TDateTime TDateTime::CurrentDateTime() { return Now(); }

AnsiString FormatDateTime(const AnsiString& fmt, TDateTime dt) {
  unsigned short y, m, d, h, mi, s, ms;
  DecodeDate(dt, y, m, d);
  DecodeTime(dt, h, mi, s, ms);
  const std::string& f = fmt.str();
  std::string out;
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  auto run = [&](std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && lower(f[j]) == lower(f[i])) ++j;
    return j - i;
  };
  char buf[16];
  for (std::size_t i = 0; i < f.size();) {
    char c = lower(f[i]);
    std::size_t n = run(i);
    if (c == 'y') {
      if (n >= 4) std::snprintf(buf, sizeof buf, "%04d", y);
      else std::snprintf(buf, sizeof buf, "%02d", y % 100);
      out += buf;
    } else if (c == 'm' || c == 'd' || c == 'h' || c == 'n' || c == 's') {
      int v = c == 'm' ? m : c == 'd' ? d : c == 'h' ? h : c == 'n' ? mi : s;
      std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", v);
      out += buf;
      // Longer runs consume only two letters, so "mmm" prints the month padded and then unpadded:
      // "033" for March.
      if (n > 2) n = 2;
    } else if (c == 'z') {
      std::snprintf(buf, sizeof buf, n >= 3 ? "%03d" : "%d", ms);
      out += buf;
    } else if (f[i] == '"' || f[i] == '\'') {
      // Quoted text is copied without its quotes; an unclosed quote copies the rest, and n then
      // steps past the end, which ends the loop.
      std::size_t end = f.find(f[i], i + 1);
      if (end == std::string::npos) end = f.size();
      out.append(f, i + 1, end - i - 1);
      n = end - i + 1;
    } else {
      out += f[i];
      n = 1;
    }
    i += n;
  }
  return AnsiString(out);
}

AnsiString DateToStr(TDateTime dt) { return FormatDateTime("yyyy-mm-dd", dt); }
AnsiString TimeToStr(TDateTime dt) { return FormatDateTime("hh:nn:ss", dt); }
AnsiString DateTimeToStr(TDateTime dt) { return FormatDateTime("yyyy-mm-dd hh:nn:ss", dt); }

TDateTime StrToDate(const AnsiString& s) {
  int y = 0, m = 0, d = 0;
  char a = 0, b = 0;
  std::string t = s.Trim().str();
  if (std::sscanf(t.c_str(), "%d%c%d%c%d", &y, &a, &m, &b, &d) == 5 && (a == '-' || a == '.' || a == '/')) {
    // A day-first date puts the year last: "05.03.2024" reads y 5 and d 2024 and swaps them.
    if (y < 100 && d > 31) std::swap(y, d);  // dd.mm.yyyy
    TDateTime out;
    if (TryEncodeDate(y, m, d, out)) return out;
  }
  throw EConvertError("'" + s + "' is not a valid date");
}

namespace rtl {

TDateTime SystemNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return TDateTime(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).Val +
                   EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)).Val);
}

void SetClock(ClockFn fn) {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  g_clock = std::move(fn);
}

void SetSleeper(SleepFn fn) {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  g_sleeper = std::move(fn);
}

void Sleep(int ms) {
  SleepFn fn;
  {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    // Copied under the lock and called after its release, so a long pause does not hold the mutex
    // against SetClock or SetSleeper.
    fn = g_sleeper;
  }
  if (fn) fn(ms);
  else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace rtl

TDateTime Now() {
  rtl::ClockFn fn;
  {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    fn = g_clock;
  }
  return fn ? fn() : rtl::SystemNow();
}

TDateTime Date() { return TDateTime(std::floor(Now().Val)); }
