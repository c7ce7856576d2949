// Value functions of the document model: VAT rates as stored (hundredths of a per cent),
// net to gross and back, and the rounding they use.
#pragma once

#include <cstdint>

namespace orx {
// The rate as a fraction: Stawka / 10000 for a rate above 0; 0 for the zero rate and for
// exempt goods (negative codes).
double StawkaJakoUlamek(int stawka);
// Half away from zero at the given number of decimal places, on the decimal value
// (2.675 -> 2.68), so values read from the database round as they print.
double Zaokraglij(double v, int miejsca);
}  // namespace orx

// Gross of a net amount at a VAT code, unrounded.
double NettoDoBrutto(int16_t stawka, double netto);
// Net of a gross amount at a VAT code, unrounded.
double BruttoDoNetto(int16_t stawka, double brutto);
