// One counterparty with its own turnover rows and sums (SprzZakKontrRec), and the sums record
// of 34 values shared by the counterparty views and the rankings (SumyKlasRec).
#pragma once

#include <array>

#include "platform/rtl/AnsiString.h"
#include "reports/data/ObrMagBuf.h"
#include "reports/data/ObrMagGrupBuf.h"

// Positions 0..14: five triples, one value per price kind; 15..33 single values.
struct SumyKlasRec {
  std::array<double, 34> Wart{};
  void Czysc() { Wart.fill(0); }
  double& operator[](int i) { return Wart[i]; }
  double operator[](int i) const { return Wart[i]; }
};

class SprzZakKontrRec : public DataRecBase {
public:
  SprzZakKontrRec() = default;
  SprzZakKontrRec(const SprzZakKontrRec& o) : DataRecBase() { *this = o; }
  SprzZakKontrRec& operator=(const SprzZakKontrRec& o);
  void Czysc();

  int32_t KontrId = 0;  // -1: goods without a known supplier
  AnsiString Nazwa;
  ObrMagGrupBuf Wiersze1, Wiersze2;
  ObrMagBuf Pozycje;
  SumyKlasRec Sumy;
  double Wartosci[2] = {0, 0};
  SumyKlasRec SumyKlas[3];
};

// Every key orders by KontrId; only the key's sign matters.
class SprzZakKontrBuf : public DataBufBase {
public:
  SprzZakKontrBuf() { Przyrost = 256; }
  SprzZakKontrBuf(const SprzZakKontrBuf& o) : SprzZakKontrBuf() { Kopiuj(o); }
  SprzZakKontrBuf& operator=(const SprzZakKontrBuf& o) {
    DataBufBase::operator=(o);
    return *this;
  }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override {
    const int r = KvCmp(static_cast<const SprzZakKontrRec*>(a)->KontrId, static_cast<const SprzZakKontrRec*>(b)->KontrId);
    return klucz < 0 ? -r : r;
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<SprzZakKontrRec*>(c) = *static_cast<const SprzZakKontrRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new SprzZakKontrRec; }
  SprzZakKontrRec* Rek(int i) const { return static_cast<SprzZakKontrRec*>(Elementy[i]); }
};
