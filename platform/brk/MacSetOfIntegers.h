// TMacSetOfIntegers: a set of ints kept in insertion order (GetValues(i) walks that order).
// A few values (a report row's VAT rates) are searched in their list; past kBezIndeksu an index
// is kept: small non-negative values (the indexes of rows and positions it mostly holds) are
// marked in a bitmap of about 8 bytes per value held at most, the others in a hash set.
// TMacListOfIntegers: a plain list of ints (duplicates kept).
#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

class TMacSetOfIntegers {
public:
  explicit TMacSetOfIntegers(int capacity = 100) { values_.reserve(capacity > 0 ? capacity : 0); }

  bool Add(int v);  // false when already there
  bool Contains(int v) const;
  bool Remove(int v);
  int GetCount() const { return static_cast<int>(values_.size()); }
  bool IsEmpty() const { return values_.empty(); }
  int GetValues(int i) const;  // raises EListError out of range
  const std::vector<int>& Values() const { return values_; }
  void Clear();

private:
  static constexpr std::size_t kBezIndeksu = 8;
  void Indeksuj(int v);
  std::vector<int> values_;
  bool indeks_ = false;            // bits_ and other_ hold every value
  std::vector<bool> bits_;         // bits_[v]: v is held
  std::unordered_set<int> other_;  // the values held outside bits_ when added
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
