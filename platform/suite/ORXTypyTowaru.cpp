/*
 * Tells whether a goods type changes stock, and lists the types that do not as a comma-separated
 * text for SQL in-lists, both from one table of types.
 */
#include "platform/suite/ORXTypyTowaru.h"

namespace {
constexpr int kBezStanu[] = {2, 3};
}

bool CzyTypTowaruZmieniaStan(int typTowaru) {
  for (int t : kBezStanu)
    if (t == typTowaru) return false;
  return true;
}

AnsiString TypyTowaruNieZmieniajaceStanuSQL() {
  AnsiString s;
  // With the table as it stands, the result is "2, 3".
  for (int t : kBezStanu) s += AnsiString(s.IsEmpty() ? "" : ", ") + AnsiString(t);
  return s;
}
