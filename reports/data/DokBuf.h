// A small document record and its buffer (key 1: the identifier).
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"

class DokRec : public DataRecBase {
public:
  // Assigning a fresh record resets every field to its default.
  void Czysc() { *this = DokRec(); }
  int32_t Id = 0;
  TDateTime Data;
  int32_t Liczba1 = 0;
  int32_t Liczba2 = 0;
  int32_t Liczba3 = 0;
  AnsiString Tekst;
  int32_t Liczba4 = 0;
};

class DokBuf : public DataBufBase {
public:
  DokBuf() { Przyrost = 256; }
  // Delegating to the default constructor sets Przyrost before Kopiuj runs.
  DokBuf(const DokBuf& o) : DokBuf() { Kopiuj(o); }
  DokBuf& operator=(const DokBuf& o) { DataBufBase::operator=(o); return *this; }
  // Key 1 orders by Id. Any other key returns 0, which treats every pair of records as equal.
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override {
    return klucz == 1 ? KvCmp(static_cast<const DokRec*>(a)->Id, static_cast<const DokRec*>(b)->Id) : 0;
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<DokRec*>(c) = *static_cast<const DokRec*>(z);
  }
  // Records are created as DokRec so that KopiujRek and Porownaj can cast them.
  DataRecBase* UtworzRek() const override { return new DokRec; }
};
