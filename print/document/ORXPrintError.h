// EORXPrintError: the exception of the printouts, a code from 4001 to 4023 and an extra text
// (the offending field text, file name or name). The document printout raises it for the
// faults of a print layout's macros; the message is that of the code.
#pragma once

#include <exception>

#include "platform/db/ORXException.h"

class EORXPrintError : public EORXExceptionBase {
public:
  EORXPrintError(int kod, const AnsiString& tekst);
  const char* ClassName() const override { return "EORXPrintError"; }
  const AnsiString& GetTekstDodatkowy() const { return TekstDodatkowy; }
  // The message of a code ("" outside the codes of the printouts).
  static AnsiString Komunikat(int kod);

  AnsiString TekstDodatkowy;
  // The exception that caused this one (null when none): the fault of a name or a number
  // inside an amount expression.
  std::exception_ptr Wewnetrzny;
};
