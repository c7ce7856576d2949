/*
 * Records each request in its public list, then answers from the matching queue, front first.
 * Install swaps this object in for both services and keeps the previous ones; the destructor
 * restores them only after Install. Queued std::nullopt entries stand for a cancel.
 */
#include "platform/vcl/ScriptedDialogs.h"

namespace vcl {

ScriptedDialogs::~ScriptedDialogs() {
  if (!installed_) return;
  dlg::SetDialogs(prevDialogs_);
  SetChoosers(prevChoosers_);
}

ScriptedDialogs& ScriptedDialogs::Install() {
  if (!installed_) {
    prevDialogs_ = dlg::SetDialogs(this);
    prevChoosers_ = SetChoosers(this);
    installed_ = true;
  }
  return *this;
}

void ScriptedDialogs::AnswerLogin(const AnsiString& connection, const AnsiString& user, const AnsiString& password) {
  // Kept as a whole request so that Login can copy all three fields back.
  LoginRequest r;
  r.Connection = connection;
  r.User = user;
  r.Password = password;
  logins_.push_back(r);
}

int ScriptedDialogs::MsgBox(const AnsiString& text, const AnsiString& caption, int flags) {
  Boxes.push_back({text, caption, flags});
  // An empty queue gives the box's default answer.
  if (answers_.empty()) return dlg::DefaultAnswer(flags);
  int a = answers_.front();
  answers_.pop_front();
  return a;
}

bool ScriptedDialogs::ChooseFile(FileRequest& r) {
  // Recorded before the answer is written, so the record shows the file name as proposed.
  FileRequests.push_back(r);
  if (files_.empty()) return false;
  auto a = files_.front();
  files_.pop_front();
  if (!a) return false;
  r.FileName = *a;
  return true;
}

bool ScriptedDialogs::Login(LoginRequest& r) {
  LoginRequest seen = r;
  // The recorded copy has its password cleared, so the recorded requests carry no password.
  seen.Password = AnsiString();
  LoginRequests.push_back(seen);
  if (logins_.empty()) return false;
  auto a = logins_.front();
  logins_.pop_front();
  if (!a) return false;
  r.Connection = a->Connection;
  r.User = a->User;
  r.Password = a->Password;
  return true;
}

bool ScriptedDialogs::PassPhrase(PassPhraseRequest& r) {
  PassPhraseRequests.push_back(r);
  // Pass phrases have no cancel entry: only an empty queue answers false.
  if (passPhrases_.empty()) return false;
  r.PassPhrase = passPhrases_.front();
  passPhrases_.pop_front();
  return true;
}

bool ScriptedDialogs::EditMail(MailRequest& r) {
  MailRequests.push_back(r);
  if (mails_.empty()) return false;
  std::optional<AnsiString> a = mails_.front();
  mails_.pop_front();
  if (!a) return false;
  // Only the recipients are replaced; the other fields stay as proposed.
  r.To = *a;
  return true;
}

}  // namespace vcl
