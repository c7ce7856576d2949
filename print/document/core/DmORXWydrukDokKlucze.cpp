// The keys of the goods lookups that the position fillers search in memory: the goods id of
// the current row against the remembered one, and for the additional codes the order number
// next (a negative remembered order number finds any code of the goods item).
#include "platform/db/KMQuery.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

TDmORXWydrukDok::TMDSCompareResult Porownaj(int biezacy, int klucz) {
  if (biezacy < klucz) return TDmORXWydrukDok::mcmpCacheGreater;
  if (biezacy > klucz) return TDmORXWydrukDok::mcmpCurrentGreater;
  return TDmORXWydrukDok::mcmpCacheEqualsCurrent;
}

}  // namespace

void TDmORXWydrukDok::QNotatkiCacheCurrentValue(void*) { FSzukanyTowIdNotatki = FPoleNotatkiTowId->GetAsInteger(); }

void TDmORXWydrukDok::QKodyDodCacheCurrentValue(void*) {
  FSzukanyTowIdKodu = FPoleKodyDodTowId->GetAsInteger();
  FSzukanaKolejnoscKodu = FPoleKodyDodKolejnosc->GetAsInteger();
}

void TDmORXWydrukDok::QNotatkiCompareCurrentValue(void*, TMDSCompareResult& wynik) {
  wynik = Porownaj(FPoleNotatkiTowId->GetAsInteger(), FSzukanyTowIdNotatki);
}

void TDmORXWydrukDok::QNotatkiTowCompareCurrentValue(void*, TMDSCompareResult& wynik) {
  wynik = Porownaj(FQNotatkiTowTowId->GetAsInteger(), FNotatkiTowTowId);
}

void TDmORXWydrukDok::QKodyDodCompareCurrentValue(void*, TMDSCompareResult& wynik) {
  wynik = Porownaj(FPoleKodyDodTowId->GetAsInteger(), FSzukanyTowIdKodu);
  if (wynik == mcmpCacheEqualsCurrent && FSzukanaKolejnoscKodu >= 0)
    wynik = Porownaj(FPoleKodyDodKolejnosc->GetAsInteger(), FSzukanaKolejnoscKodu);
}

void TDmORXWydrukDok::QStanyMagCompareCurrentValue(void*, TMDSCompareResult& wynik) {
  wynik = Porownaj(FQStanyMagTowId->GetAsInteger(), FStanyMagTowId);
}

void TDmORXWydrukDok::QLogistykaCompareCurrentValue(void*, TMDSCompareResult& wynik) {
  wynik = Porownaj(FQLogistykaTowId->GetAsInteger(), FLogistykaTowId);
}
