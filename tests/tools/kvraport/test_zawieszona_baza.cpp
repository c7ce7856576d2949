// kvraport on PostgreSQL when the database stops answering: a link that freezes (a proxy that
// stops forwarding) and a lock on `Konfig` another session holds. Each run ends by itself with
// exit 1 and says why; the bound is shortened for the test through KV_LIMIT_CZASU_SQL.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "db/DemoShop.h"
#include "tests/support/StallProxy.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ZawieszonaBaza.h"

namespace fs = std::filesystem;

namespace {

class KvraportZawieszonaBaza : public ::testing::Test {
protected:
  void SetUp() override {
    if (!kvtest::FindPgServer().Available()) GTEST_SKIP() << "no PostgreSQL test server";
    db = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::PostgreSQL);
    kvschema::TParametryDemo p;
    p.Towary = 20;
    p.Dokumenty = 60;
    p.Dni = 30;
    kvschema::GenerujSklepDemo(db->Db(), p);
    fs::create_directories(dir / "out");
    std::ofstream(dir / "param.txt", std::ios::binary)
        << "RapName:ObrotyMagazynowe\r\nParamName:Wybor\r\nParamValue:1\r\nParamName:TypDaty\r\nParamValue:0\r\nParamName:DataPocz\r\nParamValue:2024-01-01\r\n"
           "ParamName:DataKon\r\nParamValue:2024-01-31\r\nParamName:HarmonogramKatalogEksportu\r\nParamValue:"
        << (dir / "out").string() << "\r\nParamName:HarmonogramRodzajEksportu\r\nParamValue:2\r\n";
  }
  void Polaczenie(int port) { kvtest::PlikPolaczeniaPg(dir / "connections.ini", *db, port); }
  int Uruchom() {
    const std::string cmd = "env QT_QPA_PLATFORM=offscreen KV_LIMIT_CZASU_SQL=2 KV_CONNECTIONS='" +
                            (dir / "connections.ini").string() + "' XDG_CONFIG_HOME='" + (dir / "config").string() +
                            "' KV_REG_HKCU_DIR='" + (dir / "reg").string() + "' KV_REG_HKLM_DIR='" +
                            (dir / "hklm").string() + "' '" KVRAPORT_EXE "' --connection Sklep1 --file '" +
                            (dir / "param.txt").string() + "' >'" + (dir / "out.log").string() + "' 2>&1";
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Log() { return kvtest::ReadAll(dir / "out.log"); }

  kvtest::TempDir tmp;
  fs::path dir = tmp.Path();
  std::unique_ptr<kvtest::TestDatabase> db;
};

// The link freezes at the start (the configuration) or in the middle (the report's positions):
// the program gives the link up after the statement bound and as much again.
TEST_F(KvraportZawieszonaBaza, AFrozenLinkEndsTheRunWithOne) {
  const kvtest::PgServer pg = kvtest::FindPgServer();
  for (const char* miejsce : {"Konfig", "PozDok"}) {
    SCOPED_TRACE(miejsce);
    kvtest::StallProxy proxy(pg.host, std::stoi(pg.port), {"--freeze-on", miejsce});
    ASSERT_NE(proxy.Port(), 0);
    Polaczenie(proxy.Port());
    EXPECT_EQ(Uruchom(), 1) << Log();
    EXPECT_NE(Log().find("Serwer bazy danych nie odpowiedział w ciągu 4 s - przerwano połączenie"), std::string::npos)
        << Log();
    EXPECT_TRUE(kvtest::FileSet(dir / "out").empty());
  }
  // The same run over a live link writes its file.
  Polaczenie(0);
  EXPECT_EQ(Uruchom(), 0) << Log();
  EXPECT_EQ(kvtest::FileSet(dir / "out").size(), 1u) << Log();
}

// Another session holds `Konfig` locked: the run waits for the lock bound, not for ever.
TEST_F(KvraportZawieszonaBaza, AHeldLockOnKonfigEndsTheRunWithOne) {
  kvtest::BlokadaKonfig inna(*db);
  ASSERT_TRUE(inna.Trzyma()) << inna.Blad();
  Polaczenie(0);
  EXPECT_EQ(Uruchom(), 1) << Log();
  EXPECT_NE(Log().find("Przekroczono czas oczekiwania na blokadę w bazie danych (1 s)"), std::string::npos) << Log();
  EXPECT_TRUE(kvtest::FileSet(dir / "out").empty());
  inna.Zwolnij();
  EXPECT_EQ(Uruchom(), 0) << Log();
}

}  // namespace
