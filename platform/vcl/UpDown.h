// TUpDown: up and down arrows stepping Position between Min and Max; with an Associate edit
// the edit shows the position and a click starts from the edit's number.
#pragma once

#include "platform/vcl/Control.h"

class TEdit;

enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

class TUpDown : public TWinControl {
public:
  explicit TUpDown(TComponent* AOwner);

  int GetPosition() const { return position_; }
  void SetPosition(int v);
  int GetMin() const { return min_; }
  void SetMin(int v) { min_ = v; SetPosition(position_); }
  int GetMax() const { return max_; }
  void SetMax(int v) { max_ = v; SetPosition(position_); }
  int GetIncrement() const { return increment_; }
  void SetIncrement(int v) { increment_ = v; }
  TEdit* GetAssociate() const { return associate_; }
  void SetAssociate(TEdit* e);
  // A click as the user's.
  void Click(TUDBtnType button);

  TUDClickEvent OnClick;

private:
  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  TEdit* associate_ = nullptr;
};
