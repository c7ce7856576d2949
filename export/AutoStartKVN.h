// The start-at-log-on entry of the module: the string value "Kestrovan" under the current
// user's Run key (an XDG autostart entry on Linux) holding the command line of an unattended
// run for one database and user.
#pragma once

#include "platform/rtl/AnsiString.h"

namespace kvn {

inline constexpr const char* KluczRun = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr const char* WartoscRun = "Kestrovan";

// "\"<program>\" BAZA=<database> IDENT=<user>"; a name holding a blank or a quote is quoted
// by the command-line rules, so it comes back whole as one parameter.
AnsiString KomendaAutoStartu(const AnsiString& program, const AnsiString& baza, const AnsiString& ident);

// Writes the value (replacing an existing one). Registry errors raise.
void DodajAutoStart(const AnsiString& program, const AnsiString& baza, const AnsiString& ident);
// Removes the value when it exists (the key is created when missing). Registry errors raise.
void UsunAutoStart();
// Whether the value exists.
bool CzyAutoStart();

}  // namespace kvn
