#include "platform/brk/MacSetOfIntegers.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

static void CheckIndex(int i, int count) {
  if (i < 0 || i >= count) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
}

bool TMacSetOfIntegers::Add(int v) {
  if (!index_.insert(v).second) return false;
  values_.push_back(v);
  return true;
}

bool TMacSetOfIntegers::Remove(int v) {
  if (!index_.erase(v)) return false;
  values_.erase(std::find(values_.begin(), values_.end(), v));
  return true;
}

int TMacSetOfIntegers::GetValues(int i) const {
  CheckIndex(i, GetCount());
  return values_[i];
}

void TMacSetOfIntegers::Clear() {
  values_.clear();
  index_.clear();
}

int TMacListOfIntegers::GetValues(int i) const {
  CheckIndex(i, GetCount());
  return values_[i];
}

void TMacListOfIntegers::SetValues(int i, int v) {
  CheckIndex(i, GetCount());
  values_[i] = v;
}
