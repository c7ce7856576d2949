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

// CollateCompare of two UTF-8 texts given as views.
int CollateCompareViews(std::string_view a, std::string_view b, bool ignoreCase);

// Appends to `key` one byte per character of `s`: the rank of the character's primary weight
// (letters apart from their case and accents, Polish letters apart from their base) among
// printable ASCII and the letters of Latin-1 and Latin Extended-A that the collation gives a
// single weight. Comparing two such keys bytewise gives the order of the first level for texts
// whose neighbouring characters the collation does not join; equal keys leave the decision to
// the other levels. False (nothing appended) for a character outside the table, ill-formed
// text or no collator. Cheap where CollateSortKey is not; an exact order confirms it with
// CollateCompareViews.
bool CollatePrimaryRanks(std::string_view s, std::string& key);
}  // namespace rtl

int AnsiCompareText(const AnsiString& a, const AnsiString& b);  // case-insensitive
int AnsiCompareStr(const AnsiString& a, const AnsiString& b);   // case-sensitive
bool AnsiSameText(const AnsiString& a, const AnsiString& b);
AnsiString AnsiUpperCase(const AnsiString& s);
AnsiString AnsiLowerCase(const AnsiString& s);
