// Sending a package and the connection test of the transfer page, through the main window,
// against the loopback FTP and SFTP servers.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/FrmMain.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "tests/export/KvnTestSupport.h"
#include "tests/support/ServerEnv.h"

namespace fs = std::filesystem;
using namespace kvntest;

namespace {

// Reads the loopback FTP and SFTP server settings and gives each test a remote folder named after
// it under both server roots. It also opens the main window with scripted dialogs and a log in a
// temporary program folder, and presets ABC1206.zip with known content as the window's package.
class Wysylka : public ::testing::Test {
protected:
  void SetUp() override {
    ftp = kvtest::ReadServerEnv("ftp");
    sftp = kvtest::ReadServerEnv("sftp");
    // Both server descriptions must be readable; without them every test stops here.
    ASSERT_TRUE(ftp.ok && sftp.ok);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder name differs for each test, so files left by one test cannot satisfy another
    // test's arrival checks.
    folder = std::string("kvn_") + info->name();
    for (const auto* e : {&ftp, &sftp}) {
      fs::path r = fs::path((*e)["ROOT"]) / folder;
      // The folder is removed and recreated so each run starts empty, and full permissions let the
      // server processes write into it.
      fs::remove_all(r);
      fs::create_directories(r);
      fs::permissions(r, fs::perms::all);
    }
    Application->Initialize();
    Application->Reset();
    vcl::SetUserPresent(true);
    // The scripted dialogs are installed before the form is created, so every box the form shows
    // is recorded in dialogs rather than displayed.
    dialogs.Install();
    Application->CreateForm(f);
    // The log is later read from dir/KVN.log, the folder that KV_PROGRAM_DIR names.
    f->OtworzLog();
    package = dir / "ABC1206.zip";
    WriteAll(package, "PK-paczka");
    // FPlikPaczki is the file that the send methods upload.
    f->FPlikPaczki = AnsiString(package);
  }
  void TearDown() override {
    Application->Reset();
    // Application work is reset and pending messages processed before the remote folders are
    // removed.
    Application->ProcessMessages();
    for (const auto* e : {&ftp, &sftp}) fs::remove_all(fs::path((*e)["ROOT"]) / folder);
  }

  // Stored transfer parameters of the server (as the settings fill them).
  void Store(const kvtest::ServerEnv& e, bool sftpMode, const std::string& remote) {
    // Starting from a default record means no field set by an earlier Store survives.
    f->FParametryFTP = TParametryFTP();
    f->FParametryFTP.Serwer = e["HOST"];
    f->FParametryFTP.Uzytkownik = e["USER"];
    f->FParametryFTP.Haslo = e["PASSWORD"];
    f->FParametryFTP.Port = e.Port();
    f->FParametryFTP.Folder = remote;
    f->FParametryFTP.Timeout = 10000;
    f->FParametryFTP.TrybPasywny = 1;
    // The protocol radio button chooses FTP or SFTP for the send; nothing in the record says
    // which.
    if (sftpMode) f->RBsFTP->SetChecked(true);
    else f->RBFTP->SetChecked(true);
  }
  // The transfer page filled for the server.
  void Page(const kvtest::ServerEnv& e, bool sftpMode, const std::string& remote) {
    // Unlike Store, this fills only the page controls that FTPTestClick reads; the stored record
    // stays untouched, as the FTP test checks.
    if (sftpMode) f->RBsFTP->SetChecked(true);
    else f->RBFTP->SetChecked(true);
    f->ed_hostFTP->SetText(e["HOST"]);
    f->ed_userFTP->SetText(e["USER"]);
    f->ed_hasloFTP->SetText(e["PASSWORD"]);
    // The default port is switched off so that the server's real port, typed into the page, is
    // used.
    f->cb_DomyslnyPortFTP->SetChecked(false);
    f->ed_portFTP->SetText(e["PORT"]);
    f->ed_folderFTP->SetText(remote);
    f->cb_trybpasywny->SetChecked(true);
    f->EdTimeoutFTP->SetText("10000");
  }
  std::string Arrived(const kvtest::ServerEnv& e, const std::string& name) const {
    return (fs::path(e["ROOT"]) / folder / name).string();
  }
  std::string Log() const { return ReadAll(dir / "KVN.log"); }
  // A message matches only as a whole line: the needle is the text between the "|" before it and
  // the CRLF after it.
  bool Logged(const std::string& line) const { return Log().find("|" + line + "\r\n") != std::string::npos; }
  int Count(const std::string& line) const {
    std::string log = Log(), needle = "|" + line + "\r\n";
    int n = 0;
    // Searching again from p + 1 counts every occurrence.
    for (auto p = log.find(needle); p != std::string::npos; p = log.find(needle, p + 1)) ++n;
    return n;
  }

  TempDir dir;
  // Each EnvVar holds its variable for the fixture's lifetime, pointing the program folder and the
  // known-hosts file into the temporary dir.
  EnvVar programDir{"KV_PROGRAM_DIR", dir.Path()};
  EnvVar knownHosts{"KV_KNOWN_HOSTS", dir / "known_hosts"};
  SleepRecorder sleeps;
  vcl::ScriptedDialogs dialogs;
  kvtest::ServerEnv ftp, sftp;
  std::string folder, package;
  // Set by CreateForm in SetUp.
  TFrmMain* f = nullptr;
};

}  // namespace

TEST_F(Wysylka, UnattendedFtpSendArrivesUnderItsNameAndLogsTheResult) {
  Store(ftp, false, folder);
  // FBezKomunikatow turns message boxes off, so results go only to the log, as the empty Boxes
  // confirms.
  f->FBezKomunikatow = true;
  EXPECT_TRUE(f->WyslijAutomatycznie());
  EXPECT_EQ(ReadAll(Arrived(ftp, "ABC1206.zip")), "PK-paczka");
  // No ABC1206.zip_tmp is left next to the arrived file.
  EXPECT_FALSE(Exists(Arrived(ftp, "ABC1206.zip_tmp")));
  EXPECT_TRUE(Logged("Rozpoczęto wysyłanie pliku na serwer ftp...")) << Log();
  EXPECT_TRUE(Logged("Wysłano: " + package)) << Log();
  EXPECT_TRUE(Exists(package));  // the local package stays
  EXPECT_TRUE(dialogs.Boxes.empty());

  // The same package again: the recipient's file is not replaced, so this package was not
  // sent, and the log says so.
  WriteAll(package, "PK-inna");
  // The send returns false when the server already has the name, and the remote content stays the
  // first package.
  EXPECT_FALSE(f->WyslijAutomatycznie());
  EXPECT_TRUE(Logged("UWAGA! \tJuż istnieje plik o nazwie: ABC1206.zip, plik nie zostanie nadpisany. Błąd wysyłania "
                     "paczki. "))
      << Log();
  EXPECT_TRUE(Logged("UWAGA! Błąd podczas wysyłania pliku."));
  // There is still one success line: the second attempt wrote only the error lines.
  EXPECT_EQ(Count("Wysłano: " + package), 1);
  EXPECT_EQ(ReadAll(Arrived(ftp, "ABC1206.zip")), "PK-paczka");

  // Interactively the box says it was not sent.
  f->FBezKomunikatow = false;
  // Interactively the same refusal becomes one box, "Wystąpiły błędy" followed by the error text,
  // and FWynikFTP becomes -1.
  f->WyslijPaczke();
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text,
            "Wystąpiły błędy\n\tJuż istnieje plik o nazwie: ABC1206.zip, plik nie zostanie nadpisany. Błąd wysyłania "
            "paczki. ");
  EXPECT_EQ(f->FWynikFTP, -1);
}

TEST_F(Wysylka, UnattendedFtpFailuresAreLoggedOnly) {
  // A remote folder that does not exist makes the change-directory step fail.
  Store(ftp, false, folder + "/brak");
  f->FBezKomunikatow = true;
  f->WyslijAutomatycznie();
  EXPECT_TRUE(Logged("UWAGA! Błąd podczas wysyłania pliku.")) << Log();
  EXPECT_NE(Log().find("Błąd zmiany katalogu."), std::string::npos) << Log();

  Store(ftp, false, folder);
  // A wrong password must fail without the password appearing anywhere in the log.
  f->FParametryFTP.Haslo = "zle-haslo-123";
  f->WyslijAutomatycznie();
  EXPECT_EQ(Log().find("zle-haslo-123"), std::string::npos);  // never logged
  // Two failures give two error lines; nothing arrived and no box was shown.
  EXPECT_EQ(Count("UWAGA! Błąd podczas wysyłania pliku."), 2);
  EXPECT_FALSE(Exists(Arrived(ftp, "ABC1206.zip")));
  EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(Wysylka, InteractiveFtpSendShowsTheCodeTextWithItsIcon) {
  Store(ftp, false, folder);
  // FBezKomunikatow keeps the fixture's value, so the send shows a box: the success text, caption
  // Informacja and flags 64, with FWynikFTP 0.
  f->WyslijPaczke();
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Wysyłanie zakończono pomyślnie");
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Informacja");
  EXPECT_EQ(dialogs.Boxes[0].Flags, 64);
  EXPECT_EQ(f->FWynikFTP, 0);
  EXPECT_TRUE(Exists(Arrived(ftp, "ABC1206.zip")));

  // Changing only the record's folder between sends is enough, because the next send reads it
  // again.
  f->FParametryFTP.Folder = folder + "/brak";
  f->WyslijPaczke();
  ASSERT_EQ(dialogs.Boxes.size(), 2u);
  EXPECT_EQ(f->FWynikFTP, -1);
  // rfind with position 0 returning 0 means the text begins with the prefix.
  EXPECT_EQ(dialogs.Boxes[1].Text.str().rfind("Wystąpiły błędy\n", 0), 0u) << dialogs.Boxes[1].Text.str();
  EXPECT_NE(dialogs.Boxes[1].Text.str().find("Błąd zmiany katalogu."), std::string::npos);
  // A failed send is shown as an error.
  EXPECT_EQ(dialogs.Boxes[1].Caption, "Błąd wysyłki");
  EXPECT_EQ(dialogs.Boxes[1].Flags, 16);
  EXPECT_FALSE(Logged("Wysłano: " + package));  // the interactive FTP send logs nothing
}

TEST_F(Wysylka, SftpSendCompletesTheFolderAndRenamesTheTemporaryFile) {
  Store(sftp, true, folder);
  f->FBezKomunikatow = true;
  f->WyslijAutomatycznie();
  // The SFTP send appends "/" to the folder in the stored record itself.
  EXPECT_EQ(f->FParametryFTP.Folder, folder + "/");
  EXPECT_EQ(ReadAll(Arrived(sftp, "ABC1206.zip")), "PK-paczka");
  EXPECT_FALSE(Exists(Arrived(sftp, "ABC1206.zip_tmp")));
  EXPECT_TRUE(Logged("Wysyłam plik: " + package + " na sFTP...")) << Log();
  // One unattended SFTP send writes this result line twice; the later count of 3 builds on this.
  EXPECT_EQ(Count("Wysłano plik: " + package + " na sFTP"), 2) << Log();

  // Interactively: one result line and the information box; an existing file is replaced.
  WriteAll(package, "PK-nowa");
  f->FBezKomunikatow = false;
  f->WyslijPaczke();
  EXPECT_EQ(ReadAll(Arrived(sftp, "ABC1206.zip")), "PK-nowa");
  // The interactive send adds one more line and replaces the existing remote file, unlike the FTP
  // send.
  EXPECT_EQ(Count("Wysłano plik: " + package + " na sFTP"), 3);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Wysłano plik: " + package);
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Informacja");
  EXPECT_EQ(dialogs.Boxes[0].Flags, 64);
}

TEST_F(Wysylka, SftpFailureIsLoggedAndShownWithTheErrorIcon) {
  // The folder already ends with "/", so the failure comes only from the wrong password.
  Store(sftp, true, folder + "/");
  f->FParametryFTP.Haslo = "zle-haslo-123";
  f->WyslijPaczke();
  std::string start = "Błąd podczas wysyłki pliku: " + package + " na sFTP ";
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  // The box text begins with the fixed sentence naming the package, followed by the module's
  // error, and the same text is logged after "|".
  EXPECT_EQ(dialogs.Boxes[0].Text.str().rfind(start, 0), 0u) << dialogs.Boxes[0].Text.str();
  EXPECT_EQ(dialogs.Boxes[0].Flags, 16);
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Błąd wysyłki");
  EXPECT_NE(Log().find("|" + start), std::string::npos) << Log();
  EXPECT_EQ(Log().find("zle-haslo-123"), std::string::npos);

  f->FBezKomunikatow = true;
  // Unattended, the failure adds no box, so the count stays 1, and nothing arrived.
  f->WyslijAutomatycznie();  // unattended: logged, no box
  EXPECT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_FALSE(Exists(Arrived(sftp, "ABC1206.zip")));
}

TEST_F(Wysylka, PackageChoice) {
  // An empty folder field: no dialog at all.
  f->FDEksportDir->SetText("");
  // With an empty export folder WybierzPaczke returns false before any file dialog is requested.
  EXPECT_FALSE(f->WybierzPaczke());
  EXPECT_TRUE(dialogs.FileRequests.empty());

  // The folder loses its trailing "/"; without the data file the name is not preset.
  f->FDEksportDir->SetText(AnsiString(dir.Path() + "/"));
  f->FPlikDat = AnsiString(dir / "ABC1206.dat");
  // AnswerFile scripts the next file dialog to return this path, and the chosen path becomes
  // FPlikPaczki.
  dialogs.AnswerFile(AnsiString(package));
  EXPECT_TRUE(f->WybierzPaczke());
  ASSERT_EQ(dialogs.FileRequests.size(), 1u);
  // The trailing slash is stripped in the field itself, and the stripped folder becomes the
  // dialog's initial dir.
  EXPECT_EQ(f->FDEksportDir->GetText().str(), dir.Path());
  EXPECT_EQ(f->OpenDialog->InitialDir.str(), dir.Path());
  EXPECT_EQ(f->OpenDialog->Filter, "Paczki Kestrovan (*.zip)|*.zip|Wszystkie pliki (*.*)|*");
  EXPECT_EQ(f->FPlikPaczki.str(), package);

  // With the data file still there the last package is offered.
  WriteAll(dir / "ABC1206.dat", "x");
  dialogs.CancelFile();
  // Cancelling returns false, but the dialog was preset with the package named after the data
  // file: ABC1206.dat gives ABC1206.zip in the same folder.
  EXPECT_FALSE(f->WybierzPaczke());
  EXPECT_EQ(f->OpenDialog->FileName.str(), package);

  // A chosen file that is missing.
  dialogs.AnswerFile(AnsiString(dir / "brak.zip"));
  // A chosen path that does not exist gives false, a box with caption UWAGA and flags 0, and the
  // same text in the log.
  EXPECT_FALSE(f->WybierzPaczke());
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text.str(), "Nie znaleziono paczki: " + (dir / "brak.zip"));
  EXPECT_EQ(dialogs.Boxes[0].Caption, "UWAGA");
  EXPECT_EQ(dialogs.Boxes[0].Flags, 0);
  EXPECT_TRUE(Logged("Nie znaleziono paczki: " + (dir / "brak.zip")));
}

TEST_F(Wysylka, WyslijButtonChoosesAndSends) {
  Store(ftp, false, folder);
  // The export page is active and its folder set, so the button's choose step runs the scripted
  // dialog; the send then uses the stored record.
  f->PageControl->SetActivePage(f->TSEksport);
  f->FDEksportDir->SetText(AnsiString(dir.Path()));
  dialogs.AnswerFile(AnsiString(package));
  // One click both chooses the package and sends it.
  f->MStatusButtonBar->ButtonByName("Wyslij")->DoClick();
  EXPECT_TRUE(Exists(Arrived(ftp, "ABC1206.zip")));
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Wysyłanie zakończono pomyślnie");
}

TEST_F(Wysylka, FtpConnectionTestUsesThePageAndReportsEachOutcome) {
  Page(ftp, false, folder);
  // FTPTestClick reads the page, not the stored record, and appends "/" to the page's folder
  // field.
  f->FTPTestClick(nullptr);
  EXPECT_EQ(f->ed_folderFTP->GetText(), folder + "/");
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Połączenie powiodło się");
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Test połączenia");
  EXPECT_EQ(dialogs.Boxes[0].Flags, 64);
  EXPECT_TRUE(Logged("Test połączenia z serwerem ftp: 127.0.0.1")) << Log();
  EXPECT_TRUE(Logged("Test połączenia zakończony pomyślnie."));
  EXPECT_TRUE(f->FParametryFTP.Serwer.IsEmpty());  // the stored parameters are untouched

  f->ed_folderFTP->SetText("upload");
  // For a folder missing on the server, the box starts with the failure header, ends with a line
  // naming the folder with "/" already appended, and has caption UWAGA and flags 48.
  f->FTPTestClick(nullptr);
  ASSERT_EQ(dialogs.Boxes.size(), 2u);
  std::string t = dialogs.Boxes[1].Text.str();
  EXPECT_EQ(t.rfind("Połączenie nie powiodło się:\n\n", 0), 0u) << t;
  EXPECT_TRUE(t.ends_with("Nie znaleziono katalogu upload/ na serwerze ftp.\n")) << t;
  EXPECT_EQ(dialogs.Boxes[1].Caption, "UWAGA");
  EXPECT_EQ(dialogs.Boxes[1].Flags, 48);

  // Nobody listens on the port: the module's text, then "Połączenie nie udane.".
  f->ed_portFTP->SetText("1");
  // Nothing listens on port 1, so the connection itself fails and the box ends with the fixed
  // sentence after the module's text.
  f->FTPTestClick(nullptr);
  ASSERT_EQ(dialogs.Boxes.size(), 3u);
  EXPECT_TRUE(dialogs.Boxes[2].Text.str().ends_with("Połączenie nie udane.")) << dialogs.Boxes[2].Text.str();
  EXPECT_NE(Log().find("|Błędy podczas testu połączenia z serwerem ftp: "), std::string::npos);
}

TEST_F(Wysylka, SftpConnectionTestSendsTheTestFileBackAndForth) {
  Page(sftp, true, folder);
  // The SFTP test sends test.txt back and forth; afterwards the remote copy is gone and the local
  // one in the program folder begins with "Test sFTP".
  f->FTPTestClick(nullptr);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Test zakończony pomyślnie");
  EXPECT_EQ(dialogs.Boxes[0].Caption, "sFTP");
  EXPECT_EQ(dialogs.Boxes[0].Flags, 64);
  EXPECT_TRUE(Logged("Test połączenia z serwerem sFTP: 127.0.0.1"));
  EXPECT_FALSE(Exists(Arrived(sftp, "test.txt")));
  EXPECT_EQ(ReadAll(dir / "test.txt").substr(0, 9), "Test sFTP");

  f->ed_hasloFTP->SetText("zle-haslo-123");
  // Unlike the FTP test, a failed SFTP test throws out of the click handler, after logging the
  // error without the password.
  EXPECT_THROW(f->FTPTestClick(nullptr), Exception);
  EXPECT_NE(Log().find("|Błąd podczas testu sFTP: "), std::string::npos) << Log();
  EXPECT_EQ(Log().find("zle-haslo-123"), std::string::npos);
}
