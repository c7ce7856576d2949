// The dialog service behind message boxes and questions. The GUI layer installs a Qt
// implementation for interactive runs; tests install a scripted responder; unattended runs
// install one that logs every box and answers with its default, so no run waits for a user.
#pragma once

#include <memory>

#include "platform/rtl/AnsiString.h"

namespace dlg {

// Message-box flags and answers (the values the callers pass and compare).
enum : int {
  MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_YESNOCANCEL = 0x03, MB_YESNO = 0x04,
  MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The answer a box gets when nobody is there: the default button (the second one when
// MB_DEFBUTTON2 is set), so a Yes/No question answers Yes unless No is its default.
int DefaultAnswer(int flags);

class IDialogService {
public:
  virtual ~IDialogService() = default;
  // Shows a message box and answers IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) = 0;
};

// The service in force (never null: without an installed one, boxes are answered with their
// default and written to standard error).
IDialogService& Dialogs();
// Installs a service; returns the previous one. The caller keeps ownership.
IDialogService* SetDialogs(IDialogService* service);

}  // namespace dlg
