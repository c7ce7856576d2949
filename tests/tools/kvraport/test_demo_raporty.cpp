// Every report of the README's table run by kvraport on the shop scripts/demo.sh makes (kv_demoshop
// with its options: the last 95 days up to today), from the README's worked example files with
// only the folder and the format changed: each ends well and writes rows, none finds no data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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
    {"OpakowaniaZalegajace", kObroty, "--kind 11", {{"Param2", "7"}}},
    {"KartaMagazynowa", kObroty, "--kind 12", {}},
    {"BilansWymianyOpakowan", kObroty, "--kind 13", {}},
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
  // The worked example with the given options run by kvraport to text; answers its file.
  static std::string Uruchom(const std::string& nazwa, const char* wybor,
                             std::vector<std::pair<std::string, std::string>> wartosci) {
    const std::string out = *dir_ / nazwa;
    fs::create_directories(out);
    wartosci.push_back({"HarmonogramKatalogEksportu", out});
    wartosci.push_back({"HarmonogramRodzajEksportu", "2"});
    const std::string param = out + ".txt", log = out + ".log";
    kvtest::WriteAll(param, Przyklad(kObroty, wartosci));
    const int st = std::system((Env() + "'" KVRAPORT_EXE "' --connection demo --user demo --file '" + param + "' " +
                                wybor + " >'" + log + "' 2>&1")
                                   .c_str());
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << kvtest::ReadAll(log);
    const auto pliki = kvtest::FileNames(out);
    EXPECT_EQ(pliki.size(), 1u) << kvtest::ReadAll(log);
    return pliki.empty() ? std::string() : (fs::path(out) / pliki[0]).string();
  }
  static std::string Sql(const std::string& zapytanie) {
    return kvtest::CommandOutput("sqlite3 '" + *dir_ / "demo.db" + "' \"" + zapytanie + "\"");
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

// The cells of a report's text file: its lines split at tabs.
std::vector<std::vector<std::string>> Komorki(const std::string& plik) {
  std::vector<std::vector<std::string>> w;
  std::istringstream in(kvtest::ReadAll(plik));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    std::vector<std::string> k;
    std::istringstream ls(l);
    for (std::string c; std::getline(ls, c, '\t');) k.push_back(c);
    w.push_back(k);
  }
  return w;
}

double Liczba(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return std::stod(s);
}

// The overdue packaging: some is overdue a week after it came in, and each row's stock is the
// goods item's stored stock over the warehouses, never below zero.
TEST_F(DemoRaporty, OverduePackagingShowsTheStoredStock) {
  ASSERT_TRUE(gotowy_) << kvtest::ReadAll(*dir_ / "demoshop.txt");
  const std::string plik = Uruchom("zalegajace", "--kind 11", {{"Param2", "7"}});
  ASSERT_FALSE(plik.empty());
  int wierszy = 0;
  double zalega = 0;
  for (const auto& k : Komorki(plik)) {
    if (k.size() != 7 || k[0].empty() || k[0] == "Nazwa" || k[0] == "Razem:") continue;
    ++wierszy;
    zalega += Liczba(k[4]);
    const std::string stan = Sql("select round(coalesce(sum(I.StanMag), 0), 3) from Istw I join Towar T on "
                                 "T.TowId = I.TowId where T.Nazwa = '" + k[0] + "'");
    EXPECT_DOUBLE_EQ(Liczba(k[5]), std::stod(stan)) << k[0];
    EXPECT_GE(Liczba(k[5]), 0) << k[0];
  }
  EXPECT_GE(wierszy, 2) << kvtest::ReadAll(plik);
  EXPECT_GT(zalega, 0) << kvtest::ReadAll(plik);
}

// The packaging exchange balance of last month: per counterparty and packaging item, what came
// in and what went out (invoiced or not) as that month's positions hold it. A receipt position
// counts its effective quantity, an issue position its issued one (a correction's second
// document too, as its lines stand: the balance's rule), a packaging turnover line both sides.
TEST_F(DemoRaporty, PackagingBalanceAddsUpThePositions) {
  ASSERT_TRUE(gotowy_) << kvtest::ReadAll(*dir_ / "demoshop.txt");
  const std::string plik = Uruchom("bilans", "--kind 13", {});
  ASSERT_FALSE(plik.empty());
  const std::string od = kvtest::CommandOutput("date -d \"$(date +%Y-%m-01) -1 month\" +%F").substr(0, 10);
  const std::string do_ = kvtest::CommandOutput("date -d \"$(date +%Y-%m-01) -1 day\" +%F").substr(0, 10);
  std::map<std::string, std::pair<double, double>> baza;
  std::istringstream in(Sql(
      "select K.Nazwa || '/' || T.Nazwa, sum(case PD.TypPoz when 1 then PD.IloscPlus - PD.IloscMinus when 2 then "
      "PD.IloscPlus else 0 end), sum(case PD.TypPoz when 4 then PD.IloscMinus - PD.IloscPlus when 2 then "
      "PD.IloscMinus else 0 end) from PozDok PD join Dok D on D.DokId = PD.DokId join DokKontr DK on DK.DokId = "
      "D.DokId join Kontrahent K on K.KontrId = DK.KontrId join Towar T on T.TowId = PD.TowId where D.Aktywny <> 0 "
      "and T.TypTowaru in (1, 6) and D.Data between '" + od + "' and '" + do_ + "' group by 1"));
  for (std::string l; std::getline(in, l);) {
    const size_t a = l.find('|'), b = l.rfind('|');
    const double przychod = std::stod(l.substr(a + 1, b - a - 1)), rozchod = std::stod(l.substr(b + 1));
    if (przychod != 0 || rozchod != 0) baza[l.substr(0, a)] = {przychod, rozchod};  // a row of nothing is left out
  }
  std::string kontrahent;
  std::map<std::string, std::pair<double, double>> raport;
  for (const auto& k : Komorki(plik)) {
    if (k.size() == 1 && k[0].size() > 4 && k[0].front() == '#' && k[0].back() == '#' && k[0][1] == ' ')
      kontrahent = k[0].substr(2, k[0].size() - 4);
    if (k.size() != 8 || k[0].empty() || k[0] == "Nazwa") continue;
    raport[kontrahent + "/" + k[0]] = {Liczba(k[4]) + Liczba(k[6]), Liczba(k[5]) + Liczba(k[7])};
  }
  EXPECT_GE(raport.size(), 3u) << kvtest::ReadAll(plik);
  for (const auto& [klucz, w] : baza) {
    ASSERT_TRUE(raport.count(klucz)) << klucz << "\n" << kvtest::ReadAll(plik);
    EXPECT_DOUBLE_EQ(raport[klucz].first, w.first) << klucz;
    EXPECT_DOUBLE_EQ(raport[klucz].second, w.second) << klucz;
  }
  EXPECT_EQ(raport.size(), baza.size()) << kvtest::ReadAll(plik);
}

// The stored stock is what the stock lines of the active documents leave from the opening
// balance; one goods item's closing stock on one day agrees across the stock reports, each by
// its rule: the stock history (kind 10) counts every stock line, the turnover (kind 2) and the
// stock on a day (kind 9) leave out the lines of sales invoices (a loose invoice moves the
// stock only of goods that keep none). The goods item has invoices and no corrections.
TEST_F(DemoRaporty, OneDaysClosingStockAgreesAcrossTheStockReports) {
  ASSERT_TRUE(gotowy_) << kvtest::ReadAll(*dir_ / "demoshop.txt");
  const std::string stanowe = "D.Aktywny <> 0 and D.TypDok not in (59, 60, 100) and PD.TypPoz in (1, 2, 3, 4)";
  const std::string ruch = "case when D.TypDok = 35 then PD.IloscMinus - PD.IloscPlus else PD.IloscPlus - PD.IloscMinus end";
  EXPECT_EQ(Sql("select count(*) from (select PD.TowId, D.MagId, round(sum(" + ruch + "), 3) as S from PozDok PD join "
                "Dok D on D.DokId = PD.DokId where " + stanowe + " group by 1, 2) P left join Istw I on I.TowId = "
                "P.TowId and I.MagId = P.MagId where coalesce(I.StanMag, 0) <> P.S"),
            "0\n");
  EXPECT_EQ(Sql("select count(*) from Istw where StanMag < 0"), "0\n");

  const std::string dzien = kvtest::CommandOutput("date -d '-10 days' +%F").substr(0, 10);
  const std::string doDnia = " and D.Data <= '" + dzien + "'";
  const std::string towar = Sql(
      "select min(T.TowId) from Towar T where T.TypTowaru = 0 and exists (select 1 from PozDok PD join Dok D on "
      "D.DokId = PD.DokId where PD.TowId = T.TowId and D.TypDok = 33 and " + stanowe + doDnia + ") and not exists "
      "(select 1 from PozDok PD join Dok D on D.DokId = PD.DokId where PD.TowId = T.TowId and D.TypDok in (34, 35, "
      "59, 60)" + doDnia + ")");
  ASSERT_FALSE(towar.empty());
  const std::string id = towar.substr(0, towar.find('\n'));
  const double stan = std::stod(Sql("select round(sum(" + ruch + "), 3) from PozDok PD join Dok D on D.DokId = "
                                    "PD.DokId where PD.TowId = " + id + " and " + stanowe + doDnia));
  const double faktury = std::stod(Sql("select round(sum(" + ruch + "), 3) from PozDok PD join Dok D on D.DokId = "
                                       "PD.DokId where PD.TowId = " + id + " and D.TypDok = 33 and " + stanowe + doDnia));
  ASSERT_LT(faktury, 0) << id;

  // The goods row's cell under a heading of the report's table.
  auto komorka = [](const std::string& plik, const std::string& naglowek) {
    const auto wiersze = Komorki(plik);
    for (size_t i = 0; i + 1 < wiersze.size(); ++i) {
      const auto& n = wiersze[i];
      const auto k = std::find(n.begin(), n.end(), naglowek);
      if (k == n.end()) continue;
      const auto& w = wiersze[i + 1];
      const size_t j = static_cast<size_t>(k - n.begin());
      return j < w.size() ? Liczba(w[j]) : -1e9;
    }
    ADD_FAILURE() << naglowek << "\n" << kvtest::ReadAll(plik);
    return -1e9;
  };
  const std::vector<std::pair<std::string, std::string>> opcje = {
      {"TypDaty", "0"}, {"DataPocz", dzien}, {"DataKon", dzien}, {"Wybor", "0"}, {"TowIdsyZHarmonogramu", id}};
  const double historia = komorka(Uruchom("stan_historia", "--kind 10", opcje), dzien);
  const double obroty = komorka(Uruchom("stan_obroty", "--kind 2", opcje), "Ilość kon.");
  const double naDzien = komorka(Uruchom("stan_na_dzien", "--kind 9", opcje), "Ilość");
  EXPECT_DOUBLE_EQ(historia, stan) << id;
  EXPECT_DOUBLE_EQ(obroty, stan - faktury) << id;
  EXPECT_DOUBLE_EQ(naDzien, obroty) << id;
}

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
