// A goods buffer with 19 sort keys; its fields carry no fixed meaning.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

// TowRec is a flat record of numbered integer, text and amount fields. Czysc resets it by
// assigning a freshly built TowRec, so every field returns to its initialiser. TowBuf grows by
// 1024 records at a time and creates TowRec records. It copies one record into another by plain
// member-wise assignment, and its order for each key comes from Porownaj.
class TowRec : public DataRecBase {
public:
  void Czysc() { *this = TowRec(); }
  int32_t Liczba1 = 0;
  AnsiString Tekst1, Tekst2, Tekst3, Tekst4, Tekst5;
  int32_t Liczba2 = 0, Liczba3 = 0, Liczba4 = 0;
  AnsiString Tekst6, Tekst7, Tekst8;
  int32_t Liczba5 = 0;
  double Kwota1 = 0, Kwota2 = 0, Kwota3 = 0, Kwota4 = 0;
  int32_t Liczba6 = 0, Liczba7 = 0, Liczba8 = 0;
  double Kwota5 = 0, Kwota6 = 0, Kwota7 = 0, Kwota8 = 0, Kwota9 = 0, Kwota10 = 0, Kwota11 = 0, Kwota12 = 0;
  int32_t Liczba9 = 0, Liczba10 = 0, Liczba11 = 0;
  double Kwota13 = 0;
};

class TowBuf : public DataBufBase {
public:
  TowBuf() { Przyrost = 1024; }
  TowBuf(const TowBuf& o) : TowBuf() { Kopiuj(o); }
  TowBuf& operator=(const TowBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<TowRec*>(c) = *static_cast<const TowRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new TowRec; }
};
