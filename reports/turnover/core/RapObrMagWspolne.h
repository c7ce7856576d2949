// What the turnover report's source files share and nobody else needs: the language section
// of the report's texts and the reading of one text with its Polish default.
#pragma once

#include "platform/brk/MLgTools.h"
#include "platform/rtl/AnsiString.h"

namespace rapobrmag {

inline constexpr const char* kSekcja = "OrxRap_robrmag";

inline AnsiString Tekst(const char* id, const char* domyslny) { return TMLgTools::GetString(kSekcja, id, 0, domyslny); }

}  // namespace rapobrmag
