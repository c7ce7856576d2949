/*
 * Assignment copies every field of a counterparty record, including its buffers and both sums
 * arrays; the header's copy constructor relies on it. Czysc resets all fields to empty and zero.
 */
#include "reports/turnover/kinds/SprzZakKontr.h"

SprzZakKontrRec& SprzZakKontrRec::operator=(const SprzZakKontrRec& o) {
  if (this == &o) return *this;
  KontrId = o.KontrId;
  Nazwa = o.Nazwa;
  Wiersze1.Kopiuj(o.Wiersze1);
  Wiersze2.Kopiuj(o.Wiersze2);
  Pozycje = o.Pozycje;
  Sumy = o.Sumy;
  Wartosci[0] = o.Wartosci[0];
  Wartosci[1] = o.Wartosci[1];
  for (int i = 0; i < 3; ++i) SumyKlas[i] = o.SumyKlas[i];
  return *this;
}

void SprzZakKontrRec::Czysc() {
  KontrId = 0;
  Nazwa = AnsiString();
  Wiersze1.Czysc();
  Wiersze2.Czysc();
  Pozycje.Czysc();
  Sumy.Czysc();
  Wartosci[0] = Wartosci[1] = 0;
  for (auto& s : SumyKlas) s.Czysc();
}
