/*
 * Loads Qt's translation file for a language once per process and installs it into the running
 * application.
 */
#include "platform/vcl/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vcl {

bool LoadQtTranslations(const char* language) {
  // Set only after a successful load, so a failed call may be retried, while later calls return
  // true at once.
  static QTranslator* installed = nullptr;
  if (installed) return true;
  if (!QCoreApplication::instance()) return false;
  // The application is the translator's parent and owns it.
  auto* t = new QTranslator(QCoreApplication::instance());
  // "qt_<lang>" gathers the modules' files (qtbase_<lang> and the rest).
  if (!t->load(QString("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  installed = t;
  return true;
}

}  // namespace vcl
