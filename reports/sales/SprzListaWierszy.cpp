/*
 * Keeps one section's rows in a vector with an id index, and can switch to an owned vector of
 * group rows that total the rows per value of one goods parameter. Dodaj goes through GetWiersze
 * and Indeks, so while grouped it appends and indexes group rows. UsunGrupy frees those rows on
 * regrouping and on destruction.
 */
#include "reports/sales/SprzListaWierszy.h"

#include "reports/utils/MapaInt.h"
#include "reports/utils/RapMapaDwupoziomowa.h"
#include "reports/utils/TowarOpisRec.h"

TSprzListaWierszy::TSprzListaWierszy(bool dwaOkresy)
    : Sumy(dwaOkresy ? 2 : 1), SumyOkresow(std::make_unique<TSumyOkresow>()) {
  SumyOkresow->Czysc();
}

TSprzListaWierszy::~TSprzListaWierszy() { UsunGrupy(); }

void TSprzListaWierszy::UsunGrupy() {
  if (!WierszeGrup) return;
  for (auto it = WierszeGrup->rbegin(); it != WierszeGrup->rend(); ++it) delete *it;
  WierszeGrup.reset();
}

void TSprzListaWierszy::Dodaj(SprzWierszRec* wiersz) {
  GetWiersze().push_back(wiersz);
  Indeks[wiersz->Id] = wiersz;
}

SprzWierszRec* TSprzListaWierszy::Znajdz(int id) const {
  auto it = Indeks.find(id);
  return it == Indeks.end() ? nullptr : it->second;
}

void TSprzListaWierszy::Grupuj(int parametr, TRapMapaDwupoziomowa* mapaParametrow, bool dwaOkresy) {
  UsunGrupy();
  Grupowanie = parametr;
  // The index is cleared even when grouping ends, so Znajdz finds nothing until rows are added
  // again.
  Indeks.clear();
  if (parametr == 0) return;
  WierszeGrup = std::make_unique<TSprzWiersze>();
  const std::size_t n = dwaOkresy ? 2 : 1;
  for (SprzWierszRec* w : Wiersze) {
    int klucz1 = 0, klucz2 = -1, wartosc;
    // Rows without the parameter all go to group id -1, whose description is looked up with key 0.
    if (w->Opis && w->Opis->Parametry && w->Opis->Parametry->Znajdz(parametr, wartosc)) {
      klucz1 = parametr;
      klucz2 = wartosc;
    }
    SprzWierszRec* g = Znajdz(klucz2);
    if (!g) {
      g = new SprzWierszRec(dwaOkresy);
      g->Id = klucz2;
      g->Opis = mapaParametrow ? mapaParametrow->Znajdz(klucz1, klucz2) : nullptr;
      Dodaj(g);
    }
    for (std::size_t i = 0; i < n && i < w->Wartosci.size(); ++i) {
      SprzWartosciRec& d = g->Wartosci[i];
      const SprzWartosciRec& z = w->Wartosci[i];
      d.DodajWiersz(z);
      // MarzaProc is summed beside DodajWiersz.
      d.MarzaProc += z.MarzaProc;
    }
  }
}
