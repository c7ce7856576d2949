// TButton: a push button; a non-zero ModalResult answers its modal window when clicked.
#pragma once

#include "platform/vcl/Control.h"

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* AOwner);
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }
  // Clicks the button as the user would (nothing when disabled).
  void Click();
  TNotifyEvent OnClick;

protected:
  void ApplyText() override;

private:
  int modalResult_ = 0;
};
