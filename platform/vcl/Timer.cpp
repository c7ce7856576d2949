/*
 * Wraps a QTimer whose timeout runs the OnTimer handler through vcl::Guarded. Each setter that
 * changes something calls Update, which keeps the timer running only while it is enabled, has a
 * positive interval and has a handler bound.
 */
#include "platform/vcl/Timer.h"

#include <QTimer>

#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  vcl::EnsureQt();
  timer_ = new QTimer;
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (onTimer_) vcl::Guarded([this] { onTimer_(this); });
  });
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Update();
}

void TTimer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  Update();
}

void TTimer::Update() {
  // Stopping first makes every Update restart the countdown from the full interval.
  timer_->stop();
  if (enabled_ && interval_ > 0 && onTimer_) timer_->start(interval_);
}
