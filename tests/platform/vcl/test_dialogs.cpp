/*
 * Tests the dialog service behind message boxes, login, mail and file choosers under three
 * responders: a scripted one that records each request and answers with what was scripted, an
 * unattended one that logs each request and never waits, and the Qt one that opens real modal
 * windows. Each test installs its responder before calling Dialogs() or vcl::Choosers(). Tests
 * that open Qt windows register OnNextModal first, because the modal call blocks until the
 * callback answers the window.
 */
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "VclTestSupport.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/QtTranslations.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/LoginDialog.h"
#include "platform/vcl/MailDialog.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/QtDialogs.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/UnattendedDialogs.h"

namespace {

using DialogsTest = VclTest;
using dlg::Dialogs;

TEST_F(DialogsTest, ScriptedResponderRecordsAndAnswers) {
  vcl::ScriptedDialogs script;
  script.Install();
  script.Answer(dlg::IDNO);
  // IDNO was scripted, so it is returned instead of the default button.
  EXPECT_EQ(Dialogs().MsgBox("Wysłać paczkę?", "Pytanie", dlg::MB_YESNO | dlg::MB_ICONQUESTION), dlg::IDNO);
  // Without a scripted answer: the default button.
  EXPECT_EQ(Dialogs().MsgBox("Na pewno?", "Pytanie", dlg::MB_YESNO), dlg::IDYES);
  // MB_DEFBUTTON2 makes the second button of a Yes/No box the default, so the unscripted answer is
  // IDNO.
  EXPECT_EQ(Dialogs().MsgBox("Na pewno?", "Pytanie", dlg::MB_YESNO | dlg::MB_DEFBUTTON2), dlg::IDNO);
  Application->SetTitle("Kestrovan");
  // ShowMessage goes through the same service, so it becomes the fourth recorded box, captioned
  // with the application title.
  ShowMessage("Gotowe");
  ASSERT_EQ(script.Boxes.size(), 4u);
  // Flags are recorded as one number: MB_YESNO | MB_ICONQUESTION with the usual Windows values is
  // 4 | 0x20 = 0x24.
  EXPECT_EQ(script.Boxes[0].Flags, 0x24);
  EXPECT_EQ(script.Boxes[3].Caption, "Kestrovan");
  EXPECT_EQ(script.Boxes[3].Flags, dlg::MB_OK);
}

TEST_F(DialogsTest, ExceptionsReachTheUserAsErrorBoxesButAbortIsSilent) {
  vcl::ScriptedDialogs script;
  script.Install();
  Application->SetTitle("Kestrovan");
  auto* f = vcl::Create<TForm>(nullptr);
  auto* b = new TButton(f);
  b->SetParent(f);
  b->OnClick = [](TObject*) { throw Exception("Brak połączenia"); };
  // A click from the user routes the handler's exception into an error box instead of letting it
  // out of click().
  static_cast<QPushButton*>(b->Peer())->click();
  b->OnClick = [](TObject*) { Abort(); };
  // Abort() ends the handler with no box, so only the first click is recorded.
  static_cast<QPushButton*>(b->Peer())->click();
  ASSERT_EQ(script.Boxes.size(), 1u);
  EXPECT_EQ(script.Boxes[0].Text, "Brak połączenia");
  EXPECT_EQ(script.Boxes[0].Flags, dlg::MB_ICONERROR);
  f->Free();
}

TEST_F(DialogsTest, UnattendedRunLogsBoxesAndNeverWaits) {
  std::vector<AnsiString> log;
  // Kept to check that the unattended responder puts the previous service back when it leaves
  // scope at the closing brace.
  dlg::IDialogService* before = &Dialogs();
  {
    vcl::UnattendedDialogs quiet([&](const AnsiString& s) { log.push_back(s); });
    quiet.Install();
    // Installing the unattended responder marks the user as absent.
    EXPECT_FALSE(vcl::UserPresent());
    EXPECT_EQ(Dialogs().MsgBox("Niedozwolona wartość", "UWAGA", dlg::MB_ICONWARNING), dlg::IDOK);
    // With no user, the default button answers: MB_DEFBUTTON2 on Yes/No gives IDNO, logged as
    // "Nie".
    EXPECT_EQ(Dialogs().MsgBox("Usunąć?", "Pytanie", dlg::MB_YESNO | dlg::MB_DEFBUTTON2), dlg::IDNO);
    TOpenDialog od(nullptr);
    od.Title = "Wybierz plik";
    EXPECT_FALSE(od.Execute());
    vcl::LoginRequest login;
    EXPECT_FALSE(vcl::Choosers().Login(login));
    auto* f = vcl::Create<TForm>(nullptr);
    f->SetCaption("Filtr");
    EXPECT_EQ(f->ShowModal(), mrCancel);
    f->Free();
  }
  EXPECT_EQ(&Dialogs(), before);
  EXPECT_TRUE(vcl::UserPresent());
  // Five entries in call order: two boxes, the open dialog, the login and the modal form. So
  // log[2] names the file chooser's title and log[4] the form's caption.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "Komunikat [UWAGA]: Niedozwolona wartość -> OK");
  EXPECT_EQ(log[1], "Komunikat [Pytanie]: Usunąć? -> Nie");
  EXPECT_NE(log[2].Pos("Wybierz plik"), 0);
  EXPECT_NE(log[4].Pos("Filtr"), 0);
}

TEST_F(DialogsTest, QtMessageBoxHasPolishButtonsAndAnswersTheClickedOne) {
  vcl::QtDialogs qt;
  qt.Install();
  QStringList texts;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Registered before MsgBox because the box is modal: the 1 ms poll finds it once the nested loop
  // runs, and clicking "Nie" ends that loop.
  OnNextModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    icon = box->icon();
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "Nie") b->click();
  });
  int answer = Dialogs().MsgBox("Zapisać zmiany?", "Pytanie", dlg::MB_YESNOCANCEL | dlg::MB_ICONWARNING);
  EXPECT_EQ(answer, dlg::IDNO);
  EXPECT_EQ(icon, QMessageBox::Warning);
  texts.sort();
  // Sorted so the check does not depend on the order in which the box lays out its buttons.
  EXPECT_EQ(texts.join(",").toStdString(), "Anuluj,Nie,Tak");

  // MB_DEFBUTTON2 on OK/Cancel makes Cancel the default, so clicking the default button gives
  // IDCANCEL.
  OnNextModal([](QWidget* w) { static_cast<QMessageBox*>(w)->defaultButton()->click(); });
  EXPECT_EQ(Dialogs().MsgBox("Błąd", "UWAGA", dlg::MB_OKCANCEL | dlg::MB_DEFBUTTON2), dlg::IDCANCEL);
}

// A box given no caption is titled by its kind (its icon, else its buttons), not with the
// program's title nor with the bare name of the executable.
TEST_F(DialogsTest, QtMessageBoxWithoutCaptionIsTitledByItsKind) {
  vcl::QtDialogs qt;
  qt.Install();
  Application->SetTitle("Kestrovan");
  struct {
    int flagi;
    const char* tytul;
  } przypadki[] = {{dlg::MB_ICONERROR, "Błąd"},        {dlg::MB_ICONWARNING, "Uwaga"},
                   {dlg::MB_ICONINFORMATION, "Informacja"}, {dlg::MB_ICONQUESTION, "Pytanie"},
                   {dlg::MB_OK, "Informacja"}, {dlg::MB_YESNO, "Pytanie"}, {dlg::MB_OKCANCEL, "Pytanie"}};
  for (const auto& p : przypadki) {
    QString tytul;
    // OnNextModal stops its timer after the first window, so each case registers its own callback.
    OnNextModal([&](QWidget* w) {
      tytul = w->windowTitle();
      // A screenshot is saved only when KV_ZRZUTY names a directory, and only for the error box.
      if (const char* kat = std::getenv("KV_ZRZUTY"); kat && p.flagi == dlg::MB_ICONERROR)
        w->grab().save(QString::fromStdString(std::string(kat) + "/komunikat-bledu.png"));
      static_cast<QMessageBox*>(w)->buttons().first()->click();
    });
    Dialogs().MsgBox("Treść", "", p.flagi);
    EXPECT_EQ(tytul.toStdString(), p.tytul);
  }
  Application->SetTitle("");
}

TEST_F(DialogsTest, LoginWindowReturnsTheChoiceAndHidesThePassword) {
  vcl::QtDialogs qt;
  qt.Install();
  bool masked = false;
  OnNextModal([&](QWidget* w) {
    // The dialog widget carries its TFmLogin in the "kvForm" property, which lets the callback
    // drive the form's own controls.
    auto* form = static_cast<TFmLogin*>(w->property("kvForm").value<void*>());
    ASSERT_NE(form, nullptr);
    masked = static_cast<QLineEdit*>(form->EdHaslo->Peer())->echoMode() == QLineEdit::Password;
    // Index 1 of Connections is "Magazyn", so the request comes back with it instead of the preset
    // "Sklep".
    form->CbPolaczenie->SetItemIndex(1);
    form->EdUzytkownik->SetText("kasjer");
    form->EdHaslo->SetText("tajne");
    static_cast<QPushButton*>(form->BtnOK->Peer())->click();
  });
  vcl::LoginRequest r;
  r.Connections = {"Sklep", "Magazyn"};
  r.Connection = "Sklep";
  ASSERT_TRUE(vcl::Choosers().Login(r));
  EXPECT_TRUE(masked);
  EXPECT_EQ(r.Connection, "Magazyn");
  EXPECT_EQ(r.User, "kasjer");
  EXPECT_EQ(r.Password, "tajne");

  OnNextModal([](QWidget* w) {
    auto* form = static_cast<TFmLogin*>(w->property("kvForm").value<void*>());
    static_cast<QPushButton*>(form->BtnAnuluj->Peer())->click();
  });
  EXPECT_FALSE(vcl::Choosers().Login(r));
}

TEST_F(DialogsTest, LoginWindowTakesEnterAsOkAndEscAsCancel) {
  vcl::QtDialogs qt;
  qt.Install();
  OnNextModal([](QWidget* w) {
    auto* form = static_cast<TFmLogin*>(w->property("kvForm").value<void*>());
    form->EdUzytkownik->SetText("kasjer");
    // Return in the password edit acts as OK, even with the password left empty.
    QTest::keyClick(form->EdHaslo->Peer(), Qt::Key_Return);
  });
  vcl::LoginRequest r;
  r.Connections = {"Sklep"};
  r.Connection = "Sklep";
  ASSERT_TRUE(vcl::Choosers().Login(r));
  EXPECT_EQ(r.User, "kasjer");

  OnNextModal([](QWidget* w) {
    auto* form = static_cast<TFmLogin*>(w->property("kvForm").value<void*>());
    // Escape closes the window as Cancel, so Login returns false.
    QTest::keyClick(form->EdUzytkownik->Peer(), Qt::Key_Escape);
  });
  EXPECT_FALSE(vcl::Choosers().Login(r));
}

TEST_F(DialogsTest, ScriptedChoosersKeepNoPassword) {
  vcl::ScriptedDialogs script;
  script.Install();
  script.AnswerLogin("Sklep", "admin", "haslo1");
  vcl::LoginRequest r;
  r.Caption = "Logowanie";
  ASSERT_TRUE(vcl::Choosers().Login(r));
  EXPECT_EQ(r.Password, "haslo1");
  // The scripted answer fills the caller's request, but the recorded copy holds no password.
  EXPECT_TRUE(script.LoginRequests[0].Password.IsEmpty());
  EXPECT_FALSE(vcl::Choosers().Login(r));  // nothing more scripted: cancelled
}

TEST_F(DialogsTest, OpenSaveAndFolderChoosersGoThroughTheService) {
  vcl::ScriptedDialogs script;
  script.Install();
  TOpenDialog od(nullptr);
  // Filter in class-library form, alternating name and pattern list separated by "|". The scripted
  // responder only records it.
  od.Filter = "Pliki danych|*.dat;*.inf|Wszystkie|*.*";
  od.FileName = "stary.dat";
  script.CancelFile();
  EXPECT_FALSE(od.Execute());
  // A cancelled chooser leaves FileName as it was.
  EXPECT_EQ(od.FileName, "stary.dat");
  script.AnswerFile("/tmp/nowy.dat");
  EXPECT_TRUE(od.Execute());
  EXPECT_EQ(od.FileName, "/tmp/nowy.dat");
  TSaveDialog sd(nullptr);
  script.AnswerFile("/tmp/zapis.txt");
  EXPECT_TRUE(sd.Execute());
  AnsiString dir = "/tmp";
  script.AnswerFile("/tmp/eksport");
  // The starting value of dir is recorded as InitialDir, and the chosen folder is written back
  // into dir.
  EXPECT_TRUE(vcl::SelectDirectory("Wskaż folder", "", dir));
  EXPECT_EQ(dir, "/tmp/eksport");
  // Four requests: the cancelled open, the answered open, the save and the folder. So index 2 is
  // the save.
  ASSERT_EQ(script.FileRequests.size(), 4u);
  EXPECT_EQ(script.FileRequests[0].kind, vcl::FileRequest::Open);
  EXPECT_EQ(script.FileRequests[2].kind, vcl::FileRequest::Save);
  EXPECT_EQ(script.FileRequests[3].kind, vcl::FileRequest::Folder);
  EXPECT_EQ(script.FileRequests[3].InitialDir, "/tmp");
}

TEST_F(DialogsTest, FilterTextsBecomeQtFilters) {
  // Each name and pattern pair becomes "name (patterns)", with ";" turned into spaces and pairs
  // joined by ";;". A parenthesis already in the name is replaced by the real patterns, so
  // "Wszystkie pliki (*.*)|*" gives "Wszystkie pliki (*)". A text with no pattern part gives an
  // empty filter.
  struct Case { const char* in; const char* out; } cases[] = {
      {"", ""},
      {"Pliki danych|*.dat", "Pliki danych (*.dat)"},
      {"Dane|*.dat;*.inf|Wszystkie (*.*)|*.*", "Dane (*.dat *.inf);;Wszystkie (*.*)"},
      {"Paczki Kestrovan (*.zip)|*.zip|Wszystkie pliki (*.*)|*", "Paczki Kestrovan (*.zip);;Wszystkie pliki (*)"},
      {"Bez wzorca", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(vcl::QtFilter(c.in), c.out) << c.in;
}

// Qt's own dialogs (file dialog, calendar, standard buttons) speak Polish.
TEST_F(DialogsTest, QtsOwnTextsArePolish) {
  vcl::EnsureQt();
  EXPECT_TRUE(vcl::LoadQtTranslations());
  // Looked up in Qt's own translation contexts, so this checks the loaded Qt catalogs, not the
  // program's texts.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Szukaj w:"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Anuluj"));
}

TEST_F(DialogsTest, QtOpenDialogReturnsTheChosenFile) {
  vcl::QtDialogs qt;
  qt.Install();
  QTemporaryDir dir;
  std::string path = dir.path().toStdString() + "/towary.dat";
  // Creates the file so the open dialog has an existing file to select.
  std::ofstream(path) << "x";
  OnNextModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->selectFile(QString::fromStdString(path));
    // Accepted through the meta-object, as the user's OK would be.
    QMetaObject::invokeMethod(d, "accept");
  });
  TOpenDialog od(nullptr);
  od.InitialDir = AnsiString(dir.path().toStdString());
  od.Filter = "Pliki danych|*.dat";
  ASSERT_TRUE(od.Execute());
  EXPECT_EQ(od.FileName, path);
}

}  // namespace

namespace {

TEST_F(DialogsTest, MailWindowSendsOnlyWhenAddressedAndReturnsTheEdits) {
  vcl::QtDialogs qt;
  qt.Install();
  bool pustyWylaczony = false, zAdresemWlaczony = false;
  // The static OnShown hook receives the shown dialog. Send is checked as disabled while To is
  // empty, then enabled once an address is typed.
  vcl::MailDialog::OnShown = [&](vcl::MailDialog* d) {
    pustyWylaczony = !d->Send()->isEnabled();
    d->To()->setText("  biuro@example.com; szef@example.com ");
    zAdresemWlaczony = d->Send()->isEnabled();
    if (const char* k = std::getenv("KV_SCREENSHOT_DIR")) d->Window()->grab().save(QString::fromUtf8(k) + "/wiadomosc.png");
    d->Send()->click();
  };
  vcl::MailRequest r;
  r.Subject = "Zestawienie wartości";
  r.Body = "Okres: 2026-12-01 - 2026-12-12";
  r.Attachments = {"/tmp/Wydruk20261212.pdf"};
  ASSERT_TRUE(vcl::Choosers().EditMail(r));
  EXPECT_TRUE(pustyWylaczony);
  EXPECT_TRUE(zAdresemWlaczony);
  // Spaces around the address list are trimmed; the separators between addresses are kept.
  EXPECT_EQ(r.To, "biuro@example.com; szef@example.com");
  EXPECT_EQ(r.Subject, "Zestawienie wartości");

  // Rejecting the window makes EditMail return false.
  vcl::MailDialog::OnShown = [](vcl::MailDialog* d) { d->Window()->reject(); };
  EXPECT_FALSE(vcl::Choosers().EditMail(r));
  // Cleared so later tests that open a mail window do not run this hook.
  vcl::MailDialog::OnShown = nullptr;
}

}  // namespace
