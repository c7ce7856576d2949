// TRapMapaDwupoziomowa: a non-owning map from a pair of int keys to a row description (the rows
// belong to the report's row list). The first record stored under a key pair stays.
#pragma once

#include <map>

#include "reports/utils/TowarOpisRec.h"

using TMapaRekordow = std::map<int, TowarOpisRec*>;

class TRapMapaDwupoziomowa {
public:
  TRapMapaDwupoziomowa() = default;
  ~TRapMapaDwupoziomowa() { Czysc(); }
  TRapMapaDwupoziomowa(const TRapMapaDwupoziomowa&) = delete;
  TRapMapaDwupoziomowa& operator=(const TRapMapaDwupoziomowa&) = delete;

  void Ustaw(int klucz1, int klucz2, TowarOpisRec* rek);
  TowarOpisRec* Znajdz(int klucz1, int klucz2) const;
  // Frees the inner maps (not the records).
  void Czysc();

private:
  std::map<int, TMapaRekordow*> Mapa;
};

TowarOpisRec* ZnajdzWMapieRekordow(const TMapaRekordow& mapa, int klucz);
void UstawWMapieRekordow(TMapaRekordow& mapa, int klucz, TowarOpisRec* rek);
void CzyscMapeRekordow(TMapaRekordow& mapa);
