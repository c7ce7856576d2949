/*
 * When the platform header is absent, a small vector-based TMacSetOfIntegers is defined instead.
 * Its Add skips an id already held, lookups scan linearly, the size argument is ignored and
 * GetValues follows insertion order.
 */
#pragma once
#if __has_include("platform/brk/MacSetOfIntegers.h")
#include "platform/brk/MacSetOfIntegers.h"
#else
#include <vector>
class TMacSetOfIntegers {
public:
  explicit TMacSetOfIntegers(int = 100) {}
  void Clear() { v_.clear(); }
  void Add(int x) { for (int y : v_) if (y == x) return; v_.push_back(x); }
  bool Contains(int x) const { for (int y : v_) if (y == x) return true; return false; }
  int GetCount() const { return static_cast<int>(v_.size()); }
  int GetValues(int i) const { return v_[i]; }
private:
  std::vector<int> v_;
};
#endif
