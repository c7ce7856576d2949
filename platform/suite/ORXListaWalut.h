// TDmORXListaWalut: the suite's currencies (Waluta) as a list.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TDmORXListaWalut {
public:
  // Finds the euro (the currency coded "EUR") and, when `kurs` is exactly 0, repairs it with
  // the newest rate above 0 the documents recorded for the euro (DokKurs, latest date, then
  // latest document). Out: the euro's id (-1 without one), its code and the number of the
  // rate table the repair took (empty without a repair), the repaired rate and its reverse
  // (1 / rate, 0 for a rate of 0), whether the euro exists and whether the rate was repaired.
  // A rate other than 0, and a rate for which no euro rate is known, stay as they are.
  static void NaprawiajEURO(TDmORXWDWykazy* wykazy, int& walId, AnsiString& kod, AnsiString& nrTabeli, double& kurs,
                            double& kursOdwrotny, bool& jestEuro, bool& naprawiono);
};
