// The suite's variants of the standard controls (same behaviour, own class names so code can
// tell them apart).
#pragma once

#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"

class TORXPanel : public TPanel {
public:
  using TPanel::TPanel;
};
class TORXEdit : public TEdit {
public:
  using TEdit::TEdit;
};
class TORXCheckBox : public TCheckBox {
public:
  using TCheckBox::TCheckBox;
};
class TORXComboBox : public TComboBox {
public:
  using TComboBox::TComboBox;
};
class TORXDateTimePicker : public TDateTimePicker {
public:
  using TDateTimePicker::TDateTimePicker;
};
class TORXSpeedButton : public TSpeedButton {
public:
  using TSpeedButton::TSpeedButton;
};
