/*
 * Implements AnsiString over a UTF-8 std::string, with rtl helpers that turn 1-based code-point
 * positions into byte offsets, decode and encode code points, and fold case for ASCII, Latin-1 and
 * Latin Extended-A. SubString, Pos, Insert, Delete and SetLength convert positions through
 * Utf8Offset, so they never split a multi-byte character; Trim and the number parsers look at
 * ASCII bytes only. Number conversions and printf-style formatting use '.' as the decimal
 * separator whatever the process locale.
 */
#include "platform/rtl/AnsiString.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "platform/rtl/Exceptions.h"

namespace rtl {

// A continuation byte has the form 10xxxxxx; every other byte starts a code point.
static inline bool IsCont(unsigned char c) { return (c & 0xC0) == 0x80; }

int Utf8Length(std::string_view s) {
  int n = 0;
  // Counts lead bytes only; e.g. "zółw" is 6 bytes and 4 code points.
  for (unsigned char c : s)
    if (!IsCont(c)) ++n;
  return n;
}

std::size_t Utf8Offset(std::string_view s, int cp) {
  // E.g. in "ćma" cp 1 is at byte 2, and cp 3 or more gives the size, 4.
  if (cp <= 0) return 0;
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!IsCont(static_cast<unsigned char>(s[i]))) {
      if (n == cp) return i;
      ++n;
    }
  }
  return s.size();
}

std::string_view Utf8Prefix(std::string_view s, int maxChars) {
  return s.substr(0, Utf8Offset(s, maxChars));
}

// Decodes one code point at s[i], advancing i; invalid bytes are taken as Latin-1.
static char32_t Decode(std::string_view s, std::size_t& i) {
  unsigned char c = s[i++];
  if (c < 0x80) return c;
  // The count of continuation bytes comes from the lead byte alone; a lone continuation byte comes
  // back as its own value, and a sequence cut short returns the bits gathered so far.
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : 0;
  if (extra == 0) return c;
  // 0x3F >> extra keeps the lead's payload bits: 5 for two bytes, 4 for three, 3 for four.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size() && IsCont(static_cast<unsigned char>(s[i])); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

// Emits 1 to 4 bytes by magnitude; e.g. U+0105 (ą) gives 0xC4 0x85.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Stricter than Decode: leads 0xC0, 0xC1 and above 0xF4 are rejected, and the second byte's range
// excludes overlong forms, surrogates and values past U+10FFFF. i must index a byte of t.
long DecodeUtf8(std::string_view t, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(t[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  std::size_t len;
  unsigned char min = 0x80, max = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) min = 0xA0;  // overlong
    if (c == 0xED) max = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) min = 0x90;  // overlong
    if (c == 0xF4) max = 0x8F;  // above U+10FFFF
  } else {
    return -1;
  }
  // Enough bytes must remain for the whole sequence before any of them is read.
  if (t.size() - i < len) return -1;
  const unsigned char c2 = static_cast<unsigned char>(t[i + 1]);
  if (c2 < min || c2 > max) return -1;
  // 0x7F >> len keeps the lead's payload: 5 bits for two bytes, 4 for three, 3 for four.
  long cp = c & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char ck = static_cast<unsigned char>(t[i + k]);
    if ((ck & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (ck & 0x3F);
  }
  i += len;
  return cp;
}

bool IsWellFormedUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    if (DecodeUtf8(s, i) < 0) return false;
  }
  return true;
}

// Case mapping for ASCII, Latin-1 and Latin Extended-A (all Polish letters).
static char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // In Latin-1 small letters lie 0x20 above their capitals, except the division sign 0xF7; 0xFF is
  // left as it is.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  // In these runs the capital is even and the small letter odd, so clearing bit 0 upper-cases: ą
  // U+0105 becomes Ą U+0104.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~1u;
  // Here the capital is odd and the small letter even: ł U+0142 becomes Ł U+0141, ż U+017C becomes
  // Ż U+017B.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1u) ? c : c - 1;
  return c;
}

static char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1u;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1u) ? c + 1 : c;
  // Ÿ U+0178 lower-cases to ÿ U+00FF, outside its own block.
  if (c == 0x178) return 0xFF;
  return c;
}

std::u32string ToU32(std::string_view s) {
  std::u32string out;
  // The byte count is an upper bound, as every code point takes at least one byte.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out += Decode(s, i);
  return out;
}

std::string FromU32(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

// ASCII, most of what is mapped (names, keys), stays one byte a character and goes straight.
template <class F>
static std::string MapCase(std::string_view s, F f) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    // ToUpper and ToLower map ASCII to ASCII, so the result fits back in one byte.
    if (b < 0x80) {
      out.push_back(static_cast<char>(f(b)));
      ++i;
    } else {
      AppendUtf8(out, f(Decode(s, i)));
    }
  }
  return out;
}

std::string UpperCaseOf(std::string_view s) { return MapCase(s, ToUpper); }

}  // namespace rtl

AnsiString::AnsiString(int v) : s_(std::to_string(v)) {}
AnsiString::AnsiString(long v) : s_(std::to_string(v)) {}
AnsiString::AnsiString(long long v) : s_(std::to_string(v)) {}
AnsiString::AnsiString(unsigned v) : s_(std::to_string(v)) {}
// Goes through FloatToStr, giving the shortest round-tripping text with '.', not six fixed
// decimals.
AnsiString::AnsiString(double v) : s_(FloatToStr(v).str()) {}

int AnsiString::Length() const { return rtl::Utf8Length(s_); }

AnsiString AnsiString::operator[](int index) const {
  // E.g. "ćma"[1] is "ć", while [4] raises ERangeError.
  if (index < 1 || index > Length())
    throw ERangeError(AnsiString::Format("String index out of range (%d)", index));
  return SubString(index, 1);
}

// Indexes bytes, not code points: in "ćma" byte 3 is 'm'.
char AnsiString::ByteAt(int index) const {
  if (index < 1 || index > static_cast<int>(s_.size()))
    throw ERangeError(AnsiString::Format("String index out of range (%d)", index));
  return s_[index - 1];
}

AnsiString AnsiString::SubString(int index, int count) const {
  // An index below 1 eats into the count: SubString(-1, 4) takes the first 2 code points.
  if (index < 1) {
    count += index - 1;
    index = 1;
  }
  if (count <= 0) return AnsiString();
  std::size_t from = rtl::Utf8Offset(s_, index - 1);
  // A start past the end gives an empty text; a count past the end is cut there by Utf8Prefix.
  if (from >= s_.size()) return AnsiString();
  std::string_view rest(s_.data() + from, s_.size() - from);
  return AnsiString(rtl::Utf8Prefix(rest, count));
}

int AnsiString::Pos(const AnsiString& sub) const {
  if (sub.s_.empty()) return 0;
  auto at = s_.find(sub.s_);
  if (at == std::string::npos) return 0;
  // The byte offset of the match becomes a 1-based code-point position: "m" in "ćma" is found at
  // byte 2 and reported as 2.
  return rtl::Utf8Length(std::string_view(s_.data(), at)) + 1;
}

AnsiString& AnsiString::Insert(const AnsiString& str, int index) {
  // An index past the end appends, since Utf8Offset stops at the size.
  if (index < 1) index = 1;
  s_.insert(rtl::Utf8Offset(s_, index - 1), str.s_);
  return *this;
}

AnsiString& AnsiString::Delete(int index, int count) {
  if (index < 1 || count <= 0) return *this;
  std::size_t from = rtl::Utf8Offset(s_, index - 1);
  // Offsets past the end become the size, so a count running off the end deletes to the end.
  std::size_t to = rtl::Utf8Offset(s_, index - 1 + count);
  s_.erase(from, to - from);
  return *this;
}

AnsiString& AnsiString::SetLength(int count) {
  if (count < 0) count = 0;
  int len = Length();
  // E.g. SetLength(5) on "ćma" appends two spaces; SetLength(1) keeps both bytes of "ć".
  if (count <= len)
    s_.resize(rtl::Utf8Offset(s_, count));
  else
    s_.append(static_cast<std::size_t>(count - len), ' ');
  return *this;
}

// Control bytes and space are blanks; bytes of multi-byte characters are all 0x80 or above, so
// none of them is trimmed.
static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

AnsiString AnsiString::TrimLeft() const {
  std::size_t i = 0;
  while (i < s_.size() && IsBlank(s_[i])) ++i;
  return AnsiString(s_.substr(i));
}

AnsiString AnsiString::TrimRight() const {
  std::size_t n = s_.size();
  while (n > 0 && IsBlank(s_[n - 1])) --n;
  return AnsiString(s_.substr(0, n));
}

AnsiString AnsiString::UpperCase() const { return AnsiString(rtl::UpperCaseOf(s_)); }
AnsiString AnsiString::LowerCase() const { return AnsiString(rtl::MapCase(s_, rtl::ToLower)); }

// Code point by code point, upper-cased: the order of the upper-cased texts' bytes (UTF-8 keeps
// the order of code points), without making the texts. Windows look their controls up by name
// through this many times while they are built, and the registry its values.
int rtl::CompareIC(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // Decode is lenient, so invalid bytes compare as their Latin-1 values instead of failing.
    const char32_t x = ToUpper(Decode(a, i)), y = ToUpper(Decode(b, j));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text runs out first it is the smaller: "ab" against "AbC" gives -1.
  return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

int AnsiString::AnsiCompareIC(const AnsiString& o) const { return rtl::CompareIC(s_, o.s_); }

// Takes an optional sign, then decimal digits, or hex after '$' or 0x; e.g. "-$1F" gives -31.
static bool ParseInt(const std::string& text, int& out) {
  std::string t = AnsiString(text).Trim().str();
  if (t.empty()) return false;
  int base = 10;
  std::size_t start = 0;
  bool neg = false;
  if (t[0] == '-' || t[0] == '+') {
    neg = t[0] == '-';
    start = 1;
  }
  if (start < t.size() && t[start] == '$') {
    base = 16;
    ++start;
  } else if (t.size() > start + 1 && t[start] == '0' && (t[start + 1] == 'x' || t[start + 1] == 'X')) {
    base = 16;
    start += 2;
  }
  if (start >= t.size()) return false;
  long long v = 0;
  for (std::size_t i = start; i < t.size(); ++i) {
    int d;
    char c = t[i];
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * base + d;
    // Capping the magnitude at 2^31 after each digit keeps v from overflowing yet lets -2147483648
    // through; the check below rejects +2147483648.
    if (v > 2147483648LL) return false;
  }
  if (neg) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  out = static_cast<int>(v);
  return true;
}

int AnsiString::ToInt() const {
  int v;
  if (!ParseInt(s_, v)) throw EConvertError("'" + *this + "' is not a valid integer value");
  return v;
}

int AnsiString::ToIntDef(int def) const {
  int v;
  return ParseInt(s_, v) ? v : def;
}

double AnsiString::ToDouble() const {
  std::string t = Trim().str();
  // Either separator reads as '.', so "3,5" gives 3.5.
  for (char& c : t)
    if (c == ',') c = '.';
  // from_chars takes a leading '-' but not '+', so '+' is skipped here.
  std::size_t start = (!t.empty() && t[0] == '+') ? 1 : 0;
  double v = 0.0;
  // from_chars ignores the process locale, so a Polish locale never turns '.' into an error.
  auto [end, ec] = std::from_chars(t.data() + start, t.data() + t.size(), v);
  // The whole trimmed text must be read: "3.5x" or a lone "+" raises EConvertError.
  if (t.size() == start || ec != std::errc() || end != t.data() + t.size())
    throw EConvertError("'" + *this + "' is not a valid floating point value");
  return v;
}

namespace {
// printf-style formatting always uses the C locale: '.' as the decimal separator.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}
}  // namespace

AnsiString& AnsiString::vprintf(const char* fmt, va_list ap) {
  // uselocale changes only the calling thread, and the previous locale is restored before
  // returning.
  locale_t prev = uselocale(CLocale());
  va_list copy;
  va_copy(copy, ap);
  // The first call only measures; it needs a copy because vsnprintf uses up the va_list it is
  // given.
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // A negative count, from a failed format, leaves the text empty.
  std::string out(n > 0 ? n : 0, '\0');
  // The + 1 lets the terminating zero land in the byte std::string keeps past its end.
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, ap);
  uselocale(prev);
  s_ = std::move(out);
  return *this;
}

AnsiString& AnsiString::sprintf(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
  return *this;
}

AnsiString& AnsiString::cat_sprintf(const char* fmt, ...) {
  // Formatting into a separate text first lets the arguments point into this text.
  AnsiString tail;
  va_list ap;
  va_start(ap, fmt);
  tail.vprintf(fmt, ap);
  va_end(ap);
  s_ += tail.s_;
  return *this;
}

AnsiString AnsiString::Format(const char* fmt, ...) {
  AnsiString out;
  va_list ap;
  va_start(ap, fmt);
  out.vprintf(fmt, ap);
  va_end(ap);
  return out;
}

std::ostream& operator<<(std::ostream& os, const AnsiString& s) { return os << s.str(); }

AnsiString Trim(const AnsiString& s) { return s.Trim(); }
AnsiString UpperCase(const AnsiString& s) { return s.UpperCase(); }
AnsiString LowerCase(const AnsiString& s) { return s.LowerCase(); }
int StrToInt(const AnsiString& s) { return s.ToInt(); }
int StrToIntDef(const AnsiString& s, int def) { return s.ToIntDef(def); }
double StrToFloat(const AnsiString& s) { return s.ToDouble(); }
AnsiString IntToStr(long long v) { return AnsiString(std::to_string(v)); }
bool SameText(const AnsiString& a, const AnsiString& b) { return a.SameText(b); }

AnsiString FloatToStr(double v) {
  // Shortest text that reads back to the same double, with '.' as the separator.
  if (std::isnan(v)) return AnsiString("NAN");
  if (std::isinf(v)) return AnsiString(v < 0 ? "-INF" : "INF");
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  // If to_chars fails the text is empty.
  return AnsiString(std::string(buf, ec == std::errc() ? end : buf));
}
