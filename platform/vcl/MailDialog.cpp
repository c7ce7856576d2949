/*
 * Builds a modal message window from a MailRequest, filled with its recipients, subject, body and
 * attachment file names. On Exec the edited fields are written back into the same request, but
 * only when the user sends. The widgets are children of the dialog through its layouts, so they go
 * with okno_.
 */
#include "platform/vcl/MailDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vcl {

std::function<void(MailDialog*)> MailDialog::OnShown;

namespace {
QString Q(const AnsiString& s) { return QString::fromStdString(s.str()); }
AnsiString A(const QString& s) { return AnsiString(s.toStdString()); }
}  // namespace

MailDialog::MailDialog(MailRequest& r) : r_(r), okno_(std::make_unique<QDialog>()) {
  okno_->setWindowTitle(Q(r.Caption.IsEmpty() ? AnsiString("Wiadomość e-mail") : r.Caption));
  okno_->resize(560, 400);
  auto* uklad = new QVBoxLayout(okno_.get());
  auto* pola = new QFormLayout;
  do_ = new QLineEdit(Q(r.To));
  do_->setPlaceholderText("adres@przyklad.pl; drugi@przyklad.pl");
  temat_ = new QLineEdit(Q(r.Subject));
  pola->addRow("Do:", do_);
  pola->addRow("Temat:", temat_);
  QStringList nazwy;
  // Only the attachments' file names are shown, in a label.
  for (const AnsiString& z : r.Attachments) nazwy << QFileInfo(Q(z)).fileName();
  auto* zalaczniki = new QLabel(nazwy.join(", "));
  zalaczniki->setWordWrap(true);
  pola->addRow("Załączniki:", zalaczniki);
  uklad->addLayout(pola);
  tresc_ = new QPlainTextEdit(Q(r.Body));
  uklad->addWidget(tresc_, 1);
  auto* przyciski = new QDialogButtonBox;
  wyslij_ = przyciski->addButton("Wyślij", QDialogButtonBox::AcceptRole);
  przyciski->addButton("Anuluj", QDialogButtonBox::RejectRole);
  uklad->addWidget(przyciski);
  QObject::connect(przyciski, &QDialogButtonBox::accepted, okno_.get(), &QDialog::accept);
  QObject::connect(przyciski, &QDialogButtonBox::rejected, okno_.get(), &QDialog::reject);
  // Send is enabled only while the recipients field holds more than blanks; this is checked on
  // every change and once now.
  auto stan = [this] { wyslij_->setEnabled(!do_->text().trimmed().isEmpty()); };
  QObject::connect(do_, &QLineEdit::textChanged, okno_.get(), stan);
  stan();
  (r.To.IsEmpty() ? static_cast<QWidget*>(do_) : static_cast<QWidget*>(tresc_))->setFocus();
}

MailDialog::~MailDialog() = default;

bool MailDialog::Exec() {
  // A zero-delay timer fires after exec has started its event loop, so OnShown sees the window
  // already shown.
  if (OnShown) QTimer::singleShot(0, okno_.get(), [this] { OnShown(this); });
  // Cancel, closing the window, or a blank recipients field leaves the request untouched.
  if (okno_->exec() != QDialog::Accepted || do_->text().trimmed().isEmpty()) return false;
  r_.To = A(do_->text().trimmed());
  r_.Subject = A(temat_->text());
  r_.Body = A(tresc_->toPlainText());
  return true;
}

}  // namespace vcl
