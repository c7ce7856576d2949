// TEdit: a one-line edit. OnChange fires for the user's typing and for Text set from code
// (when the text changes); OnExit when the focus leaves it.
#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/Label.h"

using TKeyEvent = std::function<void(TObject* Sender, int& Key, int Shift)>;  // Shift: sc* bits

class TEdit : public TWinControl {
public:
  explicit TEdit(TComponent* AOwner);

  AnsiString GetText() const override { return text_; }
  void SetText(const AnsiString& v) override;
  // Longest text the user can type, in characters (0 = no limit).
  int GetMaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  // A non-zero character hides the text (a password field).
  char GetPasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // The selection: its start (the caret's position when nothing is selected) and length, in
  // characters.
  int GetSelStart() const;
  int GetSelLength() const;
  void SetSelStart(int v);
  void SetSelLength(int v);

  TNotifyEvent OnChange;
  TKeyEvent OnKeyUp;

  // The horizontal alignment of the text.
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

protected:
  void ApplyText() override;
  bool PeerEvent(QEvent* e) override;

private:
  void ApplyMaxLength();
  int maxLength_ = 0;
  char passwordChar_ = 0;
  bool readOnly_ = false;
  TAlignment alignment_ = taLeftJustify;
  int selStart_ = 0, selLength_ = 0;  // the selection without a widget
};
