// Receipt-side movements of a goods row; they double as FIFO batches.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"

class ZakupRec : public DataRecBase {
public:
  ZakupRec() = default;
  void Czysc() { *this = ZakupRec(); }

  int32_t DokId = 0;
  int32_t PoprzedniDokId = 0;
  int32_t UzId = 0;
  int32_t Kolejnosc = 0;
  TDateTime Data;
  bool Pomocniczy = false;
  int32_t KolejnyWDniu = 0;
  int32_t MagId = 0;
  int32_t Indeks = -1;
  int32_t TypDok = 2;
  double IloscPozostala = 0;
  double Ilosc = 0;
  double IloscDok = 0;
  double CenaNetto = 0;
  double CenaBrutto = 0;
  double CenaPoRabacie = 0;
  double CenaDet = 0;
  int32_t Stawka = 0;
  int32_t KontrId = 0;
  AnsiString KontrNazwa;
  // The batch's value block: these eight stay together and in this order.
  double WartoscNetto = 0;
  double WartoscBrutto = 0;
  double WartoscZakNetto = 0;
  double WartoscZakBrutto = 0;
  double WartoscMagNetto = 0;
  double WartoscMagBrutto = 0;
  double WartoscSprzNetto = 0;
  double WartoscSprzBrutto = 0;
};

// Keys 0/1: Data, KolejnyWDniu, Kolejnosc; key 2: DokId, Kolejnosc; negative keys reverse.
class ZakupBuf : public DataBufBase {
public:
  ZakupBuf() { Przyrost = 16; }
  ZakupBuf(const ZakupBuf& o) : ZakupBuf() { Kopiuj(o); }
  ZakupBuf& operator=(const ZakupBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<ZakupRec*>(c) = *static_cast<const ZakupRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new ZakupRec; }
};

// Tie-break by the position order; -1 in either record ends it as equal.
inline int KvPorownajKolejnosc(int32_t a, int32_t b) {
  if (a == -1 || b == -1) return 0;
  return KvCmp(a, b);
}
