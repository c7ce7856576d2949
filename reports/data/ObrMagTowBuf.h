// Per-goods (or per goods and warehouse) rows that the position reader fills with movements.
#pragma once

#include "reports/data/DataBufBase.h"
#include "reports/data/SprzedBuf.h"
#include "reports/data/ZakupBuf.h"

// Record of one goods item, or one goods item in one warehouse, with the sales and receipts the
// reader collects for it.
class ObrMagTowRec : public DataRecBase {
public:
  ObrMagTowRec() { Czysc(); }
  // The copy constructor assigns through operator=, so the nested sale and receipt buffers are
  // filled by Kopiuj and are not member-assigned.
  ObrMagTowRec(const ObrMagTowRec& o) : DataRecBase() { *this = o; }
  ObrMagTowRec& operator=(const ObrMagTowRec& o) {
    // Returning early on self-assignment keeps Kopiuj from ever getting a buffer as its own
    // source.
    if (this == &o) return *this;
    TowId = o.TowId;
    MagId = o.MagId;
    CenaEw = o.CenaEw;
    Producent = o.Producent;
    Sprzedaze.Kopiuj(o.Sprzedaze);
    Zakupy.Kopiuj(o.Zakupy);
    return *this;
  }
  void Czysc() {
    TowId = 0;
    MagId = 0;
    CenaEw = 0;
    // Producent resets to -1, the same as its initializer, and not to 0.
    Producent = -1;
    Sprzedaze.Czysc();
    Zakupy.Czysc();
  }

  int32_t TowId = 0;
  int32_t MagId = 0;
  double CenaEw = 0;
  int32_t Producent = -1;
  SprzedBuf Sprzedaze;
  ZakupBuf Zakupy;
};

// Key 1: TowId; key 2: TowId, MagId; negative keys reverse.
class ObrMagTowBuf : public DataBufBase {
public:
  ObrMagTowBuf() { Przyrost = 256; }
  // The delegation sets Przyrost to 256 before the base assignment and the WgMagazynow copy run.
  ObrMagTowBuf(const ObrMagTowBuf& o) : ObrMagTowBuf() { *this = o; }
  ObrMagTowBuf& operator=(const ObrMagTowBuf& o) {
    DataBufBase::operator=(o);
    WgMagazynow = o.WgMagazynow;
    return *this;
  }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<ObrMagTowRec*>(c) = *static_cast<const ObrMagTowRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new ObrMagTowRec; }

  bool WgMagazynow = false;
};
