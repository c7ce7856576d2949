// TMemo: a multi-line edit whose text is kept as Lines.
#pragma once

#include "platform/vcl/Control.h"
#include "platform/vcl/Strings.h"

class TMemo : public TWinControl {
public:
  explicit TMemo(TComponent* AOwner);

  TStrings* Lines() { return &lines_; }
  AnsiString GetText() const override { return lines_.GetText(); }
  void SetText(const AnsiString& v) override { lines_.SetText(v); }
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // When false, Enter is left to the window (its status-bar shortcuts) instead of a new line.
  bool GetWantReturns() const { return wantReturns_; }
  void SetWantReturns(bool v) { wantReturns_ = v; }
  int GetSelStart() const;
  void SetSelStart(int v);
  int GetSelLength() const;
  void SetSelLength(int v);

  TNotifyEvent OnChange;

protected:
  bool PeerEvent(QEvent* e) override;

private:
  void Push();
  TStrings lines_;
  bool readOnly_ = false;
  bool wantReturns_ = true;
  bool pulling_ = false;
  int selStart_ = 0, selLength_ = 0;  // the selection without a widget
};
