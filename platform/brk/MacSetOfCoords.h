// TMacSetOfCoords: a set of int pairs (first, second) kept in insertion order.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

class TMacSetOfCoords {
public:
  explicit TMacSetOfCoords(int capacity = 200) { pairs_.reserve(capacity > 0 ? capacity : 0); }

  bool Add(int first, int second);  // false when already there
  bool Contains(int first, int second) const { return index_.count(Key(first, second)) != 0; }
  int GetCount() const { return static_cast<int>(pairs_.size()); }
  // The pair at position i (insertion order); raises EListError out of range.
  void GetValues(int i, int& first, int& second) const;
  void Clear();

private:
  static std::uint64_t Key(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
  }
  struct Pair {
    int first, second;
  };
  std::vector<Pair> pairs_;
  std::unordered_set<std::uint64_t> index_;
};
