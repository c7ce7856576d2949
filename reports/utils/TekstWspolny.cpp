#include "reports/utils/TekstWspolny.h"

#include <cstdlib>
#include <cstring>
#include <new>

TTekstWspolny::Blok* TTekstWspolny::Nowy(std::string_view s) {
  if (s.empty()) return nullptr;
  void* p = std::malloc(sizeof(Blok) + s.size() + 1);
  if (!p) throw std::bad_alloc();
  Blok* b = new (p) Blok{{1}, static_cast<uint32_t>(s.size())};
  char* z = reinterpret_cast<char*>(b + 1);
  std::memcpy(z, s.data(), s.size());
  z[s.size()] = '\0';
  return b;
}

void TTekstWspolny::Zwolnij(Blok* b) noexcept {
  if (b && b->licznik.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    b->~Blok();
    std::free(b);
  }
}
