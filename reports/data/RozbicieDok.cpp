/*
 * Finds VAT rate rows by a linear scan, so lookups work in any buffer order, and scales or sums
 * the four amounts over all rows.
 */
#include "reports/data/RozbicieDok.h"

int RozbicieDokBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const RozbicieDokRec*>(a);
  const auto* y = static_cast<const RozbicieDokRec*>(b);
  // Keys 1 and -1 order rows by rate. Any other key compares equal.
  if (klucz == 1) return KvCmp(x->Stawka, y->Stawka);
  if (klucz == -1) return -KvCmp(x->Stawka, y->Stawka);
  return 0;
}

int RozbicieDokBuf::IndeksStawki(int32_t stawka) const {
  for (int i = 0; i < Ilosc; ++i)
    if (Rek(i)->Stawka == stawka) return i;
  return -1;
}

bool RozbicieDokBuf::ZnajdzStawke(int32_t stawka, RozbicieDokRec& rek) const {
  int i = IndeksStawki(stawka);
  if (i < 0) return false;
  rek = *Rek(i);
  return true;
}

RozbicieDokRec* RozbicieDokBuf::ZnajdzWskStawki(int32_t stawka) const {
  int i = IndeksStawki(stawka);
  return i < 0 ? nullptr : Rek(i);
}

bool RozbicieDokBuf::UstawStawke(int32_t stawka, const RozbicieDokRec& rek) {
  int i = IndeksStawki(stawka);
  // Only existing rows are replaced. An absent rate returns false and adds nothing.
  if (i < 0) return false;
  Ustaw(i, rek);
  return true;
}

// Scales all four amounts of every row. Example: m = -1 turns Netto 100 into -100.
void RozbicieDokBuf::PomnozKwoty(int32_t m) {
  for (int i = 0; i < Ilosc; ++i) {
    RozbicieDokRec* r = Rek(i);
    r->Netto *= m;
    r->Podatek *= m;
    r->NettoDet *= m;
    r->PodatekDet *= m;
  }
}

double RozbicieDokBuf::SumaNetto() const {
  double s = 0;
  // An empty buffer sums to 0.
  for (int i = 0; i < Ilosc; ++i) s += Rek(i)->Netto;
  return s;
}
double RozbicieDokBuf::SumaPodatek() const {
  double s = 0;
  for (int i = 0; i < Ilosc; ++i) s += Rek(i)->Podatek;
  return s;
}
double RozbicieDokBuf::SumaNettoDet() const {
  double s = 0;
  for (int i = 0; i < Ilosc; ++i) s += Rek(i)->NettoDet;
  return s;
}
double RozbicieDokBuf::SumaPodatekDet() const {
  double s = 0;
  for (int i = 0; i < Ilosc; ++i) s += Rek(i)->PodatekDet;
  return s;
}
