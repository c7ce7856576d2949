// AnsiString: the string type of the class-library runtime, holding UTF-8 text.
// Positions are 1-based and count code points (SubString, Pos, Length, operator[]).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class AnsiString {
public:
  AnsiString() = default;
  AnsiString(const char* s) : s_(s ? s : "") {}
  AnsiString(const char* s, std::size_t bytes) : s_(s, bytes) {}
  AnsiString(std::string s) : s_(std::move(s)) {}
  AnsiString(std::string_view s) : s_(s) {}
  AnsiString(char c) : s_(1, c) {}
  explicit AnsiString(int v);
  explicit AnsiString(long v);
  explicit AnsiString(long long v);
  explicit AnsiString(unsigned v);
  explicit AnsiString(double v);

  // Raw access.
  const char* c_str() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  std::string& str() { return s_; }
  std::size_t Bytes() const { return s_.size(); }
  operator std::string_view() const { return s_; }

  // Code points.
  int Length() const;
  bool IsEmpty() const { return s_.empty(); }
  // 1-based character; raises ERangeError outside 1..Length().
  AnsiString operator[](int index) const;
  // Byte at a 1-based byte position (for ASCII scanning).
  char ByteAt(int index) const;

  AnsiString SubString(int index, int count) const;
  int Pos(const AnsiString& sub) const;  // 0 when absent
  AnsiString& Insert(const AnsiString& str, int index);
  AnsiString& Delete(int index, int count);
  AnsiString& SetLength(int count);  // cuts or pads with blanks, by code points

  AnsiString Trim() const;
  AnsiString TrimLeft() const;
  AnsiString TrimRight() const;
  AnsiString UpperCase() const;  // Unicode-aware for Polish letters
  AnsiString LowerCase() const;

  int ToInt() const;                // raises EConvertError
  int ToIntDef(int def) const;
  double ToDouble() const;          // accepts '.' or ','; raises EConvertError

  AnsiString& sprintf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  AnsiString& cat_sprintf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  AnsiString& vprintf(const char* fmt, va_list ap);
  static AnsiString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

  AnsiString& operator+=(const AnsiString& o) { s_ += o.s_; return *this; }
  AnsiString& operator+=(const char* o) { s_ += o; return *this; }
  AnsiString& operator+=(char c) { s_ += c; return *this; }
  friend AnsiString operator+(const AnsiString& a, const AnsiString& b) { return AnsiString(a.s_ + b.s_); }
  friend AnsiString operator+(const AnsiString& a, const char* b) { return AnsiString(a.s_ + b); }
  friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString(a + b.s_); }

  friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.s_ == b.s_; }
  friend bool operator==(const AnsiString& a, const char* b) { return a.s_ == b; }
  friend auto operator<=>(const AnsiString& a, const AnsiString& b) { return a.s_ <=> b.s_; }

  // Case-insensitive comparison (Unicode-aware for Polish letters): <0, 0, >0.
  int AnsiCompareIC(const AnsiString& o) const;
  bool SameText(const AnsiString& o) const { return AnsiCompareIC(o) == 0; }

private:
  std::string s_;
};

std::ostream& operator<<(std::ostream& os, const AnsiString& s);

template <>
struct std::hash<AnsiString> {
  std::size_t operator()(const AnsiString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};

// Free functions of the runtime.
AnsiString Trim(const AnsiString& s);
AnsiString UpperCase(const AnsiString& s);
AnsiString LowerCase(const AnsiString& s);
int StrToInt(const AnsiString& s);
int StrToIntDef(const AnsiString& s, int def);
double StrToFloat(const AnsiString& s);
AnsiString IntToStr(long long v);
AnsiString FloatToStr(double v);
bool SameText(const AnsiString& a, const AnsiString& b);

namespace rtl {
// Number of code points in a UTF-8 byte range.
int Utf8Length(std::string_view s);
// Byte offset of the code point with 0-based index cp (size() when past the end).
std::size_t Utf8Offset(std::string_view s, int cp);
// Longest prefix of s with at most maxChars code points (never splits a character).
std::string_view Utf8Prefix(std::string_view s, int maxChars);
// UTF-8 to code points and back (invalid bytes are taken as Latin-1).
std::u32string ToU32(std::string_view s);
std::string FromU32(std::u32string_view s);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// The code point of the well-formed sequence at s[i] (shortest form, at most U+10FFFF, no
// surrogate), advancing i past it; -1 for a malformed one (i unchanged).
long DecodeUtf8(std::string_view s, std::size_t& i);
// Whether the whole text is well-formed UTF-8.
bool IsWellFormedUtf8(std::string_view s);
// Case-insensitive comparison of two texts (AnsiString::AnsiCompareIC without the copies).
int CompareIC(std::string_view a, std::string_view b);
// The text upper-cased (AnsiString::UpperCase without the copies).
std::string UpperCaseOf(std::string_view s);
}  // namespace rtl
