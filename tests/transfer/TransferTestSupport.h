// What the transfer tests set up alike: the parameters of a loopback server, a fresh folder
// per test case, and the items of a string list.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/Strings.h"
#include "tests/support/ServerEnv.h"
#include "transfer/ParametryFTP.h"

namespace kvtest {

// Host, port, user and password of the server, the folder, a 30 s time-out.
inline TParametryFTP ParametrySerwera(const ServerEnv& env, const std::string& folder) {
  TParametryFTP p;
  p.Serwer = env["HOST"];
  p.Port = env.Port();
  p.Uzytkownik = env["USER"];
  p.Haslo = env["PASSWORD"];
  p.Folder = folder;
  p.Timeout = 30000;
  return p;
}

// The running test case's name with a prefix, fit for a file name.
inline std::string NazwaPrzypadku(const std::string& prefiks) {
  std::string n = prefiks + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(n.begin(), n.end(), '/', '_');
  return n;
}

// An empty folder, made anew.
inline std::filesystem::path PustyFolder(const std::filesystem::path& p) {
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

// A folder of this process under the temporary folder.
inline std::filesystem::path FolderLokalny(const std::string& nazwa) {
  return PustyFolder(std::filesystem::temp_directory_path() / ("kv_" + std::to_string(getpid()) + "_" + nazwa));
}

inline std::vector<std::string> Pozycje(const TStrings& s, bool posortowane = true) {
  std::vector<std::string> v;
  for (int i = 0; i < s.Count(); ++i) v.push_back(s.Strings(i).str());
  if (posortowane) std::sort(v.begin(), v.end());
  return v;
}

}  // namespace kvtest
