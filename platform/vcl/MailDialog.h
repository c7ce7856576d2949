// The message window of the mail module: recipients, subject, text and the attachments of a
// message about to go, with "Wyślij" and "Anuluj".
#pragma once

#include <functional>
#include <memory>

#include "platform/vcl/Choosers.h"

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vcl {

class MailDialog {
public:
  explicit MailDialog(MailRequest& r);
  ~MailDialog();
  // Shows the window modally; on "Wyślij" the request gets the edited fields and true is
  // answered. "Wyślij" is enabled only while the recipients' field holds text.
  bool Exec();

  QDialog* Window() const { return okno_.get(); }
  QLineEdit* To() const { return do_; }
  QPushButton* Send() const { return wyslij_; }

  // Called once the window is on the screen (tests answer it from here).
  static std::function<void(MailDialog*)> OnShown;

private:
  MailRequest& r_;
  std::unique_ptr<QDialog> okno_;
  QLineEdit* do_;
  QLineEdit* temat_;
  QPlainTextEdit* tresc_;
  QPushButton* wyslij_;
};

}  // namespace vcl
