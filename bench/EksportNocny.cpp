// The nightly run as the scheduler starts it, each side a fresh process: the program's part
// (connect and one export with both files, as the export program's unattended run) against the engine's own
// command-line client running the plain aggregate of the same quantities (sqlite3, psql). The
// shop (SklepBench.h) has the demo generator's goods, whose texts have a real shop's lengths,
// and two years of documents before its opening balances; 1 000 000 positions
// (KV_BENCH_POSITIONS), 20 000 and 100 000 goods (or KV_BENCH_GOODS alone), SQLite and, when a
// loopback server is running, PostgreSQL.
//
// On SQLite a second, harder yardstick: the hand-written reader over the sqlite3 C API
// (bench_czytnik_sqlite), stepping through the same positions and summing them itself.
//
// Before anything is timed, the export's quantities (written by its process on request) are
// checked equal to the aggregate's output and to the reader's; a difference ends the run with
// exit code 1. Then KV_BENCH_REPS (default 5) rounds, each timing one export process, one
// client process and (SQLite) one reader process.
// SQLite's work is done in the measured process, so its ratio is taken on the processes' CPU
// time (user + system, from wait4), and on wall time beside it (the export runs a second
// thread); PostgreSQL's is the server's, so its ratio is on wall time. Printed per engine and
// size: min / median / max of each side and of the ratio.
//
// The PostgreSQL aggregate sums whole thousandths as integers, as the export's own sums do.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Przebieg.h"
#include "bench/SklepBench.h"
#include "bench/SumyEksportu.h"
#include "platform/dizod/DizodDates.h"

namespace {

using bench::Roznica;
using bench::Sumy;
using bench::SumyTowarow;

// The measured process: connect, export; with a file name also the
// start point ("day sequence") and every row's quantities written to it. The PostgreSQL
// password comes in PGPASSWORD, never on the command line (which any user of the machine sees).
int Eksport(const char* silnik, const char* adres, const char* katalog, const char* sumy) {
  const bool pg = std::strcmp(silnik, "pg") == 0;
  TORXBazaDanych db(4, "test", 0);
  if (pg) db.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, adres, "demo", "test", "");
  else db.PolaczZAdresem(TORXBazaDanych::silnikSQLite, adres);
  kvbench::UstawDzien();
  // As the export program's unattended run: no shared goods buffer (the export reads the
  // goods its files write itself).
  TDmORXWDWykazy wykazy(nullptr, nullptr, &db);
  auto rap = kvbench::Eksportuj(wykazy, katalog);
  if (!rap) return 1;
  if (*sumy) {
    std::ofstream f(sumy);
    f.precision(17);
    f << static_cast<long>(std::floor(rap->DataOstBO.Val)) << ' ' << rap->KolejnyOstBO << '\n';
    for (const auto& [towId, s] : kvbench::SumyRaportu(*rap))
      f << towId << ' ' << s.pocz << ' ' << s.przych << ' ' << s.rozch << '\n';
  }
  return 0;
}

using bench::Przebieg;
using bench::Uruchom;

// Per goods item over the positions the export counts: the opening quantity from the start
// point to the period, the received and issued quantities in the period, by the export's rules
// per position type. On SQLite the grouping column is an expression, so that the engine goes
// from the documents by date to their positions instead of walking the goods-id index; on
// PostgreSQL each quantity is summed in whole thousandths.
std::string SqlAgregatu(bool pg, long dzienStartu, int kolejnyStartu) {
  const std::string pocz = "'2026-07-01'", koniec = "'2027-01-01'";
  const std::string start = Data2SQLString(TDateTime(static_cast<double>(dzienStartu))).c_str();
  const std::string wiekszy = pg ? "greatest" : "max";
  auto q = [&](const std::string& x) { return pg ? "((" + x + ") * 1000)::bigint" : x; };
  const std::string ef = q("PD.IloscPlus - PD.IloscMinus"), plus = q("PD.IloscPlus"), minus = q("PD.IloscMinus"),
                    przeciwna = q("PD.IloscMinus - PD.IloscPlus");
  return "SELECT PD.TowId, "
         "SUM(CASE WHEN D.Data < " + pocz + " AND PD.TypPoz IN (1, 2, 3, 4) THEN " + ef + " END), "
         "SUM(CASE WHEN D.Data >= " + pocz + " THEN CASE PD.TypPoz WHEN 1 THEN " + ef + " WHEN 2 THEN " + plus +
         " WHEN 3 THEN " + wiekszy + "(" + ef + ", 0) END END), "
         "SUM(CASE WHEN D.Data >= " + pocz + " THEN CASE PD.TypPoz WHEN 2 THEN " + minus + " WHEN 3 THEN " + wiekszy +
         "(" + przeciwna + ", 0) WHEN 4 THEN " + przeciwna + " END END) "
         "FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
         "WHERE D.Data >= " + start + " AND D.Data < " + koniec + " AND D.Aktywny <> 0 "
         "AND (D.Data > " + start + " OR D.KolejnyWDniu >= " + std::to_string(kolejnyStartu) + ") "
         "AND D.TypDok NOT IN (59, 60, 66, 100) AND NOT (D.TypDok = 33 AND D.Opcja4 = 1) " +
         (pg ? "GROUP BY PD.TowId" : "GROUP BY +PD.TowId");
}

// The positions the aggregate sums, one row each for the hand-written reader (SQLite): goods id,
// position type, plus and minus quantity, and whether the document lies in the period.
std::string SqlCzytnika(long dzienStartu, int kolejnyStartu) {
  const std::string pocz = "'2026-07-01'", koniec = "'2027-01-01'";
  const std::string start = Data2SQLString(TDateTime(static_cast<double>(dzienStartu))).c_str();
  return "SELECT PD.TowId, PD.TypPoz, PD.IloscPlus, PD.IloscMinus, D.Data >= " + pocz +
         " FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
         "WHERE D.Data >= " + start + " AND D.Data < " + koniec + " AND D.Aktywny <> 0 "
         "AND (D.Data > " + start + " OR D.KolejnyWDniu >= " + std::to_string(kolejnyStartu) + ") "
         "AND D.TypDok NOT IN (59, 60, 66, 100) AND NOT (D.TypDok = 33 AND D.Opcja4 = 1)";
}

// The aggregate's output ("id|a|b|c" lines; thousandths on PostgreSQL).
SumyTowarow CzytajAgregat(const std::string& plik, bool pg) {
  SumyTowarow s;
  std::ifstream f(plik);
  std::string l;
  const double d = pg ? 1000.0 : 1.0;
  while (std::getline(f, l)) {
    std::vector<std::string> p;
    std::stringstream ss(l);
    for (std::string x; std::getline(ss, x, '|');) p.push_back(x);
    if (p.empty()) continue;
    p.resize(4);
    auto liczba = [&](const std::string& x) { return x.empty() ? 0.0 : std::strtod(x.c_str(), nullptr) / d; };
    s[std::atoi(p[0].c_str())] = {liczba(p[1]), liczba(p[2]), liczba(p[3])};
  }
  return s;
}

using bench::Policz;
using bench::Rozklad;

// One engine and size: the shop, the check, the timed rounds. False on any failure.
bool Zmierz(const std::string& program, const std::string& czytnik, bool pg, long towary, int powtorzen) {
  setenv("KV_BENCH_GOODS", std::to_string(towary).c_str(), 1);
  kvbench::Sklep s(pg, {true, 730});
  const std::string adres = pg ? s.tdb->Address() : s.plik;
  const std::string haslo = pg ? s.tdb->Password() : "";
  const std::string katalog = s.folder.string(), wyjscie = (s.folder / "wyjscie.txt").string(),
                    sumyPlik = (s.folder / "sumy.txt").string();
  const std::string silnik = pg ? "pg" : "sqlite";
  auto eksport = [&](const std::string& sumy, Przebieg& c) {
    return Uruchom({program, "--eksport", silnik, adres, katalog, sumy}, {"PGPASSWORD=" + haslo}, "/dev/null", c);
  };
  Przebieg c;
  if (!eksport(sumyPlik, c)) {
    std::fprintf(stderr, "%s %ld: the export failed\n", silnik.c_str(), towary);
    return false;
  }
  SumyTowarow sumy;
  long dzien = 0;
  int kolejny = 0;
  {
    std::ifstream f(sumyPlik);
    f >> dzien >> kolejny;
    int id;
    Sumy w;
    while (f >> id >> w.pocz >> w.przych >> w.rozch) sumy[id] = w;
  }
  const std::string sql = SqlAgregatu(pg, dzien, kolejny);
  const std::vector<std::string> klient = bench::KlientSilnika(pg, adres, s.plik, sql);
  std::vector<std::string> env;
  if (pg) env = {"PGPASSWORD=" + haslo};
  if (!Uruchom(klient, env, wyjscie, c)) {
    std::fprintf(stderr, "%s %ld: the aggregate failed\n", silnik.c_str(), towary);
    return false;
  }
  if (const std::string r = Roznica(CzytajAgregat(wyjscie, pg), sumy); !r.empty()) {
    std::fprintf(stderr, "%s %ld: %s\n", silnik.c_str(), towary, r.c_str());
    return false;
  }
  // SQLite: the hand-written reader as the second yardstick, its sums checked as the aggregate's.
  const std::vector<std::string> reczny = {czytnik, s.plik, SqlCzytnika(dzien, kolejny)};
  if (!pg) {
    if (!Uruchom(reczny, {}, wyjscie, c)) {
      std::fprintf(stderr, "%s %ld: the hand-written reader failed\n", silnik.c_str(), towary);
      return false;
    }
    if (const std::string r = Roznica(CzytajAgregat(wyjscie, true), sumy); !r.empty()) {
      std::fprintf(stderr, "%s %ld: reader: %s\n", silnik.c_str(), towary, r.c_str());
      return false;
    }
  }
  std::vector<double> agr, eks, iloraz, ilorazScian, rec, ilorazRec;
  for (int i = 0; i < powtorzen; ++i) {
    Przebieg a, e, r;
    if (!Uruchom(klient, env, "/dev/null", a) || !eksport("", e)) return false;
    if (!pg && !Uruchom(reczny, {}, "/dev/null", r)) return false;
    const double x = pg ? a.sciana : a.cpu, y = pg ? e.sciana : e.cpu;
    agr.push_back(x);
    eks.push_back(y);
    iloraz.push_back(y / x);
    ilorazScian.push_back(e.sciana / a.sciana);
    if (!pg) {
      rec.push_back(r.cpu);
      ilorazRec.push_back(e.cpu / r.cpu);
    }
    std::fprintf(stderr, "  round %d: aggregate %.0f ms (wall %.0f), nightly %.0f ms (wall %.0f)", i + 1, a.cpu * 1000,
                 a.sciana * 1000, e.cpu * 1000, e.sciana * 1000);
    if (!pg) std::fprintf(stderr, ", reader %.0f ms (wall %.0f)", r.cpu * 1000, r.sciana * 1000);
    std::fprintf(stderr, "\n");
  }
  const Rozklad ra = Policz(agr), re = Policz(eks), ri = Policz(iloraz), rs = Policz(ilorazScian);
  std::printf("%-10s %7ld  %s  aggregate %5.0f / %5.0f / %5.0f ms  nightly %5.0f / %5.0f / %5.0f ms  "
              "ratio %.2f / %.2f / %.2f",
              pg ? "PostgreSQL" : "SQLite", towary, pg ? "wall" : "CPU ", ra.min * 1000, ra.mediana * 1000,
              ra.max * 1000, re.min * 1000, re.mediana * 1000, re.max * 1000, ri.min, ri.mediana, ri.max);
  // The export uses a second thread: on SQLite its wall time is shorter than its CPU time.
  if (!pg) {
    const Rozklad rr = Policz(rec), rir = Policz(ilorazRec);
    std::printf("  (wall ratio %.2f / %.2f / %.2f)\n%-10s %7ld  CPU   hand-written reader %5.0f / %5.0f / %5.0f ms  "
                "nightly to it %.2f / %.2f / %.2f",
                rs.min, rs.mediana, rs.max, "SQLite", towary, rr.min * 1000, rr.mediana * 1000, rr.max * 1000, rir.min,
                rir.mediana, rir.max);
  }
  std::printf("\n");
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "--eksport") == 0) {
    try {
      return Eksport(argv[2], argv[3], argv[4], argv[5]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_eksport_nocny: %s\n", e.what());
      return 1;
    }
  }
  std::vector<long> rozmiary = {20000, 100000};
  if (const char* e = std::getenv("KV_BENCH_GOODS")) rozmiary = {std::atol(e)};
  const int powtorzen = static_cast<int>(kvbench::Liczba("KV_BENCH_REPS", 5));
  char sciezka[4096];
  const ssize_t n = readlink("/proc/self/exe", sciezka, sizeof sciezka - 1);
  if (n <= 0) return 1;
  sciezka[n] = 0;
  const std::string czytnik = (std::filesystem::path(sciezka).parent_path() / "bench_czytnik_sqlite").string();
  std::printf("min / median / max of %d rounds, %ld positions\n", powtorzen, kvbench::Pozycji());
  bool ok = true;
  for (bool pg : {false, true}) {
    if (pg && !kvtest::FindPgServer().Available()) continue;
    for (long t : rozmiary) ok = Zmierz(sciezka, czytnik, pg, t, powtorzen) && ok;
  }
  return ok ? 0 : 1;
}
