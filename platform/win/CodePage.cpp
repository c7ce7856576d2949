#include "platform/win/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <strings.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <utility>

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

// Single-byte code pages as tables, so well-formed text converts with one look-up per
// character and no iconv converter is loaded for it.
namespace {

// Unicode code point of each byte 0x80..0xFF, eight bytes a row (0: the byte has no
// character); the bytes below 0x80 are ASCII. Taken from glibc's iconv; the tests hold the
// tables to its answer.
constexpr char16_t kCp852[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,  // 0x80
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,  // 0x88
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,  // 0x90
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,  // 0xA0
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,  // 0xB0
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,  // 0xD0
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,  // 0xE0
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,  // 0xE8
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,  // 0xF8
};

constexpr char16_t kCp1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

bool IsTagCharacter(long cp) { return cp >= 0xE0000 && cp <= 0xE007F; }

struct Utf8Char {
  unsigned char len = 0;
  char bytes[4] = {};
};

constexpr std::size_t CodePointsOf(const char16_t (&table)[128]) {
  std::size_t n = 0x80;
  for (char16_t cp : table)
    if (cp >= n) n = cp + 1;
  return n;
}

// Byte of each code point (0: none, the text gets "?"). iconv's single-byte converters map
// no character outside the table: a character without a byte becomes "?", a tag character
// nothing.
template <const char16_t (&kTable)[128]>
constexpr std::array<unsigned char, CodePointsOf(kTable)> ByteOf() {
  std::array<unsigned char, CodePointsOf(kTable)> byteOf{};
  for (std::size_t b = 0; b < 0x80; ++b) byteOf[b] = static_cast<unsigned char>(b);
  for (std::size_t b = 0x80; b < 0x100; ++b)
    if (kTable[b - 0x80] != 0) byteOf[kTable[b - 0x80]] = static_cast<unsigned char>(b);
  return byteOf;
}

// UTF-8 text of each byte; "?" for a byte without a character.
template <const char16_t (&kTable)[128]>
constexpr std::array<Utf8Char, 256> Utf8Of() {
  std::array<Utf8Char, 256> utf8Of{};
  for (std::size_t b = 0; b < 256; ++b) {
    Utf8Char& c = utf8Of[b];
    const char16_t cp = b < 0x80 ? static_cast<char16_t>(b) : kTable[b - 0x80] != 0 ? kTable[b - 0x80] : u'?';
    if (cp < 0x80) {
      c.len = 1;
      c.bytes[0] = static_cast<char>(cp);
    } else if (cp < 0x800) {
      c.len = 2;
      c.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
      c.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      c.len = 3;
      c.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
      c.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      c.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return utf8Of;
}

struct SingleByteCodePage {
  const char* name;  // for iconv, which converts malformed text
  std::span<const unsigned char> byteOf;
  std::span<const Utf8Char, 256> utf8Of;
};

constexpr auto kCp852ByteOf = ByteOf<kCp852>();
constexpr auto kCp852Utf8Of = Utf8Of<kCp852>();
constexpr auto kCp1250ByteOf = ByteOf<kCp1250>();
constexpr auto kCp1250Utf8Of = Utf8Of<kCp1250>();

constexpr SingleByteCodePage kCp852Page{"CP852", kCp852ByteOf, kCp852Utf8Of};
constexpr SingleByteCodePage kCp1250Page{"CP1250", kCp1250ByteOf, kCp1250Utf8Of};

void AppendFromUtf8(std::string& out, std::string_view t, const SingleByteCodePage& page) {
  const std::span<const unsigned char> byteOf = page.byteOf;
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
  std::size_t size = 0;
  for (char b : bytes) size += page.utf8Of[static_cast<unsigned char>(b)].len;
  std::string out(size + 3, '\0');  // room to copy all four bytes of the last character
  std::size_t n = 0;
  for (char b : bytes) {
    const Utf8Char& c = page.utf8Of[static_cast<unsigned char>(b)];
    std::memcpy(&out[n], c.bytes, sizeof c.bytes);
    n += c.len;
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string Utf8ToCp1250(std::string_view utf8) { return FromUtf8(utf8, kCp1250Page); }
std::string Utf8ToCp852(std::string_view utf8) { return FromUtf8(utf8, kCp852Page); }
std::string Cp1250ToUtf8(std::string_view bytes) { return ToUtf8(bytes, kCp1250Page); }
std::string Cp852ToUtf8(std::string_view bytes) { return ToUtf8(bytes, kCp852Page); }
void AppendUtf8AsCp852(std::string& out, std::string_view utf8) { AppendFromUtf8(out, utf8, kCp852Page); }

}  // namespace win
