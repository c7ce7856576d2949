// Users of the suite kept in memory, and their loaders.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class TDmORXWDWykazy;
class TMacSetOfIntegers;
class TFmORXProgress;

class UzytkRec : public DataRecBase {
public:
  UzytkRec() { Czysc(); }
  void Czysc() {
    UzId = 0;
    NrKasjera = 0;
    Identyfikator = AnsiString();
    Nazwisko = AnsiString();
  }
  int32_t UzId = 0;
  int32_t NrKasjera = 0;
  AnsiString Identyfikator;
  AnsiString Nazwisko;
};

class UzytkBuf : public DataBufBase {
public:
  UzytkBuf() { Przyrost = 16; }
  UzytkBuf(const UzytkBuf& o) : UzytkBuf() { Kopiuj(o); }
  UzytkBuf& operator=(const UzytkBuf& o) { DataBufBase::operator=(o); return *this; }

  // Key 1 UzId, 2 Nazwisko, 3 Identyfikator; negative keys reverse.
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<UzytkRec*>(c) = *static_cast<const UzytkRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new UzytkRec; }

  // The users of the suite's user list in its order, taken when ids is null or empty or holds
  // them; with bezUprawnien users holding right 58 or 59 are dropped (with tylkoDrugie only 59).
  // okno is not used. Failures pass on, except a failed rights check, which keeps the user.
  bool Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno, bool bezUprawnien,
               int32_t parametrListy, bool tylkoDrugie, bool rodzaj7);
  // The users of one shop, sorted by UzId; with zUprawnieniami only those with shop right 57, or
  // with both 60 and 18. Every 100 rows the window is asked whether to stop. False when a
  // failure or the user's stop ended it (the users read so far stay, unsorted).
  bool WczytajSklepu(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, int32_t SklepId, TFmORXProgress* okno,
                     bool zUprawnieniami);
};

// One user by id; a missing user leaves the record as it was. False on a database failure.
bool WczytajUzytkownika(TDmORXWDWykazy* wykazy, int32_t UzId, UzytkRec& rekord);
// One shop user by id and shop.
bool WczytajUzytkownikaSklepu(TDmORXWDWykazy* wykazy, int32_t SklepUzId, UzytkRec& rekord, int32_t SklepId);
