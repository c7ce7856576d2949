// The list modules of the plain dictionaries: articles, categories and warehouses.
#pragma once

#include "platform/suite/ORXListaElementow.h"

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
  const char* Tabela() const override { return "Kategoria"; }
  const char* KolumnaId() const override { return "KatId"; }
  AnsiString TytulWyboru() const override { return "Kategorie"; }
};

class TDmORXListaMagazynow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;
  bool Publiczne = false;  // the public flag: every warehouse, not only the user's

protected:
  const char* Tabela() const override { return "Magazyn"; }
  const char* KolumnaId() const override { return "MagId"; }
  AnsiString TytulWyboru() const override { return "Magazyny"; }
};
