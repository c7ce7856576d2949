/*
 * Thin wrappers over the runtime's decimal rounding and fixed formatting, plus the two VAT code
 * conversions.
 */
#include "platform/dizod/DizodNumbers.h"

#include "platform/rtl/Format.h"

double round(double x, int places) { return rtl::RoundDecimal(x, places); }
int sign(double x) { return x < 0 ? -1 : (x > 0 ? 1 : 0); }

double LkVatNaL(int code) { return code > 0 ? code / 100.0 : 0.0; }

AnsiString LkVatNaS(int code) {
  if (code < 0) return "ZW";
  // Codes of 0 and above are formatted as hundredths, so 550 is formatted from 5.5.
  return rtl::FixedText(code / 100.0L, 0, 2);
}
