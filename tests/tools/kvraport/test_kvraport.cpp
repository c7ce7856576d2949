// The kvraport command on a demo shop: a run that fails logs why and exits non-zero; wrong
// arguments exit with 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "db/DemoShop.h"
#include "platform/rtl/DateUtils.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

class Kvraport : public ::testing::Test {
protected:
  void SetUp() override {
    kvschema::TParametryDemo p;
    p.Towary = 20;
    p.Dokumenty = 60;
    p.Dni = 30;
    p.DataPoczatkowa = EncodeDate(2026, 10, 15);
    kvschema::GenerujSklepDemo(db.Db(), p);
    connections = db.WriteConnectionsFile("Sklep1");
    fs::create_directories(dir / "out");
  }
  // Writes the parameter file: the report line, then name and value lines.
  void Plik(const std::string& raport, const std::vector<std::pair<std::string, std::string>>& param) {
    std::ofstream f(dir / "param.txt", std::ios::binary);
    f << "RapName:" << raport << "\r\n";
    for (auto& [n, w] : param) f << "ParamName:" << n << "\r\nParamValue:" << w << "\r\n";
  }
  int Uruchom(const std::string& args) {
    std::string cmd = "env QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" + connections + "' XDG_CONFIG_HOME='" +
                      dir / "config" + "' KV_REG_HKCU_DIR='" + dir / "reg" + "' KV_REG_HKLM_DIR='" + dir / "hklm" +
                      "' '" KVRAPORT_EXE "' " + args + " >'" + dir / "out.log" + "' 2>&1";
    int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Log() { return kvtest::ReadAll(dir / "out.log"); }

  kvtest::TempDir dir;
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  std::string connections;
};

TEST_F(Kvraport, FailedRunLogsWhyAndExitsNonZero) {
  struct {
    std::vector<std::pair<std::string, std::string>> param;
    const char* raport;
    const char* powod;
  } przypadki[] = {
      {{}, "NieMaTakiego", "no report named \"NieMaTakiego\""},
  };
  for (auto& p : przypadki) {
    for (auto& [n, w] : p.param)
      if (w == "OUT") w = dir / "out";
    Plik(p.raport, p.param);
    EXPECT_EQ(Uruchom("--connection Sklep1 --file '" + dir / "param.txt" + "'"), 1) << Log();
    EXPECT_NE(Log().find(p.powod), std::string::npos) << Log();
  }
  // The goods turnover of a shop without positions ends well, with nothing to export.
  Plik("ObrotyMagazynowe", {{"Wybor", "1"}, {"HarmonogramKatalogEksportu", dir / "out"}, {"HarmonogramRodzajEksportu", "2"}});
  EXPECT_EQ(Uruchom("--connection Sklep1 --file '" + dir / "param.txt" + "'"), 0) << Log();
  EXPECT_NE(Log().find("[INFO] Brak danych do raportu ObrotyMagazynowe"), std::string::npos) << Log();
  std::ofstream(dir / "inny.txt") << "to nie jest plik parametrów\r\n";
  EXPECT_EQ(Uruchom("--connection Sklep1 --file '" + dir / "inny.txt" + "'"), 1);
  EXPECT_NE(Log().find("is no report parameter file"), std::string::npos) << Log();
  EXPECT_EQ(Uruchom("--connection Sklep1 --file '" + dir / "missing.txt" + "'"), 1);
  EXPECT_EQ(Uruchom("--file x"), 2);
}

// Sales on tills gather their data: the run ends without an error.
TEST_F(Kvraport, TillSalesRunEnds) {
  Plik("SprzedażTowarów",
       {{"Wybor", "1"}, {"HarmonogramKatalogEksportu", dir / "out"}, {"HarmonogramRodzajEksportu", "2"}});
  EXPECT_EQ(Uruchom("--connection Sklep1 --file '" + dir / "param.txt" + "'"), 0) << Log();
  EXPECT_NE(Log().find("the run of \"SprzedażTowarów\" ended"), std::string::npos) << Log();
}

}  // namespace
