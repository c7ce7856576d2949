/*
 * Keeps the names in an optional block, and all-empty names mean no block. Ustaw never writes to
 * the current block; it builds a fresh object from the names and assigns it.
 */
#include "reports/utils/TekstySlownikowTowaru.h"

TTekstySlownikowTowaru::TTekstySlownikowTowaru(const TTekstWspolny (&nazwy)[kIlePol]) {
  bool sa = false;
  for (const TTekstWspolny& n : nazwy) sa = sa || !n.IsEmpty();
  if (!sa) return;  // no names: no block
  b_ = new Blok;
  for (int i = 0; i < kIlePol; ++i) b_->nazwy[i] = nazwy[i];
}

void TTekstySlownikowTowaru::Ustaw(Pole p, const TTekstWspolny& nazwa) {
  TTekstWspolny nazwy[kIlePol];
  // Every current name is copied except field p, which takes the new one; clearing the last
  // non-empty name leaves no block.
  for (int i = 0; i < kIlePol; ++i) nazwy[i] = i == p ? nazwa : Nazwa(static_cast<Pole>(i));
  *this = TTekstySlownikowTowaru(nazwy);
}

const TTekstWspolny& TTekstySlownikowTowaru::Pusty() {
  // A function-local static, so every caller shares one empty text that stays valid for the
  // program's life.
  static const TTekstWspolny pusty;
  return pusty;
}

void TTekstySlownikowTowaru::Zwolnij(Blok* b) noexcept {
  if (b && b->licznik.fetch_sub(1, std::memory_order_acq_rel) == 1) delete b;
}
