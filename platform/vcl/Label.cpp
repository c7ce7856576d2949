#include "platform/vcl/Label.h"

#include <QLabel>

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  auto* w = new QLabel;
  SetPeer(w);
  Font()->OnChange = [this] { ApplyFont(); Fit(); };
  SetBounds(0, 0, 65, 13);
}

void TLabel::ApplyText() {
  if (auto* w = static_cast<QLabel*>(Peer())) {
    w->setText(QString::fromStdString(text_.str()));
    Fit();
  }
}

void TLabel::Fit() {
  auto* w = static_cast<QLabel*>(Peer());
  if (!w || !autoSize_ || wordWrap_) return;
  QSize s = w->sizeHint();
  if (s.width() != GetWidth() || s.height() != GetHeight()) SetBounds(GetLeft(), GetTop(), s.width(), s.height());
}

void TLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  Fit();
}

void TLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (auto* w = static_cast<QLabel*>(Peer())) w->setWordWrap(v);
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Qt::Alignment q = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  if (auto* w = static_cast<QLabel*>(Peer())) w->setAlignment(q | Qt::AlignTop);
}
