/*
 * Builds the text pieces of a mail header: addresses, encoded display names and subjects, the
 * date, message ids and attachment parameters. Text taken from the user passes through
 * WithoutControls. PlainAscii then decides whether it may go out as it is, or must be encoded as
 * base64 encoded words or as RFC 2231 percent-encoding.
 */
#include "platform/net/MailHeaderText.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace net {

namespace {

// Standard base64 for any bytes. One leftover byte yields two characters plus "=", two leftover
// bytes yield three characters plus "=". For example, "M" gives "TQ==".
std::string Base64(const std::string& in) {
  static const char* tbl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
    out += tbl[v >> 18 & 63]; out += tbl[v >> 12 & 63]; out += tbl[v >> 6 & 63]; out += tbl[v & 63];
  }
  if (i + 1 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16;
    out += tbl[v >> 18 & 63]; out += tbl[v >> 12 & 63]; out += "==";
  } else if (i + 2 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
    out += tbl[v >> 18 & 63]; out += tbl[v >> 12 & 63]; out += tbl[v >> 6 & 63]; out += '=';
  }
  return out;
}

bool AsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only bytes 0x20 to 0x7E count as plain, so any UTF-8 byte makes the result false.
bool PlainAscii(const std::string& s) {
  for (char c : s)
    if ((unsigned char)c < 0x20 || (unsigned char)c >= 0x7F) return false;
  return true;
}

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Line breaks and other control characters never reach a header or the protocol.
std::string WithoutControls(const std::string& s) {
  std::string out;
  // Bytes from 0x80 up are kept, so UTF-8 text passes whole.
  for (char c : s)
    if ((unsigned char)c >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace

MailAddress ParseMailAddress(const std::string& text) {
  std::string s = Trim(WithoutControls(text));
  MailAddress a;
  // The last "<" is used, and the text must end in ">"; otherwise the whole trimmed text is the
  // address.
  const std::size_t lt = s.rfind('<');
  if (lt == std::string::npos || s.back() != '>') {
    a.Addr = s;
    return a;
  }
  // The length size - lt - 2 leaves out both angle brackets.
  a.Addr = Trim(s.substr(lt + 1, s.size() - lt - 2));
  std::string name = Trim(s.substr(0, lt));
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
    std::string raw = name.substr(1, name.size() - 2);
    name.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
      name += raw[i];
    }
  }
  a.Name = name;
  return a;
}

std::string EnvelopeAddress(const MailAddress& a) {
  // Any angle brackets inside the address are dropped, so the result has exactly one pair.
  std::string s;
  for (char c : a.Addr)
    if (c != '<' && c != '>') s += c;
  return "<" + s + ">";
}

std::string HeaderAddress(const MailAddress& a) {
  std::string addr = EnvelopeAddress(a);
  // With no name, the bracket pair just added is removed again.
  if (a.Name.empty()) return addr.substr(1, addr.size() - 2);
  // A non-ASCII name becomes unquoted encoded words, while an ASCII name is quoted with its quotes
  // and backslashes escaped.
  if (!PlainAscii(a.Name)) return HeaderText(a.Name) + " " + addr;
  std::string q = "\"";
  for (char c : a.Name) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\" " + addr;
}

std::string HeaderText(const std::string& text) {
  const std::string s = WithoutControls(text);
  if (PlainAscii(s)) return s;
  // 45 bytes make 60 base64 characters: with "=?UTF-8?B?" and "?=" one word stays within 75.
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    // The chunk end moves back while it sits on a UTF-8 continuation byte (10xxxxxx), and "end > i
    // + 1" keeps at least one byte per word so the loop advances. If the byte after the 45th is
    // the second byte of "ł", the word takes 44 bytes and "ł" opens the next word.
    std::size_t end = std::min(s.size(), i + 45);
    while (end < s.size() && end > i + 1 && ((unsigned char)s[end] & 0xC0) == 0x80) --end;
    // Encoded words are joined by a space, which RFC 2047 decoders drop between adjacent encoded
    // words.
    if (!out.empty()) out += ' ';
    out += "=?UTF-8?B?" + Base64(s.substr(i, end - i)) + "?=";
    i = end;
  }
  return out;
}

std::string HeaderDate(std::time_t t) {
  // Fixed English day and month names keep the date independent of the process locale.
  static const char* dni[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* miesiace[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_gmtoff is seconds east of UTC. For example, 3600 gives off 60 and "+0100", while -16200
  // gives 270 and "-0430".
  long off = tm.tm_gmtoff / 60;
  char sign = off < 0 ? '-' : '+';
  if (off < 0) off = -off;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", dni[tm.tm_wday], tm.tm_mday,
                miesiace[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, off / 60, off % 60);
  return buf;
}

std::string NewMessageId(const std::string& senderAddr) {
  std::random_device rd;
  char buf[64];
  // Two 32-bit random values of 8 hex digits each, plus the Unix time, form the local part.
  std::snprintf(buf, sizeof buf, "%08x%08x.%lld", rd(), rd(), static_cast<long long>(std::time(nullptr)));
  std::string domain = "localhost";
  const std::size_t at = senderAddr.rfind('@');
  // Only the text after the last "@" is used, and only when it is non-empty and made of ASCII
  // letters, digits, dots and hyphens; otherwise "localhost" is used.
  if (at != std::string::npos && at + 1 < senderAddr.size()) {
    std::string d = senderAddr.substr(at + 1);
    bool ok = true;
    for (char c : d)
      if (!(AsciiAlnum(c) || c == '.' || c == '-')) ok = false;
    if (ok) domain = d;
  }
  return "<" + std::string(buf) + "@" + domain + ">";
}

std::string AttachmentDisposition(const std::string& fileName) {
  const std::string name = WithoutControls(fileName);
  // Quotes and backslashes would need escaping in a quoted value, so names containing them also
  // take the encoded form.
  bool plain = PlainAscii(name);
  for (char c : name)
    if (c == '"' || c == '\\') plain = false;
  if (plain) return "attachment; filename=\"" + name + "\"";
  static const char* hex = "0123456789ABCDEF";
  std::string v = "attachment; filename*=UTF-8''";
  for (unsigned char c : name) {
    // Unreserved ASCII stays as it is; every other byte becomes %XX in uppercase hex. For example,
    // "Łódź.pdf" gives "%C5%81%C3%B3d%C5%BA.pdf".
    if (AsciiAlnum(c) || c == '.' || c == '-' || c == '_' || c == '~') {
      v += static_cast<char>(c);
    } else {
      v += '%';
      v += hex[c >> 4];
      v += hex[c & 15];
    }
  }
  return v;
}

}  // namespace net
