// The export program on PostgreSQL when the database stops answering: a link that freezes (a
// proxy that stops forwarding) and a lock on `Konfig` another session holds. The unattended
// run ends by itself with exit 1, its log says why, nothing is recorded as sent, and the
// running-instance lock is free again; the bound is shortened through KV_LIMIT_CZASU_SQL.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "db/DemoShop.h"
#include "export/UstawieniaKVN.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/win/NamedMutex.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/StallProxy.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

class ZawieszonaBaza : public ::testing::Test {
protected:
  void SetUp() override {
    if (!kvtest::FindPgServer().Available()) GTEST_SKIP() << "no PostgreSQL test server";
    ftp = kvtest::ReadServerEnv("ftp");
    ASSERT_TRUE(ftp.ok);
    db = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::PostgreSQL);
    kvschema::TParametryDemo p;
    p.Towary = 20;
    p.Dokumenty = 60;
    p.Dni = 60;
    p.DataPoczatkowa = EncodeDate(2026, 10, 15);
    kvschema::GenerujSklepDemo(db->Db(), p);
    fs::create_directories(dir / "eksport");
    fs::create_directories(dir / "program");
    remote = fs::path(ftp["ROOT"]) / ("e2e_zawieszona_" + std::to_string(getpid()));
    fs::create_directories(remote);
    fs::permissions(remote, fs::perms::all);
    TUstawieniaKVN u;
    u.EksportDir = AnsiString((dir / "eksport").string());
    u.IdSklepu = "ABC";
    u.AutoTydzien = u.AutoMiesiac = true;
    u.Dzien = "5";
    u.CzysFTP = false;
    u.SerwerFTP = ftp["HOST"];
    u.PortFTP = ftp["PORT"];
    u.UserFTP = ftp["USER"];
    u.HasloFTP = ftp["PASSWORD"];
    u.DomyslnyPortFTP = false;
    u.FolderFTP = remote.filename().string();
    u.TrybPasywnyFTP = true;
    TMConfig c;
    u.Zapisz(c);
    db->Db()->ZapiszKonfiguracje(&c, "Kestrovan");
  }
  void TearDown() override {
    if (!remote.empty()) fs::remove_all(remote);
  }
  // The connections file naming the database through `port` (0: the server's own).
  void Polaczenie(int port) {
    const std::string adres =
        port ? std::regex_replace(db->Address(), std::regex("port=[0-9]+"), "port=" + std::to_string(port)) : db->Address();
    std::ofstream(dir / "connections.ini") << "[Sklep1]\nengine = postgresql\nconninfo = " << adres
                                           << "\npassword = " << db->Password() << "\n";
    fs::permissions(dir / "connections.ini", fs::perms::owner_read | fs::perms::owner_write);
  }
  int Uruchom() {
    const std::string cmd = "env KV_TODAY=2026-12-11 KV_LIMIT_CZASU_SQL=2 QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" +
                            (dir / "connections.ini").string() + "' KV_PROGRAM_DIR='" + (dir / "program").string() +
                            "' KV_RUNTIME_DIR='" + (dir / "program").string() + "' XDG_CONFIG_HOME='" +
                            (dir / "config").string() + "' KV_REG_HKCU_DIR='" + (dir / "reg").string() + "' '" +
                            KESTROVAN_EXE + "' BAZA=Sklep1 IDENT=demo >/dev/null 2>&1";
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Log() { return kvtest::ReadAll(dir / "program" / "KVN.log"); }
  TMConfig Daty() {
    TMConfig c;
    db->Db()->WczytajKonfiguracje(&c, "KVN_Daty", true);
    return c;
  }
  // The instance lock of the program in its runtime folder is free.
  bool BlokadaWolna() {
    kvtest::EnvGuard runtime("KV_RUNTIME_DIR", (dir / "program").string());
    win::NamedMutex m("KVN");
    return m.Created();
  }

  kvtest::TempDir tmp;
  fs::path dir = tmp.Path();
  kvtest::ServerEnv ftp;
  fs::path remote;
  std::unique_ptr<kvtest::TestDatabase> db;
};

// The link freezes while the settings are read, or in the middle of the export's reading.
TEST_F(ZawieszonaBaza, AFrozenLinkEndsTheRunWithOne) {
  const kvtest::PgServer pg = kvtest::FindPgServer();
  for (const char* miejsce : {"Konfig", "PozDok"}) {
    SCOPED_TRACE(miejsce);
    fs::remove(dir / "program" / "KVN.log");
    kvtest::StallProxy proxy(pg.host, std::stoi(pg.port), {"--freeze-on", miejsce});
    ASSERT_NE(proxy.Port(), 0);
    Polaczenie(proxy.Port());
    EXPECT_EQ(Uruchom(), 1) << Log();
    EXPECT_NE(Log().find("Serwer bazy danych nie odpowiedział w ciągu 4 s - przerwano połączenie"), std::string::npos)
        << Log();
    EXPECT_TRUE(kvtest::FileSet(remote).empty());
    EXPECT_TRUE(BlokadaWolna());
  }
  EXPECT_EQ(Daty().GetCount(), 0);
}

// Another session holds `Konfig` locked: the run waits for the lock bound and ends; once the
// lock is gone the next run sends both packages.
TEST_F(ZawieszonaBaza, AHeldLockOnKonfigEndsTheRunWithOne) {
  PGconn* inna = PQconnectdb((db->Address() + " password=" + db->Password()).c_str());
  ASSERT_EQ(PQstatus(inna), CONNECTION_OK) << PQerrorMessage(inna);
  PQclear(PQexec(inna, "BEGIN"));
  PGresult* r = PQexec(inna, "LOCK TABLE konfig IN ACCESS EXCLUSIVE MODE");
  EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(inna);
  PQclear(r);
  Polaczenie(0);
  EXPECT_EQ(Uruchom(), 1) << Log();
  EXPECT_NE(Log().find("Przekroczono czas oczekiwania na blokadę w bazie danych (1 s)"), std::string::npos) << Log();
  EXPECT_TRUE(kvtest::FileSet(remote).empty());
  EXPECT_TRUE(BlokadaWolna());
  PQclear(PQexec(inna, "ROLLBACK"));
  EXPECT_EQ(Daty().GetCount(), 0);
  PQfinish(inna);
  EXPECT_EQ(Uruchom(), 0) << Log();
  EXPECT_EQ(kvtest::FileSet(remote), (std::set<std::string>{"ABC1211.zip", "ABC1211_49.zip"})) << Log();
  EXPECT_EQ(Daty().GetValue("ParDataOstEkspTyg"), "46362");
  EXPECT_EQ(Daty().GetValue("ParDataOstEkspMies"), "46361");
}

}  // namespace
