/*
 * Keeps a tool button's pressed state in down_ and mirrors it onto the peer widget. Click and
 * SetDown change down_, RaiseOthers clears down_ on same-group buttons under the same parent, and
 * ApplyDown copies the result to the peer. A windowless button has no peer, so its setters only
 * change fields.
 */
#include "platform/vcl/SpeedButton.h"

#include <QSignalBlocker>
#include <QToolButton>

#include "platform/vcl/Application.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner) {
  if (Windowless()) {
    SetBounds(0, 0, 23, 22);
    return;
  }
  auto* w = new QToolButton;
  w->setToolButtonStyle(Qt::ToolButtonTextOnly);
  SetPeer(w);
  SetBounds(0, 0, 23, 22);
  // A click on the peer runs Click through vcl::Guarded, and Click then writes the checked state
  // back itself.
  QObject::connect(w, &QToolButton::clicked, w, [this] { vcl::Guarded([this] { Click(); }); });
}

void TSpeedButton::Click() {
  if (!GetEnabled()) return;
  // Without a group, down_ stays false. A grouped button that is up goes down and raises its
  // siblings. One that is already down goes up only with AllowAllUp.
  if (groupIndex_ != 0) {
    if (!down_) {
      down_ = true;
      RaiseOthers();
    } else if (allowAllUp_) {
      down_ = false;
    }
  }
  ApplyDown();
  if (OnClick) OnClick(this);
}

void TSpeedButton::SetDown(bool v) {
  if (groupIndex_ == 0) v = false;
  if (v == down_) return;
  // At this point v differs from down_, so a down button asked to go up is refused unless
  // AllowAllUp.
  if (down_ && !allowAllUp_) return;
  down_ = v;
  if (v) RaiseOthers();
  ApplyDown();
}

void TSpeedButton::SetGroupIndex(int v) {
  groupIndex_ = v;
  if (v == 0) down_ = false;
  ApplyDown();
}

void TSpeedButton::RaiseOthers() {
  TWinControl* p = GetParent();
  if (!p) return;
  for (int i = 0; i < p->ControlCount(); ++i) {
    auto* b = dynamic_cast<TSpeedButton*>(p->Controls(i));
    if (b && b != this && b->groupIndex_ == groupIndex_ && b->down_) {
      b->down_ = false;
      b->ApplyDown();
    }
  }
}

void TSpeedButton::ApplyDown() {
  auto* w = static_cast<QToolButton*>(Peer());
  if (!w) return;
  // The blocker keeps setCheckable and setChecked from emitting the widget's signals while the
  // state is copied.
  QSignalBlocker block(w);
  w->setCheckable(groupIndex_ != 0);
  w->setChecked(down_);
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  if (auto* w = static_cast<QToolButton*>(Peer())) w->setAutoRaise(v);
}

void TSpeedButton::ApplyText() {
  if (auto* w = static_cast<QToolButton*>(Peer())) w->setText(QString::fromStdString(text_.str()));
}
