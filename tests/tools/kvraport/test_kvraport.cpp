// The kvraport command on a generated shop: wrong arguments exit with 2 naming what is wrong;
// a run that did not produce what its file asks exits with 1 and names the cause in Polish
// (nothing is left in the folder), also when the file lands on a full disk (and then nothing is
// mailed); no data for the period is no failure; the recipient export writes its two files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXMail.h"
#include "tests/support/MalyDysk.h"
#include "tests/support/KontoSmtp.h"
#include "tests/support/MailDump.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TestFiles.h"
#include "tests/tools/kvraport/KvraportNaSklepie.h"

namespace fs = std::filesystem;

namespace {

using kvraporttest::Parametry;

class Kvraport : public kvraporttest::KvraportNaSklepie {
protected:
  // The schedule of a text file into the test's folder "out", over the shop's first month,
  // every goods item: "from a list" needs the list.
  Parametry Harmonogram(Parametry dalsze = {}) {
    dalsze.insert(dalsze.begin(), {"Wybor", "1"});
    return HarmonogramDo("out", dalsze);
  }
  std::vector<std::string> Pliki(const fs::path& katalog) {
    std::vector<std::string> w;
    for (const auto& e : fs::directory_iterator(katalog)) w.push_back(e.path().filename().string());
    return w;
  }
};

// A kind, a report or an option that does not exist is a wrong argument: exit 2, named.
TEST_F(Kvraport, WrongArgumentsExitWithTwoAndNameIt) {
  Plik("ObrotyMagazynowe", Harmonogram());
  const struct {
    std::string args;
    const char* powod;
  } przypadki[] = {
      {"--kind 999", "nie ma raportu rodzaju \"999\" (--kind)"},
      {"--kind abc", "nie ma raportu rodzaju \"abc\" (--kind)"},
      {"--kind -3", "nie ma raportu rodzaju \"-3\" (--kind)"},
      {"--kind 2x", "nie ma raportu rodzaju \"2x\" (--kind)"},
      {"--kind 1", "nie ma raportu rodzaju \"1\" (--kind)"},
      {"--kind ''", "nie ma raportu rodzaju \"\" (--kind)"},
      {"--report nieznany", "nie ma raportu \"nieznany\" (--report)"},
      {"--report SprzedażTowarów", "oznacza kilka raportów: --kind 4, --report sprzedaz"},
      {"--kind 2 --report sprzedaz", "podaj --kind albo --report, nie oba"},
      {"--nieznana", "nieznana opcja --nieznana"},
      {"--kind", "opcja --kind wymaga wartości"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(ZPlikiem(p.args), 2) << p.args << "\n" << Log();
    EXPECT_NE(Log().find(p.powod), std::string::npos) << p.args << "\n" << Log();
  }
  EXPECT_EQ(Uruchom("--file x"), 2);
  EXPECT_EQ(Uruchom("--connection Sklep1"), 2);
  EXPECT_TRUE(Pliki(dir / "out").empty());
}

// Every run that does not write what its file asks exits with 1 and says why, in Polish; the
// schedule settings are checked also when the period has no data.
TEST_F(Kvraport, FailedRunNamesItsCauseAndExitsWithOne) {
  const std::string brak = dir / "brak";
  const struct {
    const char* raport;
    Parametry param;
    std::string args;
    const char* powod;
  } przypadki[] = {
      {"NieMaTakiego", Harmonogram(), "", "nie ma raportu o nazwie \"NieMaTakiego\" (wiersz RapName:)"},
      {"SprzedażTowarów", Harmonogram(), "", "oznacza kilka raportów: --kind 4, --report sprzedaz; podaj jeden z nich"},
      {"ObrotyMagazynowe", {{"Wybor", "1"}}, "", "[SEVERE] Nie ustawiono katalogu eksportu dla raportu: ObrotyMagazynowe"},
      {"ObrotyMagazynowe", {{"Wybor", "1"}, {"DataPocz", "2031-01-01"}, {"DataKon", "2031-01-31"}, {"TypDaty", "0"}}, "",
       "[SEVERE] Nie ustawiono katalogu eksportu dla raportu: ObrotyMagazynowe"},
      {"Sprzedaż towarów", {{"Wybor", "1"}, {"DataPocz", "2031-01-01"}, {"DataKon", "2031-01-31"}, {"TypDaty", "0"}}, "",
       "[SEVERE] Nie ustawiono katalogu eksportu dla raportu: SprzedażTowarów"},
      {"ObrotyMagazynowe", {{"Wybor", "1"}, {"HarmonogramKatalogEksportu", brak}, {"HarmonogramRodzajEksportu", "0"}}, "",
       "Nie znaleziono katalogu eksportu: "},
      {"ObrotyMagazynowe", Harmonogram({{"HarmonogramRodzajEksportu", "7"}}), "",
       "Nie ustawono parametru rodzaju eksportu dla raportu: ObrotyMagazynowe"},
      {"ObrotyMagazynowe", Harmonogram({{"HarmonogramWysylajEmail", "1"}, {"HarmonogramAdresEmail", " ; ,  ;"}}), "",
       "[SEVERE] Nie podano adresu Email dla raportu: ObrotyMagazynowe"},
      {"ObrotyMagazynowe", Harmonogram({{"HarmonogramWysylajEmail", "1"}, {"HarmonogramAdresEmail", ""}}), "",
       "[SEVERE] Nie podano adresu Email dla raportu: ObrotyMagazynowe"},
      // the recipient export without its folder and shop code writes nothing
      {"ObrotyMagazynowe", Harmonogram(), "--kind 3", "[SEVERE] Nie podano katalogu eksportu. Pliki eksportowe nie zostały utworzone."},
  };
  for (const auto& p : przypadki) {
    Plik(p.raport, p.param);
    EXPECT_EQ(ZPlikiem(p.args), 1) << p.raport << " " << p.args << "\n" << Log();
    EXPECT_NE(Log().find(p.powod), std::string::npos) << p.raport << "\n" << Log();
    EXPECT_TRUE(Pliki(dir / "out").empty()) << p.raport;
  }
  std::ofstream(dir / "inny.txt") << "to nie jest plik parametrów\r\n";
  EXPECT_EQ(Uruchom("--connection Sklep1 --file '" + dir / "inny.txt" + "'"), 1);
  EXPECT_NE(Log().find("nie jest plikiem parametrów raportu"), std::string::npos) << Log();
  EXPECT_EQ(Uruchom("--connection Sklep1 --file '" + dir / "missing.txt" + "'"), 1);
  EXPECT_NE(Log().find("nie ma pliku parametrów"), std::string::npos) << Log();
  Plik("ObrotyMagazynowe", Harmonogram());
  EXPECT_EQ(Uruchom("--connection NieMa --file '" + dir / "param.txt" + "'"), 1);
  EXPECT_NE(Log().find("NieMa"), std::string::npos) << Log();
}

// A report file that lands on a full disk: for each kind of file the run exits with 1, the message
// names the file and the system's reason, the folder stays empty and nothing is mailed; with room
// again the same run writes the file and mails it.
TEST_F(Kvraport, FullDiskExitsWithOneNamingTheFileAndMailsNothing) {
  const fs::path dysk = kvtest::MalyDysk(64);
  if (dysk.empty()) return;
  ASSERT_TRUE(kvtest::ZapiszKontoSmtp(db.Db()));
  const auto smtp = kvtest::ReadServerEnv("smtp");
  const fs::path out = dysk / "out";
  fs::create_directories(out);
  kvtest::ZapelnijDysk(dysk / "zapelniacz");  // outside the export folder
  const std::string nazwa = "pelny" + std::to_string(::getpid());
  auto parametry = [&](int rodzaj) {
    return Parametry{{"Wybor", "1"},
                     {"TypDaty", "0"},
                     {"DataPocz", "2024-01-01"},
                     {"DataKon", "2024-01-31"},
                     {"HarmonogramKatalogEksportu", out},
                     {"HarmonogramRodzajEksportu", std::to_string(rodzaj)},
                     {"HarmonogramNazwaPlikuEksportu", nazwa},
                     {"HarmonogramWysylajEmail", "1"},
                     {"HarmonogramAdresEmail", "biuro@example.com"}};
  };
  auto wyslane = [&] {
    int n = 0;
    for (auto& e : fs::recursive_directory_iterator(smtp["MAILDIR"]))
      if (e.is_regular_file() && kvtest::ReadAll(e.path()).find(nazwa) != std::string::npos) ++n;
    return n;
  };
  const struct {
    int rodzaj;
    const char* poczatek;  // the message up to the file's name
  } przypadki[] = {
      {0, "Nie można zapisać pliku PDF "},
      {1, "Błąd zapisu pliku "},
      {2, "Błąd zapisu pliku: "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    Plik("ObrotyMagazynowe", parametry(p.rodzaj));
    EXPECT_EQ(ZPlikiem("--kind 2"), 1) << Log();
    // kvraport's own line of the failure, from the file's name on.
    const std::string log = Log();
    const size_t i = log.find("kvraport: raport \"ObrotyMagazynowe\": " + std::string(p.poczatek) + out.string() + "/" + nazwa);
    ASSERT_NE(i, std::string::npos) << log;
    const std::string linia = log.substr(i, log.find('\n', i) - i);
    // The system's reason, in Polish whichever writer met it.
    EXPECT_TRUE(linia.ends_with(": Brak wolnego miejsca na urządzeniu") ||
                linia.ends_with(" (Brak wolnego miejsca na urządzeniu)"))
        << log;
    EXPECT_TRUE(Pliki(out).empty()) << Pliki(out).front();
  }
  EXPECT_EQ(wyslane(), 0);
  fs::remove(dysk / "zapelniacz");
  Plik("ObrotyMagazynowe", parametry(2));
  ASSERT_EQ(ZPlikiem("--kind 2"), 0) << Log();
  const auto pliki = Pliki(out);
  ASSERT_EQ(pliki.size(), 1u) << Log();
  EXPECT_TRUE(pliki[0].starts_with(nazwa) && pliki[0].ends_with(".txt")) << pliki[0];
  EXPECT_EQ(wyslane(), 1);
}

// Runs of one file name started together, into a folder that already holds files of that name
// for the seconds around the start: every run keeps its own file, none touches another's.
TEST_F(Kvraport, ConcurrentRunsOfOneNameKeepEveryFile) {
  const struct {
    const char* rodzaj;
    const char* rozszerzenie;
  } przypadki[] = {{"2", ".txt"}, {"1", ".xlsx"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rozszerzenie);
    fs::remove_all(dir / "out");
    fs::create_directories(dir / "out");
    Plik("ObrotyMagazynowe", Harmonogram({{"Wybor", "1"},
                                          {"HarmonogramRodzajEksportu", p.rodzaj},
                                          {"HarmonogramNazwaPlikuEksportu", "wspolny"}}));
    // Another run's files under the names of this minute.
    std::set<std::string> cudze;
    const std::time_t teraz = std::time(nullptr);
    for (std::time_t t = teraz - 2; t < teraz + 60; ++t) {
      char znacznik[32];
      std::strftime(znacznik, sizeof znacznik, "%Y-%m-%d_%H-%M-%S", std::localtime(&t));
      const std::string nazwa = "wspolny_" + std::string(znacznik) + p.rozszerzenie;
      std::ofstream(fs::path(dir / "out") / nazwa) << "raport innego przebiegu\n";
      cudze.insert(nazwa);
    }
    std::string razem;
    for (int i = 0; i < 5; ++i)
      razem += "(" + Polecenie("--connection Sklep1 --file '" + dir / "param.txt" + "'") + " >'" + dir / "r" +
               std::to_string(i) + ".log' 2>&1; echo $? >'" + dir / "r" + std::to_string(i) + ".kod') & ";
    ASSERT_EQ(std::system((razem + "wait").c_str()), 0);
    for (int i = 0; i < 5; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(kvtest::ReadAll(dir / ("r" + n + ".kod")), "0\n") << kvtest::ReadAll(dir / ("r" + n + ".log"));
    }
    int wlasne = 0;
    for (const std::string& nazwa : Pliki(dir / "out")) {
      const std::string tresc = kvtest::ReadAll(fs::path(dir / "out") / nazwa);
      if (cudze.count(nazwa)) {
        EXPECT_EQ(tresc, "raport innego przebiegu\n") << nazwa;
        continue;
      }
      ++wlasne;
      EXPECT_TRUE(nazwa.starts_with("wspolny_") && nazwa.ends_with(p.rozszerzenie)) << nazwa;
      EXPECT_GT(tresc.size(), 100u) << nazwa;
    }
    EXPECT_EQ(wlasne, 5);
    EXPECT_EQ(Pliki(dir / "out").size(), cudze.size() + 5);
  }
}

// A value the report cannot take stops the run naming the option and the value; the filter is
// never widened and nothing is written.
TEST_F(Kvraport, MalformedOptionValuesEndTheRunWithOne) {
  const struct {
    Parametry param;
    const char* powod;
  } przypadki[] = {
      {{{"DataPocz", "2026-02-30"}}, "niepoprawna wartość opcji DataPocz: \"2026-02-30\""},
      {{{"DataPocz", "abc"}}, "niepoprawna wartość opcji DataPocz: \"abc\""},
      {{{"DataPocz", ""}}, "niepoprawna wartość opcji DataPocz: \"\""},
      {{{"DataKon", "2024-01-3x"}}, "niepoprawna wartość opcji DataKon: \"2024-01-3x\""},
      {{{"DataPocz", "2024-02-01"}}, "opcja DataPocz (\"2024-02-01\") jest późniejsza niż DataKon (\"2024-01-31\")"},
      {{{"Magazyn", "1) or (1=1"}}, "niepoprawna wartość opcji Magazyn: \"1) or (1=1\""},
      {{{"Magazyn", "3"}}, "opcja Magazyn: nie ma magazynu o identyfikatorze 3"},
      {{{"Magazyn", "1;2"}}, "niepoprawna wartość opcji Magazyn: \"1;2\""},
      {{{"Kontrahent", "999999"}}, "opcja Kontrahent: nie ma kontrahenta o identyfikatorze 999999"},
      {{{"Kategoria", "x"}}, "niepoprawna wartość opcji Kategoria: \"x\""},
      {{{"Kasa", "1e3"}}, "niepoprawna wartość opcji Kasa: \"1e3\""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.powod);
    Parametry param = Harmonogram({{"Wybor", "1"}});
    // a later line of the same name would not be read: the case's value replaces the schedule's
    for (auto& [n, w] : param)
      for (auto& [pn, pw] : p.param)
        if (n == pn) w = pw;
    for (auto& [pn, pw] : p.param)
      if (std::none_of(param.begin(), param.end(), [&](auto& e) { return e.first == pn; })) param.push_back({pn, pw});
    Plik("ObrotyMagazynowe", param);
    EXPECT_EQ(ZPlikiem(), 1) << Log();
    EXPECT_NE(Log().find("kvraport: raport \"ObrotyMagazynowe\": " + std::string(p.powod)), std::string::npos) << Log();
    EXPECT_TRUE(Pliki(dir / "out").empty());
  }
  // The same options with values that name what exists run.
  Plik("ObrotyMagazynowe", Harmonogram({{"Wybor", "1"}, {"Magazyn", " 1 , 3"}, {"DataKon", "2024-01-31"}}));
  EXPECT_EQ(ZPlikiem(), 0) << Log();
  EXPECT_EQ(Pliki(dir / "out").size(), 1u);
}

// The windows without a screen would wait unseen: the run refuses and says why.
TEST_F(Kvraport, WindowsWithoutAScreenRefuse) {
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KV_CONNECTIONS='" + connections +
                          "' '" KVRAPORT_EXE "' --connection Sklep1 --window --kind 2 >'" + dir / "err.log" + "' 2>&1";
  const int st = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << Log();
  EXPECT_NE(Log().find("okna raportu wymagają ekranu"), std::string::npos) << Log();
}

// A text file is laid out in characters: its run reads no font configuration, where a PDF's is
// measured with the fonts (fontconfig, pointed at a file that is not there, says so on standard
// error when it is read), and makes no GUI application: only the PDF's run loads a platform
// plugin of Qt's (the loader's own record of the files it loads says so). Each run writes its
// file.
TEST_F(Kvraport, OnlyAPdfReadsTheFontConfigurationAndLoadsAPlatform) {
  const struct {
    const char* rodzaj;
    const char* rozszerzenie;
    bool czcionki;
  } przypadki[] = {{"2", ".txt", false}, {"0", ".pdf", true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    fs::remove_all(dir / "out");
    Parametry param = Harmonogram();
    for (auto& [n, w] : param)
      if (n == "HarmonogramRodzajEksportu") w = p.rodzaj;
    Plik("ObrotyMagazynowe", param);
    const fs::path ladowanie = dir / ("ladowanie" + std::string(p.rodzaj));
    fs::remove_all(ladowanie);
    fs::create_directories(ladowanie);
    ASSERT_EQ(Uruchom("--connection Sklep1 --user demo --file '" + dir / "param.txt" + "'",
                      "FONTCONFIG_FILE='" + dir / "brak/fonts.conf" + "' LD_DEBUG=files LD_DEBUG_OUTPUT='" +
                          (ladowanie / "ld").string() + "'"),
              0)
        << Log();
    EXPECT_EQ(Log().find("Fontconfig") != std::string::npos, p.czcionki) << Log();
    std::string zaladowane;
    for (const auto& f : fs::directory_iterator(ladowanie)) zaladowane += kvtest::ReadAll(f.path());
    EXPECT_NE(zaladowane.find("libQt6Core"), std::string::npos) << "no record of the loader";
    EXPECT_EQ(zaladowane.find("/platforms/") != std::string::npos, p.czcionki);
    const auto pliki = Pliki(dir / "out");
    ASSERT_EQ(pliki.size(), 1u) << Log();
    EXPECT_EQ(fs::path(pliki[0]).extension(), p.rozszerzenie);
  }
}

// No data for the period is no failure: the run ends well and writes nothing.
TEST_F(Kvraport, NoDataEndsWellWithoutAFile) {
  Plik("Sprzedaż towarów", Harmonogram({{"DataPocz", "2031-01-01"}, {"DataKon", "2031-01-31"}}));
  EXPECT_EQ(ZPlikiem(), 0) << Log();
  EXPECT_NE(Log().find("[INFO] Brak danych do raportu SprzedażTowarów"), std::string::npos) << Log();
  EXPECT_TRUE(Pliki(dir / "out").empty());
}

// The recipient export writes its information and data files into its own folder.
TEST_F(Kvraport, RecipientExportWritesItsFiles) {
  fs::create_directories(dir / "kvn");
  Plik("ObrotyMagazynowe", Harmonogram({{"KVNKatalog", dir / "kvn"}, {"KVNKodSklepu", "S01"}}));
  ASSERT_EQ(ZPlikiem("--kind 3"), 0) << Log();
  auto pliki = Pliki(dir / "kvn");
  std::sort(pliki.begin(), pliki.end());
  ASSERT_EQ(pliki.size(), 2u) << Log();
  EXPECT_EQ(fs::path(pliki[0]).extension(), ".dat");
  EXPECT_EQ(fs::path(pliki[1]).extension(), ".inf");
  // every goods item of the shop, one a line, with its code first
  const std::string dane = kvtest::ReadAll(fs::path(dir / "kvn") / pliki[0]);
  EXPECT_NE(dane.find("5900000000"), std::string::npos) << dane;
  EXPECT_NE(Log().find("raport \"rodzaj 3\" wykonany"), std::string::npos) << Log();
}

// The report mail through a server as strict as real ones: the sender's name stays out of the
// envelope and goes into the From header, encoded; recipients written with names are parsed;
// the recipient the server refuses is named and the others still get the mail (the run exits
// with 1: not everybody got the report); the message parses cleanly, with its Date, Message-ID
// and the attachment's Polish name.
TEST_F(Kvraport, MailGoesOutWellFormedAndARefusedRecipientIsNamed) {
  const auto smtp = kvtest::ReadServerEnv("smtp");
  ASSERT_TRUE(smtp.ok);
  TKontoEmail k;
  k.EdId = 1;
  k.Serwer = smtp["HOST"];
  k.Port = smtp.Port();
  k.AdresNadawcy = "raporty@sklep-demo.pl";
  k.NazwaNadawcy = "Sklep Demo Łódź";
  k.Domyslne = true;
  TDmOrxMail::ZapiszKonto(db.Db(), k);
  const std::string znacznik = "poczta" + std::to_string(::getpid());
  const std::string odmowa = "odmowa-" + znacznik + "@example.com";
  Plik("ObrotyMagazynowe",
       Harmonogram({{"Wybor", "1"},
                    {"HarmonogramNazwaPlikuEksportu", "Łódź-" + znacznik},
                    {"HarmonogramWysylajEmail", "1"},
                    {"HarmonogramAdresEmail",
                     "\"Kowalski, Jan\" <jan@example.com>; " + odmowa + ", Biuro Główne <biuro@example.com>"}}));
  EXPECT_EQ(ZPlikiem("--kind 2"), 1) << Log();
  EXPECT_NE(Log().find("[SEVERE] Serwer 127.0.0.1 odmówił przyjęcia adresata: <" + odmowa + "> (550 5.1.1 <" + odmowa +
                       ">: Recipient address rejected: User unknown); wiadomość wysłano do: <jan@example.com>, "
                       "<biuro@example.com>"),
            std::string::npos)
      << Log();
  ASSERT_EQ(Pliki(dir / "out").size(), 1u);
  const std::string plik = Pliki(dir / "out")[0];

  const std::string wiadomosc = kvtest::MailWith(smtp["MAILDIR"], znacznik);
  ASSERT_FALSE(wiadomosc.empty()) << Log();
  const std::string dump = kvtest::MailDump(wiadomosc);
  std::vector<std::string> wiersze;
  for (size_t i = 0, j; i < dump.size(); i = j + 1) {
    j = dump.find('\n', i);
    if (j == std::string::npos) j = dump.size();
    wiersze.push_back(dump.substr(i, j - i));
  }
  // The envelope's commands up to their parameters (libcurl may add SIZE=).
  std::vector<std::string> koperta;
  for (const std::string& w : wiersze)
    if (w.starts_with("ENVELOPE ")) koperta.push_back(w.substr(9, w.find('>') - 8));
  EXPECT_EQ(koperta, (std::vector<std::string>{"MAIL FROM:<raporty@sklep-demo.pl>", "RCPT TO:<jan@example.com>",
                                               "RCPT TO:<biuro@example.com>"}))
      << dump;
  const std::vector<std::string> naglowki = {"FROM Sklep Demo Łódź\traporty@sklep-demo.pl",
                                            "TO Kowalski, Jan\tjan@example.com",
                                            "TO \t" + odmowa,
                                            "TO Biuro Główne\tbiuro@example.com",
                                            "SUBJECT ObrotyMagazynowe",
                                            "ATTACHMENT " + plik,
                                            "DEFECTS 0"};
  for (const std::string& oczekiwany : naglowki)
    EXPECT_NE(std::find(wiersze.begin(), wiersze.end(), oczekiwany), wiersze.end())
        << oczekiwany << "\n" << dump;
  EXPECT_NE(dump.find("\nDATE 20"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\nMESSAGE-ID <"), std::string::npos) << dump;
  EXPECT_NE(dump.find("@sklep-demo.pl>\n"), std::string::npos) << dump;
}

}  // namespace
