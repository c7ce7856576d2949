// TSplitter: a bar between two aligned controls of one parent. Dragging it resizes the
// control aligned to the same side that ends where the splitter begins (the neighbour); the
// control aligned to the client takes the rest. The neighbour never gets narrower than
// MinSize, nor the rest less than MinSize. OnMoved follows the end of a drag.
#pragma once

#include "platform/vcl/Control.h"

class TSplitter : public TControl {
public:
  explicit TSplitter(TComponent* AOwner);

  int GetMinSize() const { return minSize_; }
  void SetMinSize(int v) { minSize_ = v < 1 ? 1 : v; }
  // The control the splitter resizes now, or null.
  TControl* Neighbour() const;
  // Moves the splitter by delta pixels (right or down positive), as a drag does; answers
  // the neighbour's new size, or -1 when there is none.
  int MoveBy(int delta);

  TNotifyEvent OnMoved;

protected:
  bool PeerEvent(QEvent* e) override;
  void ApplyGeometry() override;

private:
  bool Vertical() const;  // a bar between left and right neighbours
  int minSize_ = 30;
  int dragFrom_ = 0;
  bool dragging_ = false;
};
