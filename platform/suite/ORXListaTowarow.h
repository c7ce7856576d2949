// TDmORXListaTowarow: the list module of goods (table Towar) with its goods-type filter
// settings (goods types 0..6, given twice, and the detailed-filter flag).
#pragma once

#include <bitset>

#include "platform/suite/ORXListaElementow.h"

using TTypyTowaru = std::bitset<7>;
TTypyTowaru WszystkieTypyTowaru();

class TDmORXListaTowarow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;

  void SetFiltrTypTowarSzczegolowo(bool v) { filtrSzczegolowy_ = v; }
  bool GetFiltrTypTowarSzczegolowo() const { return filtrSzczegolowy_; }
  // The goods types offered: once set, only goods of a type in the first set are loaded.
  void SetTypyTowaru(const TTypyTowaru& typy, const TTypyTowaru& typy2) {
    typy_ = typy;
    typy2_ = typy2;
    typyUstawione_ = true;
  }
  const TTypyTowaru& GetTypyTowaru() const { return typy_; }
  const TTypyTowaru& GetTypyTowaru2() const { return typy2_; }

protected:
  const char* Tabela() const override { return "Towar"; }
  const char* KolumnaId() const override { return "TowId"; }
  AnsiString TytulWyboru() const override { return "Towary"; }
  AnsiString Warunek() const override;

private:
  bool filtrSzczegolowy_ = false;
  TTypyTowaru typy_, typy2_;
  bool typyUstawione_ = false;
};
