// What the goods-sales report's output files share: its language texts, the two number texts
// of its cells, the grouping modes whose rows are goods items, and the value of a column of
// the second period, the change or the change in per cent.
#pragma once

#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Format.h"
#include "reports/utils/FunkcjeTekstowe.h"

namespace rapsprz {

inline AnsiString Tekst(const char* id, const char* domyslny) {
  return TMLgTools::GetString("OrxRap_RapSprz", id, 0, domyslny);
}

// An amount: two decimals.
inline AnsiString Kwota(double v) { return FormatFloat("0.00", v); }
// A quantity: up to three decimals.
inline AnsiString Ilosc(double v) { return TfTools(v).ToString(0, 3); }

inline bool WierszeTowarow(int wybor) {
  return wybor == 0 || wybor == 1 || wybor == 5 || wybor == 7 || wybor == 13 || wybor == 14;
}

// The change of a against b in per cent to 4 places: 100 when only b is zero, 0 when both are.
inline double ZmianaProc4(double a, double b) {
  if (b < 0.0001 && b > -0.0001) return (a < 0.0001 && a > -0.0001) ? 0 : 100;
  return TfTools::Round((a - b) / b * 100, 4);
}

// The period prefixes, in the order they are tried.
inline const char* const kPrefiksy[] = {"Okr2", "ZmOkr2", "ZmPOkr2"};

// The value of a prefixed or plain key from a reader of (base key, period): the second period,
// the change, the change in per cent, or the first period.
template <class Czytaj>
inline bool WartoscOkresowa(bool dwaOkresy, AnsiString klucz, Czytaj czytaj, double& v, bool& kwota, bool& ukryta) {
  int prefiks = -1;
  if (dwaOkresy)
    for (int i = 0; i < 3 && prefiks < 0; ++i)
      if (SprawdzPrefiks(klucz, kPrefiksy[i], true)) prefiks = i;
  double a = 0, b = 0;
  switch (prefiks) {
    case 0: return czytaj(klucz, 1, v, kwota, ukryta);
    case 1:
      if (!czytaj(klucz, 0, a, kwota, ukryta) || !czytaj(klucz, 1, b, kwota, ukryta)) return false;
      v = TfTools::Round(a - b, 4);
      return true;
    case 2:
      if (!czytaj(klucz, 0, a, kwota, ukryta) || !czytaj(klucz, 1, b, kwota, ukryta)) return false;
      v = ZmianaProc4(a, b);
      return true;
    default: return czytaj(klucz, 0, v, kwota, ukryta);
  }
}

}  // namespace rapsprz
