// Lines of a report's parameter band: name/value pairs kept in the order they were added.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class ParamRapRec : public DataRecBase {
public:
  ParamRapRec() { Czysc(); }
  void Czysc() {
    NazwaParam = WartoscParam = NazwaParam2 = WartoscParam2 = AnsiString();
    WartoscDluga = false;
    Kolejnosc = -1;
  }
  AnsiString NazwaParam;
  AnsiString WartoscParam;
  AnsiString NazwaParam2;
  AnsiString WartoscParam2;
  bool WartoscDluga = false;
  int32_t Kolejnosc = -1;
};

class ParamRapBuf : public DataBufBase {
public:
  ParamRapBuf() { Przyrost = 64; }
  ParamRapBuf(const ParamRapBuf& o) : ParamRapBuf() { Kopiuj(o); }
  ParamRapBuf& operator=(const ParamRapBuf& o) { DataBufBase::operator=(o); return *this; }

  // Never 0: sorting by any key orders by Kolejnosc, and searching never hits.
  int Porownaj(int, const DataRecBase* a, const DataRecBase* b) const override {
    return static_cast<const ParamRapRec*>(a)->Kolejnosc < static_cast<const ParamRapRec*>(b)->Kolejnosc ? -1 : 1;
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<ParamRapRec*>(c) = *static_cast<const ParamRapRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new ParamRapRec; }

  void DodajParam(ParamRapRec& rek) {
    rek.Kolejnosc = Ilosc;
    Dodaj(rek);
    Sortuj(0, -1);
  }
  bool CzySaParametry() const { return Ilosc > 0; }
};
