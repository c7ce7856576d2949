/*
 * Keeps one stock row per VAT rate in a buffer owned by the caller, sorted under key 9 so that
 * rows can be looked up by rate. An unknown rate gets a starred row, and Sumuj totals StanWart and
 * StanVAT over all rows.
 */
#include "reports/turnover/kinds/StawkiVatStanow.h"

#include "platform/suite/ORXStawkiVat.h"

// The caller's buffer is cleared first, so any rows it held are lost.
TStawkiVatStanow::TStawkiVatStanow(ObrMagBuf& wiersze, const StVatBuf& slownik) : wiersze_(wiersze) {
  wiersze_.Czysc();
  ObrMagRec r;
  for (int i = 0; i < slownik.GetIlosc(); ++i) {
    r.Czysc();
    r.Stawka = slownik.Rek(i)->Stawka;
    r.Nazwa = slownik.Rek(i)->Nazwa;
    wiersze_.Dodaj(r);
  }
  wiersze_.Sortuj(9, -1);
}

ObrMagRec* TStawkiVatStanow::Znajdz(int kod) {
  ObrMagRec wzor;
  wzor.Stawka = kod;
  int idx = 0;
  return wiersze_.ZnajdzIdx(9, wzor, idx) ? wiersze_.Rek(idx) : nullptr;
}

ObrMagRec& TStawkiVatStanow::Wiersz(int kod, int kodNowego) {
  if (ObrMagRec* w = Znajdz(kod)) return *w;
  ObrMagRec r;
  r.Stawka = kodNowego;
  r.Nazwa = NazwaStawkiVat(static_cast<int16_t>(kodNowego), true) + "*";
  wiersze_.Dodaj(r);
  // Re-sorting after the add keeps the key-9 lookup valid. The new row is then looked up again
  // because the sort may move it.
  wiersze_.Sortuj(9, -1);
  return *Znajdz(kodNowego);
}

void TStawkiVatStanow::Sumuj(double& netto, double& vat) const {
  netto = vat = 0;
  for (int i = 0; i < wiersze_.GetIlosc(); ++i) {
    netto += wiersze_.Rek(i)->StanWart;
    vat += wiersze_.Rek(i)->StanVAT;
  }
}
