// Second process for the tests:
//   lock NAME FILE   take the named mutex, write "created"/"exists"/"failed" to FILE, then hold
//                    it until killed when created (exit 1 when it exists, 2 when it failed)
//   args FILE ...    write the working folder and each argument on its own line to FILE
//   exit N           end with exit code N
//   hang             wait until killed
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/win/NamedMutex.h"

namespace {

void WriteAtomically(const std::string& path, const std::string& text) {
  std::string tmp = path + ".part";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f << text;
  }
  std::rename(tmp.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  std::string mode = argv[1];
  if (mode == "lock" && argc == 4) {
    win::NamedMutex m(argv[2]);
    const char* state = m.Created() ? "created" : m.AlreadyExists() ? "exists" : "failed";
    WriteAtomically(argv[3], state);
    if (!m.Created()) return m.AlreadyExists() ? 1 : 2;
    for (;;) pause();
  }
  if (mode == "args" && argc >= 3) {
    char cwd[4096];
    std::string text = getcwd(cwd, sizeof cwd) ? cwd : "?";
    text += "\n";
    for (int i = 3; i < argc; ++i) text += std::string(argv[i]) + "\n";
    WriteAtomically(argv[2], text);
    return 0;
  }
  if (mode == "exit" && argc == 3) return std::atoi(argv[2]);
  if (mode == "hang") {
    for (;;) pause();
  }
  return 100;
}
