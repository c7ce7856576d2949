// A really full disk for a test: a tmpfs of a few KiB mounted in a mount namespace of the test's
// own (a user namespace maps the account to root there, so it works as root or not). The mount
// goes with the namespace; nothing stays mounted when the test ends, however it ends.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace kvtest {

// A command line prefix that runs a command with `dir` mounted as a tmpfs of `kib` KiB; the
// command ends with 77 when no namespace or tmpfs can be made here.
inline std::string NaMalymDysku(const std::string& dir, int kib) {
  return "unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=" + std::to_string(kib) +
         "k kv-maly-dysk \"$0\" || exit 77; exec \"$@\"' '" + dir + "' ";
}

// Runs the current test again in a child process where a fresh tmpfs of `kib` KiB is mounted:
// in the child it answers the mounted folder, and the test goes on there. In the test's own
// process it waits for the child, takes the child's failures as the test's own, and answers an
// empty path (the test then returns); without namespaces here the test is skipped, saying so.
inline std::filesystem::path MalyDysk(int kib) {
  if (const char* d = std::getenv("KV_MALY_DYSK")) return d;
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string filtr = std::string(t->test_suite_name()) + "." + t->name();
  TempDir tmp;
  const std::string punkt = tmp / "dysk", wyjscie = tmp / "wyjscie";
  std::filesystem::create_directory(punkt);
  std::error_code ec;
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  std::string cmd = "KV_MALY_DYSK='" + punkt + "' " + NaMalymDysku(punkt, kib) + "'" + exe + "' '--gtest_filter=" +
                    filtr + "' >'" + wyjscie + "' 2>&1";
  int status = std::system(cmd.c_str());
  int kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::string out = ReadAll(wyjscie);
  if (kod == 77 || (kod != 0 && out.rfind("unshare: ", 0) == 0)) {
    [&] { GTEST_SKIP() << "no mount namespace with a tmpfs can be made here: " << out; }();
    return {};
  }
  EXPECT_EQ(kod, 0) << "the run on the small disk failed:\n" << out;
  if (kod == 0 && out.find("[  PASSED  ] 1 test") == std::string::npos) ADD_FAILURE() << out;
  return {};
}

// Fills the rest of the small disk with a file of that name: the next write there fails.
inline void ZapelnijDysk(const std::filesystem::path& plik) {
  std::FILE* f = std::fopen(plik.c_str(), "wb");
  if (!f) return;
  static const char blok[4096] = {};
  while (std::fwrite(blok, 1, sizeof blok, f) == sizeof blok && std::fflush(f) == 0) {
  }
  std::fclose(f);
}

}  // namespace kvtest
