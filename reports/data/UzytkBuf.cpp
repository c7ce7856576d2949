#include "reports/data/UzytkBuf.h"

#include "reports/data/TekstCmp.h"

int UzytkBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const UzytkRec*>(a);
  const auto* y = static_cast<const UzytkRec*>(b);
  int d = klucz < 0 ? -1 : 1;
  switch (klucz < 0 ? -klucz : klucz) {
    case 1: return d * KvCmp(x->UzId, y->UzId);
    case 2: return d * KvTekstCmp(x->Nazwisko, y->Nazwisko);
    case 3: return d * KvTekstCmp(x->Identyfikator, y->Identyfikator);
    default: return 0;
  }
}
