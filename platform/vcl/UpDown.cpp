/*
 * Builds the up-down control as two stacked arrow buttons and keeps Position within Min..Max,
 * copying it into the associated edit. A click, from either arrow or from code, steps from the
 * edit's number when an edit is set, so text typed there counts.
 */
#include "platform/vcl/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner) {
  // Without a window system only the bounds are set and no widgets exist.
  if (Windowless()) {
    SetBounds(0, 0, 17, 21);
    return;
  }
  auto* w = new QWidget;
  auto* box = new QVBoxLayout(w);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  auto* up = new QToolButton(w);
  auto* down = new QToolButton(w);
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  for (auto* b : {up, down}) b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  box->addWidget(up);
  box->addWidget(down);
  SetPeer(w);
  SetBounds(0, 0, 17, 21);
  // The up arrow steps forward and the down arrow back; both run inside vcl::Guarded.
  QObject::connect(up, &QToolButton::clicked, w, [this] { vcl::Guarded([this] { Click(btNext); }); });
  QObject::connect(down, &QToolButton::clicked, w, [this] { vcl::Guarded([this] { Click(btPrev); }); });
}

void TUpDown::SetPosition(int v) {
  // When Min exceeds Max this gives Min.
  position_ = std::max(min_, std::min(max_, v));
  if (associate_) associate_->SetText(IntToStr(position_));
}

void TUpDown::SetAssociate(TEdit* e) {
  associate_ = e;
  if (e) e->SetText(IntToStr(position_));
}

void TUpDown::Click(TUDBtnType button) {
  if (!GetEnabled()) return;
  // Text that is not a number falls back to Position, e.g. edit "abc", position 5, increment 1
  // gives 6.
  int base = associate_ ? StrToIntDef(associate_->GetText(), position_) : position_;
  SetPosition(button == btNext ? base + increment_ : base - increment_);
  if (OnClick) OnClick(this, button);
}
