// Text functions of the utility package.
#pragma once

#include "platform/rtl/AnsiString.h"

// The suite's name order: Polish collation (case counts after letters and accents);
// answers exactly -1, 0 or 1.
int LkStrCmp(const AnsiString& a, const AnsiString& b);
// The extension of a file name without its dot ("zip" for "a.zip"; "" when none).
AnsiString LkGetFileExt(const AnsiString& fileName);
