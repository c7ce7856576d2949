// Sale-side movements of a goods row, with the FIFO batch parts they consumed.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"
#include "reports/data/ZakupBuf.h"

// SprzedPola holds the plain fields of one sale row, and SprzedRec joins them to the record base
// and a ZakupBuf named Partie. Its constructor, copy constructor and assignment all go through
// Czysc or Kopiuj, so Partie is reset or copied together with the fields. SprzedBuf grows by 16
// records and creates SprzedRec records. Its KopiujRek calls Kopiuj, so a copied buffer also
// carries each row's Partie.
struct SprzedPola {
  int32_t DokId = 0;
  int32_t UzId = 0;
  int32_t Kolejnosc = 0;
  TDateTime Data;
  int32_t KolejnyWDniu = 0;
  int32_t Indeks = -1;
  int32_t Opcja1 = 0;
  int32_t TypDok = 2;
  bool Pomocniczy = false;
  bool CzyRozliczony = false;
  int32_t KasaId = 0;
  int32_t MagId = 0;
  int32_t KontrId = 0;
  AnsiString KontrNazwa;
  double Ilosc = 0;
  double CenaPoRabacie = 0;
  double CenaDet = 0;
  double WartoscFIFONetto = 0;
  double WartoscFIFOBrutto = 0;
  double WartoscZakNetto = 0;
  double WartoscZakBrutto = 0;
  double WartoscMagNetto = 0;
  double WartoscMagBrutto = 0;
  double WartoscSprzNetto = 0;
  double WartoscSprzBrutto = 0;
  double Netto = 0;
  double Podatek = 0;
  int32_t Stawka = 0;
};

class SprzedRec : public DataRecBase, public SprzedPola {
public:
  SprzedRec() { SprzedRec::Czysc(); }
  SprzedRec(const SprzedRec& o) : DataRecBase(), SprzedPola() { SprzedRec::Kopiuj(o); }
  SprzedRec& operator=(const SprzedRec& o) {
    Kopiuj(o);
    return *this;
  }
  virtual void Czysc() {
    // Assigning a default SprzedPola returns every plain field to its initialiser, such as Indeks
    // -1 and TypDok 2. The record base is not touched.
    static_cast<SprzedPola&>(*this) = SprzedPola();
    Partie.Czysc();
  }
  virtual void Kopiuj(const SprzedRec& o) {
    if (this == &o) return;
    // Only the SprzedPola part is assigned; the record base keeps its own state.
    static_cast<SprzedPola&>(*this) = o;
    Partie.Kopiuj(o.Partie);
  }

  ZakupBuf Partie;
};

// Keys 0/1: chronological (type 35 right after its type-34 twin goes first), key 2: DokId.
class SprzedBuf : public DataBufBase {
public:
  SprzedBuf() { Przyrost = 16; }
  SprzedBuf(const SprzedBuf& o) : SprzedBuf() { DataBufBase::Kopiuj(o); }
  SprzedBuf& operator=(const SprzedBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    static_cast<SprzedRec*>(c)->Kopiuj(*static_cast<const SprzedRec*>(z));
  }
  DataRecBase* UtworzRek() const override { return new SprzedRec; }
};
