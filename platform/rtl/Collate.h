// Locale-aware text comparison (Polish collation, ICU), as the class library's AnsiCompare*.
#pragma once

#include "platform/rtl/AnsiString.h"

namespace rtl {
// Polish collation of two UTF-8 texts: exactly -1, 0 or 1. ignoreCase compares letters
// without regard to case (accents still count).
int CollateCompare(const AnsiString& a, const AnsiString& b, bool ignoreCase);
}  // namespace rtl

int AnsiCompareText(const AnsiString& a, const AnsiString& b);  // case-insensitive
int AnsiCompareStr(const AnsiString& a, const AnsiString& b);   // case-sensitive
bool AnsiSameText(const AnsiString& a, const AnsiString& b);
AnsiString AnsiUpperCase(const AnsiString& s);
AnsiString AnsiLowerCase(const AnsiString& s);
