// TMacIntegerIndex: (key, value) pairs of ints kept in ascending key order, one pair per key.
#pragma once

#include <utility>
#include <vector>

class TMacIntegerIndex {
public:
  explicit TMacIntegerIndex(int capacity = 100) { pairs_.reserve(capacity > 0 ? capacity : 0); }

  // Adds the pair, or replaces the value of an existing key; returns the key's position.
  int Add(int key, int value);
  // Position of the key, below 0 when absent.
  int IndexOf(int key) const;
  // The same, also giving the stored value when found (value untouched otherwise).
  int IndexOf(int key, int& value) const;
  bool Contains(int key) const { return IndexOf(key) >= 0; }
  // Key and value at a position; raise EListError out of range.
  int GetKeys(int i) const;
  int GetPointers(int i) const;
  void SetPointers(int i, int value);
  void Delete(int i);
  int GetCount() const { return static_cast<int>(pairs_.size()); }
  void Clear() { pairs_.clear(); }

private:
  void Check(int i) const;
  std::vector<std::pair<int, int>> pairs_;
};
