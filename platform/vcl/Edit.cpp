#include "platform/vcl/Edit.h"

#include <QKeyEvent>
#include <algorithm>

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/vcl/Application.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
    return;
  }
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

namespace {
// The text's length in the characters a selection counts.
int Znaki(const AnsiString& t) { return static_cast<int>(QString::fromStdString(t.str()).size()); }
// The widget's limit: a longer text set from code stays whole, as in the class library; only
// typing is limited.
int Limit(int maxLength, const AnsiString& t) { return maxLength > 0 ? std::max(maxLength, t.Length()) : 32767; }
}  // namespace

void TEdit::ApplyText() {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) {
    // A text set anew leaves the caret at its end, with nothing selected.
    selStart_ = Znaki(text_);
    selLength_ = 0;
    return;
  }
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
  const int limit = Limit(maxLength_, text_);
  // Qt sets the whole text again for a new limit.
  if (w->maxLength() != limit) w->setMaxLength(limit);
}

void TEdit::SetMaxLength(int v) {
  const int byl = Limit(maxLength_, text_);
  maxLength_ = v < 0 ? 0 : v;
  // A new limit sets the text again: the caret goes to its end.
  if (!Peer() && Limit(maxLength_, text_) != byl) {
    selStart_ = Znaki(text_);
    selLength_ = 0;
  }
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
  if (!w) return selStart_;
  return w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
}

int TEdit::GetSelLength() const {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) return selLength_;
  return w->hasSelectedText() ? static_cast<int>(w->selectedText().size()) : 0;
}

void TEdit::SetSelStart(int v) {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) {
    selStart_ = std::clamp(v, 0, Znaki(text_));
    selLength_ = 0;
    return;
  }
  w->deselect();
  w->setCursorPosition(std::max(0, v));
}

void TEdit::SetSelLength(int v) {
  auto* w = static_cast<QLineEdit*>(Peer());
  if (!w) {
    selLength_ = std::clamp(v, 0, Znaki(text_) - selStart_);
    return;
  }
  const int start = GetSelStart();
  if (v <= 0) {
    w->deselect();
    w->setCursorPosition(start);
  } else {
    w->setSelection(start, v);
  }
}
