// TScrollBox: a container whose content scrolls when the children reach past its height or
// its width.
#pragma once

#include "platform/vcl/Control.h"

class QScrollArea;

class TScrollBox : public TWinControl {
public:
  explicit TScrollBox(TComponent* AOwner);
  QWidget* ClientPeer() const override;
  // The height the children take (the last realignment's content bottom).
  int GetContentHeight() const { return contentHeight_; }

protected:
  void Realigned(int contentBottom) override;
  void ChildPlaced(TControl* child) override;

private:
  // The content as large as the box and as the shown children's farthest edges.
  void SizeContent();
  QWidget* content_ = nullptr;
  int contentHeight_ = 0;
};
