// TMQueue: a thread-safe first-in first-out queue of owned objects. Put may be called from
// any thread; GetAny takes the next object or answers null when the queue is empty.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

template <class T>
class TMQueue {
public:
  // The priority is accepted for the callers' sake; objects leave in the order they came.
  void Put(std::unique_ptr<T> obj, int priority = 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(std::move(obj));
  }
  std::unique_ptr<T> GetAny() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (items_.empty()) return nullptr;
    std::unique_ptr<T> out = std::move(items_.front());
    items_.pop_front();
    return out;
  }
  int GetCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(items_.size());
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.clear();
  }

private:
  mutable std::mutex mutex_;
  std::deque<std::unique_ptr<T>> items_;
};
