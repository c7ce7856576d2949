#include "platform/vcl/Edit.h"

#include <QKeyEvent>
#include <algorithm>

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/vcl/Application.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  auto* w = new QLineEdit;
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
  QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString& s) {
    text_ = AnsiString(s.toStdString());
    if (OnChange) vcl::Guarded([this] { OnChange(this); });
  });
}

void TEdit::SetText(const AnsiString& v) {
  if (v == text_) return;
  text_ = v;
  ApplyText();
  if (OnChange) OnChange(this);
}

void TEdit::ApplyText() {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) return;
  QSignalBlocker block(w);
  ApplyMaxLength();
  // An empty text on an empty edit (a new control) changes nothing: setText would lay the line
  // out and tell accessibility anew.
  if (text_.IsEmpty() && w->text().isEmpty()) return;
  w->setText(QString::fromStdString(text_.str()));
}

void TEdit::ApplyMaxLength() {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) return;
  // A longer text set from code stays whole, as in the class library; only typing is limited.
  int limit = maxLength_ > 0 ? std::max(maxLength_, text_.Length()) : 32767;
  // Qt sets the whole text again for a new limit.
  if (w->maxLength() != limit) w->setMaxLength(limit);
}

void TEdit::SetMaxLength(int v) {
  maxLength_ = v < 0 ? 0 : v;
  ApplyMaxLength();
}

void TEdit::SetPasswordChar(char c) {
  passwordChar_ = c;
  if (auto* w = static_cast<QLineEdit*>(Peer())) w->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (auto* w = static_cast<QLineEdit*>(Peer())) w->setReadOnly(v);
}

void TEdit::SetAlignment(TAlignment a) {
  alignment_ = a;
  const Qt::Alignment q = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  if (auto* w = static_cast<QLineEdit*>(Peer())) w->setAlignment(q | Qt::AlignVCenter);
}

bool TEdit::PeerEvent(QEvent* e) {
  if (e->type() == QEvent::KeyRelease && OnKeyUp) {
    auto* ke = static_cast<QKeyEvent*>(e);
    TShortCut sc = vcl::ShortCutFromQt(ke->key(), static_cast<int>(ke->modifiers()));
    int key = sc & 0xFF;
    if (key) vcl::Guarded([&] { OnKeyUp(this, key, sc & (scShift | scCtrl | scAlt)); });
  }
  return TWinControl::PeerEvent(e);
}

int TEdit::GetSelStart() const {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) return 0;
  return w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
}

int TEdit::GetSelLength() const {
  auto* w = static_cast<QLineEdit*>(Peer());
  return w && w->hasSelectedText() ? static_cast<int>(w->selectedText().size()) : 0;
}

void TEdit::SetSelStart(int v) {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) return;
  w->deselect();
  w->setCursorPosition(std::max(0, v));
}

void TEdit::SetSelLength(int v) {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) return;
  const int start = GetSelStart();
  if (v <= 0) {
    w->deselect();
    w->setCursorPosition(start);
  } else {
    w->setSelection(start, v);
  }
}
