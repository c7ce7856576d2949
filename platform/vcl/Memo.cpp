/*
 * Keeps the text in lines_ and mirrors it both ways with a QPlainTextEdit: a change to lines_ is
 * pushed into the widget, and the user's edit is pulled back into lines_. Without a widget the
 * selection is kept in selStart_ and selLength_, clamped to the text.
 */
#include "platform/vcl/Memo.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/vcl/Application.h"

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
  lines_.OnChange = [this] {
    // pulling_ stops a text just pulled from the widget from being pushed straight back into it.
    if (!pulling_) Push();
    if (OnChange) OnChange(this);
  };
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 185, 89);
    return;
  }
  auto* w = new QPlainTextEdit;
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 185, 89);
  QObject::connect(w, &QPlainTextEdit::textChanged, w, [this, w] {
    pulling_ = true;
    QString t = w->toPlainText();
    lines_.SetText(AnsiString(t.toStdString()));
    pulling_ = false;
  });
}

namespace {
// The characters a selection can reach: the text without its last line break.
int Znaki(const TStrings& lines) {
  std::string s = lines.GetText().str();
  if (!s.empty() && s.back() == '\n') s.pop_back();
  // Counted in QString characters, so a two-byte UTF-8 letter counts once, as the widget counts
  // it.
  return static_cast<int>(QString::fromStdString(s).size());
}
}  // namespace

void TMemo::Push() {
  auto* w = static_cast<QPlainTextEdit*>(Peer());
  if (!w) {
    // The text set anew puts the caret at its start.
    selStart_ = selLength_ = 0;
    return;
  }
  // The blocker keeps setPlainText from firing textChanged and pulling the same text back.
  QSignalBlocker block(w);
  AnsiString t = lines_.GetText();
  std::string s = t.str();
  if (!s.empty() && s.back() == '\n') s.pop_back();
  w->setPlainText(QString::fromStdString(s));
}

void TMemo::SetReadOnly(bool v) {
  readOnly_ = v;
  if (auto* w = static_cast<QPlainTextEdit*>(Peer())) w->setReadOnly(v);
}

int TMemo::GetSelStart() const {
  auto* w = static_cast<QPlainTextEdit*>(Peer());
  return w ? w->textCursor().selectionStart() : selStart_;
}

void TMemo::SetSelStart(int v) {
  auto* w = static_cast<QPlainTextEdit*>(Peer());
  if (!w) {
    selStart_ = std::max(0, std::min(v, Znaki(lines_)));
    selLength_ = 0;
    return;
  }
  QTextCursor c = w->textCursor();
  // characterCount includes the final paragraph separator, hence the -1.
  c.setPosition(std::max(0, std::min(v, w->document()->characterCount() - 1)));
  w->setTextCursor(c);
}

int TMemo::GetSelLength() const {
  auto* w = static_cast<QPlainTextEdit*>(Peer());
  if (!w) return selLength_;
  QTextCursor c = w->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void TMemo::SetSelLength(int v) {
  auto* w = static_cast<QPlainTextEdit*>(Peer());
  if (!w) {
    // Clamps the end to the text: with selStart_ 3, 5 characters and v 10 the length is 2; v -2
    // gives 0.
    selLength_ = std::max(0, std::min(selStart_ + v, Znaki(lines_))) - selStart_;
    if (selLength_ < 0) selLength_ = 0;
    return;
  }
  QTextCursor c = w->textCursor();
  int start = c.selectionStart();
  // The anchor goes at the selection start, and the end is never placed before it.
  int end = std::max(start, std::min(start + v, w->document()->characterCount() - 1));
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  w->setTextCursor(c);
}

bool TMemo::PeerEvent(QEvent* e) {
  if (e->type() == QEvent::KeyPress && !wantReturns_) {
    int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Enter is marked ignored and reported handled here instead of reaching
      // TWinControl::PeerEvent.
      e->ignore();
      return true;
    }
  }
  return TWinControl::PeerEvent(e);
}
