// TProgressBar: Position between Min and Max.
#pragma once

#include "platform/vcl/Control.h"

class TProgressBar : public TWinControl {
public:
  explicit TProgressBar(TComponent* AOwner);
  int GetMin() const { return min_; }
  void SetMin(int v);
  int GetMax() const { return max_; }
  void SetMax(int v);
  int GetPosition() const { return position_; }
  void SetPosition(int v);

private:
  // Copies the range and position to the widget, if there is one.
  void Push();
  // Defaults: a range of 0..100 and an empty bar.
  int min_ = 0, max_ = 100, position_ = 0;
};
