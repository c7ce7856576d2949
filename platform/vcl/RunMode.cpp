#include "platform/vcl/RunMode.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "platform/vcl/QtTranslations.h"

namespace vcl {
namespace {
bool g_userPresent = true;
bool g_windowless = false;
bool g_boxes = false;
LogFn g_log;
}  // namespace

bool UserPresent() { return g_userPresent; }
void SetUserPresent(bool present) { g_userPresent = present; }
void SetWindowlessRun() { g_windowless = true; }
bool TextAsBoxes() { return g_boxes; }
bool WindowlessRun() { return g_boxes; }
void SetUnattendedLog(LogFn log) { g_log = std::move(log); }

void LogUnattended(const AnsiString& line) {
  if (g_log) g_log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

void EnsureQt() {
  if (QCoreApplication::instance()) return;
  static char name[] = "kestrovan", platform[] = "-platform", minimal[] = "minimal";
  static char* argv[] = {name, nullptr, nullptr, nullptr};
  static int argc = 1;
  if (g_windowless) {
    // The command line's platform wins over QT_QPA_PLATFORM and is not passed on to the
    // programs this one starts.
    argv[argc++] = platform;
    argv[argc++] = minimal;
    g_boxes = true;
  } else if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  // The program's own widgets (calendars, file dialogs) speak Polish whatever the environment's
  // locale is.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  new QApplication(argc, argv);  // lives as long as the process
  LoadQtTranslations();  // Qt's own dialogs speak the program's language
}
}  // namespace vcl
