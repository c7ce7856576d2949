// The list modules of the plain dictionaries: articles, categories and warehouses.
#pragma once

#include "platform/suite/ORXListaElementow.h"

// Each class here only names its table, id column, optional name column and window title; the base
// class builds and runs the query from them. Articles take their names from ArtNazwa, giving
// "select ArtId, ArtNazwa from Artykul".
class TDmORXListaArtykulow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;

protected:
  const char* Tabela() const override { return "Artykul"; }
  const char* KolumnaId() const override { return "ArtId"; }
  const char* KolumnaNazwy() const override { return "ArtNazwa"; }
  AnsiString TytulWyboru() const override { return "Artykuły"; }
};

class TDmORXListaKategorii : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;

protected:
  // Uses the default Nazwa name column, so the query is "select KatId, Nazwa from Kategoria".
  const char* Tabela() const override { return "Kategoria"; }
  const char* KolumnaId() const override { return "KatId"; }
  AnsiString TytulWyboru() const override { return "Kategorie"; }
};

// Parameters of goods (grouping by parameters).
class TDmORXListaParametrow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;

protected:
  const char* Tabela() const override { return "Parametr"; }
  const char* KolumnaId() const override { return "ParId"; }
  AnsiString TytulWyboru() const override { return "Parametry"; }
};

// Counterparty parameters of one kind.
class TDmORXListaKthParam : public TDmORXListaElementow {
public:
  // (owner, lists object, required kind, switch)
  TDmORXListaKthParam(void* owner, TDmORXWDWykazy* wykazy, int rodzaj, bool opcja)
      : TDmORXListaElementow(owner, wykazy, opcja), rodzaj_(rodzaj) {}

protected:
  const char* Tabela() const override { return "KthParam"; }
  const char* KolumnaId() const override { return "KthParamId"; }
  // Only parameters of the kind given at construction are loaded: kind 3 gives "select KthParamId,
  // Nazwa from KthParam where Rodzaj = 3".
  AnsiString Warunek() const override { return "Rodzaj = " + IntToStr(rodzaj_); }
  AnsiString TytulWyboru() const override { return "Parametry kontrahentów"; }

private:
  int rodzaj_;
};

class TDmORXListaMagazynow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;
  bool Publiczne = false;  // the public flag: every warehouse, not only the user's

protected:
  // Warehouses are loaded from Magazyn with no row condition.
  const char* Tabela() const override { return "Magazyn"; }
  const char* KolumnaId() const override { return "MagId"; }
  AnsiString TytulWyboru() const override { return "Magazyny"; }
};
