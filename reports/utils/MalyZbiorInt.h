// TMalyZbiorInt: a set of a few ints (a report row's VAT rates) in the order of adding, held in
// one plain array and searched in it: no index, so an empty set takes no heap and little room.
#pragma once

#include <algorithm>
#include <vector>

class TMalyZbiorInt {
public:
  // False when the value is already there.
  bool Add(int v) {
    if (Contains(v)) return false;
    values_.push_back(v);
    return true;
  }
  bool Contains(int v) const { return std::find(values_.begin(), values_.end(), v) != values_.end(); }
  int GetCount() const { return static_cast<int>(values_.size()); }
  bool IsEmpty() const { return values_.empty(); }
  const std::vector<int>& Values() const { return values_; }
  void Clear() { values_.clear(); }

private:
  std::vector<int> values_;
};
