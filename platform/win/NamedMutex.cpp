/*
 * Holds a single-instance lock. The constructor checks the name, opens <name>.lock in RuntimeDir()
 * without following symlinks, and tries a non-blocking exclusive flock, recording Created,
 * AlreadyExists or Failed. Only a Created object keeps the descriptor, and Close and the
 * destructor release it.
 */
#include "platform/win/NamedMutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/win/Folders.h"

namespace win {

namespace {

bool ValidName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  for (unsigned char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

NamedMutex::NamedMutex(const std::string& name) {
  if (!ValidName(name)) return;
  std::string dir = RuntimeDir();
  if (dir.empty()) return;
  path_ = dir + "/" + name + ".lock";
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  int rc;
  do {
    rc = flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::Created;
    return;
  }
  // EWOULDBLOCK means another descriptor already holds the lock, and any other error gives Failed;
  // either way the descriptor is closed.
  state_ = errno == EWOULDBLOCK ? State::AlreadyExists : State::Failed;
  close(fd_);
  fd_ = -1;
}

NamedMutex::~NamedMutex() { Close(); }

void NamedMutex::Close() {
  if (fd_ >= 0) {
    close(fd_);  // drops the lock; the file stays for the next holder
    fd_ = -1;
  }
}

}  // namespace win
