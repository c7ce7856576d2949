// VAT split of a document: one row per VAT rate.
#pragma once

#include "reports/data/DataBufBase.h"

class RozbicieDokRec : public DataRecBase {
public:
  RozbicieDokRec() = default;
  RozbicieDokRec(int32_t stawka, double netto, double podatek, double nettoDet, double podatekDet)
      : Stawka(stawka), Netto(netto), Podatek(podatek), NettoDet(nettoDet), PodatekDet(podatekDet) {}
  // Resets by assigning a default record: Stawka -1 and all amounts 0.
  void Czysc() { *this = RozbicieDokRec(); }
  // Adds the other row's amounts when it has the same rate.
  void Dolicz(const RozbicieDokRec& o) {
    // A row with a different rate adds nothing. Example: a rate-1 row with Netto 100 stays at 100
    // after Dolicz with a rate-2 row.
    if (o.Stawka != Stawka) return;
    Netto += o.Netto;
    Podatek += o.Podatek;
    NettoDet += o.NettoDet;
    PodatekDet += o.PodatekDet;
  }
  // -1 marks a default record. Rate lookups compare this field exactly.
  int32_t Stawka = -1;
  double Netto = 0;
  double Podatek = 0;
  double NettoDet = 0;
  double PodatekDet = 0;
};

class RozbicieDokBuf : public DataBufBase {
public:
  RozbicieDokBuf() { Przyrost = 16; }
  // The delegation sets Przyrost to 16 before Kopiuj runs.
  RozbicieDokBuf(const RozbicieDokBuf& o) : RozbicieDokBuf() { Kopiuj(o); }
  RozbicieDokBuf& operator=(const RozbicieDokBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<RozbicieDokRec*>(c) = *static_cast<const RozbicieDokRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new RozbicieDokRec; }

  bool ZnajdzStawke(int32_t stawka, RozbicieDokRec& rek) const;
  RozbicieDokRec* ZnajdzWskStawki(int32_t stawka) const;
  bool UstawStawke(int32_t stawka, const RozbicieDokRec& rek);
  void PomnozKwoty(int32_t mnoznik);
  double SumaNetto() const;
  double SumaPodatek() const;
  double SumaNettoDet() const;
  double SumaPodatekDet() const;

private:
  int IndeksStawki(int32_t stawka) const;
  // Casts with no bounds check, so i must be in [0, Ilosc).
  RozbicieDokRec* Rek(int i) const { return static_cast<RozbicieDokRec*>(Elementy[i]); }
};
