/*
 * Formats a net price, and a net price grossed up at a VAT code, to two decimals after rounding to
 * two places.
 */
#include "platform/suite/ORXTekstyCen.h"

#include "platform/rtl/Format.h"
#include "platform/suite/ORXWartosci.h"

AnsiString TekstCenyNetto(double cena) { return FormatFloat("0.00", orx::Zaokraglij(cena, 2)); }

AnsiString TekstCenyBrutto(double cenaNetto, int stawka) {
  // The code is narrowed to int16_t, the width that rate codes have elsewhere.
  return FormatFloat("0.00", orx::Zaokraglij(NettoDoBrutto(static_cast<int16_t>(stawka), cenaNetto), 2));
}
