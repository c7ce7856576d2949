/*
 * Two-level name table: Dodaj creates an inner table on first use, and lookups never insert
 * anything.
 */
#include "reports/utils/SlownikNazwDwupoziomowy.h"

void TSlownikNazwDwupoziomowy::Dodaj(int klucz1, int klucz2, const AnsiString& nazwa) {
  // mapa_[klucz1] inserts an empty slot the first time a key is used, and the next line fills it.
  auto& wewn = mapa_[klucz1];
  if (!wewn) wewn = std::make_unique<TMapaNazw>();
  (*wewn)[klucz2] = nazwa;
}

AnsiString TSlownikNazwDwupoziomowy::GetNazwa(int klucz1, int klucz2) const {
  const TMapaNazw* wewn = GetNazwy(klucz1);
  if (!wewn) return AnsiString();
  auto it = wewn->find(klucz2);
  return it == wewn->end() ? AnsiString() : it->second;
}

TMapaNazw* TSlownikNazwDwupoziomowy::GetNazwy(int klucz1) const {
  auto it = mapa_.find(klucz1);
  return it == mapa_.end() ? nullptr : it->second.get();
}
