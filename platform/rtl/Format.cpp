#include "platform/rtl/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <vector>

namespace rtl {

namespace {

// Digits and exponent of |x| in 15 significant digits: |x| = 0.d1d2...d15 * 10^(exp+1).
struct Decimal15 {
  char digits[15];
  int exp;  // exponent of the first digit
};

Decimal15 ToDecimal15(long double ax) {
  char buf[64];
  // A value that is a double has the same digits from the double's conversion, which is
  // many times cheaper than the long double one (both round exactly, ties to even).
  const double jakoDouble = static_cast<double>(ax);
  auto res = static_cast<long double>(jakoDouble) == ax
                 ? std::to_chars(buf, buf + sizeof buf, jakoDouble, std::chars_format::scientific, 14)
                 : std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
  *res.ptr = '\0';
  Decimal15 d{};
  d.digits[0] = buf[0];
  for (int i = 0; i < 14; ++i) d.digits[i + 1] = buf[2 + i];
  const char* e = buf;
  while (*e && *e != 'e') ++e;
  d.exp = std::atoi(e + 1);
  return d;
}

constexpr long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
                                  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

long double Pow10Scaled(unsigned long long n, int places, bool negative) {
  // n * 10^-places read back from its decimal text: the nearest binary value. n and 10^places
  // (to 10^18) are exact long doubles, so their quotient, rounded once, is that value.
  if (places >= 0 && places <= 18) {
    if (n == 0) return 0.0L;
    const long double v = static_cast<long double>(n) / kPow10[places];
    return negative ? -v : v;
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + 40, n);
  std::string text(buf, r.ptr);
  text += "e" + std::to_string(-places);
  long double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  if (v == 0) return 0.0L;
  return negative ? -v : v;
}

// Keeps the digits down to 10^-places; `mode` 0 = half away from zero, 1 = up (ceiling).
long double RoundImpl(long double x, int places, int mode) {
  if (!std::isfinite(x) || x == 0) return x == 0 ? 0.0L : x;
  if (places > 18) return x;
  bool neg = x < 0;
  if (mode == 0 && places >= 0) {
    // Fast path, same answer as the decimal one below: while the scaled value is small its
    // 15-digit decimal form lies within 5e-8 of it, so only values within 1e-6 of a half
    // need the decimal digits. n / 10^places is the nearest binary value, as from_chars gives.
    long double y = (neg ? -x : x) * kPow10[places];
    if (y < 1e7L) {
      long double fl = std::floor(y);
      long double frac = y - fl;
      if (std::fabs(frac - 0.5L) > 1e-6L) {
        unsigned long long n = static_cast<unsigned long long>(fl) + (frac > 0.5L ? 1 : 0);
        if (n == 0) return 0.0L;
        long double v = static_cast<long double>(n) / kPow10[places];
        return neg ? -v : v;
      }
    }
  }
  Decimal15 d = ToDecimal15(neg ? -x : x);
  int keep = d.exp + 1 + places;  // significant digits kept
  if (keep >= 15) return x;       // nothing below the place to cut
  unsigned long long n = 0;
  for (int i = 0; i < keep; ++i) n = n * 10 + static_cast<unsigned>(d.digits[i] - '0');
  bool restNonZero = false;
  for (int i = keep < 0 ? 0 : keep; i < 15; ++i)
    if (d.digits[i] != '0') restNonZero = true;
  if (mode == 0) {
    if (keep >= 0 && d.digits[keep] >= '5') ++n;
  } else if (restNonZero && !neg) {
    ++n;  // ceiling: only positive values move up
  }
  return Pow10Scaled(n, places, neg);
}

}  // namespace

long double RoundDecimal(long double x, int places) { return RoundImpl(x, places, 0); }

double RoundDecimal(double x, int places) {
  return static_cast<double>(RoundImpl(static_cast<long double>(x), places, 0));
}

long double RoundUpDecimal(long double x, int places) { return RoundImpl(x, places, 1); }

namespace {

// r to `places` decimals as to_chars writes it. A value that is the nearest long double to
// n / 10^places, n below 2^53, lies far closer to that than half a unit of the last place: its
// digits there are n's, written here without the general conversion (a tenth of a report's
// text output went to it). Any other value goes through to_chars.
char* StalyPrzecinek(long double r, int places, char* buf, char* koniec) {
  if (places >= 0 && places <= 18) {
    const bool minus = std::signbit(r);
    const long double a = minus ? -r : r;
    const long double s = a * kPow10[places];
    if (s < 9007199254740992.0L) {
      const auto n = static_cast<unsigned long long>(s + 0.5L);
      if (static_cast<long double>(n) / kPow10[places] == a) {
        char cyfry[24];
        const int ile = static_cast<int>(std::to_chars(cyfry, cyfry + sizeof cyfry, n).ptr - cyfry);
        char* p = buf;
        if (minus) *p++ = '-';
        const int calkowite = ile - places;
        if (calkowite > 0) p = std::copy(cyfry, cyfry + calkowite, p);
        else *p++ = '0';
        if (places > 0) {
          *p++ = '.';
          for (int i = calkowite; i < 0; ++i) *p++ = '0';
          p = std::copy(cyfry + std::max(calkowite, 0), cyfry + ile, p);
        }
        return p;
      }
    }
  }
  return std::to_chars(buf, koniec, r, std::chars_format::fixed, places).ptr;
}

}  // namespace

AnsiString FixedText(long double x, int minDec, int maxDec) {
  if (maxDec < minDec) maxDec = minDec;
  if (!std::isfinite(x)) return AnsiString(std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF"));
  long double r = RoundDecimal(x, maxDec);
  char buf[128];
  std::string t(buf, StalyPrzecinek(r, maxDec, buf, buf + sizeof buf));
  if (maxDec > minDec) {
    std::size_t dot = t.find('.');
    if (dot != std::string::npos) {
      std::size_t minEnd = dot + 1 + minDec;
      std::size_t end = t.size();
      while (end > minEnd && t[end - 1] == '0') --end;
      if (end == dot + 1) end = dot;  // no decimals left: drop the point
      t.resize(end);
    }
  }
  if (!t.empty() && t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
  return AnsiString(t);
}

}  // namespace rtl

namespace {

struct Pattern {
  std::string prefix, suffix;
  int minInt = 0;
  int minDec = 0, maxDec = 0;
  bool grouping = false;
  bool hasDigits = false;
};

Pattern ParsePattern(const std::string& sec) {
  Pattern p;
  bool inNumber = false, afterNumber = false, inDec = false;
  for (std::size_t i = 0; i < sec.size(); ++i) {
    char c = sec[i];
    if (c == '"' || c == '\'') {
      std::size_t end = sec.find(c, i + 1);
      if (end == std::string::npos) end = sec.size();
      (afterNumber || inNumber ? p.suffix : p.prefix).append(sec, i + 1, end - i - 1);
      if (inNumber) { inNumber = false; afterNumber = true; }
      i = end;
      continue;
    }
    bool numChar = c == '0' || c == '#' || c == '.' || c == ',';
    if (numChar && !afterNumber) {
      inNumber = true;
      p.hasDigits = true;
      if (c == '.') inDec = true;
      else if (c == ',') { if (!inDec) p.grouping = true; }
      else if (inDec) { ++p.maxDec; if (c == '0') p.minDec = p.maxDec; }
      else if (c == '0') ++p.minInt;
      continue;
    }
    if (inNumber) { inNumber = false; afterNumber = true; }
    (afterNumber ? p.suffix : p.prefix) += c;
  }
  return p;
}

std::vector<std::string> Sections(const std::string& pat) {
  std::vector<std::string> out(1);
  char quote = 0;
  for (char c : pat) {
    if (quote) { if (c == quote) quote = 0; }
    else if (c == '"' || c == '\'') quote = c;
    else if (c == ';') { out.emplace_back(); continue; }
    out.back() += c;
  }
  return out;
}

// The places of a pattern of zeros alone ("0", "0.00"), or -1. Most patterns are such, and
// their text needs none of the sections, prefixes and grouping read below.
int MiejscaSamychZer(const std::string& wzor) {
  if (wzor == "0") return 0;
  if (wzor.size() < 3 || wzor[0] != '0' || wzor[1] != '.') return -1;
  for (std::size_t i = 2; i < wzor.size(); ++i)
    if (wzor[i] != '0') return -1;
  return static_cast<int>(wzor.size()) - 2;
}

}  // namespace

AnsiString FormatFloat(const AnsiString& pattern, double value) {
  if (const int miejsca = MiejscaSamychZer(pattern.str()); miejsca >= 0) {
    // The digits of |value|, "-" before them unless they are all zero: rounding is symmetric,
    // so this is the sign of the rounded value, as below.
    AnsiString t = rtl::FixedText(std::fabs(static_cast<long double>(value)), miejsca, miejsca);
    if (value < 0 && t.str().find_first_not_of("0.") != std::string::npos) t.str().insert(0, 1, '-');
    return t;
  }
  std::vector<std::string> secs = Sections(pattern.str());
  Pattern first = ParsePattern(secs[0]);
  double r = static_cast<double>(rtl::RoundDecimal(static_cast<long double>(value), first.maxDec));
  const std::string* sec = &secs[0];
  bool useNegSection = false;
  if (r == 0 && secs.size() >= 3 && !secs[2].empty()) sec = &secs[2];
  else if (r < 0 && secs.size() >= 2 && !secs[1].empty()) { sec = &secs[1]; useNegSection = true; }
  Pattern p = ParsePattern(*sec);
  if (!p.hasDigits) return AnsiString(p.prefix + p.suffix);
  std::string num = rtl::FixedText(value < 0 ? -static_cast<long double>(value) : value, p.minDec, p.maxDec).str();
  std::size_t dot = num.find('.');
  std::string ip = num.substr(0, dot), fp = dot == std::string::npos ? "" : num.substr(dot);
  if (ip == "0" && p.minInt == 0) ip.clear();
  while (static_cast<int>(ip.size()) < p.minInt) ip.insert(0, "0");
  if (p.grouping)
    for (int i = static_cast<int>(ip.size()) - 3; i > 0; i -= 3) ip.insert(static_cast<std::size_t>(i), ",");
  std::string body = ip + fp;
  if (body.empty()) body = "0";
  bool negative = r < 0 && !useNegSection;
  return AnsiString((negative ? "-" : "") + p.prefix + body + p.suffix);
}

AnsiString Format(const char* fmt, ...) {
  AnsiString out;
  va_list ap;
  va_start(ap, fmt);
  out.vprintf(fmt, ap);
  va_end(ap);
  return out;
}

