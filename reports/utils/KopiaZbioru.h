// The copy of an id set into another the reports keep.
#pragma once

#include "platform/brk/MacSetOfIntegers.h"

// cel becomes a copy of zrodlo, in its order.
inline void KopiujZbior(TMacSetOfIntegers& cel, const TMacSetOfIntegers& zrodlo) {
  cel.Clear();
  for (int v : zrodlo.Values()) cel.Add(v);
}
