// Users of the suite kept in memory, and their loaders.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class UzytkRec : public DataRecBase {
public:
  UzytkRec() { Czysc(); }
  void Czysc() {
    UzId = 0;
    NrKasjera = 0;
    Identyfikator = AnsiString();
    Nazwisko = AnsiString();
  }
  int32_t UzId = 0;
  int32_t NrKasjera = 0;
  AnsiString Identyfikator;
  AnsiString Nazwisko;
};

class UzytkBuf : public DataBufBase {
public:
  UzytkBuf() { Przyrost = 16; }
  UzytkBuf(const UzytkBuf& o) : UzytkBuf() { Kopiuj(o); }
  UzytkBuf& operator=(const UzytkBuf& o) { DataBufBase::operator=(o); return *this; }

  // Key 1 UzId, 2 Nazwisko, 3 Identyfikator; negative keys reverse.
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<UzytkRec*>(c) = *static_cast<const UzytkRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new UzytkRec; }
};
