/*
 * Answers dialog and chooser requests without a user. Install puts this object in place as both
 * services, saving the previous ones and the user-present flag, and the destructor puts them back,
 * so the object must outlive every call made while it is installed. Message boxes return their
 * default answer and every chooser returns false, each leaving one log line.
 */
#include "platform/vcl/UnattendedDialogs.h"

namespace vcl {

UnattendedDialogs::~UnattendedDialogs() {
  // Restores nothing unless Install ran; the unattended log is cleared, not restored to an earlier
  // one.
  if (!installed_) return;
  dlg::SetDialogs(prevDialogs_);
  SetChoosers(prevChoosers_);
  SetUserPresent(prevUser_);
  SetUnattendedLog(nullptr);
}

UnattendedDialogs& UnattendedDialogs::Install() {
  // A second Install does nothing, so the saved previous services are never overwritten with this
  // object.
  if (!installed_) {
    prevDialogs_ = dlg::SetDialogs(this);
    prevChoosers_ = SetChoosers(this);
    prevUser_ = UserPresent();
    SetUserPresent(false);
    SetUnattendedLog(log_);
    installed_ = true;
  }
  return *this;
}

int UnattendedDialogs::MsgBox(const AnsiString& text, const AnsiString& caption, int flags) {
  int answer = dlg::DefaultAnswer(flags);
  // Names the answer for the log; any answer other than yes, no or cancel is logged as "OK".
  const char* name = answer == dlg::IDYES ? "Tak" : answer == dlg::IDNO ? "Nie" : answer == dlg::IDCANCEL ? "Anuluj" : "OK";
  Log(AnsiString("Komunikat [") + caption + "]: " + text + " -> " + name);
  return answer;
}

bool UnattendedDialogs::ChooseFile(FileRequest& r) {
  Log(AnsiString("Wybór pliku [") + r.Title + "] pominięty (brak użytkownika).");
  return false;
}

bool UnattendedDialogs::Login(LoginRequest& r) {
  Log(AnsiString("Logowanie [") + r.Caption + "] pominięte (brak użytkownika).");
  return false;
}

bool UnattendedDialogs::PassPhrase(PassPhraseRequest& r) {
  Log(AnsiString("Hasło klucza ") + r.KeyFile + " [" + r.Caption + "] pominięte (brak użytkownika).");
  return false;
}

bool UnattendedDialogs::EditMail(MailRequest& r) {
  Log(AnsiString("Okno wiadomości \"") + r.Subject + "\" pominięte (brak użytkownika).");
  return false;
}

}  // namespace vcl
