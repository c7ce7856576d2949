/*
 * Clears, accumulates and derives the per-period values of one sales-report row. Only Czysc clears
 * the receipt pair, so CzyscOproczParagonow can reset everything else and keep it.
 */
#include "reports/sales/SprzWiersz.h"

#include <cmath>

void SprzWartosciRec::Czysc() {
  CzyscOproczParagonow();
  NettoParagonow = 0;
  VatParagonow = 0;
}

void SprzWartosciRec::CzyscOproczParagonow() {
  Ilosc = IloscPrzych = 0;
  WartZakNet = WartZakBrt = WartSprzNet = WartSprzBrt = 0;
  MarzaKwota = VatMarzaKwota = MarzaProc = PodstawaUdzialuMarzy = 0;
  RabatNetto = RabatBrutto = RabatVat = RabatProcNetto = RabatProcBrutto = 0;
}

double SprzWartosciRec::GetUdzialMarzy() const {
  // Guards the division: a base of 0.00005 gives 0, while a base of 200 with a margin of 50 gives
  // 25.
  if (std::fabs(PodstawaUdzialuMarzy) < 0.0001) return 0;
  return MarzaKwota / PodstawaUdzialuMarzy * 100;
}

void SprzWartosciRec::DodajWiersz(const SprzWartosciRec& z) {
  Ilosc += z.Ilosc;
  WartZakNet += z.WartZakNet;
  WartZakBrt += z.WartZakBrt;
  WartSprzNet += z.WartSprzNet;
  WartSprzBrt += z.WartSprzBrt;
  MarzaKwota += z.MarzaKwota;
  VatMarzaKwota += z.VatMarzaKwota;
  RabatNetto += z.RabatNetto;
  RabatBrutto += z.RabatBrutto;
  RabatVat += z.RabatVat;
  NettoParagonow += z.NettoParagonow;
  VatParagonow += z.VatParagonow;
  PodstawaUdzialuMarzy = z.PodstawaUdzialuMarzy;
}

SprzWierszRec::SprzWierszRec(bool dwaOkresy)
    : Stawki(100), DwaOkresy(dwaOkresy), Wartosci(dwaOkresy ? 2 : 1) {}
