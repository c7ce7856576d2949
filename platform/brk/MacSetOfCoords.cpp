/*
 * Stores each pair once. index_ holds the pair packed into one 64-bit key for lookups, and pairs_
 * keeps the insertion order.
 */
#include "platform/brk/MacSetOfCoords.h"

#include "platform/rtl/Exceptions.h"

bool TMacSetOfCoords::Add(int first, int second) {
  if (!index_.insert(Key(first, second)).second) return false;
  pairs_.push_back({first, second});
  return true;
}

void TMacSetOfCoords::GetValues(int i, int& first, int& second) const {
  if (i < 0 || i >= GetCount()) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
  first = pairs_[i].first;
  second = pairs_[i].second;
}

void TMacSetOfCoords::Clear() {
  pairs_.clear();
  index_.clear();
}
