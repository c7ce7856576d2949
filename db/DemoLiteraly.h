// SQL literals of the demo data's statements: a quoted text and a whole number.
#pragma once

#include <string>

#include "platform/db/ORXBazaDanych.h"

namespace kvschema {

inline std::string SqlTekst(const std::string& s) { return TORXBazaDanych::QuotedStr(AnsiString(s)).str(); }
inline std::string SqlLiczba(long long v) { return std::to_string(v); }

}  // namespace kvschema
