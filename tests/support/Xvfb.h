// A program run under an X server of its own (Xvfb through xvfb-run), for tests that look at
// a real window.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TestFiles.h"

namespace kvtest {

// Runs the bash script `skrypt` under a fresh 1024x768 server, once the display answers; the
// script is written to katalog/nazwa, the server's output goes to katalog/xvfb.log and the
// script sends its program's to katalog/program.log. Each test process takes a display number
// of its own; a server that another test's server pushed off its display is started again, the
// program's own failures are not retried. Answers std::system's status.
inline int UruchomWXvfb(const std::string& katalog, const std::string& nazwa, const std::string& skrypt) {
  std::ofstream(katalog + "/" + nazwa)
      << "for i in $(seq 100); do timeout 5 import -window root png:/dev/null 2>/dev/null && break; sleep 0.1; done\n"
      << skrypt;
  const std::string cmd = "env -u QT_QPA_PLATFORM xvfb-run -a -n " + std::to_string(100 + getpid() % 5000) +
                          " -s '-screen 0 1024x768x24' bash '" + katalog + "/" + nazwa + "' >'" + katalog +
                          "/xvfb.log' 2>&1";
  int st = std::system(cmd.c_str());
  for (int proba = 1; proba < 3; ++proba) {
    const std::string dzienniki = ReadAll(katalog + "/xvfb.log") + ReadAll(katalog + "/program.log");
    if (dzienniki.find("could not connect to display") == std::string::npos &&
        dzienniki.find("Xvfb failed to start") == std::string::npos)
      break;
    st = std::system(cmd.c_str());
  }
  return st;
}

}  // namespace kvtest
