// The service of unattended runs: writes each box to the log and answers with its default;
// choosers answer cancelled. Install() also marks the run as one without a user.
#pragma once

#include "platform/brk/DialogService.h"
#include "platform/vcl/Choosers.h"
#include "platform/vcl/RunMode.h"

namespace vcl {

class UnattendedDialogs : public dlg::IDialogService, public IChooserService {
public:
  explicit UnattendedDialogs(LogFn log) : log_(std::move(log)) {}
  ~UnattendedDialogs() override;
  UnattendedDialogs& Install();

  int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) override;
  bool ChooseFile(FileRequest& r) override;
  bool Login(LoginRequest& r) override;
  bool PassPhrase(PassPhraseRequest& r) override;
  bool EditMail(MailRequest& r) override;

private:
  void Log(const AnsiString& line) { if (log_) log_(line); }
  LogFn log_;
  bool installed_ = false;
  bool prevUser_ = true;
  dlg::IDialogService* prevDialogs_ = nullptr;
  IChooserService* prevChoosers_ = nullptr;
};

}  // namespace vcl
