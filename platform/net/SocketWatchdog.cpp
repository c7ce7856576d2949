#include "platform/net/SocketWatchdog.h"

#include <sys/socket.h>

namespace net {

SocketWatchdog::SocketWatchdog(int fd, std::chrono::milliseconds limit)
    : fd_(fd), limit_(limit), thread_([this] { Watch(); }) {}

SocketWatchdog::~SocketWatchdog() {
  {
    std::lock_guard<std::mutex> l(m_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void SocketWatchdog::Arm() {
  {
    std::lock_guard<std::mutex> l(m_);
    deadline_ = std::chrono::steady_clock::now() + limit_;
  }
  cv_.notify_all();
}

void SocketWatchdog::Disarm() {
  std::lock_guard<std::mutex> l(m_);
  deadline_ = std::chrono::steady_clock::time_point::max();
}

bool SocketWatchdog::Fired() const {
  std::lock_guard<std::mutex> l(m_);
  return fired_;
}

void SocketWatchdog::Watch() {
  std::unique_lock<std::mutex> l(m_);
  while (!stop_) {
    if (deadline_ == std::chrono::steady_clock::time_point::max()) {
      cv_.wait(l);
    } else if (cv_.wait_until(l, deadline_) == std::cv_status::timeout && !stop_ &&
               std::chrono::steady_clock::now() >= deadline_) {
      // The waiting call sees its socket closed under it and fails.
      ::shutdown(fd_, SHUT_RDWR);
      fired_ = true;
      deadline_ = std::chrono::steady_clock::time_point::max();
    }
  }
}

}  // namespace net
