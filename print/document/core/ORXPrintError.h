// EORXPrintError: the exception of every printout, a code from 4001 to 4023 and an extra text
// (the offending field text, file name, variable name or print-form code); its message,
// description, title and category come from the language texts of the code.
// TDmORXPrintBase: the data-module base of the printout modules.
#pragma once

#include <exception>

#include "platform/brk/MException.h"
#include "platform/db/ORXException.h"
#include "platform/vcl/DataModule.h"

class EORXPrintError : public EORXExceptionBase {
public:
  EORXPrintError(int kod, const AnsiString& tekst = AnsiString(), const Exception* wewnetrzny = nullptr);
  const char* ClassName() const override { return "EORXPrintError"; }
  bool InheritsFrom(const char* name) const override;

  bool MacIsUserError() const;
  AnsiString MacTitle() const;
  AnsiString MacCodePrefix() const;
  // The message and the description of the code; codes outside 4001 to 4023 and 4017 to 4020
  // leave both as they were.
  void MacTexts(AnsiString& komunikat, AnsiString& opis) const;
  // The composed texts: prefix and code, message, description.
  AnsiString MacCode() const;
  AnsiString MacMessage() const;
  AnsiString MacDescription() const;
  // A new error of the same code, without extra text or inner exception (owned by the caller).
  EORXPrintError* MacClone() const;
  // Takes the source's message and code; the extra text too when the source is a print error.
  void Assign(const Exception* zrodlo);

  const AnsiString& GetTekstDodatkowy() const { return TekstDodatkowy; }

  AnsiString TekstDodatkowy;
  AnsiString WewnetrznyKomunikat;  // the message of the inner exception, when there was one
  // The exception that caused this one (null when none): the fault of a name or a number
  // inside an amount expression.
  std::exception_ptr Wewnetrzny;
};

class TDmORXPrintBase : public TDataModule {
public:
  explicit TDmORXPrintBase(TComponent* owner) : TDataModule(owner) {}
};
