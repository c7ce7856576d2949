// TTimer: calls OnTimer every Interval milliseconds while Enabled (and a handler is set).
#pragma once

#include "platform/vcl/Component.h"

class QTimer;

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  int GetInterval() const { return interval_; }
  void SetInterval(int ms);

  // Assign through SetOnTimer so the timer starts when it has a handler.
  void SetOnTimer(TNotifyEvent handler);
  const TNotifyEvent& GetOnTimer() const { return onTimer_; }

private:
  void Update();
  QTimer* timer_;
  TNotifyEvent onTimer_;
  bool enabled_ = true;
  int interval_ = 1000;
};
