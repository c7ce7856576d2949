/*
 * Normalises a time-out in ms: non-positive gives the default, under 1000 gives 1000.
 */
#include "transfer/CzasOczekiwania.h"

namespace kvn {

int CzasOczekiwania(int ms) {
  if (ms <= 0) return DomyslnyCzasOczekiwania;
  return ms < 1000 ? 1000 : ms;
}

int CzasOczekiwaniaSekundy(int ms) { return (CzasOczekiwania(ms) + 999) / 1000; }

}  // namespace kvn
