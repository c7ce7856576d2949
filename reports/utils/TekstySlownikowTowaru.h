// TTekstySlownikowTowaru: the names of the dictionary entries a goods item is joined to (unit,
// assortment, category, producer's name and short name, article) as one shared block: the
// goods items of one combination of entries hold one handle to the same block, where each held
// six handles of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "reports/utils/TekstWspolny.h"

class TTekstySlownikowTowaru {
public:
  enum Pole { JM, Asortyment, Kategoria, NazwaProducenta, ProducentSkrot, Artykul, kIlePol };

  TTekstySlownikowTowaru() = default;
  // The names in the order of Pole.
  explicit TTekstySlownikowTowaru(const TTekstWspolny (&nazwy)[kIlePol]);
  TTekstySlownikowTowaru(const TTekstySlownikowTowaru& o) noexcept : b_(o.b_) {
    if (b_) b_->licznik.fetch_add(1, std::memory_order_relaxed);
  }
  TTekstySlownikowTowaru(TTekstySlownikowTowaru&& o) noexcept : b_(std::exchange(o.b_, nullptr)) {}
  TTekstySlownikowTowaru& operator=(const TTekstySlownikowTowaru& o) noexcept {
    TTekstySlownikowTowaru kopia(o);
    std::swap(b_, kopia.b_);
    return *this;
  }
  TTekstySlownikowTowaru& operator=(TTekstySlownikowTowaru&& o) noexcept {
    std::swap(b_, o.b_);
    return *this;
  }
  ~TTekstySlownikowTowaru() { Zwolnij(b_); }

  // A name (empty when none).
  const TTekstWspolny& Nazwa(Pole p) const { return b_ ? b_->nazwy[p] : Pusty(); }
  // Sets one name (the block is made again).
  void Ustaw(Pole p, const TTekstWspolny& nazwa);

private:
  struct Blok {
    std::atomic<uint32_t> licznik{1};
    TTekstWspolny nazwy[kIlePol];
  };
  static const TTekstWspolny& Pusty();
  static void Zwolnij(Blok* b) noexcept;

  Blok* b_ = nullptr;
};
