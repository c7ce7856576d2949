/*
 * values_ holds the set in insertion order. Past kBezIndeksu values, Add turns on an index made of
 * bits_ plus other_, which Contains consults instead of scanning.
 */
#include "platform/brk/MacSetOfIntegers.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

static void CheckIndex(int i, int count) {
  if (i < 0 || i >= count) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
}

// The bitmap grows to a value below both bounds.
constexpr size_t kBitowNaWartosc = 64, kBitowNajwiecej = size_t{1} << 24;

bool TMacSetOfIntegers::Contains(int v) const {
  if (!indeks_) return std::find(values_.begin(), values_.end(), v) != values_.end();
  if (v >= 0 && static_cast<size_t>(v) < bits_.size() && bits_[static_cast<size_t>(v)]) return true;
  return !other_.empty() && other_.count(v) != 0;
}

void TMacSetOfIntegers::Indeksuj(int v) {
  const size_t u = static_cast<size_t>(v);
  // Grows the bitmap only for a non-negative value below 2^24 and below 64 bits per held value.
  // Example: with 8 held, 100 < 576, so an empty bits_ grows to 101. 1000 is not below 576 and
  // goes to other_.
  if (v >= 0 && u >= bits_.size() && u < kBitowNajwiecej && u < kBitowNaWartosc * (values_.size() + 1))
    bits_.resize(std::min(kBitowNajwiecej, std::max(u + 1, 2 * bits_.size())));
  if (v >= 0 && u < bits_.size()) bits_[u] = true;
  else other_.insert(v);
}

bool TMacSetOfIntegers::Add(int v) {
  if (Contains(v)) return false;
  // The 9th distinct value turns on the index and marks the 8 values already held.
  if (!indeks_ && values_.size() >= kBezIndeksu) {
    indeks_ = true;
    for (int w : values_) Indeksuj(w);
  }
  if (indeks_) Indeksuj(v);
  values_.push_back(v);
  return true;
}

bool TMacSetOfIntegers::Remove(int v) {
  auto it = std::find(values_.begin(), values_.end(), v);
  if (it == values_.end()) return false;
  if (indeks_) {
    // A value indexed before the bitmap reached it sits in other_, hence the fallback.
    if (v >= 0 && static_cast<size_t>(v) < bits_.size() && bits_[static_cast<size_t>(v)])
      bits_[static_cast<size_t>(v)] = false;
    else
      other_.erase(v);
  }
  values_.erase(it);
  return true;
}

int TMacSetOfIntegers::GetValues(int i) const {
  CheckIndex(i, GetCount());
  return values_[i];
}

void TMacSetOfIntegers::Clear() {
  values_.clear();
  // Lookups go back to list search until the set passes kBezIndeksu again.
  indeks_ = false;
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
