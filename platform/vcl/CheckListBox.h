// A list whose rows carry check boxes. The rows, their marks and the current row are the
// control's; the user's clicks come back from the widget.
#pragma once

#include <vector>

#include "platform/vcl/Control.h"

class QListWidget;

class TCheckListBox : public TWinControl {
public:
  explicit TCheckListBox(TComponent* AOwner);
  void Clear();
  int Add(const AnsiString& tekst, bool zaznaczony);
  int Count() const { return static_cast<int>(rows_.size()); }
  bool GetChecked(int i) const { return rows_.at(static_cast<size_t>(i)).checked; }
  // From code or from the user; with one mark a row checked unchecks the others and becomes
  // the current row.
  void SetChecked(int i, bool v);
  AnsiString GetText(int i) const { return rows_.at(static_cast<size_t>(i)).text; }
  // A hidden row keeps its place and its mark.
  bool GetRowHidden(int i) const { return rows_.at(static_cast<size_t>(i)).hidden; }
  void SetRowHidden(int i, bool v);
  // The current row (-1: none).
  int GetItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  // At most one row checked.
  bool GetOneMark() const { return oneMark_; }
  void SetOneMark(bool v) { oneMark_ = v; }

  TNotifyEvent OnDblClick;

private:
  struct Row {
    AnsiString text;
    bool checked;
    bool hidden;
  };
  QListWidget* Lista() const;
  std::vector<Row> rows_;
  int itemIndex_ = -1;
  bool oneMark_ = false;
};
