// Linked into every test executable: sets the test environment before main() runs, so a test
// binary behaves the same under CTest and when started by hand. Variables already set win.
#include <cstdlib>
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
}  // namespace
