// TowarOpisRec: the description record of a goods item or group row of a report: the goods
// texts a table or printout shows beside the figures, a few numbers from the report goods
// buffer, and an optional map of parameter values. Created with new, filled field by field,
// owned by a report's indexed list, never copied.
#pragma once

#include <cstdint>

#include "platform/rtl/AnsiString.h"
#include "reports/utils/MapaInt.h"

class TowarOpisRec {
public:
  TowarOpisRec() = default;
  ~TowarOpisRec() { delete Parametry; }
  TowarOpisRec(const TowarOpisRec&) = delete;
  TowarOpisRec& operator=(const TowarOpisRec&) = delete;

  int Id = -1;              // goods id (TowId) or group id; the key of the owning list
  AnsiString Nazwa;
  AnsiString Kod;
  AnsiString StawkaNazwa;   // VAT-rate name without " %"
  AnsiString JM;
  AnsiString Asortyment;
  AnsiString Kategoria;     // only for goods whose category id is above 0
  AnsiString NazwaProducenta;
  AnsiString Indeks2;
  AnsiString Indeks1;
  int16_t Stawka = 0;       // VAT code as the report goods buffer keeps it
  AnsiString Opis1, Opis2, Opis3, Opis4;
  double WartoscParametru = 0;  // parameter-value group rows of the goods-sales report
  double Ilosc = 0;             // stock quantity (goods-sales report)
  double CenaEw = 0;            // book price (goods-sales report)
  double CenaDetBrutto = 0;     // gross retail price (goods-sales report)
  double IleWCalosci = 0;       // factor to whole-unit quantities
  int WartoscDostawcy = 0;      // supplier value of the goods-sales report
  TMapaInt* Parametry = nullptr;  // owned, null until the owner creates it
  double StanIlosc = 0;           // stock over the goods-sales report's warehouses
  bool StanWczytany = false;      // StanIlosc already added in this run
  double StanWMagCentr = 0;       // stock in the central warehouses
};
