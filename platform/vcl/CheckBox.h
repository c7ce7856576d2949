// TCheckBox and TRadioButton. OnClick fires whenever Checked changes, from the user or from
// code (the class library's rule); a radio button turns off the radio buttons beside it.
#pragma once

#include "platform/vcl/Control.h"

class TCheckBox : public TWinControl {
public:
  explicit TCheckBox(TComponent* AOwner);
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);
  TNotifyEvent OnClick;

protected:
  void ApplyText() override;

private:
  bool checked_ = false;
};

class TRadioButton : public TWinControl {
public:
  explicit TRadioButton(TComponent* AOwner);
  bool GetChecked() const { return checked_; }
  // Turning on unchecks the siblings (without their OnClick) and fires OnClick.
  void SetChecked(bool v);
  TNotifyEvent OnClick;

protected:
  void ApplyText() override;

private:
  void ApplyChecked();
  bool checked_ = false;
};
