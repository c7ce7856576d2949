#include "platform/brk/MacSetOfIntegers.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

static void CheckIndex(int i, int count) {
  if (i < 0 || i >= count) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
}

// The bitmap grows to a value below both bounds: about 8 bytes of bits per value held.
constexpr size_t kBitowNaWartosc = 64, kBitowZawsze = 4096, kBitowNajwiecej = size_t{1} << 24;

bool TMacSetOfIntegers::Contains(int v) const {
  if (v >= 0 && static_cast<size_t>(v) < bits_.size() && bits_[static_cast<size_t>(v)]) return true;
  return !other_.empty() && other_.count(v) != 0;
}

bool TMacSetOfIntegers::Add(int v) {
  if (Contains(v)) return false;
  const size_t u = static_cast<size_t>(v);
  if (v >= 0 && u >= bits_.size() && u < kBitowNajwiecej &&
      u < std::max(kBitowZawsze, kBitowNaWartosc * (values_.size() + 1)))
    bits_.resize(std::min(kBitowNajwiecej, std::max(u + 1, 2 * bits_.size())));
  if (v >= 0 && u < bits_.size()) bits_[u] = true;
  else other_.insert(v);
  values_.push_back(v);
  return true;
}

bool TMacSetOfIntegers::Remove(int v) {
  if (v >= 0 && static_cast<size_t>(v) < bits_.size() && bits_[static_cast<size_t>(v)])
    bits_[static_cast<size_t>(v)] = false;
  else if (!other_.erase(v))
    return false;
  values_.erase(std::find(values_.begin(), values_.end(), v));
  return true;
}

int TMacSetOfIntegers::GetValues(int i) const {
  CheckIndex(i, GetCount());
  return values_[i];
}

void TMacSetOfIntegers::Clear() {
  values_.clear();
  bits_.clear();
  other_.clear();
}

int TMacListOfIntegers::GetValues(int i) const {
  CheckIndex(i, GetCount());
  return values_[i];
}

void TMacListOfIntegers::SetValues(int i, int v) {
  CheckIndex(i, GetCount());
  values_[i] = v;
}
