// Which suppliers each goods item has in each shop (goods item -> shops -> supplier ids),
// read from the shop links, and whether those suppliers are exactly a chosen set.
#pragma once

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class TDmORXWDWykazy;

// The suppliers of one goods item in one shop.
class SklepDostSklepRec : public DataRecBase {
public:
  SklepDostSklepRec() : Dostawcy(100) {}
  SklepDostSklepRec(const SklepDostSklepRec& o) : SklepDostSklepRec() { *this = o; }
  SklepDostSklepRec& operator=(const SklepDostSklepRec& o);
  void Czysc() {
    SklepId = 0;
    Dostawcy.Clear();
  }
  int32_t SklepId = 0;
  TMacSetOfIntegers Dostawcy;
};

// Any key compares SklepId: a negative key descending, every other ascending.
class SklepDostSklepBuf : public DataBufBase {
public:
  SklepDostSklepBuf() { Przyrost = 16; }
  SklepDostSklepBuf(const SklepDostSklepBuf& o) : SklepDostSklepBuf() { Kopiuj(o); }
  SklepDostSklepBuf& operator=(const SklepDostSklepBuf& o) { DataBufBase::operator=(o); return *this; }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<SklepDostSklepRec*>(c) = *static_cast<const SklepDostSklepRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new SklepDostSklepRec; }
};

// One goods item with its shops.
class SklepDostTowRec : public DataRecBase {
public:
  SklepDostTowRec() = default;
  SklepDostTowRec(const SklepDostTowRec& o) : DataRecBase() { *this = o; }
  SklepDostTowRec& operator=(const SklepDostTowRec& o) {
    if (this != &o) {
      TowId = o.TowId;
      Sklepy.Kopiuj(o.Sklepy);
    }
    return *this;
  }
  void Czysc() {
    TowId = 0;
    Sklepy.Czysc();
  }
  // Records that the goods item has the supplier in the shop.
  void DodajDostawce(int32_t kontrId, int32_t sklepId);

  int32_t TowId = 0;
  SklepDostSklepBuf Sklepy;
};

// Any key compares TowId as SklepDostSklepBuf compares SklepId.
class SklepDostTowBuf : public DataBufBase {
public:
  SklepDostTowBuf() { Przyrost = 512; }
  SklepDostTowBuf(const SklepDostTowBuf& o) : SklepDostTowBuf() { Kopiuj(o); }
  SklepDostTowBuf& operator=(const SklepDostTowBuf& o) { DataBufBase::operator=(o); return *this; }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<SklepDostTowRec*>(c) = *static_cast<const SklepDostTowRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new SklepDostTowRec; }
};

// The progress receiver of the loader: a text in line 1 or 2, and the user's stop request.
class IPostepWczytywania {
public:
  virtual void UpdateInfo(int32_t linia, AnsiString tekst) = 0;
  virtual bool CzyPrzerwac() = 0;

protected:
  ~IPostepWczytywania() = default;
};

class PowiazaniaDostawcow {
public:
  explicit PowiazaniaDostawcow(TDmORXWDWykazy* wykazy) : Wykazy(wykazy) {}
  PowiazaniaDostawcow(const PowiazaniaDostawcow&) = delete;
  PowiazaniaDostawcow& operator=(const PowiazaniaDostawcow&) = delete;

  // Stage I: the goods items linked to a chosen supplier in a chosen shop (empty set: no
  // restriction; below 100 ids the set goes into the SQL); stage II: all their links.
  void Wczytaj(IPostepWczytywania* postep, TMacSetOfIntegers& dostawcy, TMacSetOfIntegers& sklepy);
  // 2: no links of the goods item in the shop; 1: a supplier outside the set or another
  // number of suppliers; 0: exactly the set.
  int32_t CzyInniDostawcy(TMacSetOfIntegers& dostawcy, int32_t sklepId, int32_t towId);
  bool CzyTowar(int32_t towId);
  int32_t PobierzTowary(TMacSetOfIntegers& towary);

  // The statement of a stage with its condition (parts joined by LF CR).
  static AnsiString Zapytanie(const AnsiString& warunek);
  // The opening text, the ids separated by ", ", then " ) "; empty for an empty set.
  static AnsiString ListaIds(const char* otwarcie, TMacSetOfIntegers& ids);

  TDmORXWDWykazy* Wykazy;
  SklepDostTowBuf Towary;

private:
  SklepDostTowRec* ZnajdzTowar(int32_t towId);
};
