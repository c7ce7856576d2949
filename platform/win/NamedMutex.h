// Named mutex of the single-instance guard: an exclusive flock on "<name>.lock" in the runtime
// folder. While one object holds the name, every other object (in this or another process)
// finds it already existing. The lock goes with its holder, also when the holder crashes.
#pragma once

#include <string>

namespace win {

class NamedMutex {
public:
  enum class State { Created, AlreadyExists, Failed };

  // Takes the name at once; see State(). Names may hold letters, digits, '_', '-' and '.'.
  explicit NamedMutex(const std::string& name);
  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  State GetState() const { return state_; }
  bool Created() const { return state_ == State::Created; }
  bool AlreadyExists() const { return state_ == State::AlreadyExists; }
  // Releases the name (CloseHandle); safe to call twice.
  void Close();
  // The lock file used (empty when no runtime folder could be found).
  const std::string& LockPath() const { return path_; }

private:
  int fd_ = -1;
  State state_ = State::Failed;
  std::string path_;
};

}  // namespace win
