// The recipient's shop code: it begins the names of the export files and is the first field of
// the ".inf" line. Apart from the report so that the settings tool checks it without linking
// the report code.
#pragma once

#include "platform/rtl/AnsiString.h"

// Whether a byte would split a field of the export's comma-separated lines: a comma would add a
// field to the recipient's record, and a control character (a line break above all) would
// break the line.
inline bool RozdzielaPola(unsigned char c) { return c == ',' || c < 0x20 || c == 0x7f; }

// Whether a shop code may name the export files and begin the ".inf" line: no "/", "\", "..",
// comma or control character.
bool KodSklepuPoprawny(const AnsiString& kod);
