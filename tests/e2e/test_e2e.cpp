// The real program run unattended on a fixed date against a demo-shop database and the
// loopback FTP and SFTP servers: what arrives, what "KVN_Daty" holds, and a second run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <regex>
#include <fstream>
#include <set>
#include <sstream>

#include "db/DemoShop.h"
#include "export/UstawieniaKVN.h"
#include "platform/db/ORXBazaDanych.h"
#include "tests/support/MalyDysk.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {




class EndToEnd : public ::testing::Test {
protected:
  // The test's shop: 40 goods, 150 documents over 60 days from 15 October 2026.
  void NowySklep(kvtest::Engine silnik) {
    db = std::make_unique<kvtest::TestDatabase>(silnik);
    kvschema::TParametryDemo p;
    p.Towary = 40;
    p.Dokumenty = 150;
    p.Dni = 60;
    p.DataPoczatkowa = EncodeDate(2026, 10, 15);
    kvschema::GenerujSklepDemo(db->Db(), p);
  }
  void SetUp() override {
    char tmpl[] = "/tmp/kvn-e2e-XXXXXX";
    dir = mkdtemp(tmpl);
    NowySklep(kvtest::Engine::SQLite);
    connections = db->WriteConnectionsFile("Sklep1");
    fs::create_directories(dir / "eksport");
    fs::create_directories(dir / "program");
    knownHosts = dir / "known_hosts";
  }
  void TearDown() override {
    db.reset();
    fs::remove_all(dir);
    if (!remote.empty()) fs::remove_all(remote);
  }
  // Settings as the window stores them, for the server of `env`.
  void Store(const kvtest::ServerEnv& env, bool sftp, const std::string& folder) {
    TUstawieniaKVN u;
    u.EksportDir = AnsiString((dir / "eksport").string());
    u.IdSklepu = "ABC";
    u.AutoTydzien = u.AutoMiesiac = true;
    u.Dzien = "5";
    u.CzysFTP = sftp;
    u.SerwerFTP = env["HOST"];
    u.PortFTP = env["PORT"];
    u.UserFTP = env["USER"];
    u.HasloFTP = env["PASSWORD"];
    u.DomyslnyPortFTP = false;
    u.FolderFTP = folder;
    u.TrybPasywnyFTP = true;
    TMConfig c;
    u.Zapisz(c);
    db->Db()->ZapiszKonfiguracje(&c, "Kestrovan");
    remote = fs::path(env["ROOT"]) / folder;
    fs::remove_all(remote);
    fs::create_directories(remote);
    fs::permissions(remote, fs::perms::all);
  }
  // prefix: a command line the program runs under (a namespace with a small disk).
  int Run(const std::string& args, const std::string& prefix = "") {
    std::string cmd = (cwd.empty() ? std::string() : "cd '" + cwd.string() + "' && ") + prefix + "env KV_TODAY=" + today +
                      " QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" + connections +
                      "' KV_PROGRAM_DIR='" + (dir / "program").string() + "' KV_RUNTIME_DIR='" +
                      (dir / "program").string() + "' XDG_CONFIG_HOME='" + (dir / "config").string() +
                      "' KV_REG_HKCU_DIR='" + (dir / "reg").string() + "' KV_KNOWN_HOSTS='" +
                      knownHosts.string() + "' '" + KESTROVAN_EXE + "' " + args + " >'" +
                      (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    int st = std::system(cmd.c_str());
    out = kvtest::ReadAll(dir / "out");
    err = kvtest::ReadAll(dir / "err");
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Log() { return kvtest::ReadAll(dir / "program" / "KVN.log"); }
  TMConfig Dates() {
    TMConfig c;
    db->Db()->WczytajKonfiguracje(&c, "KVN_Daty", true);
    return c;
  }
  // Both packages, their two files each and the ".dat" lines in CP852 with CR LF.
  void ExpectPackages() {
    EXPECT_EQ(kvtest::FileSet(remote), (std::set<std::string>{"ABC1211.zip", "ABC1211_49.zip"})) << Log();
    for (const char* zip : {"ABC1211_49.zip", "ABC1211.zip"}) {
      fs::path z = remote / zip;
      if (!fs::exists(z)) continue;
      std::string list = kvtest::CommandOutput("7z l -slt '" + z.string() + "' | sed -n 's/^Path = //p'");
      EXPECT_NE(list.find("ABC1211.dat"), std::string::npos) << list;
      EXPECT_NE(list.find("ABC1211.inf"), std::string::npos) << list;
      std::string dat = kvtest::CommandOutput("7z e -so '" + z.string() + "' ABC1211.dat 2>/dev/null");
      ASSERT_FALSE(dat.empty()) << zip;
      EXPECT_TRUE(dat.ends_with("\r\n"));
      EXPECT_EQ(dat.find("\n\n"), std::string::npos);
      std::string utf8 = kvtest::CommandOutput("7z e -so '" + z.string() + "' ABC1211.dat 2>/dev/null | iconv -f CP852 -t UTF-8");
      EXPECT_FALSE(utf8.empty()) << "not CP852";
    }
  }

  fs::path dir, remote, knownHosts;
  fs::path cwd;  // the folder the program starts in (empty: the test's)
  std::string today = "2026-12-11";
  std::string out, err;  // the console of the last run
  std::unique_ptr<kvtest::TestDatabase> db;
  std::string connections;
};

}  // namespace

TEST_F(EndToEnd, UnattendedRunOverFtpSendsWeeklyAndMonthlyPackagesOnce) {
  auto ftp = kvtest::ReadServerEnv("ftp");
  ASSERT_TRUE(ftp.ok);
  Store(ftp, false, "e2e_ftp");
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0);
  ExpectPackages();
  std::string log = Log();
  EXPECT_NE(log.find("|Analiza danych z okresu: 2026-11-30 - 2026-12-06\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("|Analiza danych z okresu: 2026-11-05 - 2026-12-05\r\n"), std::string::npos) << log;
  TMConfig d = Dates();
  EXPECT_EQ(d.GetValue("ParDataOstEkspTyg"), "46362");
  EXPECT_EQ(d.GetValue("ParDataOstEkspMies"), "46361");
  EXPECT_TRUE(kvtest::FileSet(dir / "eksport") == (std::set<std::string>{"ABC1211.zip", "ABC1211_49.zip"}));

  // Again on the same day: nothing is due, nothing is sent.
  fs::remove_all(remote);
  fs::create_directories(remote);
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0);
  EXPECT_TRUE(kvtest::FileSet(remote).empty());
  std::string second = Log().substr(log.size());
  EXPECT_EQ(second.find("Rozpoczęto eksport"), std::string::npos) << second;
  EXPECT_NE(second.find("|Rozłączono się z bazą Sklep1\r\n"), std::string::npos) << second;
}

// Both exports due: the weekly one reads the positions for both periods. Each package holds
// its own period's files, the same bytes as a run where only that export is due.
TEST_F(EndToEnd, BothDueExportsFromOnePassHoldWhatEachRunAloneWrites) {
  auto ftp = kvtest::ReadServerEnv("ftp");
  ASSERT_TRUE(ftp.ok);
  Store(ftp, false, "e2e_ftp_razem");
  auto dat = [&](const char* zip) {
    return kvtest::CommandOutput("7z e -so '" + (remote / zip).string() + "' ABC1211.dat 2>/dev/null");
  };
  auto inf = [&](const char* zip) {
    return kvtest::CommandOutput("7z e -so '" + (remote / zip).string() + "' ABC1211.inf 2>/dev/null");
  };
  ASSERT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0) << Log();
  const std::string tydzien = dat("ABC1211_49.zip"), miesiac = dat("ABC1211.zip");
  EXPECT_EQ(inf("ABC1211_49.zip"), "ABC,30/11/2026,06/12/2026\r\n");
  EXPECT_EQ(inf("ABC1211.zip"), "ABC,05/11/2026,05/12/2026\r\n");
  ASSERT_FALSE(tydzien.empty());
  ASSERT_FALSE(miesiac.empty());
  EXPECT_NE(tydzien, miesiac);

  // Each period again on its own: the other one recorded as sent.
  for (const char* zostaje : {"ParDataOstEkspTyg", "ParDataOstEkspMies"}) {
    SCOPED_TRACE(zostaje);
    TMConfig d = Dates();
    TMConfig c;
    for (const char* p : {"ParDataOstEkspTyg", "ParDataOstEkspMies"})
      c.GetParams()->Add(p, std::string(p) == zostaje ? AnsiString("0") : d.GetValue(p));
    db->Db()->ZapiszKonfiguracje(&c, "KVN_Daty");
    fs::remove_all(remote);
    fs::create_directories(remote);
    fs::permissions(remote, fs::perms::all);
    ASSERT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0) << Log();
    const bool tygodniowy = std::string(zostaje) == "ParDataOstEkspTyg";
    EXPECT_EQ(kvtest::FileSet(remote), (std::set<std::string>{tygodniowy ? "ABC1211_49.zip" : "ABC1211.zip"}));
    EXPECT_EQ(dat(tygodniowy ? "ABC1211_49.zip" : "ABC1211.zip"), tygodniowy ? tydzien : miesiac);
  }
}

TEST_F(EndToEnd, UnattendedRunOverSftp) {
  auto sftp = kvtest::ReadServerEnv("sftp");
  ASSERT_TRUE(sftp.ok);
  Store(sftp, true, "e2e_sftp");
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0);
  ExpectPackages();
  EXPECT_NE(Log().find("|Wysłano plik: " + (dir / "eksport/ABC1211.zip").string() + " na sFTP\r\n"), std::string::npos)
      << Log();
  EXPECT_EQ(Log().find(sftp["PASSWORD"]), std::string::npos);
  // The server met for the first time: its key is remembered once, with the port, and logged.
  std::string key = "[" + sftp["HOST"] + "]:" + sftp["PORT"] + " " + sftp["HOSTKEY"].substr(0, sftp["HOSTKEY"].find(' '));
  EXPECT_NE(Log().find("|Zapamiętano klucz serwera sFTP widzianego pierwszy raz: " + key + " SHA256:" +
                       sftp["HOSTKEY_SHA256"] + " (plik " + (dir / "known_hosts").string() + ")\r\n"),
            std::string::npos)
      << Log();
  EXPECT_EQ(kvtest::ReadAll(dir / "known_hosts").rfind("[" + sftp["HOST"] + "]:" + sftp["PORT"] + " ", 0), 0u);
}

// A client library the send opens on first use is missing on the machine: the run fails naming
// the library and the loader's reason, sends nothing and records no period.
TEST_F(EndToEnd, AMissingClientLibraryFailsTheSendNamingIt) {
  const struct {
    const char* serwer;
    const char* brak;    // KV_BRAK_BIBLIOTEK
    const char* soname;  // the library the log names
  } przypadki[] = {{"ftp", "libcurl.so", KV_SONAME_LIBCURL},
                   {"sftp", "libssh.so", KV_SONAME_LIBSSH},
                   {"sftp", "libcrypto.so", KV_SONAME_LIBCRYPTO}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.brak);
    auto env = kvtest::ReadServerEnv(p.serwer);
    ASSERT_TRUE(env.ok);
    Store(env, std::string(p.serwer) == "sftp", std::string("e2e_brak_") + p.serwer);
    fs::remove(dir / "program" / "KVN.log");
    EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo",
                  std::string("LD_PRELOAD='") + KV_BRAK_BIBLIOTEKI + "' KV_BRAK_BIBLIOTEK=" + p.brak + " "),
              1);
    const std::string log = Log();
    EXPECT_NE(log.find(std::string("Nie można wczytać biblioteki ") + p.soname + ": /nonexistent/" + p.soname),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("|Wysłano plik: "), std::string::npos) << log;
    EXPECT_TRUE(kvtest::FileSet(remote).empty());
    EXPECT_EQ(Dates().GetCount(), 0);
  }
}

TEST_F(EndToEnd, ArgumentErrorsAndExportsSwitchedOff) {
  struct {
    const char* args;
    const char* line;
    int exitCode;  // 1: nothing was done that a scheduler asked for
  } cases[] = {
      {"?", "|Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika\r\n", 0},
      {"/?", "|Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika\r\n", 0},
      {"IDENT=demo", "|Nie podano nazwy bazy.\r\n", 1},
      {"BAZA=Sklep1", "|Nie podano nazwy użytkownika.\r\n", 1},
  };
  for (const auto& c : cases) {
    fs::remove(dir / "program" / "KVN.log");
    EXPECT_EQ(Run(c.args), c.exitCode) << c.args;
    EXPECT_NE(Log().find(c.line), std::string::npos) << c.args << "\n" << Log();
    EXPECT_EQ(Log().find("Uruchomiono program"), std::string::npos);
  }
  TUstawieniaKVN u;
  u.EksportDir = AnsiString((dir / "eksport").string());
  u.IdSklepu = "ABC";
  u.AutoTydzien = u.AutoMiesiac = false;
  TMConfig c;
  u.Zapisz(c);
  db->Db()->ZapiszKonfiguracje(&c, "Kestrovan");
  fs::remove(dir / "program" / "KVN.log");
  EXPECT_EQ(Run("baza=Sklep1 ident=demo"), 0);
  std::string log = Log();
  EXPECT_NE(log.find("|Uruchomiono program\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("|Połączono się z bazą Sklep1\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("|Automatyczne eksporty tygodniowe i miesięczne są wyłączone. Zamykam program.\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(Dates().GetCount(), 0);
}

// The recipient's folder is missing on the first night: nothing is recorded, the exit code
// tells the scheduler, and the next night sends both periods.
TEST_F(EndToEnd, AFailedPeriodIsSentByTheNextRun) {
  auto ftp = kvtest::ReadServerEnv("ftp");
  ASSERT_TRUE(ftp.ok);
  Store(ftp, false, "e2e_retry");
  fs::remove_all(remote);
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 1);
  std::string log = Log();
  EXPECT_NE(log.find("|UWAGA! Błąd podczas wysyłania pliku.\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("|Wysłano: "), std::string::npos) << log;
  EXPECT_EQ(Dates().GetCount(), 0);

  fs::create_directories(remote);
  fs::permissions(remote, fs::perms::all);
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0) << Log().substr(log.size());
  ExpectPackages();
  TMConfig d = Dates();
  EXPECT_EQ(d.GetValue("ParDataOstEkspTyg"), "46362");
  EXPECT_EQ(d.GetValue("ParDataOstEkspMies"), "46361");
  // The console of a good run stays empty; the archiver's console lines of a good run stay out
  // of the log, whose every line is the program's own: stamped, CR LF ended.
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
  const std::string pelny = Log();
  EXPECT_EQ(pelny.find("Everything is Ok"), std::string::npos);
  const std::regex stempel(R"(^(\d\d-\d\d-\d\d\|\d\d:\d\d:\d\d\|.*)?$)");
  size_t od = 0;
  for (size_t lf; (lf = pelny.find('\n', od)) != std::string::npos; od = lf + 1) {
    if (lf == od || pelny[lf - 1] != '\r') {
      ADD_FAILURE() << "a line without CR: " << pelny.substr(od, lf - od);
      continue;
    }
    const std::string linia = pelny.substr(od, lf - od - 1);
    EXPECT_TRUE(std::regex_match(linia, stempel)) << linia;
  }
  EXPECT_EQ(od, pelny.size());
}

// The export folder given relative to the folder the program starts in, its name starting with
// "-": the packages are made there and sent.
TEST_F(EndToEnd, ARelativeExportFolderStartingWithADashPacksAndSends) {
  auto ftp = kvtest::ReadServerEnv("ftp");
  ASSERT_TRUE(ftp.ok);
  Store(ftp, false, "e2e_wzgledny");
  TMConfig c;
  db->Db()->WczytajKonfiguracje(&c, "Kestrovan", true);
  c.SetValue("ParEksportDir", "-eksport");
  db->Db()->ZapiszKonfiguracje(&c, "Kestrovan");
  fs::create_directories(dir / "-eksport");
  cwd = dir;
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0) << Log();
  ExpectPackages();
  EXPECT_EQ(kvtest::FileSet(dir / "-eksport"), (std::set<std::string>{"ABC1211.zip", "ABC1211_49.zip"})) << Log();
}

TEST_F(EndToEnd, SyntaxOnStandardOutputAndErrorsOnStandardErrorWithoutALog) {
  EXPECT_EQ(Run("/?"), 0);
  EXPECT_EQ(out, "Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika\n");

  fs::remove(dir / "program" / "KVN.log");
  fs::create_directories(dir / "program" / "KVN.log");  // the log cannot be opened
  EXPECT_EQ(Run("BAZA=Nieznana IDENT=demo"), 1);
  EXPECT_NE(err.find("Nie udało się połączyć z bazą Nieznana"), std::string::npos) << err;
  EXPECT_NE(err.find("Brak połączenia z bazą - eksport nie został wykonany. Zamykam program."), std::string::npos)
      << err;
  EXPECT_EQ(out, "");
}

// A final name already on the server is never replaced, whatever the server refuses: one that
// answers SIZE, one that refuses it ("550 SIZE not allowed", which reads like a missing file),
// one that also refuses MLST (only the folder's listing tells). The run fails and records
// nothing; with the folder emptied the same server gets both packages.
TEST_F(EndToEnd, AFileOfTheFinalNameIsNeverOverwrittenWhateverTheServerRefuses) {
  auto ftp = kvtest::ReadServerEnv("ftp");
  ASSERT_TRUE(ftp.ok);
  for (const char* login : {"USER", "USER_BEZ_SIZE", "USER_TYLKO_LIST"}) {
    SCOPED_TRACE(login);
    auto env = ftp;
    env.values["USER"] = ftp[login];
    Store(env, false, std::string("e2e_nadpisanie_") + login);
    db->Db()->ExecSQL("delete from Konfig where ParGrupa = 'KVN_Daty'");
    kvtest::WriteAll(remote / "ABC1211.zip", "paczka odbiorcy");
    EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 1) << Log();
    EXPECT_EQ(kvtest::ReadAll(remote / "ABC1211.zip"), "paczka odbiorcy");
    EXPECT_EQ(kvtest::FileSet(remote), (std::set<std::string>{"ABC1211.zip", "ABC1211_49.zip"})) << Log();
    EXPECT_NE(Log().find("Już istnieje plik o nazwie: ABC1211.zip, plik nie zostanie nadpisany."), std::string::npos)
        << Log();
    // The weekly package went out; the monthly period stays due.
    EXPECT_EQ(Dates().GetValue("ParDataOstEkspTyg"), "46362");
    EXPECT_EQ(Dates().GetValue("ParDataOstEkspMies"), "0") << Log();

    fs::remove(remote / "ABC1211.zip");
    fs::remove(remote / "ABC1211_49.zip");
    EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0) << Log();
    EXPECT_EQ(kvtest::FileSet(remote), (std::set<std::string>{"ABC1211.zip"})) << Log();
    EXPECT_EQ(Dates().GetValue("ParDataOstEkspMies"), "46361");
  }
}

// A run that sent both packages and then could not record their periods (the write refused
// after the send): the next day's run finds both packages on the server under the names the
// record of the send gives, records the periods and sends nothing again.
TEST_F(EndToEnd, APeriodSentByARunThatFailedAfterTheSendIsNotSentAgain) {
  auto ftp = kvtest::ReadServerEnv("ftp");
  ASSERT_TRUE(ftp.ok);
  Store(ftp, false, "e2e_po_wysylce");
  db->Db()->ExecSQL(
      "create trigger bez_dat before insert on Konfig when new.ParGrupa = 'KVN_Daty' "
      "begin select raise(abort, 'zapis dat zablokowany'); end");
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 1) << Log();
  ExpectPackages();
  EXPECT_NE(Log().find("Nie udało się zapisać dat ostatnich automatycznych eksportów"), std::string::npos) << Log();
  EXPECT_EQ(Dates().GetCount(), 0);
  const std::string pierwszy = Log();

  db->Db()->ExecSQL("drop trigger bez_dat");
  today = "2026-12-12";
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0) << Log().substr(pierwszy.size());
  const std::string drugi = Log().substr(pierwszy.size());
  EXPECT_EQ(kvtest::FileSet(remote), (std::set<std::string>{"ABC1211.zip", "ABC1211_49.zip"})) << drugi;
  EXPECT_NE(drugi.find("|Paczka ABC1211_49.zip okresu 2026-11-30 - 2026-12-06 jest już na serwerze"), std::string::npos)
      << drugi;
  EXPECT_NE(drugi.find("|Paczka ABC1211.zip okresu 2026-11-05 - 2026-12-05 jest już na serwerze"), std::string::npos)
      << drugi;
  EXPECT_EQ(drugi.find("Rozpoczęto wysyłanie"), std::string::npos) << drugi;
  TMConfig d = Dates();
  EXPECT_EQ(d.GetValue("ParDataOstEkspTyg"), "46362");
  EXPECT_EQ(d.GetValue("ParDataOstEkspMies"), "46361");
  TMConfig w;
  db->Db()->WczytajKonfiguracje(&w, "KVN_Wysylka", true);
  EXPECT_EQ(w.GetCount(), 0);
}

// A PostgreSQL login that may read but not write: the run stops before sending, says why, and
// the server stays empty (the periods stay due for a login that may record them).
TEST_F(EndToEnd, ALoginThatCannotRecordThePeriodsSendsNothing) {
  auto ftp = kvtest::ReadServerEnv("ftp");
  ASSERT_TRUE(ftp.ok);
  if (!kvtest::FindPgServer().Available()) GTEST_SKIP() << "no PostgreSQL server";
  NowySklep(kvtest::Engine::PostgreSQL);
  Store(ftp, false, "e2e_tylko_odczyt");
  const std::string rola = "kv_odczyt_" + std::to_string(::getpid());
  struct Rola {
    kvtest::TestDatabase* db;
    std::string nazwa;
    ~Rola() {
      try {
        db->Exec("drop owned by " + nazwa);
        db->Exec("drop role " + nazwa);
      } catch (...) {
      }
    }
  } sprzatanie{db.get(), rola};
  db->Exec("create role " + rola + " login password 'odczyt'");
  db->Exec("grant usage on schema public to " + rola);
  db->Exec("grant select on all tables in schema public to " + rola);
  std::string conninfo = db->Address();
  conninfo.replace(conninfo.find("user=postgres"), 13, "user=" + rola);
  connections = (dir / "connections.ini").string();
  {
    std::ofstream f(connections);
    f << "[Sklep1]\nengine = postgresql\nconninfo = " << conninfo << "\npassword = odczyt\n";
  }
  fs::permissions(connections, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 1) << Log();
  EXPECT_NE(Log().find("|Nie można zapisać w bazie danych informacji o wysyłce (daty eksportów nie dałyby się zapisać): "),
            std::string::npos)
      << Log();
  EXPECT_NE(Log().find("Paczki nie wysłano."), std::string::npos) << Log();
  EXPECT_TRUE(kvtest::FileSet(remote).empty()) << Log();
  EXPECT_EQ(Dates().GetCount(), 0);
}

// A server with only an RSA host key (rsa-sha2-256/512, as current OpenSSH requires): the key
// is remembered on first contact and both packages arrive; with another type of key stored for
// it, the run refuses with the program's own message and sends nothing.
TEST_F(EndToEnd, SftpServerWithOnlyAnRsaKey) {
  auto rsa = kvtest::ReadServerEnv("sftp-rsa");
  auto ed = kvtest::ReadServerEnv("sftp");
  ASSERT_TRUE(rsa.ok && ed.ok);
  Store(rsa, true, "e2e_sftp_rsa");
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 0) << Log();
  ExpectPackages();
  const std::string nazwa = "[" + rsa["HOST"] + "]:" + rsa["PORT"];
  EXPECT_NE(Log().find("|Zapamiętano klucz serwera sFTP widzianego pierwszy raz: " + nazwa + " ssh-rsa SHA256:" +
                       rsa["HOSTKEY_SHA256"]),
            std::string::npos)
      << Log();
  EXPECT_EQ(kvtest::ReadAll(dir / "known_hosts"), nazwa + " " + rsa["HOSTKEY"] + "\n");

  // The same name and port with an Ed25519 key on record: a changed key, refused.
  kvtest::WriteAll(dir / "known_hosts", nazwa + " " + ed["HOSTKEY"] + "\n");
  db->Db()->ExecSQL("delete from Konfig where ParGrupa = 'KVN_Daty'");
  fs::remove_all(remote);
  fs::create_directories(remote);
  fs::permissions(remote, fs::perms::all);
  EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 1) << Log();
  EXPECT_NE(Log().find("Klucz serwera " + rsa["HOST"] + ":" + rsa["PORT"] + " różni się od zapamiętanego w pliku " +
                       (dir / "known_hosts").string() + ". Połączenie odrzucone."),
            std::string::npos)
      << Log();
  EXPECT_TRUE(kvtest::FileSet(remote).empty());
  EXPECT_EQ(kvtest::ReadAll(dir / "known_hosts"), nazwa + " " + ed["HOSTKEY"] + "\n");
}

// The known-hosts file must be read whole and, on first contact, take the key. A line that is
// no entry, or a file that cannot be read, refuses the connection naming the file (and the
// line); a long valid line before the host's entry does not hide a changed key; a file that
// cannot take a new host's key (a full disk) refuses the connection. Nothing is sent.
TEST_F(EndToEnd, AKnownHostsFileThatCannotBeReadOrWrittenRefusesTheSend) {
  auto sftp = kvtest::ReadServerEnv("sftp");
  ASSERT_TRUE(sftp.ok);
  Store(sftp, true, "e2e_sftp_known_hosts");
  const std::string nazwa = "[" + sftp["HOST"] + "]:" + sftp["PORT"];
  const std::string inny = nazwa + " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIH1ERI5q4mMa9bZnXV0zYmL2BtM7z8y3nUTTEhEU6gWs\n";
  std::string dlugi;
  for (int i = 0; dlugi.size() < 5000; ++i) dlugi += "host" + std::to_string(i) + ".example.org,";
  dlugi += "x.example.org ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIH1ERI5q4mMa9bZnXV0zYmL2BtM7z8y3nUTTEhEU6gWs\n";
  const std::string smieci("\x8f\x01\xfe zz \xff\x00\x13 qq\n", 14);
  const struct {
    std::string tresc;  // empty: a folder stands where the file should be
    std::string komunikat;
  } przypadki[] = {
      {smieci + inny, "Plik znanych serwerów sFTP " + knownHosts.string() + ", wiersz 1: wpis nieczytelny"},
      {"# znane serwery\n" + dlugi + inny, "różni się od zapamiętanego w pliku " + knownHosts.string()},
      {"", "Nie można odczytać pliku znanych serwerów sFTP " + knownHosts.string() + " (To jest katalog)"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    fs::remove_all(knownHosts);
    if (p.tresc.empty()) fs::create_directories(knownHosts);
    else kvtest::WriteAll(knownHosts, p.tresc);
    const size_t przed = Log().size();
    EXPECT_EQ(Run("BAZA=Sklep1 IDENT=demo"), 1) << Log().substr(przed);
    EXPECT_NE(Log().substr(przed).find(p.komunikat), std::string::npos) << Log().substr(przed);
    EXPECT_TRUE(kvtest::FileSet(remote).empty());
    if (!p.tresc.empty()) {
      EXPECT_EQ(kvtest::ReadAll(knownHosts), p.tresc);
    }
  }

  // First contact with a file on a full disk: the key cannot be stored, so nothing goes out.
  fs::remove_all(knownHosts);
  const fs::path dysk = dir / "dysk";
  fs::create_directories(dysk);
  knownHosts = dysk / "known_hosts";
  const std::string przygotuj = "sh -c 'touch \"$0/known_hosts\" && (cat /dev/zero > \"$0/zapelniacz\") 2>/dev/null; "
                                "exec \"$@\"' '" + dysk.string() + "' ";
  const size_t przed = Log().size();
  const int kod = Run("BAZA=Sklep1 IDENT=demo", kvtest::NaMalymDysku(dysk.string(), 64) + przygotuj);
  if (kod == 77) GTEST_SKIP() << "no mount namespace with a tmpfs can be made here";
  EXPECT_EQ(kod, 1) << Log().substr(przed);
  EXPECT_NE(Log().substr(przed).find("|Błąd podczas wysyłki pliku: " + (dir / "eksport/ABC1211_49.zip").string() +
                                     " na sFTP Nie można zapamiętać klucza serwera sFTP widzianego pierwszy raz (" +
                                     nazwa + " ssh-ed25519 SHA256:" + sftp["HOSTKEY_SHA256"] + ") w pliku " +
                                     knownHosts.string() + " (Brak wolnego miejsca na urządzeniu). Połączenie odrzucone."),
            std::string::npos)
      << Log().substr(przed);
  EXPECT_TRUE(kvtest::FileSet(remote).empty());
}
