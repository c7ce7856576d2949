// TSpeedButton: a flat button. With a GroupIndex it stays down when clicked and raises the
// other buttons of its group (same parent, same GroupIndex); AllowAllUp lets it go up again.
#pragma once

#include "platform/vcl/Control.h"

class TSpeedButton : public TControl {
public:
  explicit TSpeedButton(TComponent* AOwner);

  bool GetDown() const { return down_; }
  // From code: no OnClick. Ignored without a group, and for going up unless AllowAllUp.
  void SetDown(bool v);
  int GetGroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  bool GetAllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  bool GetFlat() const { return flat_; }
  void SetFlat(bool v);
  int GetMargin() const { return margin_; }
  void SetMargin(int v) { margin_ = v; }
  // Clicks the button as the user would.
  void Click();

  TNotifyEvent OnClick;

protected:
  void ApplyText() override;

private:
  void ApplyDown();
  void RaiseOthers();
  bool down_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool flat_ = false;
  int margin_ = -1;
};
