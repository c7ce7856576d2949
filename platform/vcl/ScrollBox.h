// TScrollBox: a container whose content scrolls when the children reach past its height.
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

private:
  QWidget* content_ = nullptr;
  int contentHeight_ = 0;
};
