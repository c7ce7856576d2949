// Reads the connection file (DIR/env, KEY=VALUE lines) of a loopback test server
// started by the CTest fixture of the same name.
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace kvtest {

struct ServerEnv {
  std::map<std::string, std::string> values;
  bool ok = false;

  std::string operator[](const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
  int Port() const { return std::atoi((*this)["PORT"].c_str()); }
};

// The connection file of the server started with DIR.
inline ServerEnv ReadServerEnvAt(const std::string& dir) {
  ServerEnv env;
  std::ifstream in(dir + "/env");
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    env.values[line.substr(0, eq)] = line.substr(eq + 1);
    env.ok = true;
  }
  return env;
}

inline ServerEnv ReadServerEnv(const std::string& name) {
  const char* base = std::getenv("KV_TEST_SERVERS_DIR");
  if (!base) return ServerEnv();
  return ReadServerEnvAt(std::string(base) + "/" + name);
}

}  // namespace kvtest
