// Linked into every test executable: sets the test environment before main() runs, so a test
// binary behaves the same under CTest and when started by hand. Variables already set win.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KV_SOURCE_DIR", KV_SOURCE_DIR, 0);
    setenv("KV_TEST_SERVERS_DIR", KV_TEST_SERVERS_DIR, 0);
    std::string extra = KV_TEST_ENV;  // "NAME=VALUE|NAME=VALUE"
    std::size_t start = 0;
    while (start < extra.size()) {
      std::size_t end = extra.find('|', start);
      if (end == std::string::npos) end = extra.size();
      std::string item = extra.substr(start, end - start);
      std::size_t eq = item.find('=');
      if (eq != std::string::npos) setenv(item.substr(0, eq).c_str(), item.substr(eq + 1).c_str(), 0);
      start = end + 1;
    }
  }
} g_testEnvironment;

// Every test process owns its registry: without a folder given, both hives live in a fresh
// folder removed when the process ends, so no two tests share (and change) one registry file.
struct OwnRegistry {
  std::string dir;
  OwnRegistry() {
    if (std::getenv("KV_REG_HKCU_DIR") || std::getenv("KV_REG_HKLM_DIR")) return;
    std::string tmpl = (std::filesystem::temp_directory_path() / "kv-reg-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return;
    dir = tmpl;
    setenv("KV_REG_HKCU_DIR", (dir + "/hkcu").c_str(), 1);
    setenv("KV_REG_HKLM_DIR", (dir + "/hklm").c_str(), 1);
  }
  ~OwnRegistry() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
} g_ownRegistry;
}  // namespace
