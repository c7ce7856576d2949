// TComboBox. ItemIndex -1 means no item; an index outside the list (also 0 on an empty list)
// selects nothing and raises nothing. ItemIndex set from code fires no event; the user's choice
// fires OnClick then OnChange. Clearing the items clears ItemIndex.
#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/Strings.h"

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
public:
  explicit TComboBox(TComponent* AOwner);

  TStrings* Items() { return &items_; }
  int GetItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  AnsiString GetText() const override;
  void SetText(const AnsiString& v) override;
  TComboBoxStyle GetStyle() const { return style_; }
  void SetStyle(TComboBoxStyle s);
  int GetDropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int n);
  bool GetDroppedDown() const;
  void SetDroppedDown(bool v);
  // Items show their whole text as a hint (for long items in a narrow box).
  bool GetShowLongItemsAsHints() const { return longHints_; }
  void SetShowLongItemsAsHints(bool v);

  TNotifyEvent OnChange, OnClick, OnCloseUp;

private:
  friend class ComboPeer;
  void Push();
  void Select(int i);
  TStrings items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  bool longHints_ = false;
};
