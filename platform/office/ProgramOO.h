// The office spreadsheet program (LibreOffice soffice): the path stored for the local machine
// (key "OpenOffice" of the suite's branch, string value "Sciezka"), else soffice found on PATH.
#pragma once

#include "platform/rtl/AnsiString.h"

namespace office {

// The stored path, blanks trimmed; empty when none is stored, the value is no plain string or
// the registry cannot be read.
AnsiString OdczytajSciezkeOO();
// Stores the path (trimmed); a blank path only deletes the stored value. Registry errors raise.
void ZapiszSciezkeOO(const AnsiString& sciezka);
// The program to start: the stored path when it names an executable file, else the full path of
// "soffice" on PATH, else empty.
AnsiString ZnajdzProgramOO();
// Starts the program with the file to open in its spreadsheet (argv, no shell), in folder.
// True when it started.
bool UruchomProgramOO(const AnsiString& program, const AnsiString& plik, const AnsiString& folder);

}  // namespace office
