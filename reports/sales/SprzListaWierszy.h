// TSprzListaWierszy: the rows of one section of the goods-sales report (the whole report, a
// warehouse, a counterparty or the list of all warehouses), found by row id, totalled per
// period, and optionally shown regrouped by the value of one goods parameter.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "reports/sales/SprzWiersz.h"
#include "reports/utils/SumyOkresow.h"

class TRapMapaDwupoziomowa;

using TSprzWiersze = std::vector<SprzWierszRec*>;

class TSprzListaWierszy {
public:
  explicit TSprzListaWierszy(bool dwaOkresy);
  // Frees the group rows, not the rows (the report deletes those).
  ~TSprzListaWierszy();
  TSprzListaWierszy(const TSprzListaWierszy&) = delete;
  TSprzListaWierszy& operator=(const TSprzListaWierszy&) = delete;

  // Appends to the current vector and indexes the row by its id (a later row of an id wins).
  void Dodaj(SprzWierszRec* wiersz);
  // The group rows while grouped, else the rows.
  TSprzWiersze& GetWiersze() { return Grupowanie != 0 ? *WierszeGrup : Wiersze; }
  SprzWierszRec* Znajdz(int id) const;
  // Regroups by the parameter; 0 ends the grouping.
  void Grupuj(int parametr, TRapMapaDwupoziomowa* mapaParametrow, bool dwaOkresy);

  TSprzWiersze Wiersze;                       // rows not owned
  std::unique_ptr<TSprzWiersze> WierszeGrup;  // group rows owned; null while not grouped
  int Grupowanie = 0;
  int Klucz = -1;
  AnsiString Nazwa;
  std::vector<SprzWartosciRec> Sumy;  // one per period
  double StanIlosc = 0;
  std::map<int, SprzWierszRec*> Indeks;
  std::unique_ptr<TSumyOkresow> SumyOkresow;

private:
  void UsunGrupy();
};
