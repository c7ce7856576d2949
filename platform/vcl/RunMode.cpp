#include "platform/vcl/RunMode.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "platform/vcl/QtTranslations.h"

namespace vcl {
namespace {
bool g_userPresent = true;
LogFn g_log;
}  // namespace

bool UserPresent() { return g_userPresent; }
void SetUserPresent(bool present) { g_userPresent = present; }
void SetUnattendedLog(LogFn log) { g_log = std::move(log); }

void LogUnattended(const AnsiString& line) {
  if (g_log) g_log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

void EnsureQt() {
  if (QCoreApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "kestrovan";
  static char* argv[] = {name, nullptr};
  // The program's own widgets (calendars, file dialogs) speak Polish whatever the environment's
  // locale is.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  new QApplication(argc, argv);  // lives as long as the process
  LoadQtTranslations();  // Qt's own dialogs speak the program's language
}
}  // namespace vcl
