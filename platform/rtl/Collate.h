// Locale-aware text comparison (Polish collation, ICU), as the class library's AnsiCompare*.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/AnsiString.h"

namespace rtl {
// Polish collation of two UTF-8 texts: exactly -1, 0 or 1. ignoreCase compares letters
// without regard to case (accents still count).
int CollateCompare(const AnsiString& a, const AnsiString& b, bool ignoreCase);

// Appends to `key` the collation sort key of `s` under the same collation and strength as
// CollateCompare: comparing two such keys bytewise (a key before any longer key it starts)
// gives CollateCompare's result. False (nothing appended) when no collator is available.
bool CollateSortKey(const AnsiString& s, bool ignoreCase, std::string& key);
bool CollateSortKey(std::string_view s, bool ignoreCase, std::string& key);
}  // namespace rtl

int AnsiCompareText(const AnsiString& a, const AnsiString& b);  // case-insensitive
int AnsiCompareStr(const AnsiString& a, const AnsiString& b);   // case-sensitive
bool AnsiSameText(const AnsiString& a, const AnsiString& b);
AnsiString AnsiUpperCase(const AnsiString& s);
AnsiString AnsiLowerCase(const AnsiString& s);
