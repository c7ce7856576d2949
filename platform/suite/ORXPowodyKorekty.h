// TORXPowodyKorekty: what the document model tells the printouts of corrections: the text of a
// VAT rate as a sale document of some kind and options prints it.
#pragma once

#include <cstdint>

#include "platform/rtl/AnsiString.h"

class TORXPowodyKorekty {
public:
  // The rate's name (NazwaStawkiVat) for a document of kind `typDok` with options 1 and 5;
  // the zero rate of a sale invoice or its correction (kinds 33 to 38) is named after the
  // sale's VAT treatment kept in option 5: "0 WDT" intra-community supply (1), "0 EXP"
  // export (2), "NP" outside the tax's scope (3), "OO" reverse charge (4); other values and
  // a bill (option 1 = 1, not a VAT invoice) keep the plain name.
  static AnsiString GetTekstStawki(int typDok, int opcja1, int opcja5, int16_t stawka, bool zProcentem);
};
