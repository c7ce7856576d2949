// TScrollBar: a horizontal or vertical bar whose Position stays within Min..Max. A change of
// Position, from the user or from code (also by a new range), fires OnChange.
#pragma once

#include "platform/vcl/Control.h"

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TWinControl {
public:
  explicit TScrollBar(TComponent* AOwner);

  int GetPosition() const { return position_; }
  void SetPosition(int v);
  int GetMin() const { return min_; }
  void SetMin(int v) { SetParams(position_, v, std::max(v, max_)); }
  int GetMax() const { return max_; }
  void SetMax(int v) { SetParams(position_, std::min(min_, v), v); }
  // Sets the range and the position together (the position kept within the range).
  void SetParams(int position, int min, int max);
  int GetPageSize() const { return pageSize_; }
  void SetPageSize(int v);
  TScrollBarKind GetKind() const { return kind_; }
  void SetKind(TScrollBarKind k);

  TNotifyEvent OnChange;

private:
  void Push();
  int position_ = 0, min_ = 0, max_ = 100, pageSize_ = 0;
  TScrollBarKind kind_ = sbHorizontal;
};
