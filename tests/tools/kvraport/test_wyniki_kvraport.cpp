// kvraport end to end on a generated shop, on SQLite and PostgreSQL: every turnover kind with
// data and the goods-sales report run by the real program into a PDF, a spreadsheet or a text
// file (kind 2 and the goods-sales report into all three), the exit code checked and the file
// read back (pdftotext, the xlsx cells, the text); the totals it prints are compared with sums
// taken here in SQL over the same positions. The stock split by deliveries is read for the order
// of each goods item's delivery rows.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/rtl/StringList.h"
#include "tests/reports/TekstPdf.h"
#include "tests/reports/turnover/NaglowekKarty.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"
#include "tests/support/XlsxDump.h"

namespace fs = std::filesystem;

namespace {

enum Format { kPdf = 0, kXlsx = 1, kTxt = 2 };
const char* const kRozszerzenia[] = {".pdf", ".xlsx", ".txt"};

// The positions of the first quarter of 2024, active documents.
const char* const kOkres = "D.Aktywny <> 0 AND D.Data >= '2024-01-01' AND D.Data < '2024-04-01'";

// One total the report prints: the column's header and the SQL giving it; decimals as printed.
struct Suma {
  const char* kolumna;
  std::string sql;
  int miejsca;
};

struct PrzypadekWynikow {
  const char* nazwa;
  const char* wybor;  // kvraport's option choosing the report
  Format format;
  std::vector<std::pair<std::string, std::string>> opcje;
  std::vector<Suma> sumy;
  const char* znacznik = "Bułka";  // a text of the shop the file holds (a goods item, a total)
};

const std::string kObrotyDemo =
    " FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId JOIN Towar T ON T.TowId = PD.TowId WHERE " + std::string(kOkres) +
    " AND D.TypDok NOT IN (28, 33, 34, 35, 93, 72, 92, 59, 60, 66) AND T.TypTowaru NOT IN (2, 3)";
// Goods sold on own receipts: the report counts goods, not services (TypPoz 5).
const std::string kParagony =
    " FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId WHERE D.TypDok = 21 AND PD.TypPoz <> 5 AND " + std::string(kOkres);
// Sales on tills: the issues of till sales (20), own receipts (21) and receipt delivery notes (28).
const std::string kSprzedazKas =
    "SELECT SUM(PD.IloscMinus - PD.IloscPlus) AS W FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId WHERE " +
    std::string(kOkres) + " AND D.TypDok IN (20, 21, 28) AND PD.TypPoz = 4";
const std::string kStanNaDzien =
    "SELECT SUM(PD.IloscPlus - PD.IloscMinus) AS W FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
    "WHERE D.Aktywny <> 0 AND D.Data < '2024-01-02' AND PD.TypPoz IN (1, 4)";

// Received: receipts (1) by their quantity, the plus side of two-sided positions (2), and
// corrections (3) that add; issued: issues (4, 7), the minus side of two-sided positions and
// corrections that take away.
const std::vector<Suma> kSumyObrotow = {
    {"Ilość przych.",
     "SELECT SUM(CASE WHEN PD.TypPoz = 1 THEN PD.IloscPlus - PD.IloscMinus WHEN PD.TypPoz = 2 THEN PD.IloscPlus "
     "WHEN PD.TypPoz = 3 AND PD.IloscPlus > PD.IloscMinus THEN PD.IloscPlus - PD.IloscMinus ELSE 0 END) AS W" + kObrotyDemo,
     3},
    {"Ilość rozch.",
     "SELECT SUM(CASE WHEN PD.TypPoz IN (4, 7) THEN PD.IloscMinus - PD.IloscPlus WHEN PD.TypPoz = 2 THEN PD.IloscMinus "
     "WHEN PD.TypPoz = 3 AND PD.IloscMinus > PD.IloscPlus THEN PD.IloscMinus - PD.IloscPlus ELSE 0 END) AS W" + kObrotyDemo,
     3},
};
const std::vector<Suma> kSumySprzedazy = {
    {"Ilość", "SELECT SUM(PD.IloscMinus - PD.IloscPlus) AS W" + kParagony, 3},
    {"Sprzedaż netto", "SELECT SUM(PD.Wartosc) AS W" + kParagony, 2},
};
// Own receipts only, so that the sums are those of one document kind.
const std::vector<std::pair<std::string, std::string>> kTylkoParagony = {{"DokSprzedazy", "5"}};

const PrzypadekWynikow kPrzypadkiWynikow[] = {
    {"Obroty_Pdf", "--kind 2", kPdf, {}, kSumyObrotow},
    {"Obroty_Xlsx", "", kXlsx, {}, kSumyObrotow},  // by the file's report name
    {"Obroty_Txt", "--kind 2", kTxt, {}, kSumyObrotow},
    {"Sprzedaz_Pdf", "--report sprzedaz", kPdf, kTylkoParagony, kSumySprzedazy},
    {"Sprzedaz_Xlsx", "--report 'Sprzedaż towarów'", kXlsx, kTylkoParagony, kSumySprzedazy},
    {"Sprzedaz_Txt", "--report sprzedaz", kTxt, kTylkoParagony, kSumySprzedazy},
    {"SprzedazKas_Xlsx", "--kind 4", kXlsx, {}, {{"Ilość", kSprzedazKas, 3}}},
    // The stock column, rows being warehouses and in the by-warehouse report: its total is the
    // stock of the shop's warehouses.
    {"SprzedazMagazyny_Txt", "--report sprzedaz", kTxt, {{"Wybor", "17"}, {"Param1", "1"}},
     {{"Stan na mag.", "SELECT SUM(StanMag) AS W FROM Istw", 3}}, "Razem:"},
    {"SprzedazWgMagazynow_Txt", "--report sprzedaz-magazyny", kTxt, {{"DokSprzedazy", "5"}},
     {{"Stan na mag.", "SELECT SUM(StanMag) AS W FROM Istw", 3}}, "Razem:"},
    // The printouts show the stock column of the table: rows being warehouses, and goods rows
    // (the stock of the goods sold, with the current prices of the goods).
    {"SprzedazMagazyny_Pdf", "--report sprzedaz", kPdf, {{"Wybor", "17"}, {"Param1", "1"}},
     {{"Stan na mag.", "SELECT SUM(StanMag) AS W FROM Istw", 3}}, "Magazyn"},
    {"SprzedazStany_Pdf", "--report sprzedaz", kPdf, {{"DokSprzedazy", "5"}, {"Param1", "1"}, {"CenaObrMag", "1"}},
     {{"Stan na mag.", "SELECT SUM(I.StanMag) AS W FROM Istw I WHERE I.TowId IN (SELECT PD.TowId" + kParagony + ")", 3}},
     "Akt. cena"},
    {"StanyIlWart_Pdf", "--kind 5", kPdf, {}, {{"Ilość", "SELECT SUM(StanMag) AS W FROM Istw", 3}}},
    // "Odchylenia od stanu min/max: stan min./max." gives the table its four deviation columns.
    {"StanyOdchylenia_Txt", "--kind 5", kTxt, {{"CenaObrMag", "3"}}, {},
     "Odchylenia od min.\tStan min.\tOdchylenia od maks.\tStan maks."},
    {"TowaryZalegajace_Txt", "--kind 8", kTxt, {}, {}, "Razem:"},
    {"StanyNaDzien_Xlsx", "--kind 9", kXlsx, {}, {{"Ilość", kStanNaDzien, 3}}},
    {"HistoriaStanu_Txt", "--kind 10", kTxt, {}, {{"2024-01-01", kStanNaDzien, 3}}},
    {"KartaMagazynowa_Pdf", "--kind 12", kPdf, {}, {}, "Karta magazynowa"},
    {"RankingDostawcow_Txt", "--kind 14", kTxt, {}, {}, "Hurtownia"},
    {"RankingProducentow_Xlsx", "--kind 16", kXlsx, {}, {}, "Razem:"},
};

double LiczbaZTekstu(std::string t) {
  std::string c;
  for (char z : t)
    if (z == ',') c += '.';
    else if (z != ' ' && z != '\'') c += z;
  char* koniec = nullptr;
  const double v = std::strtod(c.c_str(), &koniec);
  return c.empty() || *koniec ? NAN : v;
}

// A number as the printout writes it: the decimals, without the trailing zeros of a quantity.
std::string Napis(double v, int miejsca) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", miejsca, v);
  std::string s = b;
  if (miejsca == 3) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

using Tabela = std::vector<std::vector<std::string>>;

Tabela ZTekstu(const std::string& tekst) {
  Tabela t;
  std::istringstream in(tekst);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    std::vector<std::string> w;
    std::string pole;
    std::istringstream wl(l);
    while (std::getline(wl, pole, '\t')) w.push_back(pole);
    t.push_back(w);
  }
  return t;
}

// The cells of the xlsx file's sheets after the first (the parameters), as rows.
Tabela ZArkusza(const std::string& zrzut) {
  std::map<int, std::map<int, std::string>> komorki;
  int arkusz = 0;
  std::istringstream in(zrzut);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("SHEET ", 0) == 0) ++arkusz;
    if (arkusz < 2 || l.empty() || !std::isupper(static_cast<unsigned char>(l[0]))) continue;
    const size_t t1 = l.find('\t');
    if (t1 == std::string::npos || l.rfind("SHEET", 0) == 0 || l.rfind("MERGED", 0) == 0 || l.rfind("ACTIVE", 0) == 0)
      continue;
    const std::string adres = l.substr(0, t1);
    size_t p = 0;
    int kol = 0;
    while (p < adres.size() && std::isalpha(static_cast<unsigned char>(adres[p]))) kol = kol * 26 + (adres[p++] - 'A' + 1);
    const int wiersz = std::atoi(adres.c_str() + p) + arkusz * 100000;
    const size_t t2 = l.find('\t', t1 + 1);
    std::string wartosc = t2 == std::string::npos ? std::string() : l.substr(t2 + 1);
    wartosc = wartosc.substr(0, wartosc.find('\t'));
    komorki[wiersz][kol] = wartosc;
  }
  Tabela t;
  for (const auto& [w, k] : komorki) {
    std::vector<std::string> r(k.rbegin()->first + 1);
    for (const auto& [c, v] : k) r[c] = v;
    t.push_back(r);
  }
  return t;
}

// The value of the totals row in the column headed `kolumna`: the row "Razem:" below the header,
// else the table's last row (the goods-sales report's totals row has no label).
double SumaWTabeli(const Tabela& t, const std::string& kolumna, std::string& blad) {
  for (size_t h = 0; h < t.size(); ++h) {
    const auto& naglowek = t[h];
    size_t k = 0;
    while (k < naglowek.size() && naglowek[k] != kolumna) ++k;
    if (k == naglowek.size()) continue;
    size_t ostatni = h;
    for (size_t r = h + 1; r < t.size(); ++r) {
      bool razem = false;
      for (const auto& c : t[r]) razem = razem || c == "Razem:";
      if (razem) return k < t[r].size() ? LiczbaZTekstu(t[r][k]) : NAN;
      if (t[r].size() < 2) break;
      ostatni = r;
    }
    if (ostatni > h && k < t[ostatni].size()) return LiczbaZTekstu(t[ostatni][k]);
    blad = "no rows under \"" + kolumna + "\"";
    return NAN;
  }
  blad = "no column \"" + kolumna + "\"";
  return NAN;
}

// A generated shop on one engine, the parameter file and the run of kvraport over it.
class SklepKvraport {
protected:
  void Przygotuj(kvtest::Engine silnik) {
    db_ = std::make_unique<kvtest::TestDatabase>(silnik);
    kvschema::TParametryDemo p;
    p.Towary = 25;
    p.Dokumenty = 200;
    kvschema::GenerujSklepDemo(db_->Db(), p);
    polaczenia_ = db_->WriteConnectionsFile("Sklep1");
    fs::create_directories(dir_.Path() + "/out");
  }
  double Sql(const std::string& sql) {
    TKMQuery q(nullptr);
    db_->Db()->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql));
    q.Open();
    const double w = q.FieldByName("W")->GetAsFloat();
    q.Close();
    return w;
  }
  // The worked example of the README for kind 2, with the test's folder, format and period.
  void Plik(const PrzypadekWynikow& p) {
    std::ifstream wzor(std::string(KV_SOURCE_DIR) + "/docs/kvraport/obroty-magazynowe.txt", std::ios::binary);
    std::string tekst((std::istreambuf_iterator<char>(wzor)), std::istreambuf_iterator<char>());
    auto zamien = [&](const std::string& z, const std::string& na) {
      const size_t i = tekst.find(z);
      ASSERT_NE(i, std::string::npos) << z;
      tekst.replace(i, z.size(), na);
    };
    zamien("out/demo/raporty", dir_.Path() + "/out");
    // The quarter of the generated shop, without the opening values the example computes.
    zamien("TypDaty\r\nParamValue:8", "TypDaty\r\nParamValue:0\r\nParamName:DataPocz\r\nParamValue:2024-01-01\r\n"
                                       "ParamName:DataKon\r\nParamValue:2024-03-31");
    zamien("WyliczWartPocz\r\nParamValue:1", "WyliczWartPocz\r\nParamValue:0");
    zamien("HarmonogramRodzajEksportu\r\nParamValue:0", "HarmonogramRodzajEksportu\r\nParamValue:" +
                                                           std::to_string(p.format));
    for (const auto& [n, w] : p.opcje) tekst += "ParamName:" + n + "\r\nParamValue:" + w + "\r\n";
    std::ofstream(dir_.Path() + "/param.txt", std::ios::binary) << tekst;
  }
  int Uruchom(const std::string& args) {
    const std::string cmd = "env -u KV_BIN_DIR QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" + polaczenia_ +
                            "' KV_REG_HKCU_DIR='" + dir_.Path() + "/reg' KV_REG_HKLM_DIR='" + dir_.Path() +
                            "/hklm' '" KVRAPORT_EXE "' --connection Sklep1 --file '" + dir_.Path() + "/param.txt' " +
                            args + " >'" + dir_.Path() + "/log.txt' 2>&1";
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Log() { return kvtest::ReadAll(dir_.Path() + "/log.txt"); }
  // The one file the run wrote.
  std::string Wynik() {
    std::vector<std::string> pliki;
    for (const auto& e : fs::directory_iterator(dir_.Path() + "/out")) pliki.push_back(e.path().string());
    EXPECT_EQ(pliki.size(), 1u) << Log();
    return pliki.empty() ? std::string() : pliki.front();
  }

  std::unique_ptr<kvtest::TestDatabase> db_;
  kvtest::TempDir dir_;
  std::string polaczenia_;
};

class WynikiKvraport : public ::testing::TestWithParam<std::tuple<kvtest::Engine, int>>, protected SklepKvraport {
protected:
  void SetUp() override { Przygotuj(std::get<0>(GetParam())); }
};

TEST_P(WynikiKvraport, WritesTheFileWithTheTotalsOfTheShop) {
  const PrzypadekWynikow& p = kPrzypadkiWynikow[std::get<1>(GetParam())];
  Plik(p);
  ASSERT_EQ(Uruchom(p.wybor), 0) << Log();
  EXPECT_EQ(Log().find("SEVERE"), std::string::npos) << Log();
  const std::string plik = Wynik();
  ASSERT_FALSE(plik.empty());
  EXPECT_EQ(fs::path(plik).extension(), kRozszerzenia[p.format]);
  std::string tekst;
  Tabela tabela;
  switch (p.format) {
    case kPdf: tekst = kvtest::CommandOutput("pdftotext -layout '" + plik + "' - 2>&1"); break;
    case kXlsx: tabela = ZArkusza(kvtest::XlsxDump(plik)); break;
    case kTxt: tabela = ZTekstu(kvtest::ReadAll(plik)); break;
  }
  // No number a field did not hold.
  if (p.format == kPdf) {
    EXPECT_EQ(kvtest::LiczbyZWielokropkiem(tekst), std::vector<std::string>{}) << tekst;
  }
  // Something of the shop is in it.
  const std::string calosc = p.format == kXlsx ? kvtest::XlsxDump(plik) : p.format == kTxt ? kvtest::ReadAll(plik) : tekst;
  EXPECT_NE(calosc.find(p.znacznik), std::string::npos) << calosc.substr(0, 3000);
  for (const Suma& s : p.sumy) {
    const double oczekiwana = Sql(s.sql);
    EXPECT_GT(std::fabs(oczekiwana), 0.0) << s.sql;
    if (p.format == kPdf) {
      EXPECT_NE(tekst.find(Napis(oczekiwana, s.miejsca)), std::string::npos)
          << s.kolumna << ": " << Napis(oczekiwana, s.miejsca) << "\n" << tekst;
      continue;
    }
    std::string blad;
    const double wydrukowana = SumaWTabeli(tabela, s.kolumna, blad);
    EXPECT_NEAR(wydrukowana, oczekiwana, s.miejsca == 3 ? 0.0015 : 0.006) << s.kolumna << " " << blad;
  }
}

// The stock printout with the deviation choice: the limits of the warehouses summed per goods
// item and the stock's deviations from them, in their own columns after the margin.
class OdchyleniaKvraport : public ::testing::TestWithParam<kvtest::Engine>, protected SklepKvraport {
protected:
  void SetUp() override { Przygotuj(GetParam()); }
};

TEST_P(OdchyleniaKvraport, StockPrintoutShowsTheLimitsAndTheDeviations) {
  db_->Exec("UPDATE Istw SET StanMin = 300, StanMax = 450.5 WHERE TowId = (SELECT MIN(TowId) FROM Towar WHERE "
            "Nazwa LIKE 'Bułka%')");
  TKMQuery q(nullptr);
  db_->Db()->PowiazQuery(&q);
  q.GetSQL()->Add("SELECT T.Nazwa, SUM(I.StanMag) AS Stan, SUM(I.StanMin) AS Mini, SUM(I.StanMax) AS Maks FROM Towar T "
                  "JOIN Istw I ON I.TowId = T.TowId WHERE T.TowId = (SELECT MIN(TowId) FROM Towar WHERE Nazwa LIKE "
                  "'Bułka%') GROUP BY T.Nazwa");
  q.Open();
  const std::string nazwa = q.FieldByName("Nazwa")->GetAsString().c_str();
  const double stan = q.FieldByName("Stan")->GetAsFloat(), mini = q.FieldByName("Mini")->GetAsFloat(),
               maks = q.FieldByName("Maks")->GetAsFloat();
  q.Close();
  ASSERT_GT(mini, 0.0);

  PrzypadekWynikow p{"", "--kind 5", kPdf, {{"CenaObrMag", "3"}}, {}};
  Plik(p);
  ASSERT_EQ(Uruchom("--kind 5"), 0) << Log();
  const std::string pdf = Wynik();
  const std::string tekst = kvtest::TekstPdf(pdf);
  // With the columns of both limits on the page, no text is drawn over another.
  EXPECT_EQ(kvtest::NakladajaceSieSlowa(pdf), std::vector<std::string>{});
  EXPECT_EQ(kvtest::ZlaczoneLiczby(tekst), std::vector<std::string>{}) << tekst;
  for (const char* naglowek : {"od min.", "od maks.", "maks."}) EXPECT_NE(tekst.find(naglowek), std::string::npos) << naglowek;
  // The goods item's line ends with the deviation from the minimum, the minimum, the deviation
  // from the maximum and the maximum.
  std::istringstream linie(tekst);
  std::vector<std::string> slowa;
  for (std::string l; std::getline(linie, l);)
    if (l.find(nazwa) != std::string::npos) {
      std::istringstream w(l);
      for (std::string s; w >> s;) slowa.push_back(s);
      break;
    }
  ASSERT_GE(slowa.size(), 4u) << nazwa << "\n" << tekst;
  const std::vector<std::string> koniec(slowa.end() - 4, slowa.end());
  EXPECT_EQ(koniec, (std::vector<std::string>{Napis(stan - mini, 3), Napis(mini, 3), Napis(stan - maks, 3),
                                              Napis(maks, 3)}));

  // Without the choice the printout has none of these columns.
  fs::remove_all(dir_.Path() + "/out");
  fs::create_directories(dir_.Path() + "/out");
  Plik(PrzypadekWynikow{"", "--kind 5", kPdf, {}, {}});
  ASSERT_EQ(Uruchom("--kind 5"), 0) << Log();
  const std::string bez = kvtest::CommandOutput("pdftotext -layout '" + Wynik() + "' - 2>&1");
  EXPECT_NE(bez.find(nazwa), std::string::npos);
  EXPECT_EQ(bez.find("od min."), std::string::npos) << bez;
}

// The stock split by deliveries at FIFO purchase prices: within a goods item the delivery rows
// run from the newest delivery to the oldest, the rest no delivery covers ("-") last.
class DostawyKvraport : public ::testing::TestWithParam<kvtest::Engine>, protected SklepKvraport {
protected:
  void SetUp() override { Przygotuj(GetParam()); }
};

TEST_P(DostawyKvraport, StockByDeliveriesNewestDeliveryFirstWithinAGoodsItem) {
  Plik(PrzypadekWynikow{"", "--kind 5", kTxt, {{"CenaIlWart", "6"}, {"RemZamykaOkres", "1"}}, {}});
  ASSERT_EQ(Uruchom("--kind 5"), 0) << Log();
  const std::string tekst = kvtest::ReadAll(Wynik());
  const Tabela t = ZTekstu(tekst);
  size_t h = 0;
  while (h < t.size() && std::find(t[h].begin(), t[h].end(), "Nr dok.") == t[h].end()) ++h;
  ASSERT_LT(h, t.size()) << tekst;
  auto kolumna = [&](const char* n) { return std::find(t[h].begin(), t[h].end(), n) - t[h].begin(); };
  const size_t nazwa = kolumna("Nazwa"), data = kolumna("Data"), nr = kolumna("Nr dok.");
  ASSERT_LT(std::max({nazwa, data, nr}), t[h].size());
  int dlugieSerie = 0, seria = 0;
  for (size_t i = h + 2; i < t.size() && t[i].size() > nr; ++i) {
    const auto &p = t[i - 1], &w = t[i];
    if (p.size() <= nr || p[nazwa] != w[nazwa]) {
      seria = 1;
      continue;
    }
    SCOPED_TRACE(w[nazwa] + " " + p[nr] + " " + w[nr]);
    EXPECT_NE(p[nr], "-");  // the rest is the goods item's last row
    // dates as yyyy-mm-dd compare as texts; the rest has none
    if (w[nr] != "-") {
      EXPECT_GE(p[data], w[data]);
      if (++seria == 3) ++dlugieSerie;
    }
  }
  EXPECT_GT(dlugieSerie, 0) << "no goods item with three deliveries\n" << tekst;
}

// The cells of an xlsx file's data sheets with their header: "header<TAB>n|s<TAB>number format
// <TAB>value" per cell below the header row (the row holding `naglowek`).
std::vector<std::vector<std::string>> KomorkiPodNaglowkiem(const std::string& plik, const std::string& naglowek) {
  const std::string skrypt =
      "import sys, openpyxl\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "for ws in wb.worksheets[1:]:\n"
      "  h = None\n"
      "  for row in ws.iter_rows():\n"
      "    if h is None:\n"
      "      if any(c.value == sys.argv[2] for c in row): h = {c.column: c.value for c in row if c.value is not None}\n"
      "      continue\n"
      "    for c in row:\n"
      "      if c.value is not None and c.column in h:\n"
      "        print('%s\\t%s\\t%s\\t%s' % (h[c.column], 'n' if c.data_type == 'n' else 's', c.number_format, c.value))\n";
  std::ofstream(plik + ".py") << skrypt;
  std::vector<std::vector<std::string>> w;
  std::istringstream in(kvtest::CommandOutput("/usr/bin/python3 '" + plik + ".py' '" + plik + "' '" + naglowek + "' 2>&1"));
  for (std::string l; std::getline(in, l);) {
    std::vector<std::string> pola;
    std::istringstream wl(l);
    for (std::string p; std::getline(wl, p, '\t');) pola.push_back(p);
    if (pola.size() == 4) w.push_back(pola);
  }
  fs::remove(plik + ".py");
  return w;
}

// The goods items of a stock card text file that moved in the period: the titles of its framed
// headings, one per card ("# name #"), whose column titles are followed by a row before the
// totals; the parameters' heading left out.
std::vector<std::string> NazwyKart(const std::string& tekst) {
  std::vector<std::string> nazwy;
  std::istringstream in(tekst);
  std::string karta;
  int poNaglowku = -1;  // lines read after the card's column titles
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.size() > 4 && l.rfind("# ", 0) == 0 && l.compare(l.size() - 2, 2, " #") == 0 && l != "# Parametry #") {
      karta = l.substr(2, l.size() - 4);
      poNaglowku = -2;
    } else if (poNaglowku == -2 && l.find("\tDokument\t") != std::string::npos) {
      poNaglowku = 0;
    } else if (poNaglowku == 0) {
      if (l.rfind("\tRazem:", 0) != 0) nazwy.push_back(karta);
      poNaglowku = -1;
    }
  }
  return nazwy;
}

// What the kinds' files say besides their totals: every stock card in a scheduled PDF, the
// rankings by their net sales, the spreadsheets' numbers as precise as the report shows them
// with the VAT rate and the goods id as numbers, the titles of kind 4 and of a text export's
// table.
class RodzajeKvraport : public ::testing::TestWithParam<kvtest::Engine>, protected SklepKvraport {
protected:
  void SetUp() override { Przygotuj(GetParam()); }
  void Czysc() {
    fs::remove_all(dir_.Path() + "/out");
    fs::create_directories(dir_.Path() + "/out");
  }
};

TEST_P(RodzajeKvraport, ScheduledStockCardPdfHoldsEveryCard) {
  Plik(PrzypadekWynikow{"", "--kind 12", kTxt, {}, {}});
  ASSERT_EQ(Uruchom("--kind 12"), 0) << Log();
  const std::string txt = kvtest::ReadAll(Wynik());
  Czysc();
  Plik(PrzypadekWynikow{"", "--kind 12", kPdf, {}, {}});
  ASSERT_EQ(Uruchom("--kind 12"), 0) << Log();
  const std::string pdf = Wynik();
  const std::string tekst = kvtest::TekstPdf(pdf);
  // Every card of the text file with a movement is in the PDF under its goods item's name.
  int karty = 0;
  for (const std::string& nazwa : NazwyKart(txt)) {
    ++karty;
    EXPECT_NE(tekst.find(nazwa), std::string::npos) << nazwa;
  }
  EXPECT_GT(karty, 1) << txt.substr(0, 2000);
  EXPECT_EQ(kvtest::LiczbyZWielokropkiem(tekst), std::vector<std::string>{});
}

// One goods item with a long name picked for a scheduled stock card: its PDF's goods header
// holds the name whole beside its label, the barcode and the rate beside their own labels.
TEST_P(RodzajeKvraport, StockCardHeaderKeepsEachLabelBesideItsValue) {
  const int towar = static_cast<int>(Sql("SELECT MIN(PD.TowId) AS W FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
                                         "JOIN Towar T ON T.TowId = PD.TowId WHERE T.TypTowaru = 0 AND " +
                                         std::string(kOkres)));
  ASSERT_GT(towar, 0);
  const std::string dluga =
      "Płyn do mycia naczyń koncentrat cytrynowy z aloesem i witaminą E butelka z pompką wielorazowego użytku "
      "1,5 l opakowanie zbiorcze sześć sztuk w folii termokurczliwej do sprzedaży hurtowej i detalicznej";
  db_->Db()->ExecSQL(AnsiString("UPDATE Towar SET Nazwa = '" + dluga + "' WHERE TowId = " + std::to_string(towar)));
  TKMQuery q(nullptr);
  db_->Db()->PowiazQuery(&q);
  q.GetSQL()->Add(AnsiString("SELECT Kod FROM Towar WHERE TowId = " + std::to_string(towar)));
  q.Open();
  const std::string kod = q.FieldByName("Kod")->GetAsString().str();
  q.Close();
  Plik(PrzypadekWynikow{"", "--kind 12", kPdf, {{"Wybor", "0"}, {"TowIdsyZHarmonogramu", std::to_string(towar)}}, {}});
  ASSERT_EQ(Uruchom("--kind 12"), 0) << Log();
  const std::string tekst = kvtest::TekstPdf(Wynik());
  EXPECT_EQ(kvtest::BledyNaglowkaKarty(tekst, dluga, kod), std::vector<std::string>{}) << tekst;
  EXPECT_EQ(kvtest::NakladajaceSieSlowa(Wynik()), std::vector<std::string>{});
}

TEST_P(RodzajeKvraport, RankingsListTheLargestNetSalesFirst) {
  for (const char* rodzaj : {"--kind 14", "--kind 16"}) {
    Czysc();
    Plik(PrzypadekWynikow{"", rodzaj, kTxt, {}, {}});
    ASSERT_EQ(Uruchom(rodzaj), 0) << Log();
    const Tabela t = ZTekstu(kvtest::ReadAll(Wynik()));
    size_t h = 0;
    while (h < t.size() && std::find(t[h].begin(), t[h].end(), "Sprzedaż netto") == t[h].end()) ++h;
    ASSERT_LT(h, t.size()) << rodzaj;
    const size_t k = std::find(t[h].begin(), t[h].end(), "Sprzedaż netto") - t[h].begin();
    std::vector<double> sprzedaz;
    for (size_t r = h + 1; r < t.size() && t[r].size() > k && t[r][0] != "Razem:"; ++r) sprzedaz.push_back(LiczbaZTekstu(t[r][k]));
    EXPECT_GT(sprzedaz.size(), 1u) << rodzaj;
    EXPECT_TRUE(std::is_sorted(sprzedaz.rbegin(), sprzedaz.rend())) << rodzaj;
  }
}

TEST_P(RodzajeKvraport, SpreadsheetsKeepThePrecisionAndStoreRatesAndIdsAsNumbers) {
  Plik(PrzypadekWynikow{"", "--kind 9", kXlsx, {}, {}});
  ASSERT_EQ(Uruchom("--kind 9"), 0) << Log();
  const auto komorki = KomorkiPodNaglowkiem(Wynik(), "Ilość");
  ASSERT_FALSE(komorki.empty()) << Log();
  int trzyMiejsca = 0, stawki = 0;
  for (const auto& k : komorki) {
    const std::string& wartosc = k[3];
    const size_t kropka = wartosc.find('.');
    if (k[0] == "Ilość" && k[1] == "n" && kropka != std::string::npos && wartosc.size() - kropka - 1 == 3) {
      ++trzyMiejsca;
      EXPECT_EQ(k[2], "0.000") << wartosc;
    }
    // the VAT rate (but a rate that is no number) and the pack size
    if ((k[0] == "Stawka" && k[3] != "zw") || k[0] == "Il. w opak. zbiorczym") {
      ++stawki;
      EXPECT_EQ(k[1], "n") << k[0] << " " << wartosc;
    }
  }
  EXPECT_GT(trzyMiejsca, 0);
  EXPECT_GT(stawki, 0);
}

// Kind 9 with the parameter file's goods-type settings switching packaging and deposits off:
// their goods are not among the rows nor in the total, the ordinary goods stay and the header
// still names the filter; without the settings every goods item is there.
TEST_P(RodzajeKvraport, StockOnADayLeavesOutTheGoodsTypesTheFilterSwitchesOff) {
  const char* const opakowania[] = {"Butelka zwrotna", "Skrzynka na butelki", "Kaucja DRS"};
  const struct {
    std::vector<std::pair<std::string, std::string>> opcje;
    const char* naglowek;  // the header's line of the filter
    const char* typy;      // the goods types the total counts
    bool zOpakowaniami;
  } przypadki[] = {
      {{}, "Typy towarów:\t<wszystkie>", "0, 1, 2, 3, 4, 5, 6", true},
      {{{"P1", "FTTO:0;FTTKD:0"}}, "Typy towarów:\twybranych typów: 11 / 13", "0, 2, 3, 4, 5", false},
  };
  for (const auto& p : przypadki) {
    Czysc();
    Plik(PrzypadekWynikow{"", "--kind 9", kTxt, p.opcje, {}});
    ASSERT_EQ(Uruchom("--kind 9"), 0) << Log();
    const std::string tekst = kvtest::ReadAll(Wynik());
    for (const char* nazwa : opakowania)
      EXPECT_EQ(tekst.find(nazwa) != std::string::npos, p.zOpakowaniami) << nazwa << "\n" << tekst.substr(0, 3000);
    EXPECT_NE(tekst.find("Bułka"), std::string::npos) << tekst.substr(0, 3000);
    EXPECT_NE(tekst.find(p.naglowek), std::string::npos) << tekst.substr(0, 3000);
    std::string blad;
    const double suma = SumaWTabeli(ZTekstu(tekst), "Ilość", blad);
    EXPECT_NEAR(suma, Sql(kStanNaDzien + " AND PD.TypTowaru IN (" + p.typy + ")"), 0.0015) << blad;
  }
}

TEST_P(RodzajeKvraport, TextExportsAreTitledByTheirReport) {
  Plik(PrzypadekWynikow{"", "--kind 4", kTxt, {}, {}});
  ASSERT_EQ(Uruchom("--kind 4"), 0) << Log();
  const std::string tekst = kvtest::ReadAll(Wynik());
  EXPECT_EQ(tekst.rfind("Sprzedaż towarów na kasach", 0), 0u) << tekst.substr(0, 300);
  // No framed heading without a title.
  EXPECT_EQ(tekst.find("\n#  #"), std::string::npos) << tekst.substr(0, 600);
}

INSTANTIATE_TEST_SUITE_P(Engines, RodzajeKvraport,
                         ::testing::Values(kvtest::Engine::SQLite, kvtest::Engine::PostgreSQL),
                         [](const ::testing::TestParamInfo<kvtest::Engine>& i) {
                           return std::string(kvtest::EngineName(i.param));
                         });
INSTANTIATE_TEST_SUITE_P(Engines, OdchyleniaKvraport,
                         ::testing::Values(kvtest::Engine::SQLite, kvtest::Engine::PostgreSQL),
                         [](const ::testing::TestParamInfo<kvtest::Engine>& i) {
                           return std::string(kvtest::EngineName(i.param));
                         });
INSTANTIATE_TEST_SUITE_P(Engines, DostawyKvraport,
                         ::testing::Values(kvtest::Engine::SQLite, kvtest::Engine::PostgreSQL),
                         [](const ::testing::TestParamInfo<kvtest::Engine>& i) {
                           return std::string(kvtest::EngineName(i.param));
                         });

std::string NazwaPrzypadku(const ::testing::TestParamInfo<std::tuple<kvtest::Engine, int>>& info) {
  return std::string(kvtest::EngineName(std::get<0>(info.param))) + "_" + kPrzypadkiWynikow[std::get<1>(info.param)].nazwa;
}

INSTANTIATE_TEST_SUITE_P(Engines, WynikiKvraport,
                         ::testing::Combine(::testing::Values(kvtest::Engine::SQLite, kvtest::Engine::PostgreSQL),
                                            ::testing::Range(0, static_cast<int>(std::size(kPrzypadkiWynikow)))),
                         NazwaPrzypadku);

}  // namespace
