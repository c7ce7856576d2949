// A list whose rows carry check boxes.
#pragma once

#include "platform/vcl/Control.h"

class QListWidget;

class TCheckListBox : public TWinControl {
public:
  explicit TCheckListBox(TComponent* AOwner);
  void Clear();
  int Add(const AnsiString& tekst, bool zaznaczony);
  int Count() const;
  bool GetChecked(int i) const;
  void SetChecked(int i, bool v);
  AnsiString GetText(int i) const;
  // A hidden row keeps its place and its mark.
  bool GetRowHidden(int i) const;
  void SetRowHidden(int i, bool v);

private:
  QListWidget* Lista() const;
};
