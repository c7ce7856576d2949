#include "platform/vcl/RunMode.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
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
  static char name[] = "kestrovan";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  // The program's own widgets (calendars, file dialogs) speak Polish whatever the environment's
  // locale is.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  if (g_windowless) {
    // Nothing is shown or drawn: Qt Core's application, without a window system's platform,
    // fonts or styles. The forms' fonts start from Qt's default font, as on a platform without
    // fonts, and their texts are measured as boxes.
    g_boxes = true;
    QGuiApplication::setFont(QFont(QStringLiteral("Helvetica"), 12));
    new QCoreApplication(argc, argv);  // lives as long as the process
  } else {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(argc, argv);  // lives as long as the process
  }
  LoadQtTranslations();  // Qt's own texts (its dialogs, its file errors) speak the program's language
}
}  // namespace vcl
