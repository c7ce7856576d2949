// Goods parameters with their lists of values.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class TDmORXWDWykazy;
class TFmORXProgress;

class ParamWartRec : public DataRecBase {
public:
  // Assigns a default-constructed record, so Wartosc and KolejnoscListy become 0 and Tekst becomes
  // empty.
  void Czysc() { *this = ParamWartRec(); }
  int32_t Wartosc = 0;
  int32_t KolejnoscListy = 0;
  AnsiString Tekst;
};

// Key 1: KolejnoscListy ascending.
class ParamWartBuf : public DataBufBase {
public:
  ParamWartBuf() { Przyrost = 10; }
  // The delegation sets Przyrost to 10 before Kopiuj copies the rows.
  ParamWartBuf(const ParamWartBuf& o) : ParamWartBuf() { Kopiuj(o); }
  ParamWartBuf& operator=(const ParamWartBuf& o) { DataBufBase::operator=(o); return *this; }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override {
    // Only key 1 orders the values. Any other key, negative ones included, makes every pair
    // compare equal.
    if (klucz != 1) return 0;
    return KvCmp(static_cast<const ParamWartRec*>(a)->KolejnoscListy, static_cast<const ParamWartRec*>(b)->KolejnoscListy);
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<ParamWartRec*>(c) = *static_cast<const ParamWartRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new ParamWartRec; }
};

class ParamRec : public DataRecBase {
public:
  ParamRec() = default;
  ParamRec(const ParamRec& o) : DataRecBase() { *this = o; }
  ParamRec& operator=(const ParamRec& o) {
    if (this != &o) {
      ParId = o.ParId;
      Nazwa = o.Nazwa;
      // Wartosci is filled row by row through Kopiuj, not member-assigned.
      Wartosci.Kopiuj(o.Wartosci);
    }
    return *this;
  }
  void Czysc() {
    ParId = 0;
    Nazwa = AnsiString();
    // Clearing also empties the value list. The loader relies on this when it reuses one record
    // for every parameter row.
    Wartosci.Czysc();
  }
  // The text of the first value of that number (its number when the text is empty); empty
  // when no value has that number.
  AnsiString PobierzTekstWartosci(int32_t wartosc) const;

  int32_t ParId = 0;
  AnsiString Nazwa;
  // The loader fills this in the query's KolejnoscListy order and never sorts it afterwards.
  ParamWartBuf Wartosci;
};

// Key 1: ParId; key 2: Nazwa.
class ParamBuf : public DataBufBase {
public:
  ParamBuf() { Przyrost = 10; }
  ParamBuf(const ParamBuf& o) : ParamBuf() { Kopiuj(o); }
  ParamBuf& operator=(const ParamBuf& o) { DataBufBase::operator=(o); return *this; }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override { *static_cast<ParamRec*>(c) = *static_cast<const ParamRec*>(z); }
  DataRecBase* UtworzRek() const override { return new ParamRec; }
  // Runs one value query per parameter row and sorts the buffer by key 1 (ParId) at the end.
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno);
};
