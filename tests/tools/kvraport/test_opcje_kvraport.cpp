// kvraport and the options of a hand-written parameter file: a misspelt name is named in a
// warning and the run goes on; goods "from a list" with an empty list fail instead of reporting
// nothing; the goods-sales report counts the same goods in every document kind whether they are
// listed or taken whole; an option the table lists changes the report, one it leaves out does
// not; options the window refuses stop the run with its reason; the user comes from --user or
// KV_USER; --options prints the table the documentation carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "tests/support/TestFiles.h"
#include "tests/tools/kvraport/KvraportNaSklepie.h"

namespace fs = std::filesystem;

namespace {

using kvraporttest::Parametry;

class KvraportOpcje : public kvraporttest::KvraportNaSklepie {
protected:
  using KvraportNaSklepie::Plik;
  // A text file into its own folder, over the shop's first month.
  Parametry Harmonogram(const std::string& nazwa, const Parametry& dalsze = {}) { return HarmonogramDo(nazwa, dalsze); }
  // The one file the run wrote into the folder.
  std::string Plik(const std::string& katalog) {
    std::vector<fs::path> pliki;
    for (const auto& e : fs::directory_iterator(dir / katalog)) pliki.push_back(e.path());
    EXPECT_EQ(pliki.size(), 1u) << katalog;
    return pliki.empty() ? std::string() : kvtest::ReadAll(pliki.front());
  }
  std::string WszystkieTowary() {
    TKMQuery q(nullptr);
    db.Db()->PowiazQuery(&q);
    q.GetSQL()->Add("SELECT TowId FROM Towar ORDER BY TowId");
    q.Open();
    std::string w;
    for (; !q.Eof(); q.Next()) w += (w.empty() ? "" : ",") + std::to_string(q.FieldByName("TowId")->GetAsInteger());
    return w;
  }
};

// The last line holding "Razem" (the report's totals).
std::string Razem(const std::string& tekst) {
  std::istringstream in(tekst);
  std::string linia, w;
  while (std::getline(in, linia))
    if (linia.find("Razem") != std::string::npos) w = linia;
  return w;
}

}  // namespace

TEST_F(KvraportOpcje, AMisspeltOptionIsNamedAndTheRunGoesOn) {
  Plik("ObrotyMagazynowe", Harmonogram("out", {{"Wybor", "1"}, {"Wybur", "0"}, {"Magazyny", "1"}, {"Magazyn", "1"}}));
  EXPECT_EQ(ZPlikiem(), 0) << Log();
  EXPECT_NE(Log().find("[WARNING] nieznana opcja \"Wybur\""), std::string::npos) << Log();
  EXPECT_NE(Log().find("[WARNING] nieznana opcja \"Magazyny\""), std::string::npos) << Log();
  EXPECT_EQ(Log().find("nieznana opcja \"Magazyn\""), std::string::npos) << Log();
  EXPECT_EQ(Log().find("nieznana opcja \"Wybor\""), std::string::npos) << Log();
  EXPECT_EQ(Log().find("nieznana opcja \"Harmonogram"), std::string::npos) << Log();
}

// Goods from a list need the list: without TowIdsyZHarmonogramu a schedule has nothing to
// report, and says so with exit 1 instead of "no data".
TEST_F(KvraportOpcje, GoodsFromAnEmptyListFailTheRun) {
  const struct {
    const char* raport;
    const char* wybor;
    const char* tryb;
  } przypadki[] = {
      {"ObrotyMagazynowe", "--kind 2", "0"},
      {"ObrotyMagazynowe", "--kind 2", "13"},
      {"Sprzedaż towarów", "--report sprzedaz", "0"},
      {"StanyIlWart", "--kind 5", "0"},
  };
  int n = 0;
  for (const auto& p : przypadki) {
    const std::string katalog = "pusta" + std::to_string(n++);
    Plik(p.raport, Harmonogram(katalog, {{"Wybor", p.tryb}}));
    EXPECT_EQ(ZPlikiem(p.wybor), 1) << p.wybor << " Wybor " << p.tryb << "\n" << Log();
    EXPECT_NE(Log().find("lista towarów (TowIdsyZHarmonogramu) jest pusta"), std::string::npos) << Log();
    EXPECT_TRUE(fs::is_empty(dir / katalog)) << katalog;
  }
}

// The goods-sales report reads invoices, corrections and receipts: every goods item listed by
// hand gives the totals of every goods item taken whole, with the options that leave goods out
// (services and deposits, deleted goods) applied to the list as to the whole.
TEST_F(KvraportOpcje, ListedGoodsCountInEveryDocumentKindOfTheGoodsSales) {
  const Parametry przypadki[] = {
      {},                             // services left out by default
      {{"Param3", "1"}},              // services and deposits counted
      {{"PominUsunieteTow", "1"}},
      {{"Param3", "1"}, {"PominUsunieteTow", "1"}},
  };
  const std::string towary = WszystkieTowary();
  // One goods item sold in the month deleted since.
  db.Db()->ExecSQL("update Towar set Aktywny = 0 where TowId = 10");
  const std::string usuniety = "Banany Złoty Kłos";
  std::string zUslugami, bezUslug, bezUsunietych;
  int n = 0;
  for (const Parametry& opcje : przypadki) {
    const std::string nr = std::to_string(n++);
    Parametry calosc = {{"Wybor", "1"}}, lista = {{"Wybor", "0"}, {"TowIdsyZHarmonogramu", towary}};
    calosc.insert(calosc.end(), opcje.begin(), opcje.end());
    lista.insert(lista.end(), opcje.begin(), opcje.end());
    Plik("Sprzedaż towarów", Harmonogram("calosc" + nr, calosc));
    ASSERT_EQ(ZPlikiem("--report sprzedaz"), 0) << Log();
    Plik("Sprzedaż towarów", Harmonogram("lista" + nr, lista));
    ASSERT_EQ(ZPlikiem("--report sprzedaz"), 0) << Log();
    const std::string wCalosci = Plik("calosc" + nr), zListy = Plik("lista" + nr);
    EXPECT_FALSE(Razem(wCalosci).empty()) << nr;
    EXPECT_EQ(Razem(zListy), Razem(wCalosci)) << nr;
    if (nr == "0") bezUslug = zListy;
    if (nr == "1") zUslugami = zListy;
    if (nr == "2") bezUsunietych = zListy;
  }
  EXPECT_NE(bezUslug.find(usuniety), std::string::npos);
  EXPECT_EQ(bezUsunietych.find(usuniety), std::string::npos);
  // The demo shop's service is sold on invoices: it is a row only where services count.
  EXPECT_EQ(bezUslug.find("Usługa dowozu zakupów"), std::string::npos);
  EXPECT_NE(zUslugami.find("Usługa dowozu zakupów"), std::string::npos);
  EXPECT_NE(Razem(zUslugami), Razem(bezUslug));
}

// The option table names what the report reads: an option of a field the report's window shows
// changes the report, one of a field it hides (left out of the table) changes nothing.
TEST_F(KvraportOpcje, TheTableListsTheOptionsTheReportReads) {
  const Parametry drugiOkres = {
      {"Okres2", "1"}, {"Typ2Daty", "0"}, {"Data2Pocz", "2023-12-01"}, {"Data2Kon", "2023-12-31"}};
  const struct {
    const char* raport;
    const char* opcja;  // the option the table has or lacks
    Parametry zmiana;
    bool czyta;
  } przypadki[] = {
      {"--report sprzedaz", "Okres2", drugiOkres, true},
      {"--report sprzedaz-magazyny", "Okres2", drugiOkres, false},
      {"--kind 2", "Okres2", drugiOkres, false},
      {"--kind 2", "PominZerowe", {{"PominZerowe", "1"}}, true},
      {"--kind 10", "PominZerowe", {{"PominZerowe", "1"}}, false},
      {"--kind 5", "DataPocz", {{"DataPocz", "2024-01-20"}}, false},
  };
  int n = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.raport) + " " + p.opcja);
    const std::string nr = std::to_string(n++);
    Plik("Raport", Harmonogram("bez" + nr, {{"Wybor", "1"}}));
    ASSERT_EQ(ZPlikiem(p.raport), 0) << Log();
    Parametry zmienione = {{"Wybor", "1"}};
    zmienione.insert(zmienione.end(), p.zmiana.begin(), p.zmiana.end());
    Plik("Raport", Harmonogram("z" + nr, zmienione));
    ASSERT_EQ(ZPlikiem(p.raport), 0) << Log();
    EXPECT_EQ(Plik("z" + nr) != Plik("bez" + nr), p.czyta);
    ASSERT_EQ(Uruchom(std::string("--connection Sklep1 --user demo --options ") + p.raport), 0) << Log();
    EXPECT_EQ(Wynik().find(std::string("| `") + p.opcja + "` |") != std::string::npos, p.czyta) << Wynik();
  }
}

// Options the report's window refuses (two periods that overlap) stop the run with the window's
// reason, not with a later check's on options the window never took over.
TEST_F(KvraportOpcje, OptionsTheWindowRefusesStopTheRunWithItsReason) {
  Plik("Sprzedaż towarów", Harmonogram("out", {{"Wybor", "1"},
                                               {"Okres2", "1"},
                                               {"Typ2Daty", "0"},
                                               {"Data2Pocz", "2024-01-10"},
                                               {"Data2Kon", "2024-01-20"}}));
  EXPECT_EQ(ZPlikiem("--report sprzedaz"), 1) << Log();
  EXPECT_NE(Log().find("[WARNING] Daty analizowanych okresów nie mogą się powielać."), std::string::npos) << Log();
  EXPECT_NE(Log().find("[SEVERE] Nie przyjęto parametrów raportu SprzedażTowarów"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("TowIdsyZHarmonogramu"), std::string::npos) << Log();
  EXPECT_TRUE(fs::is_empty(dir / "out"));
}

TEST_F(KvraportOpcje, TheUserComesFromTheCommandLineOrKvUser) {
  Plik("ObrotyMagazynowe", Harmonogram("out", {{"Wybor", "1"}}));
  const std::string plik = "--connection Sklep1 --file '" + dir / "param.txt" + "'";
  EXPECT_EQ(Uruchom(plik, "-u KV_USER"), 2);
  EXPECT_NE(Log().find("podaj użytkownika bazy: --user UŻYTKOWNIK albo zmienna KV_USER"), std::string::npos) << Log();
  EXPECT_EQ(Uruchom(plik, "KV_USER=demo"), 0) << Log();
  EXPECT_EQ(Uruchom(plik + " --user nieznany", "KV_USER=demo"), 1) << Log();
  EXPECT_NE(Log().find("nieznany"), std::string::npos) << Log();
}

// Each log line starts with the date and time.
TEST_F(KvraportOpcje, LogLinesCarryTheirDateAndTime) {
  Plik("ObrotyMagazynowe", Harmonogram("out", {{"Wybor", "1"}}));
  ASSERT_EQ(ZPlikiem(), 0) << Log();
  std::istringstream in(Log());
  std::string linia;
  int n = 0;
  for (; std::getline(in, linia); ++n) {
    ASSERT_GE(linia.size(), 30u) << linia;
    EXPECT_EQ(linia.substr(19, 11), " kvraport: ") << linia;
    struct tm t{};
    EXPECT_NE(strptime(linia.substr(0, 19).c_str(), "%Y-%m-%d %H:%M:%S", &t), nullptr) << linia;
  }
  EXPECT_GT(n, 1);
}

// docs/kvraport/OPCJE.md holds, after its marker line, what --options prints on the demo shop.
TEST_F(KvraportOpcje, TheDocumentedOptionTableIsTheProgramsOwn) {
  ASSERT_EQ(Uruchom("--connection Sklep1 --user demo --options"), 0) << Log();
  const std::string doc = kvtest::ReadAll(fs::path(KV_SOURCE_DIR) / "docs/kvraport/OPCJE.md");
  const std::string znacznik = "<!-- kvraport --options -->\n";
  const size_t p = doc.find(znacznik);
  ASSERT_NE(p, std::string::npos);
  EXPECT_EQ(doc.substr(p + znacznik.size()), Wynik())
      << "docs/kvraport/OPCJE.md is stale: scripts/opcje-raportow.sh writes it anew";
  for (const char* nazwa : {"TowIdsyZHarmonogramu", "CenaIlWart", "RemZamykaOkres", "UwzglRabaty"})
    EXPECT_NE(doc.find(std::string("`") + nazwa + "`"), std::string::npos) << nazwa;

  ASSERT_EQ(Uruchom("--connection Sklep1 --user demo --options --kind 9"), 0) << Log();
  EXPECT_EQ(Wynik().rfind("### --kind 9: ", 0), 0u) << Wynik();
  EXPECT_NE(Wynik().find("| `UwzglRabaty` |"), std::string::npos) << Wynik();
  EXPECT_EQ(Wynik().find("| `CenaObrMag` |"), std::string::npos) << Wynik();
}

// The recipient export's success is a note in the log, not a warning; any RapName will do.
TEST_F(KvraportOpcje, TheRecipientExportLogsItsSuccessAsANote) {
  fs::create_directories(dir / "kvn");
  Plik("EksportKVN", Harmonogram("out", {{"KVNKatalog", dir / "kvn"}, {"KVNKodSklepu", "S01"}}));
  ASSERT_EQ(ZPlikiem("--kind 3"), 0) << Log();
  EXPECT_NE(Log().find("kvraport: [INFO] Eksport danych zakończony"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("[WARNING]"), std::string::npos) << Log();
}
