/*
 * Keeps the per-warehouse parts of one turnover row, each found by a linear search on MagId.
 * PobierzMag appends an empty record for an unknown warehouse, so a later UstawMag for that
 * warehouse finds it. DodajWartosci adds another buffer's values into the records of the same
 * warehouses.
 */
#include "reports/data/ObrMagMagBuf.h"

int ObrMagMagBuf::IndeksMag(int32_t magId) const {
  for (int i = 0; i < Ilosc; ++i)
    if (Rek(i)->MagId == magId) return i;
  return -1;
}

void ObrMagMagBuf::PobierzMag(int32_t magId, ObrMagMagRec& out) {
  int i = IndeksMag(magId);
  if (i < 0) {
    ObrMagMagRec nowy;
    nowy.MagId = magId;
    Dodaj(nowy);
    // Takes the last index because Dodaj's record is read as the appended one.
    i = Ilosc - 1;
  }
  out = *Rek(i);
}

void ObrMagMagBuf::UstawMag(int32_t magId, const ObrMagMagRec& in) {
  int i = IndeksMag(magId);
  if (i >= 0) Ustaw(i, in);
}

void ObrMagMagBuf::DodajWartosci(const ObrMagMagBuf& inny) {
  for (int i = 0; i < Ilosc; ++i) {
    ObrMagMagRec* r = Rek(i);
    int j = inny.IndeksMag(r->MagId);
    // A warehouse held only by inny is skipped, and one held only here keeps its values.
    if (j < 0) continue;
    const ObrMagMagRec* o = inny.Rek(j);
    r->IloscPocz += o->IloscPocz;
    r->WartPrzych += o->WartPrzych;
    r->WartPrzychBrt += o->WartPrzychBrt;
    r->WartRozch += o->WartRozch;
    r->WartRozchBrt += o->WartRozchBrt;
    r->IloscPrzych += o->IloscPrzych;
    r->IloscRozch += o->IloscRozch;
    r->IloscKon += o->IloscKon;
    r->WartPocz += o->WartPocz;
    r->WartKon += o->WartKon;
    r->WartPrzec += o->WartPrzec;
    r->StanCena += o->StanCena;
    r->StanIlosc += o->StanIlosc;
    r->StanWart += o->StanWart;
    r->StanVAT += o->StanVAT;
    r->CenaUstalona = r->CenaUstalona || o->CenaUstalona;
    // Counts each merged record whose price is set: if r and o both have CenaUstalona, the count
    // still grows by 1.
    if (o->CenaUstalona) r->IleCenUstalonych += 1;
    r->RabatNetto += o->RabatNetto;
    r->Kwota2 += o->Kwota2;
    r->Kwota3 += o->Kwota3;
    r->StanMin += o->StanMin;
    r->StanMax += o->StanMax;
  }
}
