/*
 * Reads and writes the system clipboard as text through Qt. When the running application object is
 * not a QGuiApplication, or none exists, Schowek gives null. Then reads give empty text or false,
 * and writes do nothing.
 */
#include "platform/vcl/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QClipboard* Schowek() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

AnsiString TClipboard::GetAsText() const {
  QClipboard* c = Schowek();
  return c ? AnsiString(c->text().toStdString()) : AnsiString();
}

void TClipboard::SetAsText(const AnsiString& text) {
  if (QClipboard* c = Schowek()) c->setText(QString::fromStdString(text.str()));
}

bool TClipboard::HasText() const {
  QClipboard* c = Schowek();
  return c && !c->text().isEmpty();
}

void TClipboard::Clear() {
  if (QClipboard* c = Schowek()) c->clear();
}

TClipboard* Clipboard() {
  static TClipboard schowek;
  return &schowek;
}
