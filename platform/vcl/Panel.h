// Containers with a caption: TPanel (caption in the middle, bevels) and TGroupBox (titled
// frame). Children are placed in pixels from the container's top left corner.
#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/Label.h"

class QLabel;

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
  explicit TPanel(TComponent* AOwner);
  TBevelCut GetBevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  // Called after the panel's size changed (its own or through its alignment).
  TNotifyEvent OnResize;

protected:
  void ApplyText() override;
  void BoundsChanged(bool sizeChanged) override;

private:
  QLabel* caption_ = nullptr;
  TBevelCut bevelOuter_ = bvRaised;
  TAlignment alignment_ = taCenter;
};

class TGroupBox : public TWinControl {
public:
  explicit TGroupBox(TComponent* AOwner);

protected:
  void ApplyText() override;
};
