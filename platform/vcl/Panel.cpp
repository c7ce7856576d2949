/*
 * Builds the two captioned containers over Qt widgets. TPanel draws its bevel with a QFrame and
 * its caption with a label laid over that frame; TGroupBox shows its text as a QGroupBox title. In
 * a windowless run neither gets a peer, so the setters only store their values.
 */
#include "platform/vcl/Panel.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  if (!Windowless()) {
    auto* w = new QFrame;
    caption_ = new QLabel(w);
    // Mouse events pass through the label to the frame, and lower() keeps the label beneath the
    // panel's child controls.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->lower();
    SetPeer(w);
  }
  SetBevelOuter(bvRaised);
  SetAlignment(taCenter);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut b) {
  bevelOuter_ = b;
  auto* w = static_cast<QFrame*>(Peer());
  if (!w) return;
  w->setFrameShape(b == bvNone ? QFrame::NoFrame : QFrame::Panel);
  w->setFrameShadow(b == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

void TPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Qt::Alignment q = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  if (caption_) caption_->setAlignment(q | Qt::AlignVCenter);
}

void TPanel::ApplyText() {
  if (caption_) caption_->setText(QString::fromStdString(text_.str()));
}

void TPanel::BoundsChanged(bool sizeChanged) {
  // The label spans the panel less 2 pixels on each side, so a panel 3 wide gives it width 0, not
  // -1. OnResize fires only after the base class has handled the new size.
  if (caption_ && sizeChanged) caption_->setGeometry(2, 0, std::max(0, GetWidth() - 4), GetHeight());
  TWinControl::BoundsChanged(sizeChanged);
  if (sizeChanged && OnResize) OnResize(this);
}

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
  if (!Windowless()) SetPeer(new QGroupBox);
  SetBounds(0, 0, 185, 105);
}

void TGroupBox::ApplyText() {
  if (auto* w = static_cast<QGroupBox*>(Peer())) w->setTitle(QString::fromStdString(text_.str()));
}
