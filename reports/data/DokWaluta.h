// A document's amounts per currency.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

// One currency row: the name and id it is matched on, the amount in that currency, the amount in
// document currency, and the rate stored when the row was first created.
class DokWalutaRec : public DataRecBase {
public:
  // Assigning a freshly built record resets every field, including WalId back to -1 and the name
  // to empty.
  void Czysc() { *this = DokWalutaRec(); }
  AnsiString NazwaWaluty;
  double WalKwota = 0;
  double DokKwota = 0;
  double Kurs = 0;
  int32_t WalId = -1;
};

class DokWalutaBuf : public DataBufBase {
public:
  // Przyrost is set before any row exists, so every instance, copies included, starts with the
  // value 16.
  DokWalutaBuf() { Przyrost = 16; }
  // Delegating to the default constructor sets Przyrost first; Kopiuj then copies the rows of o.
  DokWalutaBuf(const DokWalutaBuf& o) : DokWalutaBuf() { Kopiuj(o); }
  DokWalutaBuf& operator=(const DokWalutaBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<DokWalutaRec*>(c) = *static_cast<const DokWalutaRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new DokWalutaRec; }

  // Adds the amounts to the first row of that name (case-insensitive); else appends a row.
  // True when a row was found.
  bool DodajWgNazwy(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs);
  // Works like DodajWgNazwy but matches on WalId, and the name is used only for a new row.
  bool DodajWgId(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs);
  double SumaDokKwota() const;
  bool ZnajdzWgId(int32_t walId, DokWalutaRec*& rek) const;

private:
  // The cast is unchecked: i must lie in 0..Ilosc-1, and the buffer must hold only DokWalutaRec
  // elements such as UtworzRek makes.
  DokWalutaRec* Rek(int i) const { return static_cast<DokWalutaRec*>(Elementy[i]); }
  void DodajNowy(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs);
};
