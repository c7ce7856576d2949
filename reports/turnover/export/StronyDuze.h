// An allocator for the export's big blocks (the goods' records, texts, lines' fixed parts and
// quantities, the name order's ranks). A block of 1 MiB or more is mapped on its own, aligned
// to 2 MiB and offered to the kernel for transparent huge pages: its first touch then costs a
// fault per 2 MiB where it cost one per 4 KiB page (on a virtual machine a fault is several
// microseconds, and the export touches some 30 MB once). Parts of the block never touched are
// never backed. Smaller blocks come from operator new.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace stronyduze {

constexpr std::size_t kProg = std::size_t{1} << 20;
constexpr std::size_t kDuzaStrona = std::size_t{2} << 20;

inline std::size_t Zaokraglij(std::size_t bajty) { return (bajty + kDuzaStrona - 1) & ~(kDuzaStrona - 1); }

// A mapped block of at least `bajty` bytes; throws std::bad_alloc.
inline void* Mapuj(std::size_t bajty) {
  const std::size_t dl = Zaokraglij(bajty);
  if (dl < bajty) throw std::bad_alloc();
  // Mapped with a huge page's slack, then trimmed to an aligned block.
  void* m = mmap(nullptr, dl + kDuzaStrona, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::bad_alloc();
  const auto poczatek = reinterpret_cast<std::uintptr_t>(m);
  const std::uintptr_t wyrownany = (poczatek + kDuzaStrona - 1) & ~static_cast<std::uintptr_t>(kDuzaStrona - 1);
  if (wyrownany > poczatek) munmap(m, wyrownany - poczatek);
  if (const std::size_t ogon = kDuzaStrona - (wyrownany - poczatek)) munmap(reinterpret_cast<void*>(wyrownany + dl), ogon);
  void* p = reinterpret_cast<void*>(wyrownany);
  // Only advice: without transparent huge pages the block is faulted page by page.
  madvise(p, dl, MADV_HUGEPAGE);
  return p;
}

// Unmaps a block Mapuj gave for `bajty` bytes.
inline void Zwolnij(void* p, std::size_t bajty) noexcept { munmap(p, Zaokraglij(bajty)); }

}  // namespace stronyduze

template <class T>
struct StronyDuze {
  using value_type = T;
  StronyDuze() noexcept = default;
  template <class U>
  StronyDuze(const StronyDuze<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    const std::size_t bajty = n * sizeof(T);
    if (bajty >= stronyduze::kProg) return static_cast<T*>(stronyduze::Mapuj(bajty));
    return static_cast<T*>(::operator new(bajty));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bajty = n * sizeof(T);
    if (bajty >= stronyduze::kProg) stronyduze::Zwolnij(p, bajty);
    else ::operator delete(p);
  }
  template <class U>
  bool operator==(const StronyDuze<U>&) const noexcept { return true; }
};

template <class T>
using WektorDuzy = std::vector<T, StronyDuze<T>>;
using TekstDuzy = std::basic_string<char, std::char_traits<char>, StronyDuze<char>>;
