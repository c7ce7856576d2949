// The unattended run in-process: command line, due periods, "KVN_Daty", packing with the real
// archiver and sending to the loopback FTP server. The writing of the export files is replaced
// by two small files so that the run's control flow is what is tested here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "export/FrmMain.h"
#include "export/OkresyKVN.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Files.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "tests/export/KvnTestSupport.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;
using namespace kvntest;

namespace {

// One call of GenerujPlikiEksportu as seen by the fake window: the period taken from the two date
// pickers and which export kind was set.
struct Generation {
  TDateTime od, do_;
  bool weekly, monthly;
};

// The window with the export files written as two small files of the page's shop code.
class FakeExportWindow : public TFrmMain {
public:
  using TFrmMain::TFrmMain;
  // Records the call, lets the test's hook act first (throw, or alter the database), then writes
  // two small files and packs them with the window's own SpakujPliki, so the real archiver and
  // sending code run.
  void GenerujPlikiEksportu() override {
    runs.push_back({DTPDataPocz->GetDate(), DTPDataKon->GetDate(), FEksportTygodniowy, FEksportMiesieczny});
    if (hook) hook(*this);
    // Named from the export folder, the shop code and today's mmdd, so on the fixed 11 December
    // the files are ABC1211.dat and ABC1211.inf.
    AnsiString base = FDEksportDir->GetText() + "/" + EdIdSklepu->GetText() + FormatDateTime("mmdd", Date());
    FPlikInf = base + ".inf";
    FPlikDat = base + ".dat";
    WriteAll(FPlikInf.str(), "inf\r\n");
    // The .dat holds the period start, so packages of different periods differ.
    WriteAll(FPlikDat.str(), "dat " + DateToStr(DTPDataPocz->GetDate()).str() + "\r\n");
    SpakujPliki();
  }
  std::vector<Generation> runs;
  std::function<void(FakeExportWindow&)> hook;
};

class PrzebiegAutomatyczny : public ::testing::Test {
protected:
  void SetUp() override {
    // Settings of the loopback FTP server; the test stops if they cannot be read.
    ftp = kvtest::ReadServerEnv("ftp");
    ASSERT_TRUE(ftp.ok);
    // Each test gets its own remote folder named after it, emptied first so files of earlier runs
    // don't count.
    remote = fs::path(ftp["ROOT"]) / ("kvn_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(remote);
    fs::create_directories(remote);
    fs::create_directories(dir / "eksport");
    db.WriteConnectionsFile("Sklep1");
    Application->Initialize();
    Application->Reset();
    // With no user present the window takes the unattended path, and the scripted dialogs keep any
    // box it would show.
    vcl::SetUserPresent(false);
    dialogs.Install();
  }
  void TearDown() override {
    Application->Reset();
    Application->ProcessMessages();
    // Command line and user presence are restored so later tests start as interactive runs.
    rtl::SetCommandLine(std::vector<AnsiString>{});
    vcl::SetUserPresent(true);
    fs::remove_all(remote);
  }
  // Stores the window's settings under Kestrovan: export folder, shop code ABC, which automatic
  // exports are on, the month's day, and the FTP connection to this test's remote folder in
  // passive mode.
  void StoreSettings(bool weekly, bool monthly, const char* day = "5") {
    TMConfig c;
    for (auto [k, v] : std::initializer_list<std::pair<const char*, std::string>>{
             {"ParEksportDir", dir / "eksport"}, {"ParIdSklepu", "ABC"}, {"ParOpuscZerowe", "0"},
             {"ParAutoTydzien", weekly ? "1" : "0"}, {"ParAutoMiesiac", monthly ? "1" : "0"}, {"ParDzien", day},
             {"ParCzysFTP", "0"}, {"ParSerwerFTP", ftp["HOST"]}, {"ParUserFTP", ftp["USER"]},
             {"ParHasloFTP", ftp["PASSWORD"]}, {"ParPortFTP", ftp["PORT"]}, {"ParTimeoutFTP", "10000"},
             {"ParDomyslnyPortFTP", "0"}, {"ParFolderFTP", remote.filename().string()},
             {"ParTrybPasywnyFTP", "1"}})
      c.SetValue(k, AnsiString(v));
    db.Db()->ZapiszKonfiguracje(&c, "Kestrovan");
  }
  TMConfig Dates() {
    TMConfig c;
    // KVN_Daty is where a run records the end of the last period it sent; a count of 0 means
    // nothing is recorded.
    db.Db()->WczytajKonfiguracje(&c, "KVN_Daty", true);
    return c;
  }
  // One unattended start with these parameters; answers the window (kept until TearDown).
  FakeExportWindow* Run(std::vector<AnsiString> args, std::function<void(FakeExportWindow&)> hook = {}) {
    // The program's name goes first, as it would on a real command line.
    args.insert(args.begin(), "kestrovan");
    rtl::SetCommandLine(args);
    Application->Reset();
    FakeExportWindow* f = nullptr;
    Application->CreateForm(f);
    // A higher poll limit gives the real archiver enough time.
    f->LimitOdpytanArchiwizatora = 300;
    f->hook = std::move(hook);
    // The whole unattended run happens inside this call.
    f->StartTimerTimer(nullptr);
    return f;
  }
  std::string Log() const { return ReadAll(dir / "KVN.log"); }
  // Log lines end in CRLF and their text follows a '|', so the line is matched whole.
  bool Logged(const std::string& line) const { return Log().find("|" + line + "\r\n") != std::string::npos; }

  TempDir dir;
  EnvVar programDir{"KV_PROGRAM_DIR", dir.Path()};
  EnvVar xdg{"XDG_CONFIG_HOME", dir / "config"};
  // Every period in these tests is reckoned from this moment.
  FixedClock clock{EncodeDate(2026, 12, 11) + EncodeTime(22, 0, 0, 0)};  // a Friday
  SleepRecorder sleeps{10};  // the archiver is polled in real time
  vcl::ScriptedDialogs dialogs;
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  kvtest::ServerEnv ftp;
  fs::path remote;
};

}  // namespace

TEST(OkresyKVN, WeeklyAndMonthlyPeriods) {
  struct {
    int y, m, d;   // today
    int ly, lm, ld;  // last end (0: never)
    bool due;
    // Left at 0 where no period is due.
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0, week = 0;
  } weekly[] = {
      {2026, 12, 5, 2026, 11, 29, false},                                // 6 days after the last end
      {2026, 12, 6, 2026, 11, 29, true, 2026, 11, 30, 2026, 12, 6, 49},  // a Sunday includes itself
      {2026, 12, 11, 2026, 11, 29, true, 2026, 11, 30, 2026, 12, 6, 49},
      {2027, 1, 2, 0, 0, 0, true, 2026, 12, 21, 2026, 12, 27, 52},       // never exported: due
      {2027, 1, 4, 2026, 12, 27, true, 2026, 12, 28, 2027, 1, 3, 53},    // ISO week 53 of 2026
  };
  // Worked case: on Friday 11 December with the last end Sunday 29 November, the newest finished
  // week is Monday 30 November to Sunday 6 December, ISO week 49; on 5 December that week has not
  // ended, so nothing is due.
  for (const auto& c : weekly) {
    kvn::TOkres o;
    // 0 stands for never exported.
    TDateTime last = c.ly ? EncodeDate(c.ly, c.lm, c.ld) : TDateTime(0);
    // A time of 18:00 is added to today, so the result must come out as whole dates.
    ASSERT_EQ(kvn::OkresTygodniowy(EncodeDate(c.y, c.m, c.d) + 0.75, last, o), c.due) << c.y << "-" << c.m << "-" << c.d;
    if (!c.due) continue;
    EXPECT_EQ(o.Od.Val, EncodeDate(c.fy, c.fm, c.fd).Val);
    EXPECT_EQ(o.Do.Val, EncodeDate(c.ty, c.tm, c.td).Val);
    EXPECT_EQ(o.NrTygodnia, c.week);
  }
  struct {
    int y, m, d, day;
    int ly, lm, ld;
    bool due;
    int fy = 0, fm = 0, fd = 0, ty = 0, tm = 0, td = 0;
  } monthly[] = {
      {2026, 12, 11, 5, 0, 0, 0, true, 2026, 11, 5, 2026, 12, 5},
      {2026, 12, 5, 5, 0, 0, 0, true, 2026, 10, 5, 2026, 11, 5},  // never on day D itself
      {2027, 3, 1, 1, 0, 0, 0, true, 2027, 1, 1, 2027, 2, 1},
      {2026, 12, 11, 5, 2026, 12, 5, false},                      // already exported
      {2026, 12, 6, 5, 2026, 11, 5, true, 2026, 11, 5, 2026, 12, 5},
      {2026, 12, 11, 29, 0, 0, 0, false},                         // no valid period end
      {2026, 12, 11, 0, 0, 0, 0, false},
  };
  // Worked case: with day 5 and today 11 December the period runs from 5 November to 5 December;
  // on 5 December itself the newest period still ends on 5 November.
  for (const auto& c : monthly) {
    kvn::TOkres o;
    TDateTime last = c.ly ? EncodeDate(c.ly, c.lm, c.ld) : TDateTime(0);
    ASSERT_EQ(kvn::OkresMiesieczny(EncodeDate(c.y, c.m, c.d), c.day, last, o), c.due) << c.y << "-" << c.m << "-" << c.d;
    if (!c.due) continue;
    EXPECT_EQ(o.Od.Val, EncodeDate(c.fy, c.fm, c.fd).Val);
    EXPECT_EQ(o.Do.Val, EncodeDate(c.ty, c.tm, c.td).Val);
  }
}

TEST_F(PrzebiegAutomatyczny, CommandLineErrorsEndTheRunWithTheirLogLine) {
  StoreSettings(true, true);
  struct {
    std::vector<AnsiString> args;
    const char* line;
    int exitCode;
  } cases[] = {
      {{"?"}, "Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika", 0},
      {{" /? ", "BAZA=Sklep1", "IDENT=demo"}, "Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika", 0},
      {{"X", "/?"}, "Nie podano nazwy bazy.", 1},
      {{"IDENT=Jan"}, "Nie podano nazwy bazy.", 1},
      {{"BAZA=Sklep1"}, "Nie podano nazwy użytkownika.", 1},
      {{"BAZA=Sklep1", "IDENT=  "}, "Nie podano nazwy użytkownika.", 1},
      {{"--help", "BAZA=Sklep1", "IDENT=demo"}, "Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika", 0},
      {{"BAZA=Sklep1", "TRYB=2"}, "Nie podano nazwy użytkownika.", 1},
  };
  // Each case aborts the run without connecting: exit code 0 for a help request, 1 for a missing
  // name.
  for (const auto& c : cases) {
    fs::remove(dir / "KVN.log");
    rtl::SetCommandLine([&] {
      auto a = c.args;
      a.insert(a.begin(), "kestrovan");
      return a;
    }());
    Application->Reset();
    FakeExportWindow* f = nullptr;
    Application->CreateForm(f);
    EXPECT_THROW(f->StartTimerTimer(nullptr), EAbort) << c.line;
    EXPECT_TRUE(Application->GetTerminated());
    EXPECT_FALSE(f->PolaczenieAktywne());
    EXPECT_TRUE(f->FTrybAutomatyczny);
    // The part after the first '|' found from position 9 on must be exactly this one line, so the
    // log holds nothing else.
    EXPECT_EQ(Log().substr(Log().find('|', 9) + 1), std::string(c.line) + "\r\n") << Log();
    EXPECT_EQ(f->KodWyjscia, c.exitCode) << c.line;
  }
  // No case records dates or shows a box.
  EXPECT_EQ(Dates().GetCount(), 0);
  EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(PrzebiegAutomatyczny, AnUnknownParameterIsLoggedAndPassedOver) {
  StoreSettings(false, false);
  // The unknown TRYB=2 between the two names is logged as a warning, and the run still connects.
  FakeExportWindow* f = Run({"BAZA=Sklep1", "TRYB=2", "IDENT=demo"});
  EXPECT_TRUE(Logged("Ostrzeżenie: pominięto nieznany parametr TRYB=2. Składnia: Kestrovan Baza=NazwaBazy "
                     "Ident=NazwaUzytkownika")) << Log();
  EXPECT_TRUE(Logged("Połączono się z bazą Sklep1")) << Log();
  EXPECT_EQ(f->KodWyjscia, 0);
}

TEST_F(PrzebiegAutomatyczny, BothExportsOffConnectsLogsAndCloses) {
  StoreSettings(false, false);
  // Parameter names are matched in any letter case and order.
  FakeExportWindow* f = Run({"ident=demo", "Baza=Sklep1"});
  // The caption names the database, and the unattended window stays hidden.
  EXPECT_EQ(f->GetCaption(), "Eksport KVN (Sklep1)");
  EXPECT_FALSE(f->GetVisible());
  EXPECT_TRUE(Logged("Uruchomiono program"));
  EXPECT_TRUE(Logged("Połączono się z bazą Sklep1"));
  EXPECT_TRUE(Logged("Automatyczne eksporty tygodniowe i miesięczne są wyłączone. Zamykam program.")) << Log();
  EXPECT_TRUE(Logged("Rozłączono się z bazą Sklep1"));
  EXPECT_TRUE(f->runs.empty());
  EXPECT_EQ(Dates().GetCount(), 0);
  // The program ends once the queued close is processed.
  Application->ProcessMessages();
  EXPECT_TRUE(Application->GetTerminated());  // the window's close ends the program
}

TEST_F(PrzebiegAutomatyczny, DueExportsRunSendAndRecordTheirPeriodsOnce) {
  // Both are due on Friday 11 December: the week 30 November to 6 December (ISO 49), and the month
  // 5 November to 5 December.
  StoreSettings(true, true, "5");
  FakeExportWindow* f = Run({"BAZA=Sklep1", "IDENT=demo"});
  ASSERT_EQ(f->runs.size(), 2u) << Log();
  EXPECT_TRUE(f->runs[0].weekly && !f->runs[0].monthly);
  EXPECT_EQ(f->runs[0].od.Val, EncodeDate(2026, 11, 30).Val);
  EXPECT_EQ(f->runs[0].do_.Val, EncodeDate(2026, 12, 6).Val);
  EXPECT_TRUE(f->runs[1].monthly && !f->runs[1].weekly);
  EXPECT_EQ(f->runs[1].od.Val, EncodeDate(2026, 11, 5).Val);
  EXPECT_EQ(f->runs[1].do_.Val, EncodeDate(2026, 12, 5).Val);
  EXPECT_FALSE(f->FEksportTygodniowy || f->FEksportMiesieczny);
  // The weekly package carries _49 and the monthly one no suffix; zip data starts with PK.
  EXPECT_EQ(ReadAll((remote / "ABC1211_49.zip").string()).substr(0, 2), "PK");
  EXPECT_EQ(ReadAll((remote / "ABC1211.zip").string()).substr(0, 2), "PK");
  std::string log = Log();
  // The weekly export runs before the monthly one.
  EXPECT_LT(log.find("|Rozpoczęto eksport tygodniowy..."), log.find("|Rozpoczęto eksport miesięczny..."));
  EXPECT_TRUE(Logged("Wysłano: " + (dir / "eksport/ABC1211.zip"))) << log;
  TMConfig d = Dates();
  ASSERT_EQ(d.GetCount(), 2);
  EXPECT_EQ(d.GetParam(0)->GetName(), "ParDataOstEkspTyg");
  EXPECT_EQ(d.GetValue("ParDataOstEkspTyg"), "46362");  // 6 December 2026
  // One less than 46362, so 5 December, the monthly period's end.
  EXPECT_EQ(d.GetValue("ParDataOstEkspMies"), "46361");
  EXPECT_EQ(f->KodWyjscia, 0);
  EXPECT_TRUE(dialogs.Boxes.empty());

  // The same day again: nothing is due.
  FakeExportWindow* g = Run({"BAZA=Sklep1", "IDENT=demo"});
  EXPECT_TRUE(g->runs.empty());
  EXPECT_EQ(Dates().GetValue("ParDataOstEkspTyg"), "46362");

  // Two days later (a Sunday) the next week is due, the month is not.
  clock.now = EncodeDate(2026, 12, 13) + EncodeTime(8, 0, 0, 0);
  FakeExportWindow* h = Run({"BAZA=Sklep1", "IDENT=demo"});
  ASSERT_EQ(h->runs.size(), 1u);
  // The week ends on that Sunday itself (ISO week 50), seven days after 46362, so 46369 is
  // recorded.
  EXPECT_EQ(h->runs[0].do_.Val, EncodeDate(2026, 12, 13).Val);
  EXPECT_TRUE(fs::exists(remote / "ABC1213_50.zip"));
  EXPECT_EQ(Dates().GetValue("ParDataOstEkspTyg"), "46369");
  EXPECT_EQ(Dates().GetValue("ParDataOstEkspMies"), "46361");
}

TEST_F(PrzebiegAutomatyczny, FailedWeeklyExportStaysDueAndTheMonthlyOneKeepsItsName) {
  StoreSettings(true, true, "5");
  FakeExportWindow* f = Run({"BAZA=Sklep1", "IDENT=demo"}, [](FakeExportWindow& w) {
    // Only the weekly generation throws, before any file is written.
    if (w.FEksportTygodniowy) throw Exception("dysk pełny");
  });
  ASSERT_EQ(f->runs.size(), 2u);
  EXPECT_TRUE(Logged("Eksport nie powiódł się: dysk pełny")) << Log();
  EXPECT_FALSE(fs::exists(remote / "ABC1211_49.zip"));
  EXPECT_TRUE(fs::exists(remote / "ABC1211.zip"));
  // "0" means the week is not recorded, so the next run finds it due again.
  EXPECT_EQ(Dates().GetValue("ParDataOstEkspTyg"), "0");  // still due
  EXPECT_EQ(Dates().GetValue("ParDataOstEkspMies"), "46361");
  EXPECT_TRUE(Logged("Eksport nie został wysłany - jego okres pozostaje do wysłania przy następnym uruchomieniu."));
  // Any failed export makes the exit code 1.
  EXPECT_EQ(f->KodWyjscia, 1);

  // The next run sends the week that failed, and only it.
  FakeExportWindow* g = Run({"BAZA=Sklep1", "IDENT=demo"});
  ASSERT_EQ(g->runs.size(), 1u);
  EXPECT_TRUE(g->runs[0].weekly);
  EXPECT_TRUE(fs::exists(remote / "ABC1211_49.zip"));
  EXPECT_EQ(Dates().GetValue("ParDataOstEkspTyg"), "46362");
  EXPECT_EQ(g->KodWyjscia, 0);
}

// Whatever keeps a package from the server under its final name leaves its period due.
TEST_F(PrzebiegAutomatyczny, APackageThatDidNotReachTheServerLeavesItsPeriodDue) {
  struct {
    const char* name;
    std::function<void(const fs::path& remote)> prepare;
    bool noArchiver;
    const char* line;
  } cases[] = {
      {"the server keeps its own file",
       [](const fs::path& r) { WriteAll((r / "ABC1211.zip").string(), "stary"); }, false,
       "UWAGA! Błąd podczas wysyłania pliku."},
      {"the remote folder is missing", [](const fs::path& r) { fs::remove_all(r); }, false,
       "UWAGA! Błąd podczas wysyłania pliku."},
      {"the archiver cannot be started", {}, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Remote folder, recorded dates and log are reset for each case.
    fs::remove_all(remote);
    fs::create_directories(remote);
    db.Exec("delete from Konfig where ParGrupa = 'KVN_Daty'");
    StoreSettings(false, true, "5");
    fs::remove(dir / "KVN.log");
    if (c.prepare) c.prepare(remote);
    kvtest::EnvGuard path;
    // PATH points at a folder that does not exist, so the archiver cannot be started.
    if (c.noArchiver) path.Set("PATH", dir / "brak");
    FakeExportWindow* f = Run({"BAZA=Sklep1", "IDENT=demo"});
    ASSERT_EQ(f->runs.size(), 1u);
    // Whatever failed, no date is recorded and no sent line is logged.
    EXPECT_EQ(Dates().GetCount(), 0) << Log();
    EXPECT_EQ(f->KodWyjscia, 1);
    EXPECT_EQ(Log().find("|Wysłano: "), std::string::npos) << Log();
    if (c.line) { EXPECT_TRUE(Logged(c.line)) << Log(); }
  }
}

TEST_F(PrzebiegAutomatyczny, NothingDueIsOneLineAndASkippedPeriodIsNamed) {
  StoreSettings(true, true, "5");
  TMConfig d;
  d.SetValue("ParDataOstEkspTyg", "46348");   // Sunday 22 November 2026: a week never went out
  d.SetValue("ParDataOstEkspMies", "46361");  // 5 December 2026: the month is done
  db.Db()->ZapiszKonfiguracje(&d, "KVN_Daty");
  FakeExportWindow* f = Run({"BAZA=Sklep1", "IDENT=demo"});
  // Only the newest week, 30 November to 6 December, runs; the week 23 to 29 November is named as
  // skipped, not exported.
  ASSERT_EQ(f->runs.size(), 1u);
  EXPECT_TRUE(Logged("Pominięto niewysłany okres tygodniowy: 2026-11-23 - 2026-11-29 (eksportowany jest tylko "
                     "najnowszy okres: 2026-11-30 - 2026-12-06)"))
      << Log();
  EXPECT_EQ(Log().find("okres miesięczny"), std::string::npos);
  EXPECT_EQ(Dates().GetValue("ParDataOstEkspTyg"), "46362");

  fs::remove(dir / "KVN.log");
  // Both periods are now recorded, so nothing runs and one line says so.
  FakeExportWindow* g = Run({"BAZA=Sklep1", "IDENT=demo"});
  EXPECT_TRUE(g->runs.empty());
  EXPECT_TRUE(Logged("Żaden automatyczny eksport nie jest teraz należny. Zamykam program.")) << Log();
  EXPECT_EQ(g->KodWyjscia, 0);
}

TEST_F(PrzebiegAutomatyczny, UnreadableDatesMakeBothDueAndAWriteFailureGivesAnExitCode) {
  StoreSettings(true, false);
  TMConfig bad;
  // A value that is not a number makes the dates unreadable; the monthly export is off here, so
  // only the week runs.
  bad.SetValue("ParDataOstEkspTyg", "xyz");
  bad.SetValue("ParDataOstEkspMies", "46000");
  db.Db()->ZapiszKonfiguracje(&bad, "KVN_Daty");
  // The configuration table goes away during the export: the dates could not be written, which
  // is found out before the send (the record of the send cannot be written), so nothing is sent.
  FakeExportWindow* f = Run({"BAZA=Sklep1", "IDENT=demo"}, [this](FakeExportWindow&) {
    // After this rename every later write to Konfig fails.
    db.Exec("alter table Konfig rename to KonfigStara");
  });
  EXPECT_TRUE(Logged("Nie udało się wczytać dat ostatnich automatycznych eksportów")) << Log();
  ASSERT_EQ(f->runs.size(), 1u);
  EXPECT_NE(Log().find("|Nie można zapisać w bazie danych informacji o wysyłce (daty eksportów nie dałyby się "
                       "zapisać): "),
            std::string::npos)
      << Log();
  EXPECT_EQ(Log().find("Rozpoczęto wysyłanie"), std::string::npos) << Log();
  EXPECT_EQ(f->KodWyjscia, 1);
  // The run still disconnects and ends after the failure.
  EXPECT_TRUE(Logged("Rozłączono się z bazą Sklep1"));  // the run still ends
}

TEST_F(PrzebiegAutomatyczny, FailedConnectionEndsWithoutExport) {
  StoreSettings(true, true);
  // Only Sklep1 is in the connections file, so Brak cannot connect.
  FakeExportWindow* f = Run({"BAZA=Brak", "IDENT=demo"});
  EXPECT_FALSE(f->PolaczenieAktywne());
  EXPECT_TRUE(f->runs.empty());
  EXPECT_NE(Log().find("|Nie udało się połączyć z bazą Brak"), std::string::npos) << Log();
  // What happened, not what did not: nothing was switched off, nothing was connected.
  EXPECT_TRUE(Logged("Brak połączenia z bazą - eksport nie został wykonany. Zamykam program.")) << Log();
  // Nothing was switched off and nothing was connected, so neither is logged.
  EXPECT_EQ(Log().find("wyłączone"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("Rozłączono"), std::string::npos) << Log();
  EXPECT_EQ(f->KodWyjscia, 1);
  EXPECT_EQ(Dates().GetCount(), 0);
}
