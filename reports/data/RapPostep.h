// IRapPostep: a report's progress and abort sink (scheduled runs). The report base hands it
// out; the readers of the data buffers send their progress to it when there is one.
#pragma once

#include "platform/rtl/AnsiString.h"

class IRapPostep {
public:
  virtual void UstawTekst1(AnsiString tekst) = 0;
  virtual void UstawTekst2(AnsiString tekst) = 0;
  virtual void UstawTekst3(AnsiString tekst) = 0;
  virtual void UstawProgress(int pozycja) = 0;
  virtual bool CzyPrzerwac() = 0;

protected:
  ~IRapPostep() = default;
};
