// TMacSetOfIntegers: a set of ints kept in insertion order (GetValues(i) walks that order).
// TMacListOfIntegers: a plain list of ints (duplicates kept).
#pragma once

#include <unordered_set>
#include <vector>

class TMacSetOfIntegers {
public:
  explicit TMacSetOfIntegers(int capacity = 100) { values_.reserve(capacity > 0 ? capacity : 0); }

  bool Add(int v);  // false when already there
  bool Contains(int v) const { return index_.count(v) != 0; }
  bool Remove(int v);
  int GetCount() const { return static_cast<int>(values_.size()); }
  bool IsEmpty() const { return values_.empty(); }
  int GetValues(int i) const;  // raises EListError out of range
  const std::vector<int>& Values() const { return values_; }
  void Clear();

private:
  std::vector<int> values_;
  std::unordered_set<int> index_;
};

class TMacListOfIntegers {
public:
  explicit TMacListOfIntegers(int capacity = 100) { values_.reserve(capacity > 0 ? capacity : 0); }
  int Add(int v) {
    values_.push_back(v);
    return GetCount() - 1;
  }
  int GetCount() const { return static_cast<int>(values_.size()); }
  int GetValues(int i) const;  // raises EListError out of range
  void SetValues(int i, int v);
  void Clear() { values_.clear(); }

private:
  std::vector<int> values_;
};
