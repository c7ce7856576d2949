// TMalyZbiorInt: a set of a few ints (a report row's VAT rates) in the order of adding,
// searched in place: no index. The first value lies in the set itself, so an empty set or one
// of a single value (a row's one rate, the rule) takes no heap; more go to one heap array.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TMalyZbiorInt {
public:
  TMalyZbiorInt() = default;
  TMalyZbiorInt(const TMalyZbiorInt& o) { *this = o; }
  TMalyZbiorInt& operator=(const TMalyZbiorInt& o) {
    if (this == &o) return *this;
    Clear();
    for (int v : o.Values()) Add(v);
    return *this;
  }
  TMalyZbiorInt(TMalyZbiorInt&&) noexcept = default;
  TMalyZbiorInt& operator=(TMalyZbiorInt&&) noexcept = default;

  // False when the value is already there.
  bool Add(int v) {
    if (Contains(v)) return false;
    if (ile_ == 0) jeden_ = v;
    else if (ile_ == 1) wiele_ = std::make_unique<std::vector<int>>(std::vector<int>{jeden_, v});
    else wiele_->push_back(v);
    ++ile_;
    return true;
  }
  bool Contains(int v) const {
    const std::span<const int> w = Values();
    return std::find(w.begin(), w.end(), v) != w.end();
  }
  int GetCount() const { return static_cast<int>(ile_); }
  bool IsEmpty() const { return ile_ == 0; }
  std::span<const int> Values() const { return {ile_ <= 1 ? &jeden_ : wiele_->data(), ile_}; }
  void Clear() {
    wiele_.reset();
    ile_ = 0;
  }

private:
  int jeden_ = 0;
  uint32_t ile_ = 0;
  std::unique_ptr<std::vector<int>> wiele_;  // every value, from the second on
};
