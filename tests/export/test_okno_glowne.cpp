// The main window driven on Qt's offscreen platform over real databases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "export/FrmDirBox.h"
#include "export/FrmMain.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Files.h"
#include "platform/suite/ORXLogowanie.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/win/AutoStart.h"
#include "tests/export/KvnTestSupport.h"
#include "tests/support/TestDatabase.h"

using namespace kvntest;

namespace {

// The main window with the writing of the export files counted instead of done.
int generated = 0;
// Counts calls to file generation in the shared counter instead of writing files, so a test can
// see whether a button reached generation; SetUp resets the counter.
class CountingWindow : public TFrmMain {
public:
  using TFrmMain::TFrmMain;
  void GenerujPlikiEksportu() override { ++generated; }
};

// Scripted multi-choice window.
class ScriptedChoice : public IWyborWielokrotny {
public:
  // Installs itself as the multi-choice window for its lifetime and restores the previous one on
  // destruction.
  ScriptedChoice() { previous_ = UstawWyborWielokrotny(this); }
  ~ScriptedChoice() override { UstawWyborWielokrotny(previous_); }
  // Records the pre-marked ids and how many elements were offered; with confirm set it replaces
  // the set with choice, otherwise it returns false and leaves the set untouched.
  bool Wybierz(const AnsiString&, const std::vector<TElementListy>& e, TMacSetOfIntegers& s) override {
    marked = s.Values();
    offered = static_cast<int>(e.size());
    if (!confirm) return false;
    s.Clear();
    for (int id : choice) s.Add(id);
    return true;
  }
  bool confirm = true;
  std::vector<int> choice, marked;
  int offered = 0;

private:
  IWyborWielokrotny* previous_;
};

class OknoGlowne : public kvtest::EngineTest {
protected:
  void SetUp() override {
    // Bounds each test to 120 seconds, so a modal loop that never ends stops the process instead
    // of hanging the run; TearDown cancels the alarm.
    alarm(120);
    EngineTest::SetUp();
    generated = 0;
    Exec("insert into Asort (AsId, Nazwa) values (5, 'Chemia'), (7, 'Napoje'), (9, 'Pieczywo')");
    Exec("insert into Kategoria (KatId, Nazwa) values (1, 'Promocje'), (2, 'Nowości'), (3, 'Sezonowe')");
    // Writes a connections file naming the database, which the scripted login answer then picks by
    // that name.
    TDb().WriteConnectionsFile("Sklep1");
    Application->Initialize();
    Application->Reset();
    vcl::SetUserPresent(true);
    dialogs.Install();
  }
  void TearDown() override {
    Application->Reset();
    Application->ProcessMessages();
    EngineTest::TearDown();
    alarm(0);
  }

  // A new main window started interactively and logged in as "demo".
  TFrmMain* Start(bool login = true) {
    // The scripted login answer is queued before the window is created and shown; CancelLogin
    // queues a refusal instead, which leaves the connection inactive.
    if (login) dialogs.AnswerLogin("Sklep1", "demo", "");
    else dialogs.CancelLogin();
    CountingWindow* f = nullptr;
    // CreateForm fills the null pointer with the new window, which the tests then use without
    // freeing it.
    Application->CreateForm(f);
    f->Show();
    return f;
  }
  // Reads back the configuration set stored under the given name, so tests check what really
  // reached the database rather than the window's fields.
  TMConfig StoredSet(const char* name = "Kestrovan") {
    TMConfig c;
    Db()->WczytajKonfiguracje(&c, name, true);
    return c;
  }
  void Click(TMStatusButtonBar* bar, const char* name) { bar->ButtonByName(name)->DoClick(); }

  TempDir dir;
  EnvVar programDir{"KV_PROGRAM_DIR", dir.Path()};
  EnvVar hkcu{"KV_REG_HKCU_DIR", dir / "reg"};
  EnvVar xdg{"XDG_CONFIG_HOME", dir / "config"};
  // Pinned so that the default period computed from the clock is the same in every test.
  FixedClock clock{EncodeDate(2026, 12, 9) + EncodeTime(10, 0, 0, 0)};  // a Wednesday
  SleepRecorder sleeps;
  vcl::ScriptedDialogs dialogs;
  TORXLogowanie login;
};

// Same fixture instantiated on both engines, for tests whose stored settings must round-trip on
// each; OknoGlowne itself runs only on SQLite.
class OknoGlowneObieBazy : public OknoGlowne {};

}  // namespace

TEST_P(OknoGlowne, FirstStartOnNewDatabaseShowsDefaultsAndWritesNothing) {
  TFrmMain* f = Start();
  ASSERT_TRUE(f->PolaczenieAktywne());
  EXPECT_EQ(f->GetCaption(), "Eksport do Kestrovan (Baza: Sklep1)");
  EXPECT_EQ(f->PageControl->GetActivePage(), f->TSEksport);
  // From a Wednesday the period is the previous full week: it ends on the Sunday three days
  // earlier and starts on the Monday six days before that.
  EXPECT_EQ(double(f->DTPDataKon->GetDate()), double(EncodeDate(2026, 12, 6)));
  EXPECT_EQ(double(f->DTPDataPocz->GetDate()), double(EncodeDate(2026, 11, 30)));
  // The export folder defaults to the directory set by KV_PROGRAM_DIR, with a trailing slash.
  EXPECT_EQ(f->FDEksportDir->GetText().str(), dir.Path() + "/");
  EXPECT_EQ(f->EdIdSklepu->GetText(), "");
  EXPECT_FALSE(f->CBZerowePozycje->GetChecked());
  EXPECT_TRUE(f->CBTydzien->GetChecked());
  EXPECT_TRUE(f->CBMiesiac->GetChecked());
  EXPECT_EQ(f->EdDzien->GetText(), "1");
  EXPECT_TRUE(f->EdDzien->GetEnabled());
  EXPECT_EQ(f->EdAsortyment->GetText(), "<wszystkie>");
  EXPECT_EQ(f->EdKategoria->GetText(), "<wszystkie>");
  EXPECT_TRUE(f->RBFTP->GetChecked());
  EXPECT_EQ(f->ed_portFTP->GetText(), "21");
  EXPECT_FALSE(f->ed_portFTP->GetEnabled());
  EXPECT_FALSE(f->ud_portFTP->GetEnabled());
  EXPECT_TRUE(f->cb_DomyslnyPortFTP->GetChecked());
  EXPECT_EQ(f->EdTimeoutFTP->GetText(), "30000");
  EXPECT_EQ(f->ed_folderFTP->GetText(), "./");
  EXPECT_EQ(f->ed_hasloFTP->GetPasswordChar(), '*');
  EXPECT_EQ(f->EdIdSklepu->GetMaxLength(), 8);
  EXPECT_FALSE(f->GroupBox3->GetVisible());
  // Opening the window on a database that has no stored set writes no configuration.
  EXPECT_EQ(StoredSet().GetCount(), 0);

  // On a Sunday the period ends that day.
  clock.now = EncodeDate(2026, 12, 6) + EncodeTime(9, 0, 0, 0);
  // Recomputed from the new clock: on a Sunday the week ending that day is taken, so the dates
  // equal those of the Wednesday case.
  f->UstawDomyslne();
  EXPECT_EQ(double(f->DTPDataKon->GetDate()), double(EncodeDate(2026, 12, 6)));
  EXPECT_EQ(double(f->DTPDataPocz->GetDate()), double(EncodeDate(2026, 11, 30)));
}

TEST_P(OknoGlowneObieBazy, SettingsRoundTripThroughTheDatabase) {
  ScriptedChoice choice;
  TFrmMain* f = Start();
  f->FDEksportDir->SetText(AnsiString(dir / "eksport"));
  f->EdIdSklepu->SetText("ABC");
  f->CBZerowePozycje->SetChecked(true);
  f->CBTydzien->SetChecked(false);
  f->EdDzien->SetText("15");
  choice.choice = {5, 7};
  // The scripted window confirms 5 and 7, so two assortments are chosen; the category choice is
  // the single id 3, which is shown by name after reloading.
  f->SbAsortymentClick(nullptr);
  choice.choice = {3};
  f->SbKategorieClick(nullptr);
  f->RBsFTP->SetChecked(true);
  f->cb_DomyslnyPortFTP->SetChecked(false);
  f->ed_portFTP->SetText("2222");
  f->ed_hostFTP->SetText("sftp.odbiorca.pl");
  f->ed_userFTP->SetText("sklep");
  f->ed_hasloFTP->SetText("tajne");
  f->ed_folderFTP->SetText("upload/");
  f->EdTimeoutFTP->SetText("15000");
  f->cb_trybpasywny->SetChecked(true);
  // Saving stores the chosen ids one per numbered key in choice order, so ParAsort1 holds 7, the
  // second of {5, 7}.
  Click(f->MStatusButtonBar, "Konfig");
  EXPECT_EQ(StoredSet().GetValue("ParAsort1"), "7");
  EXPECT_EQ(f->FParametryFTP.Port, 2222);
  // Closing, processing messages and resetting lets the second Start build a fresh window that can
  // only learn these values from the database.
  f->Close();
  Application->ProcessMessages();
  Application->Reset();

  TFrmMain* g = Start();
  EXPECT_EQ(g->FDEksportDir->GetText().str(), dir / "eksport");
  EXPECT_EQ(g->EdIdSklepu->GetText(), "ABC");
  EXPECT_TRUE(g->CBZerowePozycje->GetChecked());
  EXPECT_FALSE(g->CBTydzien->GetChecked());
  EXPECT_TRUE(g->CBMiesiac->GetChecked());
  EXPECT_EQ(g->EdDzien->GetText(), "15");
  // Two chosen assortments are summarised by their count, while the single category is shown by
  // its name.
  EXPECT_EQ(g->EdAsortyment->GetText(), "wybranych asortymentów: 2");
  EXPECT_EQ(g->FAsortymenty.Values(), (std::vector<int>{5, 7}));
  EXPECT_EQ(g->EdKategoria->GetText(), "Sezonowe");
  EXPECT_TRUE(g->RBsFTP->GetChecked());
  EXPECT_FALSE(g->cb_DomyslnyPortFTP->GetChecked());
  EXPECT_EQ(g->ed_portFTP->GetText(), "2222");
  EXPECT_TRUE(g->ed_portFTP->GetEnabled());
  EXPECT_EQ(g->ed_hostFTP->GetText(), "sftp.odbiorca.pl");
  EXPECT_EQ(g->ed_userFTP->GetText(), "sklep");
  EXPECT_EQ(g->ed_hasloFTP->GetText(), "tajne");
  EXPECT_EQ(g->ed_folderFTP->GetText(), "upload/");
  EXPECT_EQ(g->EdTimeoutFTP->GetText(), "15000");
  EXPECT_TRUE(g->cb_trybpasywny->GetChecked());
  EXPECT_EQ(g->FParametryFTP.Serwer, "sftp.odbiorca.pl");
  EXPECT_EQ(g->FParametryFTP.Timeout, 15000);
  EXPECT_TRUE(g->FParametryFTP.TrybPasywny);
}

TEST_P(OknoGlowneObieBazy, SetWithMissingKeyKeepsEveryStoredValueAndIsCompletedOnce) {
  TMConfig c;
  // The set also lacks ParTimeoutFTP; after connecting, every stored value must be kept, only the
  // missing keys filled with defaults, and no message box raised.
  for (auto [k, v] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ParEksportDir", "/srv/eksport/"}, {"ParOpuscZerowe", "1"}, {"ParAutoTydzien", "0"},
           {"ParAutoMiesiac", "1"}, {"ParAsort0", "9"}, {"ParSerwerFTP", "ftp.odbiorca.pl"},
           {"ParUserFTP", "sklep"}, {"ParHasloFTP", "tajne"}, {"ParPortFTP", "21"},
           {"ParDomyslnyPortFTP", "1"}, {"ParFolderFTP", "in/"}, {"ParTrybPasywnyFTP", "0"}})
    c.SetValue(k, v);  // ParIdSklepu and ParCzysFTP missing
  Db()->ZapiszKonfiguracje(&c, "Kestrovan");
  TFrmMain* f = Start();
  EXPECT_EQ(f->FDEksportDir->GetText(), "/srv/eksport/");
  EXPECT_EQ(f->ed_userFTP->GetText(), "sklep");
  EXPECT_EQ(f->ed_hasloFTP->GetText(), "tajne");
  // ParAsort0 alone is 9, so the single chosen assortment is shown by its name.
  EXPECT_EQ(f->EdAsortyment->GetText(), "Pieczywo");
  EXPECT_FALSE(f->CBTydzien->GetChecked());
  EXPECT_TRUE(f->FUstawieniaWczytane);
  EXPECT_TRUE(dialogs.Boxes.empty());
  TMConfig stored = StoredSet();
  // The missing keys are written with their defaults: an empty shop code, 0 for ParCzysFTP and
  // 30000 for the timeout.
  EXPECT_EQ(stored.GetValue("ParIdSklepu", "<brak>"), "");
  EXPECT_EQ(stored.GetValue("ParCzysFTP", "<brak>"), "0");
  EXPECT_EQ(stored.GetValue("ParUserFTP"), "sklep");
  EXPECT_EQ(stored.GetValue("ParHasloFTP"), "tajne");
  EXPECT_EQ(stored.GetValue("ParAsort0"), "9");
  EXPECT_EQ(stored.GetValue("ParTimeoutFTP"), "30000");
}

TEST_P(OknoGlowne, StoredChoiceIsRebuiltAgainstTheDatabase) {
  TMConfig c;
  TUstawieniaKVN u;
  u.Asortymenty = {5, 7, 9};  // every assortment: no restriction
  u.Kategorie = {2, 4};       // 4 no longer exists
  u.Zapisz(c);
  Db()->ZapiszKonfiguracje(&c, "Kestrovan");
  TFrmMain* f = Start();
  // Choosing every existing assortment counts as no restriction: the list object stays empty and
  // the text reads all, yet all three ids are still kept. For categories the unknown id 4 is
  // dropped, leaving the one existing id shown by name.
  EXPECT_EQ(f->EdAsortyment->GetText(), "<wszystkie>");
  EXPECT_EQ(f->FListaAsortymentow->GetIlosc(), 0);
  EXPECT_EQ(f->FAsortymenty.GetCount(), 3);
  EXPECT_EQ(f->EdKategoria->GetText(), "Nowości");
}

TEST_P(OknoGlowne, TransferPagePortAndTimeOutRules) {
  TFrmMain* f = Start();
  // With the default-port box checked, switching to SFTP sets 22 and switching back to FTP sets
  // 21.
  f->RBsFTP->SetChecked(true);
  EXPECT_EQ(f->ed_portFTP->GetText(), "22");
  f->RBFTP->SetChecked(true);
  EXPECT_EQ(f->ed_portFTP->GetText(), "21");
  f->RBsFTP->SetChecked(true);
  // Unchecking the default-port box enables manual entry; a typed port then survives a protocol
  // switch until the box is checked again, which restores that protocol's default and disables the
  // field.
  f->cb_DomyslnyPortFTP->SetChecked(false);
  EXPECT_TRUE(f->ed_portFTP->GetEnabled());
  EXPECT_TRUE(f->ud_portFTP->GetEnabled());
  EXPECT_EQ(f->ed_portFTP->GetText(), "22");
  f->ed_portFTP->SetText("990");
  f->RBFTP->SetChecked(true);
  EXPECT_EQ(f->ed_portFTP->GetText(), "990");
  f->cb_DomyslnyPortFTP->SetChecked(true);
  EXPECT_EQ(f->ed_portFTP->GetText(), "21");
  EXPECT_FALSE(f->ed_portFTP->GetEnabled());
  EXPECT_FALSE(f->ud_portFTP->GetEnabled());

  struct {
    const char* in;
    const char* out;
  } timeouts[] = {{"-1", "30000"}, {"-5", "30000"}, {"abc", "30000"}, {"0", "0"}, {"45000", "45000"}};
  for (const auto& t : timeouts) {
    f->EdTimeoutFTP->SetText(t.in);
    f->EdTimeoutFTPExit(nullptr);
    EXPECT_EQ(f->EdTimeoutFTP->GetText(), t.out) << t.in;
  }

  // "Zapisz" saves only from the transfer page; the export page's buttons only from theirs.
  f->ed_hostFTP->SetText("ftp.odbiorca.pl");
  Click(f->MStatusButtonBarFTP, "Zapisz");
  EXPECT_EQ(StoredSet().GetCount(), 0);
  f->PageControl->SetActivePage(f->TSFtp);
  // The counter stays at 0 because the export bar's button is ignored while the transfer page is
  // shown.
  Click(f->MStatusButtonBar, "GenerujPlik");
  EXPECT_EQ(generated, 0);
  Click(f->MStatusButtonBarFTP, "Zapisz");
  EXPECT_EQ(StoredSet().GetValue("ParSerwerFTP"), "ftp.odbiorca.pl");
}

TEST_P(OknoGlowne, DayOfMonthIsKeptWithinOneToTwentyEight) {
  TFrmMain* f = Start();
  f->CBMiesiac->SetChecked(false);
  EXPECT_FALSE(f->EdDzien->GetEnabled());
  f->CBMiesiac->SetChecked(true);
  EXPECT_TRUE(f->EdDzien->GetEnabled());
  // Empty, zero, 29 and non-numeric entries each reset the field to 1 and raise exactly one
  // warning box.
  for (const char* bad : {"", "0", "29", "x"}) {
    dialogs.Boxes.clear();
    f->EdDzien->SetText(bad);
    f->EdDzienExit(nullptr);
    EXPECT_EQ(f->EdDzien->GetText(), "1") << bad;
    ASSERT_EQ(dialogs.Boxes.size(), 1u) << bad;
    EXPECT_EQ(dialogs.Boxes[0].Text, "Niedozwolona wartość - proszę podać liczbę z przedziału: 1 - 28.");
    EXPECT_EQ(dialogs.Boxes[0].Caption, "UWAGA");
    EXPECT_EQ(dialogs.Boxes[0].Flags, 48);
  }
  dialogs.Boxes.clear();
  // The bounds 1 and 28 themselves are accepted without any box.
  for (const char* ok : {"1", "28"}) {
    f->EdDzien->SetText(ok);
    f->EdDzienExit(nullptr);
    EXPECT_EQ(f->EdDzien->GetText(), ok);
  }
  EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_P(OknoGlowne, ChoiceTextsFollowTheConfirmedChoice) {
  ScriptedChoice choice;
  TFrmMain* f = Start();
  struct {
    std::vector<int> chosen;
    const char* text;
    int listCount;
  } cases[] = {
      {{5, 7, 9}, "<wszystkie>", 0}, {{7}, "Napoje", 1}, {{5, 9}, "wybranych asortymentów: 2", 2}, {{}, "<wszystkie>", 0},
  };
  // Choosing every assortment, or none, reads as all and leaves the list empty; one assortment
  // shows its name and two show a count. FAsortymenty always holds exactly what was confirmed.
  for (const auto& c : cases) {
    choice.choice = c.chosen;
    f->SbAsortymentClick(nullptr);
    EXPECT_EQ(f->EdAsortyment->GetText(), c.text);
    EXPECT_EQ(f->FListaAsortymentow->GetIlosc(), c.listCount);
    EXPECT_EQ(f->FAsortymenty.GetCount(), static_cast<int>(c.chosen.size()));
  }
  // With nothing chosen before, every element starts marked.
  f->SbAsortymentClick(nullptr);
  // The marks come in the list's name order (Chemia, Napoje, Pieczywo), which here matches the id
  // order.
  EXPECT_EQ(choice.marked, (std::vector<int>{5, 7, 9}));
  choice.choice = {1, 2};
  f->SbKategorieClick(nullptr);
  EXPECT_EQ(f->EdKategoria->GetText(), "wybranych kategorii: 2");
  // Cancelling changes nothing.
  choice.confirm = false;
  // With confirm off the window returns false, so the text and the set keep the previously
  // confirmed {1, 2}, reported in list order as 2 then 1.
  f->SbKategorieClick(nullptr);
  EXPECT_EQ(choice.marked, (std::vector<int>{2, 1}));  // the list's order: Nowości, Promocje
  EXPECT_EQ(f->EdKategoria->GetText(), "wybranych kategorii: 2");
  EXPECT_EQ(f->FKategorie.Values(), (std::vector<int>{2, 1}));
}

TEST_P(OknoGlowne, ShopCodeThatLeavesTheExportFolderIsRefused) {
  TFrmMain* f = Start();
  // Codes with a parent step or either path separator each raise one warning box on leaving the
  // field; generating afterwards neither runs nor keeps a previous package path.
  for (const char* bad : {"../a", "a/b", "a\\b"}) {
    dialogs.Boxes.clear();
    f->EdIdSklepu->SetText(bad);
    f->EdIdSklepuExit(nullptr);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Caption, "UWAGA");
    // A leftover package path is set so the test can see a refused generation clear it.
    f->FPlikPaczki = "/stara.zip";
    Click(f->MStatusButtonBar, "GenerujPlik");
    EXPECT_EQ(generated, 0) << bad;
    EXPECT_TRUE(f->FPlikPaczki.IsEmpty());
  }
  f->EdIdSklepu->SetText("ABC");
  Click(f->MStatusButtonBar, "GenerujPlik");
  EXPECT_EQ(generated, 1);
  EXPECT_EQ(StoredSet().GetValue("ParIdSklepu"), "ABC");  // saved after the generation
}

TEST_P(OknoGlowne, ConnectionIsLoggedOnlyWhenMade) {
  TFrmMain* f = Start();
  // Opening the log first lets the reconnect write its lines to KVN.log in the program folder.
  f->OtworzLog();
  f->PolaczZBaza();  // as the unattended run connects: without the window, by name
  std::string log = ReadAll(dir / "KVN.log");
  // Reconnecting logs the disconnect from the current database as well as the new connection; each
  // line follows a '|' and ends with CRLF.
  EXPECT_NE(log.find("|Rozłączono się z bazą Sklep1\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("|Połączono się z bazą Sklep1\r\n"), std::string::npos) << log;

  // With an unknown database name the connection stays inactive and the log records the failure
  // instead of a success.
  f->FBazaNazwa = "Brak";
  f->PolaczZBaza();
  EXPECT_FALSE(f->PolaczenieAktywne());
  log = ReadAll(dir / "KVN.log");
  EXPECT_EQ(log.find("Połączono się z bazą Brak"), std::string::npos) << log;
  EXPECT_NE(log.find("|Nie udało się połączyć z bazą Brak: "), std::string::npos) << log;
  EXPECT_FALSE(dialogs.Boxes.empty());  // the failure was shown
}

// Alt+F2 pressed on the transfer page saves its settings: the export page's bar, hidden on its
// page, has the same key but must leave it to the bar that is shown.
TEST_P(OknoGlowne, AltF2OnTheTransferPageSavesThroughTheVisibleBar) {
  TFrmMain* f = Start();
  f->PageControl->SetActivePage(f->TSFtp);
  Application->ProcessMessages();
  f->ed_hostFTP->SetText("ftp.odbiorca.pl");
  // The key goes to the host field's Qt widget, so it is dispatched as a real shortcut from the
  // shown page rather than by calling a handler directly.
  QTest::keyClick(f->ed_hostFTP->Peer(), Qt::Key_F2, Qt::AltModifier);
  EXPECT_EQ(StoredSet().GetValue("ParSerwerFTP"), "ftp.odbiorca.pl");
  // Screenshots are saved only when KV_SHOT_DIR is set; the assertions do not depend on them.
  if (const char* shots = std::getenv("KV_SHOT_DIR")) f->Peer()->grab().save(QString(shots) + "/okno-ftp.png");

  // On the export page the same key is the export page's "Zap. Konfig.".
  f->PageControl->SetActivePage(f->TSEksport);
  Application->ProcessMessages();
  f->EdIdSklepu->SetText("XYZ");
  QTest::keyClick(f->EdIdSklepu->Peer(), Qt::Key_F2, Qt::AltModifier);
  EXPECT_EQ(StoredSet().GetValue("ParIdSklepu"), "XYZ");
  // The counter staying at 0 shows the key reached the saving button and not the generating one.
  EXPECT_EQ(generated, 0);
  if (const char* shots = std::getenv("KV_SHOT_DIR")) {
    f->Peer()->grab().save(QString(shots) + "/okno-eksport.png");
    // A non-native file dialog, with the pipe-separated filter converted by QtFilter, is shown
    // only to capture its look.
    QFileDialog d(nullptr, "Wybierz paczkę", QString::fromStdString(dir.Path()));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilter(QString::fromUtf8(vcl::QtFilter("Paczki Kestrovan (*.zip)|*.zip|Wszystkie pliki (*.*)|*").c_str()));
    d.show();
    Application->ProcessMessages();
    d.grab().save(QString(shots) + "/okno-pliku.png");
  }
}

// A stored set that lacks a key is completed on connecting; a database that cannot be written
// at that moment is logged as such, and the connection stands.
TEST_P(OknoGlowne, SetMissingAKeyOnAWriteLockedDatabaseStillConnects) {
  // A short bound on lock waits (2 s): the completion waits for the lock, then gives up.
  setenv("KV_LIMIT_CZASU_SQL", "4", 1);
  // Removes the lock-wait bound when the test ends, so later tests run without it.
  struct Przywroc {
    ~Przywroc() { unsetenv("KV_LIMIT_CZASU_SQL"); }
  } przywroc;
  TMConfig c;
  // A set holding only the export folder, so connecting has keys to complete and must write to the
  // database.
  c.SetValue("ParEksportDir", "/srv/eksport/");
  Db()->ZapiszKonfiguracje(&c, "Kestrovan");
  // The test's own connection takes the write lock before the window connects and keeps it until
  // after Show, so the window's completion write cannot get the lock in time.
  Exec("begin immediate");  // another program holds the write lock
  dialogs.AnswerLogin("Sklep1", "demo", "");
  CountingWindow* f = nullptr;
  Application->CreateForm(f);
  f->OtworzLog();
  f->Show();
  // Released only after Show returns, so the wait and the give-up both happen while the window is
  // connecting.
  Exec("rollback");
  EXPECT_TRUE(f->PolaczenieAktywne());
  EXPECT_EQ(f->FDEksportDir->GetText(), "/srv/eksport/");
  std::string log = ReadAll(dir / "KVN.log");
  EXPECT_NE(log.find("|Połączono się z bazą Sklep1\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Nie udało się połączyć"), std::string::npos) << log;
  EXPECT_NE(log.find("|Nie udało się uzupełnić ustawień w bazie: "), std::string::npos) << log;
}

TEST_P(OknoGlowne, CancelledLoginClosesTheWindow) {
  TFrmMain* f = Start(false);
  EXPECT_FALSE(f->PolaczenieAktywne());
  Application->ProcessMessages();
  EXPECT_FALSE(f->GetVisible());
}

TEST_P(OknoGlowne, AutoStartBoxWritesAndRemovesTheEntry) {
  TFrmMain* f = Start();
  // Checking the box writes an autostart entry carrying the database name and user; unchecking it
  // deletes the file.
  f->CBAutoStart->SetChecked(true);
  std::string entry = ReadAll(win::AutoStartFile("Kestrovan"));
  EXPECT_NE(entry.find("BAZA=Sklep1 IDENT=demo"), std::string::npos) << entry;
  EXPECT_TRUE(f->CzyAutoStart());
  f->CBAutoStart->SetChecked(false);
  EXPECT_FALSE(Exists(win::AutoStartFile("Kestrovan")));
  EXPECT_FALSE(f->CzyAutoStart());
}

TEST_P(OknoGlowne, FolderDialogCreatesRemovesAndReturnsTheFolder) {
  // Driven directly, without a main window: FormShow is called by hand to load the typed path into
  // the directory list, and the sub-folder button stays disabled while its name field is empty.
  auto* d = vcl::Create<TFrmDirBox>(nullptr);
  std::string base = dir / "wybor";
  std::filesystem::create_directories(base);
  d->EdtDir->SetText(AnsiString(base));
  d->FormShow(nullptr);
  EXPECT_EQ(d->DirListBox->GetDirectory().str(), base);
  EXPECT_FALSE(d->BtnPodFolder->GetEnabled());

  // A sub-folder typed while the path ends in "/": one separator between the parts.
  d->EdtDir->SetText(AnsiString(base + "/"));
  d->EdPodFolder->SetText("nowy");
  EXPECT_TRUE(d->BtnPodFolder->GetEnabled());
  // The path field and the list both move into the new folder, and the name field is emptied for
  // the next name.
  d->BtnPodFolderClick(nullptr);
  EXPECT_TRUE(DirectoryExists(AnsiString(base + "/nowy")));
  EXPECT_EQ(d->EdtDir->GetText().str(), base + "/nowy");
  EXPECT_EQ(d->DirListBox->GetDirectory().str(), base + "/nowy");
  EXPECT_EQ(d->EdPodFolder->GetText(), "");
  // The same again: it exists.
  d->EdtDir->SetText(AnsiString(base));
  d->EdPodFolder->SetText("nowy");
  // Creating a folder that already exists raises one information box and nothing else.
  d->BtnPodFolderClick(nullptr);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Text, "Wskazany folder już istnieje");
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Informacja");

  // Removing a folder that holds a file: refused with its name, the list stays on it.
  std::filesystem::create_directories(base + "/pelny");
  WriteAll(base + "/pelny/plik.txt", "x");
  // The file inside keeps this folder from being removed.
  d->DirListBox->SetDirectory(AnsiString(base + "/pelny"));
  d->BtnUsunClick(nullptr);
  ASSERT_EQ(dialogs.Boxes.size(), 2u);
  EXPECT_EQ(dialogs.Boxes[1].Text, "Nie można usunąć podfolderu pelny");
  EXPECT_EQ(dialogs.Boxes[1].Caption, "Informacja");
  EXPECT_EQ(d->DirListBox->GetDirectory().str(), base + "/pelny");
  // An empty one goes; the list moves to the parent.
  d->DirListBox->SetDirectory(AnsiString(base + "/nowy"));
  d->BtnUsunClick(nullptr);
  EXPECT_FALSE(DirectoryExists(AnsiString(base + "/nowy")));
  EXPECT_EQ(d->DirListBox->GetDirectory().str(), base);
  EXPECT_EQ(d->EdtDir->GetText().str(), base);

  // Two missing levels: No keeps the dialog open, Yes creates both and answers OK.
  std::string deep = base + "/a/b";
  d->EdtDir->SetText(AnsiString(deep));
  // Queued answers feed the next confirmation box: IDNO leaves the path uncreated and the modal
  // result unset, while IDYES creates both missing levels at once and sets mrOk.
  dialogs.Answer(dlg::IDNO);
  d->BtnOKClick(nullptr);
  EXPECT_FALSE(DirectoryExists(AnsiString(deep)));
  EXPECT_EQ(d->GetModalResult(), mrNone);
  EXPECT_EQ(dialogs.Boxes.back().Text, "Podany katalog jeszcze nie istnieje. Czy chcesz, aby został założony?");
  EXPECT_EQ(dialogs.Boxes.back().Caption, "Uwaga");
  EXPECT_EQ(dialogs.Boxes.back().Flags, 36);
  dialogs.Answer(dlg::IDYES);
  d->BtnOKClick(nullptr);
  EXPECT_TRUE(DirectoryExists(AnsiString(deep)));
  EXPECT_EQ(d->DirListBox->GetDirectory().str(), deep);
  EXPECT_EQ(d->GetModalResult(), mrOk);
  d->Free();
}

// Enter in the path field confirms the typed folder; Esc anywhere cancels.
TEST_P(OknoGlowne, FolderDialogTakesEnterAsOkAndEscAsCancel) {
  std::string base = dir / "klawisze";
  std::filesystem::create_directories(base + "/pod");
  struct Przypadek {
    Qt::Key klawisz;
    int wynik;
  };
  // Each key gets a fresh dialog: Return must act through OK being the default button and Escape
  // through Cancel being the cancel button, each giving ShowModal's result.
  for (const Przypadek& p : {Przypadek{Qt::Key_Return, mrOk}, Przypadek{Qt::Key_Escape, mrCancel}}) {
    SCOPED_TRACE(p.klawisz);
    auto* d = vcl::Create<TFrmDirBox>(nullptr);
    EXPECT_TRUE(d->BtnOK->GetDefault());
    EXPECT_TRUE(d->BtnCancel->GetCancel());
    d->EdtDir->SetText(AnsiString(base));
    // Runs inside the modal loop: it changes the path after the dialog is shown and then sends the
    // key to the path field, so Return must take the path typed last.
    QTimer::singleShot(0, [d, &base, &p] {
      d->EdtDir->SetText(AnsiString(base + "/pod"));
      if (const char* shots = std::getenv("KV_SHOT_DIR")) d->Peer()->grab().save(QString(shots) + "/folder.png");
      QTest::keyClick(d->EdtDir->Peer(), p.klawisz);
    });
    EXPECT_EQ(d->ShowModal(), p.wynik);
    // Only OK moves the list to the typed folder.
    if (p.wynik == mrOk) { EXPECT_EQ(d->DirListBox->GetDirectory().str(), base + "/pod"); }
    d->Free();
  }
}

TEST_P(OknoGlowne, FolderButtonTakesTheChosenFolderOnlyOnOk) {
  TFrmMain* f = Start();
  std::string base = dir / "cel";
  std::filesystem::create_directories(base);
  // Queues a click on the modal dialog's button with the given caption, after an optional step run
  // while the dialog is open.
  auto clickInModal = [](const char* text, const std::function<void()>& before) {
    QTimer::singleShot(0, [text, before] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      if (before) before();
      for (QPushButton* b : modal->findChildren<QPushButton*>())
        if (b->text() == text) b->click();
    });
  };
  f->FDEksportDir->SetText(AnsiString(base));
  // The sub-folder is created while the dialog is open; Cancel must still leave the export folder
  // unchanged.
  clickInModal("Anuluj", [&] { ForceDirectories(AnsiString(base + "/pod")); });
  f->SBKatalogEksportuClick(nullptr);
  EXPECT_EQ(f->FDEksportDir->GetText().str(), base);

  clickInModal("OK", nullptr);
  // With a trailing slash in the field, OK returns the folder without it.
  f->FDEksportDir->SetText(AnsiString(base + "/pod/"));
  f->SBKatalogEksportuClick(nullptr);
  EXPECT_EQ(f->FDEksportDir->GetText().str(), base + "/pod");
}

INSTANTIATE_TEST_SUITE_P(SQLite, OknoGlowne, ::testing::Values(kvtest::Engine::SQLite), kvtest::EngineParamName);
KV_INSTANTIATE_BOTH_ENGINES(OknoGlowneObieBazy);

TEST_P(OknoGlowne, EmptyShopCodeOrExportFolderIsRefusedWithAMessage) {
  TFrmMain* f = Start();
  struct {
    const char* code;
    std::string folder;
    const char* text;
  } cases[] = {
      {"", dir.Path(), "Nie podano kodu sklepu - eksport nie zostanie wykonany."},
      {"  ", dir.Path(), "Nie podano kodu sklepu - eksport nie zostanie wykonany."},
      {"ABC", "", "Nie podano katalogu eksportu - eksport nie zostanie wykonany."},
  };
  // Empty and blank codes, and an empty folder, are each refused by Generuj with one warning box,
  // no generation and a cleared package path.
  for (const auto& c : cases) {
    dialogs.Boxes.clear();
    f->EdIdSklepu->SetText(c.code);
    f->FDEksportDir->SetText(AnsiString(c.folder));
    f->FPlikPaczki = "/stara.zip";
    f->Generuj();
    EXPECT_EQ(generated, 0) << c.text;
    EXPECT_TRUE(f->FPlikPaczki.IsEmpty());
    ASSERT_EQ(dialogs.Boxes.size(), 1u) << c.text;
    EXPECT_EQ(dialogs.Boxes[0].Text, c.text);
    EXPECT_EQ(dialogs.Boxes[0].Caption, "UWAGA");
    EXPECT_EQ(dialogs.Boxes[0].Flags, 48);
  }
  // Unattended the text goes to the log instead.
  f->OtworzLog();
  // FBezKomunikatow turns message boxes off; because the log was opened first, the same text goes
  // to KVN.log with the usual '|' before it and CRLF after it.
  f->FBezKomunikatow = true;
  dialogs.Boxes.clear();
  f->EdIdSklepu->SetText("");
  f->Generuj();
  EXPECT_TRUE(dialogs.Boxes.empty());
  EXPECT_NE(ReadAll(dir / "KVN.log").find("|Nie podano kodu sklepu - eksport nie zostanie wykonany.\r\n"),
            std::string::npos);
}
