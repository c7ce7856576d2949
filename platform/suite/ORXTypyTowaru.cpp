#include "platform/suite/ORXTypyTowaru.h"

namespace {
constexpr int kBezStanu[] = {2, 3, 5};
}

bool CzyTypTowaruZmieniaStan(int typTowaru) {
  for (int t : kBezStanu)
    if (t == typTowaru) return false;
  return true;
}

AnsiString TypyTowaruNieZmieniajaceStanuSQL() {
  AnsiString s;
  for (int t : kBezStanu) s += (s.IsEmpty() ? AnsiString() : AnsiString(",")) + AnsiString(t);
  return s;
}
