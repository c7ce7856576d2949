// Every document of a fresh demo shop, written by kv_demoshop as scripts/demo.sh writes it (a
// smaller shop, the same document kinds) and printed by kvdruk to text: each prints, names its
// number, and where it has a VAT breakdown prints the breakdown's totals, the amount to pay and
// that amount in words, all as sqlite3 reads them from the database.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace {

// The kinds without a print form of their own (the receipt side of a transfer, till sales, a
// correction's second document, a shift's closing, settlement and deposit, the technical kinds
// 59, 60 and 66): they say so and print nothing.
const int kBezWlasnegoWydruku[] = {12, 20, 35, 57, 58, 59, 60, 66, 95};
const char* const kBrakWydruku = "Program nie obsługuje wydruku tego typu dokumentów";

// The kinds that print their VAT breakdown, and of them those that end with the amount to pay
// and its words (a correction: the amount to refund).
const int kZRozbiciem[] = {2, 21, 33, 34, 36};
const int kZKwotaDoZaplaty[] = {21, 33, 34, 36};

bool Wsrod(int x, const int* od, const int* doK) {
  for (const int* p = od; p != doK; ++p)
    if (*p == x) return true;
  return false;
}

// Polish words of a whole number under a million, as amounts in words write them.
std::string Slownie(long long n) {
  static const char* const kJedn[] = {"",      "jeden",      "dwa",        "trzy",          "cztery",
                                      "pięć",  "sześć",      "siedem",     "osiem",         "dziewięć",
                                      "dziesięć", "jedenaście", "dwanaście", "trzynaście",  "czternaście",
                                      "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
  static const char* const kDzies[] = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt",
                                       "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
  static const char* const kSetki[] = {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset",
                                       "siedemset", "osiemset", "dziewięćset"};
  auto trojka = [&](int t) {
    std::string s;
    auto dodaj = [&](const char* w) {
      if (!*w) return;
      if (!s.empty()) s += ' ';
      s += w;
    };
    dodaj(kSetki[t / 100]);
    if (t % 100 < 20) dodaj(kJedn[t % 100]);
    else {
      dodaj(kDzies[t % 100 / 10]);
      dodaj(kJedn[t % 10]);
    }
    return s;
  };
  if (n == 0) return "zero";
  std::string s;
  const int tys = static_cast<int>(n / 1000), reszta = static_cast<int>(n % 1000);
  if (tys == 1) s = "tysiąc";
  else if (tys > 1) {
    const int j = tys % 10, d = tys % 100;
    s = trojka(tys) + (j >= 2 && j <= 4 && (d < 12 || d > 14) ? " tysiące" : " tysięcy");
  }
  if (reszta) s += (s.empty() ? "" : " ") + trojka(reszta);
  return s;
}

// The declined unit after a number: one, a few (2-4 but not 12-14), many.
std::string Odmiana(long long n, const char* jeden, const char* kilka, const char* wiele) {
  if (n == 1) return jeden;
  const long long j = n % 10, d = n % 100;
  return j >= 2 && j <= 4 && (d < 12 || d > 14) ? kilka : wiele;
}

std::string KwotaSlownie(double kwota) {
  const long long grosze = std::llround(std::fabs(kwota) * 100);
  const long long zl = grosze / 100, gr = grosze % 100;
  return std::string(kwota < 0 && grosze ? "minus " : "") + Slownie(zl) + " " +
         Odmiana(zl, "złoty", "złote", "złotych") + " " + Slownie(gr) + " " + Odmiana(gr, "grosz", "grosze", "groszy");
}

std::string Kwota(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", std::round(v * 100) / 100 + 0.0);
  return b;
}

struct Dokument {
  int id = 0, typ = 0;
  std::string nr;
  double doZaplaty = 0;
  int stawek = 0;
  double netto = 0, podatek = 0;
};

std::vector<std::string> Pola(const std::string& linia) {
  std::vector<std::string> p;
  std::stringstream ss(linia);
  std::string x;
  while (std::getline(ss, x, '|')) p.push_back(x);
  return p;
}

TEST(DemoWszystkieDokumenty, EveryDocumentPrintsWithTheTotalsOfTheDatabase) {
  kvtest::TempDir dir;
  const std::string baza = dir / "demo.db", polaczenia = dir / "connections.ini";
  const std::string env = "env -u KV_BIN_DIR QT_QPA_PLATFORM=offscreen KV_CONNECTIONS='" + polaczenia +
                          "' KV_REG_HKCU_DIR='" + dir.Path() + "/reg' KV_REG_HKLM_DIR='" + dir.Path() + "/hklm' ";
  ASSERT_EQ(std::system((env + "'" KV_DEMOSHOP_EXE "' --sqlite '" + baza +
                         "' --goods 30 --documents 70 --days 30 --start 2024-03-01 --connection demo >'" +
                         dir.Path() + "/demoshop.txt' 2>&1")
                            .c_str()),
            0)
      << kvtest::ReadAll(dir / "demoshop.txt");

  std::vector<Dokument> dokumenty;
  const std::string wiersze = kvtest::CommandOutput(
      "sqlite3 '" + baza +
      "' \"select D.DokId, D.TypDok, D.NrDok, D.DoZaplaty, count(R.Stawka), coalesce(sum(R.Netto), 0), "
      "coalesce(sum(R.Podatek), 0) from Dok D left join RozbicieDok R on R.DokId = D.DokId group by D.DokId "
      "order by D.DokId\"");
  std::stringstream ss(wiersze);
  for (std::string l; std::getline(ss, l);) {
    const auto p = Pola(l);
    ASSERT_EQ(p.size(), 7u) << l;
    Dokument d;
    d.id = std::stoi(p[0]);
    d.typ = std::stoi(p[1]);
    d.nr = p[2];
    d.doZaplaty = std::stod(p[3]);
    d.stawek = std::stoi(p[4]);
    d.netto = std::stod(p[5]);
    d.podatek = std::stod(p[6]);
    dokumenty.push_back(d);
  }
  ASSERT_GT(dokumenty.size(), 120u) << wiersze;

  // Four kvdruk processes at a time, each document to its own text, log and exit code.
  std::string ids;
  for (const Dokument& d : dokumenty) ids += std::to_string(d.id) + "\n";
  kvtest::WriteAll(dir / "ids.txt", ids);
  ASSERT_EQ(std::system(("xargs -P 4 -I{} sh -c \"" + env + "'" KVDRUK_EXE "' --connection demo --id {} --text '" +
                         dir.Path() + "/d{}.txt' >'" + dir.Path() + "/d{}.log' 2>&1; echo \\$? >'" + dir.Path() +
                         "/d{}.rc'\" <'" + dir.Path() + "/ids.txt'")
                            .c_str()),
            0);

  std::map<int, int> wydrukowane;  // by kind
  for (const Dokument& d : dokumenty) {
    const std::string plik = dir / ("d" + std::to_string(d.id) + ".txt");
    const std::string log = dir / ("d" + std::to_string(d.id) + ".log");
    const std::string rc = kvtest::ReadAll(dir / ("d" + std::to_string(d.id) + ".rc"));
    const int kod = rc.empty() ? -1 : std::stoi(rc);
    const std::string opis = d.nr + " (id " + std::to_string(d.id) + ", rodzaj " + std::to_string(d.typ) + ")";
    if (Wsrod(d.typ, std::begin(kBezWlasnegoWydruku), std::end(kBezWlasnegoWydruku))) {
      EXPECT_EQ(kod, 1) << opis;
      EXPECT_NE(kvtest::ReadAll(log).find(kBrakWydruku), std::string::npos) << opis << "\n" << kvtest::ReadAll(log);
      continue;
    }
    if (kod != 0) {
      ADD_FAILURE() << opis << " nie wydrukowano (" << kod << "):\n" << kvtest::ReadAll(log);
      continue;
    }
    ++wydrukowane[d.typ];
    const std::string tekst = kvtest::ReadAll(plik);
    EXPECT_NE(tekst.find(d.nr), std::string::npos) << opis << "\n" << tekst;
    // The hand-made documents of the printouts (advances, euro, internal kinds) have files of
    // their own to compare with; the shop's everyday documents are checked here.
    if (d.nr.find("/DEMO") != std::string::npos) continue;
    if (d.stawek > 0 && Wsrod(d.typ, std::begin(kZRozbiciem), std::end(kZRozbiciem))) {
      for (double v : {d.netto, d.podatek, d.netto + d.podatek})
        EXPECT_NE(tekst.find(Kwota(v)), std::string::npos) << opis << ": brak kwoty " << Kwota(v) << "\n" << tekst;
    }
    if (Wsrod(d.typ, std::begin(kZKwotaDoZaplaty), std::end(kZKwotaDoZaplaty))) {
      const std::string etykieta = d.typ == 34 ? "Do zwrotu:" : "Razem do zapłaty:";
      const double kwota = d.typ == 34 ? -d.doZaplaty : d.doZaplaty;
      EXPECT_GT(kwota, 0) << opis;
      const size_t linia = tekst.find(etykieta);
      ASSERT_NE(linia, std::string::npos) << opis << ": " << etykieta << "\n" << tekst;
      EXPECT_EQ(tekst.find(Kwota(kwota) + " zł", linia), tekst.find_first_not_of(' ', linia + etykieta.size()))
          << opis << ": " << etykieta << " " << Kwota(kwota) << "\n" << tekst;
      EXPECT_NE(tekst.find("Słownie:", linia), std::string::npos) << opis;
      EXPECT_NE(tekst.find(KwotaSlownie(kwota), linia), std::string::npos)
          << opis << ": słownie " << KwotaSlownie(kwota) << "\n" << tekst;
    }
  }
  // The shop has the kinds a shop prints most: invoices, receipts, goods receipts, corrections.
  for (int typ : {2, 21, 33, 34, 36}) EXPECT_GT(wydrukowane[typ], 0) << "rodzaj " << typ;
}

}  // namespace
