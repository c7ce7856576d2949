/*
 * Converts TDateTime values to and from the numbered text formats. Row finds a format's pattern
 * and Tokens splits it into fields and literal characters. ToString and FromString walk the same
 * token list, one writing zero-padded fields and the other reading exactly that many digits. The
 * static helpers number, name and compare days through the DateUtils functions.
 */
#include "platform/brk/DateTools.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"

namespace {
struct FormatRow {
  int format;
  const char* pattern;  // tokens yyyy mm dd hh nn ss zzz; other characters literal
  bool sqlQuoted;
};
// A format missing from the table, such as 2 or 8, makes Row throw; formats 0 and 1 share one
// pattern.
constexpr FormatRow kFormats[] = {
    {0, "yyyy-mm-dd", false},          {1, "yyyy-mm-dd", false},
    {3, "hh:nn:ss", false},            {4, "hh:nn", false},
    {5, "hh:nn:ss", false},            {6, "yyyy-mm-dd hh:nn:ss", false},
    {7, "yyyy-mm-ddThh:nn:ss", false}, {9, "yyyy-mm-dd", true},
    {10, "yyyy-mm-dd hh:nn:ss.zzz", true}, {13, "yyyy-mm-dd_hh-nn-ss", false},
};

const FormatRow& Row(int format) {
  for (const auto& r : kFormats)
    if (r.format == format) return r;
  throw EConvertError(AnsiString::Format("Nieznany format daty (%d)", format));
}

struct Token {
  char kind;  // y m d h n s z, or 0 for a literal
  int width;
  char literal;
};

// A run of one letter becomes one token whose width is the run's length, so "yyyy-mm-dd" gives y4,
// '-', m2, '-', d2.
std::vector<Token> Tokens(const char* p) {
  std::vector<Token> out;
  for (const char* c = p; *c;) {
    const char* e = c;
    if (*c == 'y' || *c == 'm' || *c == 'd' || *c == 'h' || *c == 'n' || *c == 's' || *c == 'z') {
      while (*e == *c) ++e;
      out.push_back({*c, static_cast<int>(e - c), 0});
      c = e;
    } else {
      out.push_back({0, 1, *c++});
    }
  }
  return out;
}

constexpr const char* kDays[7] = {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"};
constexpr const char* kDaysShort[7] = {"pn", "wt", "śr", "cz", "pt", "so", "nd"};
}  // namespace

TDateTime TdtTools::Date() const { return TDateTime(std::floor(Value.Val)); }

AnsiString TdtTools::ToString(int format) const {
  const FormatRow& r = Row(format);
  std::string out;
  unsigned short y, m, d, h, mi, s, ms;
  DecodeDate(Value, y, m, d);
  DecodeTime(Value, h, mi, s, ms);
  char buf[8];
  for (const Token& t : Tokens(r.pattern)) {
    if (!t.kind) {
      out += t.literal;
      continue;
    }
    int v = t.kind == 'y' ? y : t.kind == 'm' ? m : t.kind == 'd' ? d : t.kind == 'h' ? h : t.kind == 'n' ? mi
          : t.kind == 's' ? s : ms;
    // The token width is the minimum width, padded with zeros: month 3 under "mm" prints "03", and
    // milliseconds 7 under "zzz" print "007".
    std::snprintf(buf, sizeof buf, "%0*d", t.width, v);
    out += buf;
  }
  return r.sqlQuoted ? AnsiString("'" + out + "'") : AnsiString(out);
}

AnsiString TdtTools::ToDBField(int format) const { return ToString(format); }

TdtTools& TdtTools::FromString(const AnsiString& text, int format) {
  const FormatRow& r = Row(format);
  std::string t = text.Trim().str();
  // Quotes are removed only for SQL formats, and only when both ends carry one.
  if (r.sqlQuoted && t.size() >= 2 && t.front() == '\'' && t.back() == '\'') t = t.substr(1, t.size() - 2);
  // Fields missing from a pattern keep these defaults, the date TDateTime counts as zero. Only a
  // year token marks the text as a date, so a time-only format yields just the fraction of a day.
  int y = 1899, m = 12, d = 30, h = 0, mi = 0, s = 0, ms = 0;
  bool hasDate = false;
  std::size_t i = 0;
  auto fail = [&]() { return EConvertError("'" + text + "' nie jest poprawną datą"); };
  for (const Token& tk : Tokens(r.pattern)) {
    if (!tk.kind) {
      if (i >= t.size() || t[i] != tk.literal) throw fail();
      ++i;
      continue;
    }
    int v = 0;
    // Each field needs exactly its width in digits, so "2024-3-05" fails at the "-" where the
    // month's second digit should be.
    for (int k = 0; k < tk.width; ++k, ++i) {
      if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) throw fail();
      v = v * 10 + (t[i] - '0');
    }
    switch (tk.kind) {
      case 'y': y = v; hasDate = true; break;
      case 'm': m = v; break;
      case 'd': d = v; break;
      case 'h': h = v; break;
      case 'n': mi = v; break;
      case 's': s = v; break;
      default: ms = v; break;
    }
  }
  if (i != t.size()) throw fail();
  TDateTime day;
  // TryEncodeDate rejects dates such as 2023-02-30. Milliseconds need no check, since three digits
  // reach at most 999.
  if (!TryEncodeDate(y, m, d, day) || h > 23 || mi > 59 || s > 59) throw fail();
  double time = EncodeTime(h, mi, s, ms).Val;
  Value = TDateTime(hasDate ? day.Val + time : time);
  return *this;
}

int TdtTools::DayOfWeekPl(TDateTime d, bool zeroBased) { return DayOfTheWeek(d) - (zeroBased ? 1 : 0); }

AnsiString TdtTools::DayOfWeekNamePl(int day, bool shortName) {
  if (day < 1 || day > 7) return AnsiString();
  return AnsiString(shortName ? kDaysShort[day - 1] : kDays[day - 1]);
}

AnsiString TdtTools::ToDayOfWeekNamePl(TDateTime d, bool shortName) {
  return DayOfWeekNamePl(DayOfWeekPl(d), shortName);
}

int TdtTools::WeekOfYearPl(TDateTime d, bool& otherYear) {
  int weekYear = 0;
  int week = WeekOfTheYear(d, weekYear);
  // True when the ISO week's year differs from the calendar year; for example, 2021-01-01 falls in
  // week 53 of 2020.
  otherYear = weekYear != YearOf(d);
  return week;
}

int TdtTools::DateCompare(TDateTime a, TDateTime b) {
  // Flooring drops the time of day, so two moments of the same day compare as 0.
  double x = std::floor(a.Val), y = std::floor(b.Val);
  return x < y ? -1 : (x > y ? 1 : 0);
}
