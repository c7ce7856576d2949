// TDmORXElement: one element of a dictionary (a goods item, a counterparty parameter), new
// until one is read by id. TDmORXTowar and TDmORXKthParam are its two kinds.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TDmORXElement {
public:
  TDmORXElement(void* owner, TDmORXWDWykazy* wykazy);
  virtual ~TDmORXElement();
  TDmORXElement(const TDmORXElement&) = delete;
  TDmORXElement& operator=(const TDmORXElement&) = delete;

  TDmORXWDWykazy* GetWykazy() const { return wykazy_; }
  bool GetNowy() const { return nowy_; }
  int GetId() const { return id_; }
  void OtworzNowy() {
    nowy_ = true;
    id_ = 0;
    nazwa_ = AnsiString();
  }
  // Reads the element of that id (its name from the element's table); a missing row raises.
  void Odczytaj(int id);
  // The element's name; "" while it is new.
  const AnsiString& GetNazwa() const { return nazwa_; }

  // Number of elements alive (leak checks).
  static int IleIstnieje();

protected:
  // Table, id column and name column of the element; no table: the id alone is kept.
  virtual const char* Tabela() const { return nullptr; }
  virtual const char* KolumnaId() const { return nullptr; }
  virtual const char* KolumnaNazwy() const { return "Nazwa"; }

private:
  AnsiString nazwa_;
  TDmORXWDWykazy* wykazy_;
  bool nowy_ = true;
  int id_ = 0;
};

class TDmORXTowar : public TDmORXElement {
public:
  // (owner, lists object, source goods item); the source is not used.
  TDmORXTowar(void* owner, TDmORXWDWykazy* wykazy, void* zrodlo) : TDmORXElement(owner, wykazy) {}
  // A baked product's calculation data (TowarKalkulacja, ORXProdukcja.cpp): the grammage of one
  // piece and the main component's quantity in one batch; 0 for goods without them.
  double GetGramatura() const { return Kalkulacja().gramatura; }
  double GetIloscGlownegoSkladnika() const { return Kalkulacja().glownySkladnik; }

private:
  struct TKalkulacja {
    int towId = -1;
    double gramatura = 0, glownySkladnik = 0;
  };
  const TKalkulacja& Kalkulacja() const;
  mutable TKalkulacja kalkulacja_;

protected:
  const char* Tabela() const override { return "Towar"; }
  const char* KolumnaId() const override { return "TowId"; }
};

class TDmORXKthParam : public TDmORXElement {
public:
  using TDmORXElement::TDmORXElement;

protected:
  const char* Tabela() const override { return "KthParam"; }
  const char* KolumnaId() const override { return "KthParamId"; }
};
