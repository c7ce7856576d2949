// The turnover report's dictionaries: assortments, articles, categories, counterparties
// (producers among them), cash registers, VAT rates and warehouses, each a record buffer with
// its loader. A loader empties its buffer, reads its query, asks for an abort every 100 rows,
// sorts by the id and answers 1; after any exception inside the reading (the user's abort
// included) it answers 0 and keeps the rows read so far.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class TDmORXWDWykazy;
class TFmORXProgress;
class TMacSetOfIntegers;
class TOrxRapBase;

// Id and name: the shape of every dictionary record here.
class SlownikRec : public DataRecBase {
public:
  void Czysc() {
    Id = 0;
    Nazwa = AnsiString();
    Param1 = 0;
    Flagi = 0;
  }
  int32_t Id = 0;
  AnsiString Nazwa;
  int32_t Param1 = 0;  // Asort.Param1; Kasa.Rodzaj
  int32_t Flagi = 0;   // counterparties: 1 customer, 2 supplier, 4 producer
};

// Key 0 and 7: the id; key 1: the name (LkStrCmp); negative keys reverse.
class SlownikBuf : public DataBufBase {
public:
  SlownikBuf() { Przyrost = 64; }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<SlownikRec*>(c) = *static_cast<const SlownikRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new SlownikRec; }
  SlownikRec* Rek(int i) const { return static_cast<SlownikRec*>(Elementy[i]); }
  // The record of the id (key 0), or null.
  SlownikRec* Znajdz(int id);
};

class AsBuf : public SlownikBuf {
public:
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, TOrxRapBase* raport);
};
class ArtBuf : public SlownikBuf {
public:
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, TOrxRapBase* raport);
};
class KatBuf : public SlownikBuf {
public:
  int Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno, TOrxRapBase* raport);
};
class KontrBuf : public SlownikBuf {
public:
  // producenci: only counterparties with Producent <> 0.
  int Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno, bool producenci,
              TOrxRapBase* raport);
};
class KasaBuf : public SlownikBuf {
public:
  // tylkoFiskalne: only registers of Rodzaj 1 or 3.
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, bool tylkoFiskalne, TOrxRapBase* raport);
};
class StVatBuf : public SlownikBuf {
public:
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, TOrxRapBase* raport);
};
class MagBuf : public SlownikBuf {
public:
  int Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno, TOrxRapBase* raport);
};

// The SQL of the counterparty loader (kept apart for its text test).
AnsiString SqlKontrahentow(TMacSetOfIntegers* ids, bool producenci);
