// TCriticalSection: a lock for data shared with a worker thread.
#pragma once

#include <mutex>

class TCriticalSection {
public:
  void Acquire() { m_.lock(); }
  void Release() { m_.unlock(); }
  void Enter() { Acquire(); }
  void Leave() { Release(); }
  bool TryEnter() { return m_.try_lock(); }

private:
  std::recursive_mutex m_;
};
