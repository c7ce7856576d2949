// What the goods-sales report's output files share: its language texts, the two number texts
// of its cells, and the grouping modes whose rows are goods items.
#pragma once

#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Format.h"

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

}  // namespace rapsprz
