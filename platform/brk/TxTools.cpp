/*
 * Implements the text operations of TxTools. The set-based operations (delete, keep, replace, find
 * and Polish-letter stripping) decode the stored bytes to UTF-32 code points through rtl::ToU32,
 * so that a multi-byte letter counts as one character, and then encode back. Control-code removal,
 * field and word splitting, extensions and SQL quoting work directly on the underlying std::string
 * bytes. Editing methods assign Text and return *this so that calls can chain.
 */
#include "platform/brk/TxTools.h"

#include <algorithm>

#include "platform/brk/DialogService.h"

namespace {
std::u32string U(const AnsiString& s) { return rtl::ToU32(s.str()); }
AnsiString A(const std::u32string& s) { return AnsiString(rtl::FromU32(s)); }
// Linear search of the set for each character, so the cost grows with text length times set
// length.
bool In(const std::u32string& set, char32_t c) { return set.find(c) != std::u32string::npos; }

struct PlPair {
  char32_t pl;
  char latin;
};
// Each entry maps one code point to one ASCII letter; both ź and ż become z.
constexpr PlPair kPolish[] = {
    {U'ą', 'a'}, {U'ć', 'c'}, {U'ę', 'e'}, {U'ł', 'l'}, {U'ń', 'n'}, {U'ó', 'o'}, {U'ś', 's'}, {U'ź', 'z'}, {U'ż', 'z'},
    {U'Ą', 'A'}, {U'Ć', 'C'}, {U'Ę', 'E'}, {U'Ł', 'L'}, {U'Ń', 'N'}, {U'Ó', 'O'}, {U'Ś', 'S'}, {U'Ź', 'Z'}, {U'Ż', 'Z'},
};

// Folds std::string::compare's arbitrary magnitude into -1, 0 or 1.
int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
}  // namespace

int TxTools::MsgBox(const AnsiString& text, const AnsiString& caption, int flags) {
  return dlg::Dialogs().MsgBox(text, caption, flags);
}

bool TxTools::ContainsStr(const AnsiString& sub, bool ignoreCase) const {
  // The IsEmpty test makes an empty sub count as contained, matching what find answers for "" on
  // the case-sensitive branch.
  if (ignoreCase) return Text.UpperCase().Pos(sub.UpperCase()) > 0 || sub.IsEmpty();
  return Text.str().find(sub.str()) != std::string::npos;
}

int TxTools::Compare(const AnsiString& other, bool ignoreCase) const {
  // Both sides are upper-cased first, then compared byte by byte: "abc" against "ABD" gives -1.
  if (ignoreCase) return Sign(Text.UpperCase().str().compare(other.UpperCase().str()));
  return Sign(Text.str().compare(other.str()));
}

int TxTools::NCompare(const AnsiString& other, int n, bool ignoreCase) const {
  // Both texts are cut to their first n characters and passed to Compare, so with n = 3 "abcX" and
  // "abcY" compare as 0.
  return TxTools(Text.SubString(1, n)).Compare(other.SubString(1, n), ignoreCase);
}

TxTools& TxTools::DelCharsFrom(int from, int count) {
  // The +1 converts the 0-based position to AnsiString's 1-based Delete.
  Text.Delete(from + 1, count);
  return *this;
}

TxTools& TxTools::PadLeft(char c, int minWidth, int maxWidth) {
  int len = Text.Length();
  // Example: "42" with '0' and minWidth 5 becomes "00042".
  if (len < minWidth) Text = AnsiString(std::string(static_cast<std::size_t>(minWidth - len), c)) + Text;
  len = Text.Length();
  // Example: "00042" with maxWidth 3 takes SubString(3, 3), giving "042", which keeps the
  // rightmost digits.
  if (maxWidth > 0 && len > maxWidth) Text = Text.SubString(len - maxWidth + 1, maxWidth);
  return *this;
}

TxTools& TxTools::DelAnyChar(const AnsiString& set) {
  std::u32string t = U(Text), s = U(set), out;
  for (char32_t c : t)
    if (!In(s, c)) out += c;
  Text = A(out);
  return *this;
}

TxTools& TxTools::DelAnyOtherChar(const AnsiString& set) {
  std::u32string t = U(Text), s = U(set), out;
  for (char32_t c : t)
    if (In(s, c)) out += c;
  Text = A(out);
  return *this;
}

bool TxTools::ContainsAnyOtherChar(const AnsiString& set) const {
  std::u32string t = U(Text), s = U(set);
  return std::any_of(t.begin(), t.end(), [&](char32_t c) { return !In(s, c); });
}

TxTools& TxTools::AnyChar2Char(const AnsiString& set, char replacement) {
  std::u32string t = U(Text), s = U(set);
  for (char32_t& c : t)
    if (In(s, c)) c = static_cast<unsigned char>(replacement);
  Text = A(t);
  return *this;
}

AnsiString TxTools::AnyChar2Char(const AnsiString& text, const AnsiString& set, char replacement) {
  return TxTools(text).AnyChar2Char(set, replacement).Text;
}

int TxTools::FindAnyChar(const AnsiString& set, int from) const {
  std::u32string t = U(Text), s = U(set);
  // A negative from starts at 0; the returned index counts code points, not bytes.
  for (std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from); i < t.size(); ++i)
    if (In(s, t[i])) return static_cast<int>(i);
  return -1;
}

TxTools& TxTools::NoPl() {
  std::u32string t = U(Text);
  for (char32_t& c : t)
    for (const auto& p : kPolish)
      if (c == p.pl) c = static_cast<char32_t>(p.latin);
  Text = A(t);
  return *this;
}

TxTools& TxTools::DelControlCodes() {
  std::string out;
  // Works on bytes and keeps every byte of 128 or above, so multi-byte letters survive while 0–31
  // and 127 are removed.
  for (char c : Text.str())
    if (static_cast<unsigned char>(c) >= 32 && c != 127) out += c;
  Text = AnsiString(out);
  return *this;
}

TxTools& TxTools::Trim() {
  Text = Text.Trim();
  return *this;
}

TxTools& TxTools::UpperCase() {
  Text = Text.UpperCase();
  return *this;
}

int TxTools::ParseLineFields(TStringList& list, char sep) const {
  list.Clear();
  const std::string& t = Text.str();
  // An empty text gives no fields, but "a," gives two: "a" and "".
  if (t.empty()) return 0;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = t.find(sep, start);
    list.Add(AnsiString(t.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return list.Count();
}

bool TxTools::GetField(int n, char sep, AnsiString& out) const {
  TStringList fields;
  // The whole text is split again on each call; a negative n also answers false.
  ParseLineFields(fields, sep);
  if (n < 0 || n >= fields.Count()) return false;
  out = fields[n];
  return true;
}

AnsiString TxTools::SelectWord(int n) const {
  const std::string& t = Text.str();
  const char* blanks = " \t\r\n";
  std::size_t pos = t.find_first_not_of(blanks);
  // Leading blanks are skipped and runs of blanks act as one separator, so in "  a  b" word 1 is
  // "b".
  for (int i = 0; pos != std::string::npos; ++i) {
    std::size_t end = t.find_first_of(blanks, pos);
    if (i == n) return AnsiString(t.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    if (end == std::string::npos) break;
    pos = t.find_first_not_of(blanks, end);
  }
  return AnsiString();
}

AnsiString TxTools::FileExtension() const {
  const std::string& t = Text.str();
  std::size_t dot = t.rfind('.');
  std::size_t slash = t.find_last_of("/\\");
  // A dot before the last slash belongs to a directory, so "dir.x/file" gives "" while "a.tar.gz"
  // gives ".gz".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return AnsiString();
  return AnsiString(t.substr(dot));
}

AnsiString TxTools::ToDBField(int maxLength) const {
  // The cut comes before quotes are doubled, so the result can exceed maxLength + 2; for example,
  // O'Brien becomes 'O''Brien'.
  AnsiString src = maxLength > 0 ? Text.SubString(1, maxLength) : Text;
  std::string out = "'";
  for (char c : src.str()) {
    if (c == '\0') continue;
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return AnsiString(out);
}
