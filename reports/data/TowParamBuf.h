// Parameter values of one goods item.
#pragma once

#include "reports/data/DataBufBase.h"

// TowParamRec pairs a parameter id with an integer value, and TowParamBuf grows by 16 records.
// Sorting looks at ParId only: key 1 sorts ascending, key -1 descending, and any other key treats
// every pair as equal.
class TowParamRec : public DataRecBase {
public:
  void Czysc() { ParId = 0; Wartosc = 0; }
  int32_t ParId = 0;
  int32_t Wartosc = 0;
};

class TowParamBuf : public DataBufBase {
public:
  TowParamBuf() { Przyrost = 16; }
  TowParamBuf(const TowParamBuf& o) : TowParamBuf() { Kopiuj(o); }
  TowParamBuf& operator=(const TowParamBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override {
    int r = KvCmp(static_cast<const TowParamRec*>(a)->ParId, static_cast<const TowParamRec*>(b)->ParId);
    if (klucz == 1) return r;
    if (klucz == -1) return -r;
    return 0;
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<TowParamRec*>(c) = *static_cast<const TowParamRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new TowParamRec; }

  TowParamRec* ZnajdzParametr(int32_t parId) const {
    // A linear scan in the current order returns the first record with the id, so it works whether
    // the buffer is sorted or not. It returns nullptr when no record matches.
    for (int i = 0; i < Ilosc; ++i) {
      auto* r = static_cast<TowParamRec*>(Elementy[i]);
      if (r->ParId == parId) return r;
    }
    return nullptr;
  }
};
