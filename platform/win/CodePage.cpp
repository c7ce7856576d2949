#include "platform/win/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <strings.h>

#include <cstring>
#include <map>
#include <memory>
#include <utility>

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

std::string Utf8ToCp1250(std::string_view utf8) { return ConvertCodePage(utf8, "UTF-8", "CP1250"); }
std::string Utf8ToCp852(std::string_view utf8) { return ConvertCodePage(utf8, "UTF-8", "CP852"); }
std::string Cp1250ToUtf8(std::string_view bytes) { return ConvertCodePage(bytes, "CP1250", "UTF-8"); }
std::string Cp852ToUtf8(std::string_view bytes) { return ConvertCodePage(bytes, "CP852", "UTF-8"); }

}  // namespace win
