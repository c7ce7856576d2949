/*
 * Serves the program's dialogs with Qt: message boxes built from a fixed set of buttons, Qt's own
 * file and folder window, a pass phrase prompt, and the login and mail windows. Install makes this
 * object the service behind both the dialog and the chooser interfaces, keeps the services it
 * replaced and marks a user as present. The destructor puts the previous services back only if
 * Install ran. Message boxes and file windows first make sure a Qt application exists.
 */
#include "platform/vcl/QtDialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/LoginDialog.h"
#include "platform/vcl/MailDialog.h"
#include "platform/vcl/RunMode.h"

namespace vcl {
namespace {
QString Q(const AnsiString& s) { return QString::fromStdString(s.str()); }

// One button: the answer id it returns, its label and the role Qt gives it.
struct ButtonRow {
  int id;
  const char* text;
  QMessageBox::ButtonRole role;
};
// The buttons of each button set, in order.
const std::vector<ButtonRow>& ButtonsOf(int set) {
  static const std::vector<ButtonRow> ok{{dlg::IDOK, "OK", QMessageBox::AcceptRole}};
  static const std::vector<ButtonRow> okCancel{{dlg::IDOK, "OK", QMessageBox::AcceptRole},
                                               {dlg::IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
  static const std::vector<ButtonRow> yesNo{{dlg::IDYES, "Tak", QMessageBox::YesRole},
                                            {dlg::IDNO, "Nie", QMessageBox::NoRole}};
  static const std::vector<ButtonRow> yesNoCancel{{dlg::IDYES, "Tak", QMessageBox::YesRole},
                                                  {dlg::IDNO, "Nie", QMessageBox::NoRole},
                                                  {dlg::IDCANCEL, "Anuluj", QMessageBox::RejectRole}};
  // Any set other than OK/Cancel, Yes/No or Yes/No/Cancel falls back to a single OK button.
  switch (set) {
    case dlg::MB_OKCANCEL: return okCancel;
    case dlg::MB_YESNO: return yesNo;
    case dlg::MB_YESNOCANCEL: return yesNoCancel;
    default: return ok;
  }
}

QMessageBox::Icon IconOf(int flags) {
  // The icon comes from the flags' second hex digit (mask 0xF0), while the low digit picks the
  // buttons; an unknown icon value gives no icon.
  switch (flags & 0xF0) {
    case dlg::MB_ICONERROR: return QMessageBox::Critical;
    case dlg::MB_ICONQUESTION: return QMessageBox::Question;
    case dlg::MB_ICONWARNING: return QMessageBox::Warning;
    case dlg::MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}
// The file list's size and date in the program's language: Qt writes them in the system's
// (English under C.UTF-8).
class KolumnyPlikow : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Only the display text of column 1 (size) and column 3 (last modified) of a QFileSystemModel is
  // replaced; other roles, other columns and other source models pass through unchanged. Folders
  // show no size. QLocale() is the default locale, which EnsureQt sets to Polish.
  QVariant data(const QModelIndex& i, int role) const override {
    auto* pliki = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !pliki || (i.column() != 1 && i.column() != 3))
      return QIdentityProxyModel::data(i, role);
    // The proxy index is mapped back, because the file system model answers only for its own
    // indexes.
    const QModelIndex z = mapToSource(i);
    if (i.column() == 3) return QLocale().toString(pliki->lastModified(z), QLocale::ShortFormat);
    return pliki->isDir(z) ? QString() : QLocale().formattedDataSize(pliki->size(z));
  }
};
}  // namespace

QtDialogs::~QtDialogs() {
  if (!installed_) return;
  dlg::SetDialogs(prevDialogs_);
  SetChoosers(prevChoosers_);
}

QtDialogs& QtDialogs::Install() {
  if (!installed_) {
    EnsureQt();
    // The replaced services are kept so that the destructor can restore them.
    prevDialogs_ = dlg::SetDialogs(this);
    prevChoosers_ = SetChoosers(this);
    SetUserPresent(true);
    installed_ = true;
  }
  return *this;
}

// The title of a box given none: its kind, by its icon, else by its buttons (a question or a
// message); never the bare name of the executable, which the window system would show.
QString TytulKomunikatu(const AnsiString& caption, int flags) {
  // A caption of only spaces counts as none. After that the icon decides; with no icon, an OK-only
  // box is titled as information and any other button set as a question.
  if (!caption.Trim().IsEmpty()) return Q(caption);
  switch (flags & 0xF0) {
    case dlg::MB_ICONERROR: return QStringLiteral("Błąd");
    case dlg::MB_ICONQUESTION: return QStringLiteral("Pytanie");
    case dlg::MB_ICONWARNING: return QStringLiteral("Uwaga");
    case dlg::MB_ICONINFORMATION: return QStringLiteral("Informacja");
    default: break;
  }
  return (flags & 0x0F) == dlg::MB_OK ? QStringLiteral("Informacja") : QStringLiteral("Pytanie");
}

int QtDialogs::MsgBox(const AnsiString& text, const AnsiString& caption, int flags) {
  EnsureQt();
  QMessageBox box(IconOf(flags), TytulKomunikatu(caption, flags), Q(text));
  const auto& rows = ButtonsOf(flags & 0x0F);
  std::vector<std::pair<QAbstractButton*, int>> buttons;
  // Buttons are added in the set's order, and each keeps its answer id so that the clicked one
  // maps back to it.
  for (const ButtonRow& r : rows) buttons.emplace_back(box.addButton(r.text, r.role), r.id);
  int def = dlg::DefaultAnswer(flags);
  // The button whose id equals dlg::DefaultAnswer(flags) becomes the default; if no id matches,
  // none is set here.
  for (auto& b : buttons)
    if (b.second == def) box.setDefaultButton(static_cast<QPushButton*>(b.first));
  // Closing the box with Esc or the title bar answers Cancel where there is one, else the default.
  bool hasCancel = std::any_of(rows.begin(), rows.end(), [](const ButtonRow& r) { return r.id == dlg::IDCANCEL; });
  box.exec();
  for (auto& b : buttons)
    if (box.clickedButton() == b.first) return b.second;
  // When no button was clicked, a Yes/No box closed from the title bar returns the default answer,
  // while a Yes/No/Cancel box returns IDCANCEL.
  return hasCancel ? dlg::IDCANCEL : def;
}

bool QtDialogs::ChooseFile(FileRequest& r) {
  EnsureQt();
  QFileDialog d(nullptr, Q(r.Title), Q(r.InitialDir));
  // Qt's own dialog rather than the system's, so that the proxy model set below is used.
  d.setOption(QFileDialog::DontUseNativeDialog);
  // The dialog is the proxy's parent and owns it.
  d.setProxyModel(new KolumnyPlikow(&d));
  switch (r.kind) {
    case FileRequest::Open:
      d.setFileMode(QFileDialog::ExistingFile);
      d.setAcceptMode(QFileDialog::AcceptOpen);
      break;
    case FileRequest::Save:
      d.setFileMode(QFileDialog::AnyFile);
      d.setAcceptMode(QFileDialog::AcceptSave);
      break;
    case FileRequest::Folder:
      d.setFileMode(QFileDialog::Directory);
      d.setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  // The filter goes through QtFilter to become a Qt name filter.
  if (!r.Filter.IsEmpty()) d.setNameFilter(Q(QtFilter(r.Filter)));
  if (!r.DefaultExt.IsEmpty()) d.setDefaultSuffix(Q(r.DefaultExt));
  if (!r.FileName.IsEmpty()) d.selectFile(Q(r.FileName));
  // Cancelling, or accepting with nothing selected, leaves r.FileName as it was.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  // Only the first selected file is returned.
  r.FileName = AnsiString(d.selectedFiles().first().toStdString());
  return true;
}

bool QtDialogs::Login(LoginRequest& r) { return RunLoginWindow(r); }

bool QtDialogs::PassPhrase(PassPhraseRequest& r) {
  bool ok = false;
  // The prompt names the key file; OK with an empty field returns true with an empty pass phrase.
  QString text = QInputDialog::getText(nullptr, Q(r.Caption), Q("Hasło klucza prywatnego " + r.KeyFile + ":"),
                                       QLineEdit::Password, QString(), &ok);
  if (!ok) return false;
  r.PassPhrase = AnsiString(text.toStdString());
  return true;
}

// Returns whatever the mail window's Exec returns.
bool QtDialogs::EditMail(MailRequest& r) { return MailDialog(r).Exec(); }

}  // namespace vcl
