/*
 * Collects purchase and sales sums per key and per period in heap entries owned by the map, and
 * Sumuj totals them. Dodaj may run any number of times before Sumuj; Czysc frees every entry.
 */
#include "reports/utils/SumyOkresow.h"

void SumyOkresowRec::Czysc() {
  Klucz = -1;
  for (double& w : Wartosci) w = 0;
}

void TSumyOkresow::Czysc() {
  for (double& s : Sumy) s = 0;
  for (auto& e : Wpisy) delete e.second;
  Wpisy.clear();
}

SumyOkresowRec* TSumyOkresow::Znajdz(int klucz) {
  // operator[] inserts a null pointer for a new key, which is filled here, so one lookup serves
  // both the found and the new case.
  SumyOkresowRec*& r = Wpisy[klucz];
  if (!r) {
    r = new SumyOkresowRec();
    r->Klucz = klucz;
  }
  return r;
}

void TSumyOkresow::Dodaj(int klucz, int okres, double zakNetto, double zakPodatek, double sprzNetto,
                         double sprzPodatek) {
  // Only two periods exist; another index would write past the entry.
  if (okres != 0 && okres != 1) return;
  double* w = Znajdz(klucz)->Wartosci;
  // Dodaj(k, 1, 100, 23, 150, 34.5) adds 100, 23, 123, 150, 34.5 and 184.5 at indexes 1, 3, 5, 7,
  // 9 and 11.
  w[0 + okres] += zakNetto;
  w[2 + okres] += zakPodatek;
  w[4 + okres] += zakNetto + zakPodatek;
  w[6 + okres] += sprzNetto;
  w[8 + okres] += sprzPodatek;
  w[10 + okres] += sprzNetto + sprzPodatek;
}

void TSumyOkresow::Sumuj() {
  for (double& s : Sumy) s = 0;
  for (const auto& e : Wpisy) {
    const double* w = e.second->Wartosci;
    for (int p = 0; p < 2; ++p) {
      Sumy[0 + p] += w[0 + p];
      Sumy[2 + p] += w[2 + p];
      // Gross totals are built from each entry's net and tax, not from its stored gross.
      Sumy[4 + p] += w[0 + p] + w[2 + p];
      Sumy[6 + p] += w[6 + p];
      Sumy[8 + p] += w[8 + p];
      Sumy[10 + p] += w[6 + p] + w[8 + p];
    }
  }
}
