// TButton: a push button; a non-zero ModalResult answers its modal window when clicked.
// A Default button is clicked by Enter and a Cancel button by Esc anywhere in its window.
#pragma once

#include "platform/vcl/Control.h"

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* AOwner);
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }
  bool GetDefault() const { return default_; }
  void SetDefault(bool d);
  bool GetCancel() const { return cancel_; }
  void SetCancel(bool c) { cancel_ = c; }
  // Clicks the button as the user would (nothing when disabled).
  void Click();
  bool DialogKey(TShortCut sc) override;
  TNotifyEvent OnClick;

protected:
  void ApplyText() override;

private:
  int modalResult_ = 0;
  bool default_ = false;
  bool cancel_ = false;
};
