/*
 * Keeps int pairs in a vector sorted by key and finds keys by binary search, so Add and Delete
 * shift the positions after them.
 */
#include "platform/brk/MacIntegerIndex.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

namespace {
// Compares a stored pair with a bare key, as lower_bound needs.
auto KeyLess = [](const std::pair<int, int>& p, int key) { return p.first < key; };
}

void TMacIntegerIndex::Check(int i) const {
  if (i < 0 || i >= GetCount()) throw EListError(AnsiString::Format("List index out of bounds (%d)", i));
}

int TMacIntegerIndex::Add(int key, int value) {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, KeyLess);
  // Example: with keys 2, 5, 9, Add(5, v) overwrites position 1, and Add(7, v) inserts at position
  // 2 and returns 2.
  if (it != pairs_.end() && it->first == key) it->second = value;
  else it = pairs_.insert(it, {key, value});
  return static_cast<int>(it - pairs_.begin());
}

int TMacIntegerIndex::IndexOf(int key) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, KeyLess);
  return (it != pairs_.end() && it->first == key) ? static_cast<int>(it - pairs_.begin()) : -1;
}

int TMacIntegerIndex::IndexOf(int key, int& value) const {
  int i = IndexOf(key);
  // value is written only on a hit.
  if (i >= 0) value = pairs_[i].second;
  return i;
}

int TMacIntegerIndex::GetKeys(int i) const {
  Check(i);
  return pairs_[i].first;
}

int TMacIntegerIndex::GetPointers(int i) const {
  Check(i);
  return pairs_[i].second;
}

void TMacIntegerIndex::SetPointers(int i, int value) {
  Check(i);
  pairs_[i].second = value;
}

void TMacIntegerIndex::Delete(int i) {
  Check(i);
  pairs_.erase(pairs_.begin() + i);
}
