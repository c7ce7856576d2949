// A program run under an X server of its own (Xvfb), for tests that look at a real window.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TestFiles.h"

namespace kvtest {

// Runs the bash script `skrypt` under a fresh X server of its own with the given screen (default
// 1024x768), once the server takes connections; the script is written to katalog/nazwa, the
// server's and the script's output go to katalog/xvfb.log and the script sends its program's to
// katalog/program.log. The server picks a free display itself and names it when it is ready
// (-displayfd), so that servers started at once by parallel tests never share one; it keeps
// running when its last client goes (-noreset) instead of shutting out the next. Answers
// std::system's status: the script's exit code.
inline int UruchomWXvfb(const std::string& katalog, const std::string& nazwa, const std::string& skrypt,
                        const std::string& ekran = "1024x768") {
  std::ofstream(katalog + "/" + nazwa) << skrypt;
  std::ofstream(katalog + "/" + nazwa + ".xvfb")
      << "exec {z}< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " << ekran << "x24 2>>'" << katalog
      << "/xvfb.log')\n"
      << "x=$!\n"
      << "read -t 60 -u $z d || { echo 'Xvfb failed to start' >>'" << katalog << "/xvfb.log'; kill $x; exit 99; }\n"
      << "export DISPLAY=:$d\n"
      << "unset QT_QPA_PLATFORM\n"
      << "bash '" << katalog << "/" << nazwa << "' >>'" << katalog << "/xvfb.log' 2>&1\n"
      << "st=$?\n"
      << "kill $x; wait $x 2>/dev/null\n"
      << "exit $st\n";
  const std::string cmd = "bash '" + katalog + "/" + nazwa + ".xvfb'";
  return std::system(cmd.c_str());
}

// Shell functions for a script run by UruchomWXvfb that works a program's windows as a user
// would, with the program's pid in $p:
//   menedzer           starts a window manager (frames and title bars) and waits for it;
//   okno WZORZEC       waits for a shown window whose name matches, prints its id; fails when
//                      none comes or the program ended;
//   jest WZORZEC       prints the id of a shown window whose name matches; fails when there is none;
//   zniklo ID          holds when the window is no longer shown;
//   koniec             holds when the program has ended;
//   klawisze ID K...   activates the window and presses the keys (xdotool's names);
//   pisz ID TEKST      activates the window and types the text;
//   nacisnij ID K SKUTEK...  presses the key K in the window and waits until the command SKUTEK
//                      holds. A key the window did not take is pressed again, and only once its
//                      effect has been waited for in vain while the window is still shown: a key
//                      can come before the window takes keys, and a report dialog refuses the
//                      first close asked within 300 ms of its showing. Fails when the effect
//                      never comes.
inline const char* const kFunkcjeOkien = R"sh(
menedzer() {
  openbox >/dev/null 2>&1 &
  for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0; sleep 0.1; done
  return 1
}
jest() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep .; }
okno() {
  for i in $(seq 300); do
    jest "$1" && return 0
    kill -0 $p 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
zniklo() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
koniec() { ! kill -0 $p 2>/dev/null; }
aktywne() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  for i in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}
klawisze() { w=$1; shift; aktywne "$w"; xdotool key --clearmodifiers "$@"; }
pisz() { aktywne "$1"; xdotool type --clearmodifiers --delay 20 "$2"; }
nacisnij() {
  local cel=$1 klawisz=$2
  shift 2
  for proba in 1 2 3 4 5; do
    klawisze "$cel" "$klawisz"
    for i in $(seq 100); do
      "$@" >/dev/null && return 0
      koniec && break
      sleep 0.1
    done
    "$@" >/dev/null && return 0
    koniec && return 1
    zniklo "$cel" && return 1
  done
  return 1
}
)sh";

}  // namespace kvtest
