// IRapPostep: where progress goes and where abort is asked. The suite's progress window is
// one; a report run by the scheduler hands out its own sink instead, and the report's readers
// send their messages along one route (TrasaPostepu).
#pragma once

#include "platform/rtl/AnsiString.h"

class IRapPostep {
public:
  virtual void UstawTekst1(const AnsiString& tekst) = 0;
  virtual void UstawTekst2(const AnsiString& tekst) = 0;
  virtual void UstawTekst3(const AnsiString& tekst) = 0;
  virtual void UstawProgress(int pozycja) = 0;
  virtual bool CzyPrzerwac() = 0;

protected:
  ~IRapPostep() = default;
};

// The route of a message: the report's sink when it has one, else the window (null: nowhere).
inline IRapPostep* TrasaPostepu(IRapPostep* odbiorca, IRapPostep* okno) { return odbiorca ? odbiorca : okno; }
