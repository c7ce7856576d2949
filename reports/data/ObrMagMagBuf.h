// The part of one turnover row that belongs to one warehouse.
#pragma once

#include "reports/data/DataBufBase.h"

class ObrMagMagRec : public DataRecBase {
public:
  void Czysc() { *this = ObrMagMagRec(); }
  int32_t MagId = 0;
  double IloscPocz = 0;
  double WartPrzych = 0;
  double WartPrzychBrt = 0;
  double WartRozch = 0;
  double WartRozchBrt = 0;
  double IloscPrzych = 0;
  double IloscRozch = 0;
  double IloscKon = 0;
  double WartPocz = 0;
  double WartKon = 0;
  double WartPrzec = 0;
  double StanCena = 0;
  double StanIlosc = 0;
  double StanWart = 0;
  double StanVAT = 0;
  bool CenaUstalona = false;
  double IleCenUstalonych = 0;
  double RabatNetto = 0;
  double Kwota2 = 0;
  double Kwota3 = 0;
  double StanMin = 0;
  double StanMax = 0;
};

// At most one record per warehouse when filled through PobierzMag; searched linearly.
class ObrMagMagBuf : public DataBufBase {
public:
  ObrMagMagBuf() { Przyrost = 16; }
  ObrMagMagBuf(const ObrMagMagBuf& o) : ObrMagMagBuf() { Kopiuj(o); }
  ObrMagMagBuf& operator=(const ObrMagMagBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int, const DataRecBase*, const DataRecBase*) const override { return 0; }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<ObrMagMagRec*>(c) = *static_cast<const ObrMagMagRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new ObrMagMagRec; }

  // The warehouse's record; an empty one is appended first when there is none.
  void PobierzMag(int32_t magId, ObrMagMagRec& out);
  // Overwrites the warehouse's record; nothing when there is none.
  void UstawMag(int32_t magId, const ObrMagMagRec& in);
  // Adds the other buffer's values into the records of the same warehouses.
  void DodajWartosci(const ObrMagMagBuf& inny);

  ObrMagMagRec* Rek(int i) const { return static_cast<ObrMagMagRec*>(Elementy[i]); }
  int IndeksMag(int32_t magId) const;
};
