// Every report of the README's table run by kvraport on the shop scripts/demo.sh makes (kv_demoshop
// with its options: the last 95 days up to today), from the README's worked example files with
// only the folder and the format changed: each ends well and writes rows, none finds no data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

struct Raport {
  const char* nazwa;
  const char* plikWzoru;  // the worked example it starts from
  const char* wybor;      // kvraport's option choosing the report
  std::vector<std::pair<std::string, std::string>> opcje;
};

// A worked example's file with the given parameters set (added when it has none).
std::string Przyklad(const char* plik, const std::vector<std::pair<std::string, std::string>>& wartosci) {
  std::string tekst = kvtest::ReadAll(std::string(KV_SOURCE_DIR) + "/docs/kvraport/" + plik);
  for (const auto& [nazwa, wartosc] : wartosci) {
    const std::string klucz = "ParamName:" + nazwa + "\r\nParamValue:";
    const size_t i = tekst.find(klucz);
    if (i == std::string::npos) {
      tekst += klucz + wartosc + "\r\n";
      continue;
    }
    const size_t od = i + klucz.size();
    tekst.replace(od, tekst.find("\r\n", od) - od, wartosc);
  }
  return tekst;
}

const char* const kObroty = "obroty-magazynowe.txt";
const char* const kSprzedaz = "sprzedaz-towarow.txt";

const Raport kRaporty[] = {
    {"ObrotyMagazynowe", kObroty, "--kind 2", {}},
    {"SprzedazNaKasach", kObroty, "--kind 4", {}},
    {"StanyIlosciowoWartosciowe", kObroty, "--kind 5", {}},
    {"TowaryZalegajace", kObroty, "--kind 8", {}},
    {"StanyNaDzien", kObroty, "--kind 9", {}},
    {"HistoriaStanu", kObroty, "--kind 10", {}},
    {"KartaMagazynowa", kObroty, "--kind 12", {}},
    {"RankingDostawcow", kObroty, "--kind 14", {}},
    {"RankingProducentow", kObroty, "--kind 16", {}},
    {"SprzedazTowarow", kSprzedaz, "--report sprzedaz", {}},
    {"SprzedazTowarowWgMagazynow", kSprzedaz, "--report sprzedaz-magazyny", {}},
};

// The shop of scripts/demo.sh, made once for all the reports.
class DemoRaporty : public ::testing::TestWithParam<int> {
protected:
  static void SetUpTestSuite() {
    dir_ = new kvtest::TempDir;
    const std::string start = kvtest::CommandOutput("date -d '-95 days' +%F");
    const int st = std::system((Env() + "'" KV_DEMOSHOP_EXE "' --sqlite '" + *dir_ / "demo.db" + "' --start " +
                                start.substr(0, 10) + " --days 95 --connection demo >'" + *dir_ / "demoshop.txt" +
                                "' 2>&1")
                                   .c_str());
    gotowy_ = WIFEXITED(st) && WEXITSTATUS(st) == 0;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Env() {
    return "env -u KV_BIN_DIR QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" + *dir_ / "connections.ini" +
           "' KV_REG_HKCU_DIR='" + *dir_ / "reg" + "' KV_REG_HKLM_DIR='" + *dir_ / "hklm" + "' ";
  }
  static kvtest::TempDir* dir_;
  static bool gotowy_;
};
kvtest::TempDir* DemoRaporty::dir_ = nullptr;
bool DemoRaporty::gotowy_ = false;

TEST_P(DemoRaporty, TheWorkedExampleWritesRows) {
  ASSERT_TRUE(gotowy_) << kvtest::ReadAll(*dir_ / "demoshop.txt");
  const Raport& r = kRaporty[GetParam()];
  const std::string out = *dir_ / r.nazwa;
  fs::create_directories(out);
  std::vector<std::pair<std::string, std::string>> wartosci = {{"HarmonogramKatalogEksportu", out},
                                                                {"HarmonogramRodzajEksportu", "2"}};
  for (const auto& [n, w] : r.opcje) wartosci.push_back({n, w});
  const std::string tekst = Przyklad(r.plikWzoru, wartosci);
  const std::string param = out + ".txt", log = out + ".log";
  kvtest::WriteAll(param, tekst);
  const int st = std::system((Env() + "'" KVRAPORT_EXE "' --connection demo --user demo --file '" + param + "' " +
                              r.wybor + " >'" + log + "' 2>&1")
                                 .c_str());
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << kvtest::ReadAll(log);
  EXPECT_EQ(kvtest::ReadAll(log).find("Brak danych"), std::string::npos) << kvtest::ReadAll(log);
  const auto pliki = kvtest::FileNames(out);
  ASSERT_EQ(pliki.size(), 1u) << kvtest::ReadAll(log);
  // Rows: lines of several cells under the header line.
  std::istringstream in(kvtest::ReadAll(fs::path(out) / pliki[0]));
  int wierszy = 0;
  for (std::string l; std::getline(in, l);)
    if (std::count(l.begin(), l.end(), '\t') >= 2) ++wierszy;
  EXPECT_GE(wierszy, 3) << kvtest::ReadAll(fs::path(out) / pliki[0]);
}

INSTANTIATE_TEST_SUITE_P(Readme, DemoRaporty, ::testing::Range(0, static_cast<int>(std::size(kRaporty))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kRaporty[i.param].nazwa); });

// The recipient export (kind 3) writes its two files of the demo shop's goods.
TEST_F(DemoRaporty, RecipientExportWritesItsFiles) {
  ASSERT_TRUE(gotowy_) << kvtest::ReadAll(*dir_ / "demoshop.txt");
  const std::string kvn = *dir_ / "kvn";
  fs::create_directories(kvn);
  const std::string tekst =
      Przyklad(kObroty, {{"HarmonogramKatalogEksportu", dir_->Path()}, {"KVNKatalog", kvn}, {"KVNKodSklepu", "DEMO01"}});
  const std::string param = *dir_ / "kvn.txt", log = *dir_ / "kvn.log";
  kvtest::WriteAll(param, tekst);
  const int st = std::system((Env() + "'" KVRAPORT_EXE "' --connection demo --file '" + param + "' --kind 3 >'" +
                              log + "' 2>&1")
                                 .c_str());
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << kvtest::ReadAll(log);
  const auto pliki = kvtest::FileNames(kvn);
  ASSERT_EQ(pliki.size(), 2u) << kvtest::ReadAll(log);
  for (const auto& p : pliki) EXPECT_GT(fs::file_size(fs::path(kvn) / p), 0u) << p;
}

}  // namespace
