// The sort orders of the goods-sales report: a first key read in the element itself (direct
// form) or through the row's description record (description form), an optional text
// tie-break in the description record, and a mode: |mode| 2 compares texts A to Z (negative:
// Z to A), any other numbers, larger first (negative or 0: smaller first).
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "reports/sales/SprzListaWierszy.h"
#include "reports/utils/TowarOpisRec.h"

template <class E>
struct SprzSortowanie {
  using TKlucz = std::variant<int E::*, double E::*, AnsiString E::*>;
  SprzSortowanie(TKlucz klucz1, int tryb) : Klucz1(klucz1), Tryb(tryb) {}
  TKlucz Klucz1;
  int Tryb;
};

struct SprzSortowanieOpisu {
  using TKlucz = std::variant<AnsiString TowarOpisRec::*, int TowarOpisRec::*, int16_t TowarOpisRec::*,
                              double TowarOpisRec::*, double SprzWierszRec::*>;
  SprzSortowanieOpisu(TKlucz klucz1, int tryb, AnsiString TowarOpisRec::*klucz2 = nullptr)
      : Klucz1(klucz1), Klucz2(klucz2), Tryb(tryb) {}
  TKlucz Klucz1;
  AnsiString TowarOpisRec::*Klucz2;  // null: no tie-break
  int Tryb;
};

void SortujWiersze(TSprzWiersze& wiersze, const SprzSortowanie<SprzWierszRec>& porzadek);
void SortujWiersze(std::vector<TSprzListaWierszy*>& listy, const SprzSortowanie<TSprzListaWierszy>& porzadek);
void SortujWiersze(TSprzWiersze& wiersze, const SprzSortowanieOpisu& porzadek);
