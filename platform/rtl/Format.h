// Number texts and the one decimal rounding rule of the system. Decimal point is always '.',
// whatever the process locale says.
#pragma once

#include "platform/rtl/AnsiString.h"

namespace rtl {
// x rounded to `places` decimal places, halves away from zero, judged on the decimal value
// (the shortest 15-digit decimal form of x), so 1.005 -> 1.01 and -2.5 -> -3.
// A zero result is +0. Non-finite values pass unchanged.
long double RoundDecimal(long double x, int places);
double RoundDecimal(double x, int places);
// x rounded up (towards +infinity) at `places` decimal places, on the decimal value.
long double RoundUpDecimal(long double x, int places);
// Fixed text of x with at least minDec and at most maxDec decimals (trailing zeros beyond
// minDec dropped), rounded by RoundDecimal; never "-0".
AnsiString FixedText(long double x, int minDec, int maxDec);
}  // namespace rtl

// Pattern formatting of the class library: '0' digit, '#' optional digit, '.' decimal point,
// ',' grouping (shown as ','), other characters and "quoted" text copied; "pos;neg;zero" sections.
// "0.00" gives two decimals and no grouping.
AnsiString FormatFloat(const AnsiString& pattern, double value);
// printf-style formatting (C locale).
AnsiString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
