/*
 * Keeps an int map plus one iterator used as a walk cursor: Pierwszy puts it on the first key,
 * each Nastepny hands out one entry and advances it, and Czysc resets it; the free functions work
 * on a caller's own map.
 */
#include "reports/utils/MapaInt.h"

void TMapaInt::Czysc() {
  Mapa.clear();
  Kursor = Mapa.end();  // never left dangling
}

void TMapaInt::Ustaw(int klucz, int wartosc) {
  // Inserting keeps std::map iterators valid, so a walk in progress stays safe.
  Mapa[klucz] = wartosc;
}

bool TMapaInt::Znajdz(int klucz, int& wartosc) const {
  auto it = Mapa.find(klucz);
  if (it == Mapa.end()) return false;
  wartosc = it->second;
  return true;
}

void TMapaInt::Pierwszy() { Kursor = Mapa.begin(); }

bool TMapaInt::Nastepny(int& klucz, int& wartosc) {
  // Also false before any Pierwszy, since construction and Czysc both leave the cursor at the end.
  if (Kursor == Mapa.end()) return false;
  klucz = Kursor->first;
  wartosc = Kursor->second;
  ++Kursor;
  return true;
}

void CzyscMapeInt(std::map<int, int>& mapa) { mapa.clear(); }

void UstawWMapieInt(std::map<int, int>& mapa, int klucz, int wartosc) { mapa[klucz] = wartosc; }

int PobierzZMapyInt(const std::map<int, int>& mapa, int klucz) {
  auto it = mapa.find(klucz);
  return it == mapa.end() ? PUSTA_WARTOSC_MAPY : it->second;
}
