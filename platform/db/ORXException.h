// EORXExceptionBase: the database package's exception. It carries an error code and, where
// the engine reported one, the engine's own message (also part of Message).
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

// Error codes of the database layer.
enum TORXKodBledu : int {
  orxBladNieznany = 0,
  orxBladPolaczenia = 1,      // the database could not be opened or reached
  orxBladNazwyPolaczenia = 2, // no connection of that name
  orxBladLogowania = 3,       // user refused or login window missing
  orxBrakPolaczenia = 4,      // operation needs an open connection
  orxBladSQL = 5,             // the engine rejected a statement
  orxBrakKolumny = 6,         // FieldByName on a missing column
  orxBladKonfiguracji = 7,    // a configuration set could not be read or written
  orxBladPlikuPolaczen = 8,   // the connections file is unreadable or unsafe
  orxUtrataPolaczenia = 9,    // the server went away
  orxBladTransakcji = 10,     // unbalanced transaction calls
  orxBladZapytania = 11,      // misuse of a query object (not bound, not open ...)
};

class EORXExceptionBase : public Exception {
public:
  // message: our text; engineMessage: the engine's text, appended to Message when given.
  EORXExceptionBase(int code, const AnsiString& message, const AnsiString& engineMessage = AnsiString());
  const char* ClassName() const override { return "EORXExceptionBase"; }

  int GetCode() const { return Code; }
  const AnsiString& GetEngineMessage() const { return EngineMessage; }

  int Code;
  AnsiString EngineMessage;
};
