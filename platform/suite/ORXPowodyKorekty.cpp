/*
 * Picks the printed name of a VAT rate. For kinds 33 to 38, the zero rate's name is replaced by
 * the text matching option 5.
 */
#include "platform/suite/ORXPowodyKorekty.h"

#include "platform/suite/ORXStawkiVat.h"

namespace {

struct TTekstZerowej {
  int opcja5;
  const char* tekst;
};

const TTekstZerowej kTekstyZerowej[] = {{1, "0 WDT"}, {2, "0 EXP"}, {3, "NP"}, {4, "OO"}};

}  // namespace

AnsiString TORXPowodyKorekty::GetTekstStawki(int typDok, int opcja1, int opcja5, int16_t stawka, bool zProcentem) {
  if (stawka == 0 && typDok >= 33 && typDok <= 38 && opcja1 != 1)
    for (const TTekstZerowej& t : kTekstyZerowej)
      if (t.opcja5 == opcja5) return t.tekst;
  return NazwaStawkiVat(stawka, zProcentem);
}
