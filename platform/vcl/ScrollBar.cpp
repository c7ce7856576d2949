/*
 * Holds position, range, page size and orientation in fields and copies them to a QScrollBar.
 * Moves by the user come back through SetPosition, so changes from code and from the user both
 * reach OnChange through SetParams.
 */
#include "platform/vcl/ScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/vcl/Application.h"

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 121, 17);
    return;
  }
  auto* w = new QScrollBar(Qt::Horizontal);
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 121, 17);
  Push();
  QObject::connect(w, &QScrollBar::valueChanged, w, [this](int v) { vcl::Guarded([this, v] { SetPosition(v); }); });
}

void TScrollBar::SetPosition(int v) { SetParams(v, min_, max_); }

void TScrollBar::SetParams(int position, int min, int max) {
  // An inverted range collapses to its minimum and the position is clamped: SetParams(150, 0, 100)
  // stores 100. OnChange fires only when the stored position changes, not for a new range alone.
  if (max < min) max = min;
  const int p = std::clamp(position, min, max);
  const bool changed = p != position_;
  position_ = p, min_ = min, max_ = max;
  Push();
  if (changed && OnChange) OnChange(this);
}

void TScrollBar::SetPageSize(int v) {
  pageSize_ = v;
  Push();
}

void TScrollBar::SetKind(TScrollBarKind k) {
  kind_ = k;
  Push();
}

void TScrollBar::Push() {
  auto* w = static_cast<QScrollBar*>(Peer());
  if (!w) return;
  // Signals are blocked while pushing, so setValue does not call SetPosition back and fire
  // OnChange a second time.
  QSignalBlocker block(w);
  w->setOrientation(kind_ == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
  w->setRange(min_, max_);
  // A page size of 0 reaches Qt as a page step of 1.
  w->setPageStep(std::max(1, pageSize_));
  w->setValue(position_);
}
