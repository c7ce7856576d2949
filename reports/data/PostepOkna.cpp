/*
 * Forwards text, progress and abort checks to the suite's progress window when its header exists
 * at compile time. Otherwise every call does nothing and no abort is reported.
 */
#include "reports/data/PostepOkna.h"

#if __has_include("platform/suite/ORXProgress.h")
#include "platform/suite/ORXProgress.h"
#define KV_MA_OKNO_POSTEPU 1
#endif

namespace kvokno {
#ifdef KV_MA_OKNO_POSTEPU
void UstawTekst(TFmORXProgress* okno, int linia, const AnsiString& tekst) {
  // A line other than 1 or 2 goes to the third line.
  if (linia == 1) okno->UstawTekst1(tekst);
  else if (linia == 2) okno->UstawTekst2(tekst);
  else okno->UstawTekst3(tekst);
}
void UstawProgress(TFmORXProgress* okno, int pozycja) { okno->UstawProgress(pozycja); }
bool CzyPrzerwac(TFmORXProgress* okno) { return okno->CzyPrzerwac(); }
#else
void UstawTekst(TFmORXProgress*, int, const AnsiString&) {}
void UstawProgress(TFmORXProgress*, int) {}
bool CzyPrzerwac(TFmORXProgress*) { return false; }
#endif
}  // namespace kvokno
