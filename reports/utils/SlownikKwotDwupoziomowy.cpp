/*
 * Two-level amount table: Dodaj accumulates single amounts with rounding, while the static helpers
 * combine whole inner tables obtained from GetKwoty.
 */
#include "reports/utils/SlownikKwotDwupoziomowy.h"

#include "platform/brk/NumberTools.h"

void TSlownikKwotDwupoziomowy::Dodaj(int klucz1, int klucz2, double kwota) {
  auto& wewn = mapa_[klucz1];
  if (!wewn) wewn = std::make_unique<TMapaKwot>();
  auto [it, nowy] = wewn->try_emplace(klucz2, kwota);
  // The sum is rounded to 2 places through long double, so 0.1 + 0.2 is stored as 0.3; the first
  // amount under a key is kept unrounded.
  if (!nowy) it->second = static_cast<double>(TxfTools::Round(static_cast<long double>(it->second) + kwota, 2));
}

void TSlownikKwotDwupoziomowy::Usun(int klucz1) { mapa_.erase(klucz1); }

AnsiString TSlownikKwotDwupoziomowy::GetKwota(int klucz1, int klucz2) const {
  const TMapaKwot* wewn = GetKwoty(klucz1);
  if (!wewn) return AnsiString();
  auto it = wewn->find(klucz2);
  return it == wewn->end() ? AnsiString() : FloatToStr(it->second);
}

TMapaKwot* TSlownikKwotDwupoziomowy::GetKwoty(int klucz1) const {
  auto it = mapa_.find(klucz1);
  return it == mapa_.end() ? nullptr : it->second.get();
}

void TSlownikKwotDwupoziomowy::KopiujKwoty(const TMapaKwot* zrodlo, TMapaKwot* cel) {
  // Copying a table onto itself is skipped; the assignment replaces every entry of cel.
  if (!zrodlo || !cel || zrodlo == cel) return;
  *cel = *zrodlo;
}

void TSlownikKwotDwupoziomowy::DodajKwoty(TMapaKwot* cel, const TMapaKwot* zrodlo) {
  if (!cel || !zrodlo) return;
  // A key missing from cel starts at 0 through operator[], so it ends up holding the source
  // amount.
  for (const auto& [klucz, kwota] : *zrodlo) (*cel)[klucz] += kwota;
}

void TSlownikKwotDwupoziomowy::OdejmijKwoty(TMapaKwot* cel, const TMapaKwot* zrodlo) {
  if (!cel || !zrodlo) return;
  for (const auto& [klucz, kwota] : *zrodlo) (*cel)[klucz] -= kwota;
}
