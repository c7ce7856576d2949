// The service for a user at the screen: Qt message boxes with Polish buttons ("Tak", "Nie",
// "OK", "Anuluj"), Qt file and folder windows and the login window.
#pragma once

#include "platform/brk/DialogService.h"
#include "platform/vcl/Choosers.h"

namespace vcl {

class QtDialogs : public dlg::IDialogService, public IChooserService {
public:
  ~QtDialogs() override;
  QtDialogs& Install();

  int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) override;
  bool ChooseFile(FileRequest& r) override;
  bool Login(LoginRequest& r) override;
  bool PassPhrase(PassPhraseRequest& r) override;
  bool EditMail(MailRequest& r) override;

private:
  bool installed_ = false;
  dlg::IDialogService* prevDialogs_ = nullptr;
  IChooserService* prevChoosers_ = nullptr;
};

}  // namespace vcl
