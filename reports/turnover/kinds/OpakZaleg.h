// One counterparty of the packaging reports with its own packaging goods rows.
#pragma once

#include <cstdlib>

#include "platform/dizod/DizodText.h"
#include "platform/rtl/AnsiString.h"
#include "reports/data/ObrMagBuf.h"

class OpakZalegRec : public DataRecBase {
public:
  OpakZalegRec() = default;
  // The base part is freshly constructed rather than copied from o, so only the fields listed in
  // operator= carry over from the source record.
  OpakZalegRec(const OpakZalegRec& o) : DataRecBase() { *this = o; }
  OpakZalegRec& operator=(const OpakZalegRec& o) {
    if (this != &o) {
      KontrId = o.KontrId;
      Nazwa = o.Nazwa;
      Wiersze = o.Wiersze;
      SumaIloscPocz = o.SumaIloscPocz;
      SumaIloscKon = o.SumaIloscKon;
      SumaIloscPrzych = o.SumaIloscPrzych;
      SumaIloscRozch = o.SumaIloscRozch;
    }
    return *this;
  }
  // Resets every field so one record can be reused in a loop, as UtworzBilansKontrahentow does
  // before filling each counterparty.
  void Czysc() {
    KontrId = 0;
    Nazwa = AnsiString();
    Wiersze.Czysc();
    SumaIloscPocz = SumaIloscKon = SumaIloscPrzych = SumaIloscRozch = 0;
  }

  int32_t KontrId = 0;
  AnsiString Nazwa;
  ObrMagBuf Wiersze;
  // PodsumujBilansOpakowan fills these sums from the four ordinary quantity columns of the kept
  // rows; the unit packaging columns are never added in.
  double SumaIloscPocz = 0, SumaIloscKon = 0, SumaIloscPrzych = 0, SumaIloscRozch = 0;
};

// Key 1: KontrId; key 2: Nazwa; negative keys descend.
class OpakZalegBuf : public DataBufBase {
public:
  OpakZalegBuf() { Przyrost = 256; }
  // Delegating to the default constructor sets Przyrost before Kopiuj fills the copy.
  OpakZalegBuf(const OpakZalegBuf& o) : OpakZalegBuf() { Kopiuj(o); }
  OpakZalegBuf& operator=(const OpakZalegBuf& o) {
    DataBufBase::operator=(o);
    return *this;
  }
  // An unknown key leaves r at 0, so the records compare equal; a negative key only flips the
  // sign, so -1 sorts by KontrId descending.
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override {
    const auto* x = static_cast<const OpakZalegRec*>(a);
    const auto* y = static_cast<const OpakZalegRec*>(b);
    int r = 0;
    if (std::abs(klucz) == 1) r = KvCmp(x->KontrId, y->KontrId);
    else if (std::abs(klucz) == 2) r = KvCmp(LkStrCmp(x->Nazwa, y->Nazwa), 0);
    return klucz < 0 ? -r : r;
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<OpakZalegRec*>(c) = *static_cast<const OpakZalegRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new OpakZalegRec; }
  OpakZalegRec* Rek(int i) const { return static_cast<OpakZalegRec*>(Elementy[i]); }
};
