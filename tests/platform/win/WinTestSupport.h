// Small helpers of the platform/win tests: a throwaway folder, environment overrides that are
// undone, file reading and waiting for a file another process writes.
#pragma once

#include <unistd.h>

#include <string>

#include "tests/support/EnvGuard.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace wintest {

using kvtest::EnvGuard;
using kvtest::ReadAll;
using kvtest::TempDir;

inline bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Waits until another process has written the file (gives up after about 20 s).
inline bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 4000; ++i) {
    if (FileExists(path)) return true;
    usleep(5000);
  }
  return false;
}

}  // namespace wintest
