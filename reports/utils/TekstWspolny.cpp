/*
 * Allocates, reads and releases the shared blocks behind TTekstWspolny. Placement new on malloc'd
 * memory is paired with explicit destruction and free.
 */
#include "reports/utils/TekstWspolny.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

TTekstWspolny::Blok* TTekstWspolny::Nowy(std::string_view s, std::string_view ogon) {
  // No text and no tail gives a null handle, which is the empty text.
  if (s.empty() && ogon.empty()) return nullptr;
  // The length must leave the flag bit free, and the tail length must fit its 4-byte field.
  if (s.size() >= kZOgonem || ogon.size() > UINT32_MAX) throw std::length_error("TTekstWspolny");
  const std::size_t naOgon = ogon.empty() ? 0 : sizeof(uint32_t) + ogon.size();
  // For "abc" with tail "xy" this is sizeof(Blok)+3+1+(4+2) bytes.
  void* p = std::malloc(sizeof(Blok) + s.size() + 1 + naOgon);
  if (!p) throw std::bad_alloc();
  // The creator holds the first count.
  Blok* b = new (p) Blok{{1}, static_cast<uint32_t>(s.size()) | (naOgon ? kZOgonem : 0)};
  char* z = reinterpret_cast<char*>(b + 1);
  std::memcpy(z, s.data(), s.size());
  z += s.size();
  *z++ = '\0';
  if (naOgon) {
    const uint32_t n = static_cast<uint32_t>(ogon.size());
    // memcpy is used because the length field may sit at an unaligned offset.
    std::memcpy(z, &n, sizeof n);
    std::memcpy(z + sizeof n, ogon.data(), ogon.size());
  }
  return b;
}

TTekstWspolny TTekstWspolny::ZOgonem(std::string_view s, std::string_view ogon) {
  TTekstWspolny t;
  t.b_ = Nowy(s, ogon);
  return t;
}

std::string_view TTekstWspolny::Ogon() const {
  if (!b_ || !(b_->dlugosc & kZOgonem)) return {};
  const char* z = Znaki(b_) + Dlugosc(b_) + 1;
  uint32_t n;
  std::memcpy(&n, z, sizeof n);
  return std::string_view(z + sizeof n, n);
}

void TTekstWspolny::Zwolnij(Blok* b) noexcept {
  // Only the last holder, who sees the previous count 1, destroys and frees the block; acq_rel
  // makes the other holders' accesses come before the free.
  if (b && b->licznik.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    b->~Blok();
    std::free(b);
  }
}
