/*
 * Packs a goods item's own texts into one TTekstWspolny. The name is the block's text, and the
 * other texts sit in its tail, each as a LEB128 length followed by its bytes, with trailing empty
 * texts dropped. Tekst walks the tail to the wanted field, and Ustaw reads every field, replaces
 * one and builds the whole block again.
 */
#include "reports/utils/TekstyWlasneTowaru.h"

#include <cstdint>
#include <string>

namespace {

// Reads a LEB128 length at p (within koniec); p moves past it.
std::size_t CzytajDlugosc(const char*& p, const char* koniec) {
  std::size_t n = 0;
  // Each byte holds seven bits, lowest group first, and a byte without the high bit ends the
  // length. For example, bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Reaching koniec first returns
  // what was read so far.
  for (int przes = 0; p < koniec; przes += 7) {
    const auto b = static_cast<unsigned char>(*p++);
    n |= static_cast<std::size_t>(b & 0x7f) << przes;
    if (!(b & 0x80)) break;
  }
  return n;
}

}  // namespace

TTekstyWlasneTowaru::TTekstyWlasneTowaru(const std::string_view (&teksty)[kIlePol]) {
  int ostatni = kIlePol - 1;
  while (ostatni > Nazwa && teksty[ostatni].empty()) --ostatni;
  std::string ogon;
  for (int i = Nazwa + 1; i <= ostatni; ++i) {
    // Writes the same LEB128 form that CzytajDlugosc reads back, so length 300 becomes 0xAC then
    // 0x02.
    for (std::size_t n = teksty[i].size();; n >>= 7) {
      ogon.push_back(static_cast<char>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
      if (n <= 0x7f) break;
    }
    ogon.append(teksty[i]);
  }
  blok_ = TTekstWspolny::ZOgonem(teksty[Nazwa], ogon);
}

std::string_view TTekstyWlasneTowaru::Tekst(Pole p) const {
  if (p == Nazwa) return blok_.Widok();
  const std::string_view ogon = blok_.Ogon();
  const char* z = ogon.data();
  const char* koniec = z + ogon.size();
  // Fields beyond the stored tail were empty when written; the loop runs out and they come back as
  // an empty view.
  for (int i = Nazwa + 1; z < koniec; ++i) {
    const std::size_t n = CzytajDlugosc(z, koniec);
    if (i == p) return std::string_view(z, n);
    z += n;
  }
  return {};
}

void TTekstyWlasneTowaru::Ustaw(Pole p, std::string_view s) {
  std::string_view teksty[kIlePol];
  for (int i = 0; i < kIlePol; ++i) teksty[i] = i == p ? s : Tekst(static_cast<Pole>(i));
  *this = TTekstyWlasneTowaru(teksty);  // the views read the old block, which lives until then
}
