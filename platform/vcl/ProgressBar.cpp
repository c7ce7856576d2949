/*
 * Keeps Min, Max and Position in fields and copies all three to a QProgressBar without text after
 * each change. Without a peer, only the fields change.
 */
#include "platform/vcl/ProgressBar.h"

#include <QProgressBar>

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) {
  if (!Windowless()) {
    auto* w = new QProgressBar;
    w->setTextVisible(false);
    SetPeer(w);
  }
  SetBounds(0, 0, 150, 17);
  Push();
}

void TProgressBar::SetMin(int v) { min_ = v; Push(); }
void TProgressBar::SetMax(int v) { max_ = v; Push(); }
void TProgressBar::SetPosition(int v) {
  // Clamped to the current range: with 0..100, a value of 150 stores 100.
  position_ = std::max(min_, std::min(max_, v));
  Push();
}

void TProgressBar::Push() {
  if (auto* w = static_cast<QProgressBar*>(Peer())) {
    w->setRange(min_, std::max(min_, max_));
    w->setValue(position_);
  }
}
