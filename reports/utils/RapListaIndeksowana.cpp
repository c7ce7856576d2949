/*
 * Owning row list with an id index: Dodaj appends a row and records its position, Znajdz reads the
 * index and then calls GetPozycja, and OdbudujIndeks rebuilds the index from the rows.
 */
#include "reports/utils/RapListaIndeksowana.h"

void TRapListaIndeksowana::Czysc() {
  for (TowarOpisRec* r : Pozycje) delete r;
  Pozycje.clear();
  Indeks.clear();
}

void TRapListaIndeksowana::Dodaj(TowarOpisRec* rek) {
  if (!rek || Znajdz(rek->Id)) return;
  Pozycje.push_back(rek);
  // The new row's position is the count after push_back minus one, so the third row added maps to
  // 2.
  Indeks[rek->Id] = GetIlosc() - 1;
}

TowarOpisRec* TRapListaIndeksowana::Znajdz(int id) const {
  auto it = Indeks.find(id);
  return it == Indeks.end() ? nullptr : GetPozycja(it->second);
}

TowarOpisRec* TRapListaIndeksowana::GetPozycja(int i) const {
  if (i < 0 || i >= GetIlosc()) return nullptr;
  return Pozycje[i];
}

void TRapListaIndeksowana::DodajNazwe(int id, const AnsiString& nazwa) {
  if (Znajdz(id)) return;
  TowarOpisRec* r = new TowarOpisRec();
  r->Id = id;
  r->Nazwa = nazwa;
  Dodaj(r);
}

void TRapListaIndeksowana::OdbudujIndeks() {
  Indeks.clear();
  for (int i = 0; i < GetIlosc(); ++i)
    if (Pozycje[i]) Indeks[Pozycje[i]->Id] = i;
}
