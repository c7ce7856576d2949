// Numbers and VAT codes of the utility package. A VAT code is the rate in hundredths of a
// per cent (2300 = 23 %); a code of 0 or below carries no VAT, a negative code is exempt ("ZW").
#pragma once

#include "platform/rtl/AnsiString.h"

// x rounded to `places` decimals: halves away from zero on the decimal value (the system's rule).
double round(double x, int places);
int sign(double x);  // -1, 0 or 1

double LkVatNaL(int code);      // the rate in per cent: 2300 -> 23.0; 0 for codes <= 0
AnsiString LkVatNaS(int code);  // "23", "5.5", "0"; "ZW" for negative codes
