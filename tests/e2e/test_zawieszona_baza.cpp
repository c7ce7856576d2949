// The export program on PostgreSQL when the database stops answering: a link that freezes (a
// proxy that stops forwarding) and a lock on `Konfig` another session holds. The unattended
// run ends by itself with exit 1, its log says why, nothing is recorded as sent, and the
// running-instance lock is free again; the bound is shortened through KV_LIMIT_CZASU_SQL.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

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
#include "tests/support/ZawieszonaBaza.h"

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
  void Polaczenie(int port) { kvtest::PlikPolaczeniaPg(dir / "connections.ini", *db, port); }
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
  kvtest::BlokadaKonfig inna(*db);
  ASSERT_TRUE(inna.Trzyma()) << inna.Blad();
  Polaczenie(0);
  EXPECT_EQ(Uruchom(), 1) << Log();
  EXPECT_NE(Log().find("Przekroczono czas oczekiwania na blokadę w bazie danych (1 s)"), std::string::npos) << Log();
  EXPECT_TRUE(kvtest::FileSet(remote).empty());
  EXPECT_TRUE(BlokadaWolna());
  inna.Zwolnij();
  EXPECT_EQ(Daty().GetCount(), 0);
  EXPECT_EQ(Uruchom(), 0) << Log();
  EXPECT_EQ(kvtest::FileSet(remote), (std::set<std::string>{"ABC1211.zip", "ABC1211_49.zip"})) << Log();
  EXPECT_EQ(Daty().GetValue("ParDataOstEkspTyg"), "46362");
  EXPECT_EQ(Daty().GetValue("ParDataOstEkspMies"), "46361");
}

}  // namespace
