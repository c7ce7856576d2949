// Calls on the suite's progress window, kept in one place.
#pragma once

#include "platform/rtl/AnsiString.h"

class TFmORXProgress;

namespace kvokno {
void UstawTekst(TFmORXProgress* okno, int linia, const AnsiString& tekst);
void UstawProgress(TFmORXProgress* okno, int pozycja);
bool CzyPrzerwac(TFmORXProgress* okno);
}  // namespace kvokno
