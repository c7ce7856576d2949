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

// Shell functions for a script run by UruchomWXvfb that works a program's windows as a user
// would, with the program's pid in $p:
//   menedzer           starts a window manager (frames and title bars) and waits for it;
//   okno WZORZEC       waits for a shown window whose name matches, prints its id; fails when
//                      none comes or the program ended;
//   klawisze ID K...   activates the window and presses the keys (xdotool's names);
//   pisz ID TEKST      activates the window and types the text.
inline const char* const kFunkcjeOkien = R"sh(
menedzer() {
  openbox >/dev/null 2>&1 &
  for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0; sleep 0.1; done
  return 1
}
okno() {
  for i in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    kill -0 $p 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
aktywne() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  for i in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}
klawisze() { w=$1; shift; aktywne "$w"; xdotool key --clearmodifiers "$@"; }
pisz() { aktywne "$1"; xdotool type --clearmodifiers --delay 20 "$2"; }
)sh";

}  // namespace kvtest
