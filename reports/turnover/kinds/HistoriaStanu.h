// Rows of the stock history: one entry per day or week of a goods item (ZmStanuRec) and the
// goods or group row that holds the entries of the whole period (HistStanuRec).
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"

class ZmStanuRec : public DataRecBase {
public:
  void Czysc() { *this = ZmStanuRec(); }
  TDateTime Data;  // the day; for a week its Saturday, or the report's last day when that is earlier
  int32_t NrTygodnia = 0;
  double IloscPlus = 0;
  double IloscMinus = 0;
  double Stan = 0;  // stock after the entry, filled after loading
};

// Key 1: Data; key 2: NrTygodnia; negative keys descend.
class ZmStanuBuf : public DataBufBase {
public:
  ZmStanuBuf() { Przyrost = 256; }
  ZmStanuBuf(const ZmStanuBuf& o) : ZmStanuBuf() { Kopiuj(o); }
  ZmStanuBuf& operator=(const ZmStanuBuf& o) {
    DataBufBase::operator=(o);
    return *this;
  }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<ZmStanuRec*>(c) = *static_cast<const ZmStanuRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new ZmStanuRec; }
  ZmStanuRec* Rek(int i) const { return static_cast<ZmStanuRec*>(Elementy[i]); }
};

class HistStanuRec : public DataRecBase {
public:
  HistStanuRec() = default;
  HistStanuRec(const HistStanuRec& o) : DataRecBase() { *this = o; }
  HistStanuRec& operator=(const HistStanuRec& o);
  void Czysc();

  // One entry per day from od to do_ (whole days), sorted by date.
  void UstawDni(TDateTime od, TDateTime do_);
  // One entry per week that has a day in od..do_, dated its Saturday (do_ when that is later).
  void UstawTygodnie(TDateTime od, TDateTime do_);
  // Adds the quantities to the entry of that day, or of that day's week; none: no change.
  void DodajDzien(TDateTime data, double iloscPlus, double iloscMinus);
  void DodajTydzien(TDateTime data, double iloscPlus, double iloscMinus);

  int32_t Id = 0;
  AnsiString Nazwa, Sww, Kat, Producent;
  int32_t ProducentId = 0;
  int32_t KatId = 0;
  AnsiString Asort;
  int32_t AsId = 0;
  int32_t ArtId = 0;
  int32_t Klucz = -1;
  AnsiString Artykul, Kod, JMNazwa;
  double StanPocz = 0;
  ZmStanuBuf Zmiany;
  AnsiString Opis1, Opis2, Opis3, Opis4;

private:
  void Dodaj(int klucz, const ZmStanuRec& wzor, double iloscPlus, double iloscMinus);
};

// Keys: 1 Nazwa, 2 Kod, 10 JMNazwa, 11 Id, 29 Asort then Nazwa, 46 Kat then Nazwa, 48 ArtId,
// 49 AsId; negative keys descend.
class HistStanuBuf : public DataBufBase {
public:
  HistStanuBuf() { Przyrost = 256; }
  HistStanuBuf(const HistStanuBuf& o) : HistStanuBuf() { Kopiuj(o); }
  HistStanuBuf& operator=(const HistStanuBuf& o) {
    DataBufBase::operator=(o);
    return *this;
  }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<HistStanuRec*>(c) = *static_cast<const HistStanuRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new HistStanuRec; }
  HistStanuRec* Rek(int i) const { return static_cast<HistStanuRec*>(Elementy[i]); }
};
