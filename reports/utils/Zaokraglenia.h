// Rounding and VAT helpers shared by the report utilities.
#pragma once

// Rounds half away from zero to the given number of decimal places.
double ZaokraglijDo(double wartosc, int miejsca);

// Percent of a VAT-rate code (hundredths of a percent); codes of 0 or below carry none.
double ProcentStawkiVat(int kod);

// Tax of a net value at a VAT-rate code, rounded to 2 places.
double PodatekOdNetto(int kod, double netto);
