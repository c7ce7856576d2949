// What the turnover report's source files share and nobody else needs: the language section
// of the report's texts, the reading of one text with its Polish default, and the copy of an
// id set.
#pragma once

#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"

namespace rapobrmag {

inline constexpr const char* kSekcja = "OrxRap_robrmag";

inline AnsiString Tekst(const char* id, const char* domyslny) { return TMLgTools::GetString(kSekcja, id, 0, domyslny); }

// cel becomes a copy of zrodlo, in its order.
inline void KopiujZbior(TMacSetOfIntegers& cel, const TMacSetOfIntegers& zrodlo) {
  cel.Clear();
  for (int v : zrodlo.Values()) cel.Add(v);
}

}  // namespace rapobrmag
