// The suite's list modules and elements behind the filter window's choosers. At construction
// they only keep their lists object, context, mode and switches; loading belongs to the
// choosers. Every module is created without an owner component.
#pragma once

#include <bitset>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

// Goods types 0..6 of the goods-type filter.
using TTypyTowaru = std::bitset<7>;
TTypyTowaru WszystkieTypyTowaru();

class TDmORXLista {
public:
  TDmORXLista(void* owner, TDmORXWDWykazy* wykazy);
  virtual ~TDmORXLista();
  TDmORXLista(const TDmORXLista&) = delete;
  TDmORXLista& operator=(const TDmORXLista&) = delete;

  TDmORXWDWykazy* GetWykazy() const { return wykazy_; }
  int TrybListy = 0;  // integer mode of the chooser (2: several with details)

  // Number of modules alive (leak checks in tests).
  static int IleIstnieje();

private:
  TDmORXWDWykazy* wykazy_;
};

class TDmORXListaAsortymentow : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
};
class TDmORXListaArtykulow : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
};
class TDmORXListaKategorii : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
};
class TDmORXListaMagazynow : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
  bool Publiczne = false;  // the public flag: every warehouse, not only the user's
};
class TDmORXListaUzytkownikow : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
  int FiltrLiczbowy = 0;
  bool FiltrLogiczny = true;
};

class TDmORXListaKas : public TDmORXLista {
public:
  // (owner, lists object, context, schedule flag, document, id set)
  TDmORXListaKas(void* owner, TDmORXWDWykazy* wykazy, int kontekst, bool zHarmonogramu, void* dokument,
                 TMacSetOfIntegers* zbior);
  void UstawKontekstIFiltry(int kontekst, TMacSetOfIntegers* zbior);
  int GetKontekst() const { return kontekst_; }
  bool Flaga = false;               // kinds 44 and 48
  std::bitset<8> OpcjeListy{0xFF};  // the one-byte option set

private:
  int kontekst_;
};

class TDmORXListaTowarow : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
  void SetFiltrTypTowarSzczegolowo(bool v) { filtrSzczegolowy_ = v; }
  bool GetFiltrTypTowarSzczegolowo() const { return filtrSzczegolowy_; }
  void SetTypyTowaru(const TTypyTowaru& typy, const TTypyTowaru& typy2) {
    typy_ = typy;
    typy2_ = typy2;
  }
  const TTypyTowaru& GetTypyTowaru() const { return typy_; }
  const TTypyTowaru& GetTypyTowaru2() const { return typy2_; }

private:
  bool filtrSzczegolowy_ = false;
  TTypyTowaru typy_, typy2_;
};

// Counterparty chooser; contexts 0 as the goods choice asks, 1 producers, 2 suppliers,
// 3 customers, 4 any.
class TORXBackwardCompatibilityListaKontrahentow : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
  void UstawKontekstIFiltry(int kontekst, int wartosc, const AnsiString* warunki);
  int GetKontekst() const { return kontekst_; }
  int GetWartosc() const { return wartosc_; }

private:
  int kontekst_ = 0;
  int wartosc_ = -1;
};

// One element of a dictionary (goods item, counterparty parameter); new until read.
class TDmORXElement : public TDmORXLista {
public:
  using TDmORXLista::TDmORXLista;
  bool GetNowy() const { return nowy_; }
  int GetId() const { return id_; }
  void OtworzNowy() {
    nowy_ = true;
    id_ = 0;
  }
  void Odczytaj(int id) {
    nowy_ = false;
    id_ = id;
  }

private:
  bool nowy_ = true;
  int id_ = 0;
};

class TDmORXTowar : public TDmORXElement {
public:
  TDmORXTowar(void* owner, TDmORXWDWykazy* wykazy, void* opcje) : TDmORXElement(owner, wykazy) {}
};
class TDmORXKthParam : public TDmORXElement {
public:
  using TDmORXElement::TDmORXElement;
};
