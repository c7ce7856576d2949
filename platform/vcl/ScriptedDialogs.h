// The responder for tests: records every box and chooser request and answers from queues
// (a box without a queued answer gets its default; a chooser without one is cancelled).
// Install() makes it the service in force until it is destroyed.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/brk/DialogService.h"
#include "platform/vcl/Choosers.h"

namespace vcl {

class ScriptedDialogs : public dlg::IDialogService, public IChooserService {
public:
  struct Box {
    AnsiString Text, Caption;
    int Flags;
  };
  ScriptedDialogs() = default;
  ~ScriptedDialogs() override;
  ScriptedDialogs& Install();

  void Answer(int id) { answers_.push_back(id); }
  void AnswerFile(const AnsiString& path) { files_.push_back(path); }
  void CancelFile() { files_.push_back(std::nullopt); }
  void AnswerLogin(const AnsiString& connection, const AnsiString& user, const AnsiString& password);
  void CancelLogin() { logins_.push_back(std::nullopt); }
  void AnswerPassPhrase(const AnsiString& p) { passPhrases_.push_back(p); }
  // The next message window is sent to these addresses (the other fields as proposed).
  void AnswerMail(const AnsiString& to) { mails_.push_back(to); }
  void CancelMail() { mails_.push_back(std::nullopt); }

  int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) override;
  bool ChooseFile(FileRequest& r) override;
  bool Login(LoginRequest& r) override;
  bool PassPhrase(PassPhraseRequest& r) override;
  bool EditMail(MailRequest& r) override;

  std::vector<Box> Boxes;
  std::vector<FileRequest> FileRequests;
  std::vector<LoginRequest> LoginRequests;
  std::vector<PassPhraseRequest> PassPhraseRequests;  // recorded without the answer
  std::vector<MailRequest> MailRequests;

private:
  std::deque<int> answers_;
  std::deque<std::optional<AnsiString>> files_;
  std::deque<std::optional<LoginRequest>> logins_;
  std::deque<AnsiString> passPhrases_;
  std::deque<std::optional<AnsiString>> mails_;
  bool installed_ = false;
  dlg::IDialogService* prevDialogs_ = nullptr;
  IChooserService* prevChoosers_ = nullptr;
};

}  // namespace vcl
