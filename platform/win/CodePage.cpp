#include "platform/win/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <strings.h>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

namespace win {

namespace {

// Bytes of the UTF-8 sequence starting at c (1 for a byte that cannot start one).
std::size_t Utf8SeqLen(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF4) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC2) return 2;
  return 1;
}

struct IconvHandle {
  iconv_t cd = reinterpret_cast<iconv_t>(-1);
  ~IconvHandle() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

// One open descriptor per pair and thread: iconv keeps shift state, so it is not shared.
iconv_t Descriptor(const char* from, const char* to) {
  thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<IconvHandle>> cache;
  auto& slot = cache[{from, to}];
  if (!slot) {
    slot = std::make_unique<IconvHandle>();
    slot->cd = iconv_open(to, from);
    if (slot->cd == reinterpret_cast<iconv_t>(-1)) {
      slot.reset();
      throw Exception(AnsiString("Brak konwersji ") + from + " -> " + to);
    }
  }
  iconv(slot->cd, nullptr, nullptr, nullptr, nullptr);
  return slot->cd;
}

}  // namespace

std::string ConvertCodePage(std::string_view in, const char* from, const char* to) {
  iconv_t cd = Descriptor(from, to);
  const bool fromUtf8 = strcasecmp(from, "UTF-8") == 0;
  std::string out;
  out.reserve(in.size() * 2 + 8);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char buf[1024];
  while (srcLeft > 0) {
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<std::size_t>(dst - buf));
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // Unmappable or malformed (EILSEQ), or cut short at the end (EINVAL): one "?" for it.
    out += '?';
    std::size_t skip = 1;
    if (errno == EILSEQ && fromUtf8) {
      skip = Utf8SeqLen(static_cast<unsigned char>(*src));
      // A lead byte whose continuation bytes are missing counts as one bad byte.
      for (std::size_t i = 1; i < skip; ++i) {
        if (i >= srcLeft || (static_cast<unsigned char>(src[i]) & 0xC0) != 0x80) {
          skip = 1;
          break;
        }
      }
    }
    if (errno == EINVAL) skip = srcLeft;
    if (skip > srcLeft) skip = srcLeft;
    src += skip;
    srcLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* dst = buf;
  std::size_t dstLeft = sizeof buf;
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf, static_cast<std::size_t>(dst - buf));
  return out;
}

// Single-byte code pages read once from the iconv route into tables, so well-formed text
// converts with one look-up per character.
namespace {

bool IsTagCharacter(long cp) { return cp >= 0xE0000 && cp <= 0xE007F; }

struct SingleByteCodePage {
  const char* name;
  // Byte of each code point from U+0080 up (0: none, the text gets "?"); empty when the
  // iconv route does not behave as a one-to-one table, and then every text goes through it.
  std::vector<unsigned char> byteOf;
  // UTF-8 text of each byte; empty when the iconv route cannot be read as a table.
  struct Utf8Char {
    unsigned char len = 0;
    char bytes[4] = {};
  };
  std::vector<Utf8Char> utf8Of;
};

// Reads the table from the iconv route itself: each of the 256 bytes decoded, and each
// decoded character encoded back. iconv's single-byte converters map no other character
// (a character without a byte becomes "?", a tag character nothing); the tests check that
// over every code point.
SingleByteCodePage ReadCodePage(const char* name) {
  SingleByteCodePage page{name, {}, {}};
  std::vector<SingleByteCodePage::Utf8Char> utf8Of(256);
  std::vector<unsigned char> byteOf;
  bool forward = ConvertCodePage("\xE4\xB8\x80", "UTF-8", name) == "?"        // U+4E00
                 && ConvertCodePage("\xF3\xA0\x81\x81", "UTF-8", name).empty();  // U+E0041
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = ConvertCodePage(byte, name, "UTF-8");
    if (utf8.empty() || utf8.size() > 4) return page;
    utf8Of[b].len = static_cast<unsigned char>(utf8.size());
    std::memcpy(utf8Of[b].bytes, utf8.data(), utf8.size());
    if (!forward) continue;
    if (b < 0x80) {
      forward = utf8 == byte;  // ASCII as it is
      continue;
    }
    std::size_t i = 0;
    const long cp = rtl::DecodeUtf8(utf8, i);
    if (i != utf8.size() || cp < 0) {
      forward = false;
    } else if (cp >= 0x80) {  // a byte without a character decodes to "?"
      if (static_cast<std::size_t>(cp) >= byteOf.size()) byteOf.resize(cp + 1, 0);
      if (byteOf[cp] != 0 || ConvertCodePage(utf8, "UTF-8", name) != byte) forward = false;
      byteOf[cp] = static_cast<unsigned char>(b);
    }
  }
  page.utf8Of = std::move(utf8Of);
  if (forward) page.byteOf = std::move(byteOf);
  return page;
}

// Built on first use; if iconv cannot open the code page, the error goes to the caller and
// the next call tries again.
const SingleByteCodePage& Cp852() {
  static const SingleByteCodePage page = ReadCodePage("CP852");
  return page;
}

const SingleByteCodePage& Cp1250() {
  static const SingleByteCodePage page = ReadCodePage("CP1250");
  return page;
}

void AppendFromUtf8(std::string& out, std::string_view t, const SingleByteCodePage& page) {
  if (page.byteOf.empty()) {
    out += ConvertCodePage(t, "UTF-8", page.name);
    return;
  }
  const std::vector<unsigned char>& byteOf = page.byteOf;
  const std::size_t start = out.size();
  out.resize(start + t.size());  // never more bytes than the UTF-8 text
  char* o = out.data() + start;
  std::size_t n = 0;
  for (std::size_t i = 0; i < t.size();) {
    if (static_cast<unsigned char>(t[i]) < 0x80) {  // the common case, byte for byte
      o[n++] = t[i++];
      continue;
    }
    const long cp = rtl::DecodeUtf8(t, i);
    if (cp < 0x80) {
      if (cp < 0) {  // malformed: iconv's way
        out.resize(start);
        out += ConvertCodePage(t, "UTF-8", page.name);
        return;
      }
      o[n++] = static_cast<char>(cp);
    } else if (static_cast<std::size_t>(cp) < byteOf.size() && byteOf[cp] != 0) {
      o[n++] = static_cast<char>(byteOf[cp]);
    } else if (!IsTagCharacter(cp)) {
      o[n++] = '?';
    }
  }
  out.resize(start + n);
}

std::string FromUtf8(std::string_view t, const SingleByteCodePage& page) {
  std::string out;
  AppendFromUtf8(out, t, page);
  return out;
}

std::string ToUtf8(std::string_view bytes, const SingleByteCodePage& page) {
  if (page.utf8Of.empty()) return ConvertCodePage(bytes, page.name, "UTF-8");
  std::size_t size = 0;
  for (char b : bytes) size += page.utf8Of[static_cast<unsigned char>(b)].len;
  std::string out(size + 3, '\0');  // room to copy all four bytes of the last character
  std::size_t n = 0;
  for (char b : bytes) {
    const SingleByteCodePage::Utf8Char& c = page.utf8Of[static_cast<unsigned char>(b)];
    std::memcpy(&out[n], c.bytes, sizeof c.bytes);
    n += c.len;
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string Utf8ToCp1250(std::string_view utf8) { return FromUtf8(utf8, Cp1250()); }
std::string Utf8ToCp852(std::string_view utf8) { return FromUtf8(utf8, Cp852()); }
std::string Cp1250ToUtf8(std::string_view bytes) { return ToUtf8(bytes, Cp1250()); }
std::string Cp852ToUtf8(std::string_view bytes) { return ToUtf8(bytes, Cp852()); }
void AppendUtf8AsCp852(std::string& out, std::string_view utf8) { AppendFromUtf8(out, utf8, Cp852()); }

}  // namespace win
