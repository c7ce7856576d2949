/*
 * Names a VAT rate code and computes the tax on a net amount at that code, both through the shared
 * rate helpers.
 */
#include "platform/suite/ORXStawkiVat.h"

#include "platform/dizod/DizodNumbers.h"
#include "platform/suite/ORXWartosci.h"

AnsiString NazwaStawkiVat(int16_t stawka, bool zProcentem) {
  AnsiString nazwa = LkVatNaS(stawka);
  // Negative (exempt) codes never get the percent sign.
  if (zProcentem && stawka >= 0) nazwa += " %";
  return nazwa;
}

double PodatekZNetto(int16_t stawka, long double netto) {
  // The product is taken in long double and rounded to 2 places only after it is narrowed to
  // double.
  return orx::Zaokraglij(static_cast<double>(netto * orx::StawkaJakoUlamek(stawka)), 2);
}
