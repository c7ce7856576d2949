/*
 * Two-level lookup of row descriptions by (klucz1, klucz2): Ustaw creates an inner map on first
 * use, and the free helpers read and write one inner map; only the inner maps are owned.
 */
#include "reports/utils/RapMapaDwupoziomowa.h"

void TRapMapaDwupoziomowa::Ustaw(int klucz1, int klucz2, TowarOpisRec* rek) {
  TMapaRekordow*& wewn = Mapa[klucz1];
  if (!wewn) wewn = new TMapaRekordow();
  // A non-null record already stored under the pair is kept and rek is dropped, so the first one
  // wins.
  if (ZnajdzWMapieRekordow(*wewn, klucz2)) return;
  UstawWMapieRekordow(*wewn, klucz2, rek);
}

TowarOpisRec* TRapMapaDwupoziomowa::Znajdz(int klucz1, int klucz2) const {
  auto it = Mapa.find(klucz1);
  if (it == Mapa.end() || !it->second) return nullptr;
  return ZnajdzWMapieRekordow(*it->second, klucz2);
}

void TRapMapaDwupoziomowa::Czysc() {
  for (auto& e : Mapa) delete e.second;
  Mapa.clear();
}

TowarOpisRec* ZnajdzWMapieRekordow(const TMapaRekordow& mapa, int klucz) {
  auto it = mapa.find(klucz);
  return it == mapa.end() ? nullptr : it->second;
}

void UstawWMapieRekordow(TMapaRekordow& mapa, int klucz, TowarOpisRec* rek) { mapa[klucz] = rek; }

void CzyscMapeRekordow(TMapaRekordow& mapa) { mapa.clear(); }
