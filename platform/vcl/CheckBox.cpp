/*
 * Check box and radio button controls over QCheckBox and QRadioButton, with no widget in a
 * windowless run. A user's click comes back through SetChecked. SetChecked stores the state, then
 * mirrors it to the widget with the widget's signals blocked so the widget does not report it
 * again. OnClick fires only on a real change. Checking a radio button unchecks every other
 * TRadioButton with the same parent.
 */
#include "platform/vcl/CheckBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/vcl/Application.h"

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
    return;
  }
  auto* w = new QCheckBox;
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
  QObject::connect(w, &QCheckBox::clicked, w, [this](bool on) { vcl::Guarded([this, on] { SetChecked(on); }); });
}

void TCheckBox::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  if (auto* w = static_cast<QCheckBox*>(Peer())) {
    QSignalBlocker block(w);
    w->setChecked(v);
  }
  if (OnClick) OnClick(this);
}

void TCheckBox::ApplyText() {
  if (auto* w = static_cast<QCheckBox*>(Peer())) w->setText(QString::fromStdString(text_.str()));
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 113, 17);
    return;
  }
  auto* w = new QRadioButton;
  w->setAutoExclusive(false);  // the siblings are turned off here, as the class library does
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 113, 17);
  QObject::connect(w, &QRadioButton::clicked, w, [this] {
    vcl::Guarded([this] { SetChecked(true); });
    ApplyChecked();  // a click on the checked button leaves it checked
  });
}

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  ApplyChecked();
  // Unchecking stops here. Only a button being checked clears its siblings and fires OnClick, so
  // the SetChecked(false) calls on siblings fire none of their OnClick and recurse no further.
  if (!v) return;
  if (TWinControl* p = GetParent())
    for (int i = 0; i < p->ControlCount(); ++i) {
      auto* r = dynamic_cast<TRadioButton*>(p->Controls(i));
      if (r && r != this) r->SetChecked(false);
    }
  if (OnClick) OnClick(this);
}

void TRadioButton::ApplyChecked() {
  if (auto* w = static_cast<QRadioButton*>(Peer())) {
    QSignalBlocker block(w);
    w->setChecked(checked_);
  }
}

void TRadioButton::ApplyText() {
  if (auto* w = static_cast<QRadioButton*>(Peer())) w->setText(QString::fromStdString(text_.str()));
}
