// Environment variables set or removed for the life of the object, then put back as they were.
#pragma once

#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

namespace kvtest {

// Changes environment variables for a scope and undoes the changes on destruction. Set and Unset
// record a variable's prior value, or that it was unset, before their first change to it. The
// destructor restores from these records. Copying is forbidden, because two copies would each
// restore.
class EnvGuard {
public:
  EnvGuard() = default;
  EnvGuard(const std::string& name, const std::string& value) { Set(name, value); }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  ~EnvGuard() {
    for (auto& [name, old] : saved_) {
      if (old) setenv(name.c_str(), old->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  void Set(const std::string& name, const std::string& value) {
    Remember(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Remember(name);
    unsetenv(name.c_str());
  }

private:
  void Remember(const std::string& name) {
    // Only the first record is kept, so Set after Set still restores the value from before the
    // guard.
    if (saved_.count(name)) return;
    const char* v = std::getenv(name.c_str());
    saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace kvtest
