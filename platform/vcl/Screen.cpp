/*
 * Answers screen queries from Qt's primary screen, with fixed fallbacks when there is no GUI
 * application; the single static TScreen serves as the global Screen.
 */
#include "platform/vcl/Screen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>


namespace {

QScreen* Ekran() {
  // A Qt Core-only application, as in a windowless run, counts as no screen, as does having no
  // application at all.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

TScreen jedyny;

}  // namespace

TScreen* Screen = &jedyny;

int TScreen::GetWidth() const {
  QScreen* s = Ekran();
  return s ? s->geometry().width() : 1024;
}

int TScreen::GetHeight() const {
  QScreen* s = Ekran();
  return s ? s->geometry().height() : 768;
}

int TScreen::GetWorkAreaLeft() const {
  QScreen* s = Ekran();
  return s ? s->availableGeometry().x() : 0;
}

int TScreen::GetWorkAreaTop() const {
  QScreen* s = Ekran();
  return s ? s->availableGeometry().y() : 0;
}

int TScreen::GetWorkAreaWidth() const {
  QScreen* s = Ekran();
  // Without a screen the work area is the whole fallback screen, 1024 x 768.
  return s ? s->availableGeometry().width() : GetWidth();
}

int TScreen::GetWorkAreaHeight() const {
  QScreen* s = Ekran();
  return s ? s->availableGeometry().height() : GetHeight();
}

int TScreen::GetPixelsPerInch() const {
  QScreen* s = Ekran();
  // Rounded to the nearest whole number: 95.6 gives 96.
  return s ? static_cast<int>(s->logicalDotsPerInch() + 0.5) : 96;
}

TForm* TScreen::GetActiveForm() const {
  // Needs a widget application; the active window's "kvForm" property is read as a pointer to its
  // form, and a window without it gives null.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  QWidget* w = QApplication::activeWindow();
  return w ? static_cast<TForm*>(w->property("kvForm").value<void*>()) : nullptr;
}
