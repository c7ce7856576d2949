// A guard for blocking network calls that have no time-out of their own: while armed, a socket
// that shows no progress for the given time is shut down from a thread of the guard, so the
// call waiting on it returns with an error instead of waiting for ever.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace net {

class SocketWatchdog {
public:
  SocketWatchdog(int fd, std::chrono::milliseconds limit);
  ~SocketWatchdog();
  SocketWatchdog(const SocketWatchdog&) = delete;
  SocketWatchdog& operator=(const SocketWatchdog&) = delete;

  // Starts the wait again: the socket has the whole limit from now on.
  void Arm();
  void Disarm();
  // True once the guard shut the socket down.
  bool Fired() const;

private:
  void Watch();

  const int fd_;
  const std::chrono::milliseconds limit_;
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  bool stop_ = false;
  bool fired_ = false;
  std::thread thread_;
};

// Arms a watchdog for one call and disarms it when the call is over; no watchdog: nothing.
class WatchdogArmed {
public:
  explicit WatchdogArmed(SocketWatchdog* w) : w_(w) {
    if (w_) w_->Arm();
  }
  ~WatchdogArmed() {
    if (w_) w_->Disarm();
  }
  void Progress() {
    if (w_) w_->Arm();
  }

private:
  SocketWatchdog* w_;
};

}  // namespace net
