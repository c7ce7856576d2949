// TxfTools (long double) and TfTools (double): number tools over one value. Rounding is the
// system's one rule: halves away from zero, judged on the decimal value (rtl::RoundDecimal).
#pragma once

#include "platform/rtl/AnsiString.h"

template <class T>
class TNumberTools {
public:
  TNumberTools(T value = 0) : Value(value) {}

  static T Round(T x, int places);
  static T RoundUp(T x, int places);  // towards +infinity at that place
  // Rounds the held value, keeps and returns it.
  T Round(int places) { return Value = Round(Value, places); }
  T RoundUp(int places) { return Value = RoundUp(Value, places); }

  // At least minDec and at most maxDec decimals, '.' as the point, never "-0":
  // ToString(0, 3) of 2.5 is "2.5", of 3 is "3"; ToString(2, 2) of 1 is "1.00".
  AnsiString ToString(int minDec, int maxDec) const;
  // Reads a number: blanks removed, ',' or '.' as the point, then rounded to `decimals`
  // places. Not a number: Value = 0 when zeroOnError, else EConvertError.
  TNumberTools& FromString(const AnsiString& text, int decimals = 10, bool zeroOnError = false);

  T Value;
};

class TxfTools : public TNumberTools<long double> {
public:
  using TNumberTools::TNumberTools;
  using TNumberTools::Round;
};

class TfTools : public TNumberTools<double> {
public:
  using TNumberTools::TNumberTools;
  using TNumberTools::Round;
};

extern template class TNumberTools<long double>;
extern template class TNumberTools<double>;
