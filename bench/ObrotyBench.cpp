// The turnover report of kind 2 (goods rows, net sale values, opening stock from the start
// point) over the generated shop (SklepBench.h) against one SQL aggregate that computes the
// same sums per goods item on the same database through the engine's raw API: the opening,
// received and issued quantities and values. SQLite always; PostgreSQL too when a loopback
// server is running (KV_TEST_SERVERS_DIR). Before the aggregate is timed its result is
// compared with the report's rows; a difference stops the benchmark with an error.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "bench/AgregatObrotow.h"
#include "bench/SklepBench.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodDates.h"
#include "reports/data/ObrMagMini.h"

namespace {

using kvbench::Sklep;

// One shop per engine, indexed by the flag (0 SQLite, 1 PostgreSQL). DajSklep builds it on first
// use and every benchmark of that engine then shares it, so each database is generated at most
// once per process.
std::unique_ptr<Sklep> g_sklepy[2];
Sklep& DajSklep(bool pg) {
  if (!g_sklepy[pg]) g_sklepy[pg] = std::make_unique<Sklep>(pg);
  return *g_sklepy[pg];
}

using Sumy = std::array<double, 6>;  // opening, received, issued: quantity, value
using SumyTowarow = std::map<int, Sumy>;

using kvbench::kDoObrotow;
using kvbench::kOdObrotow;
using kvbench::WarunekStartu;

// Runs one kind-2 report from start to sorted rows. It sets the options, then the report's kind,
// parameters and start point (PrzygotujBO), then loads, sums and sorts the rows. PokazPlan repeats
// these options, so the plan it prints belongs to the same report.
std::unique_ptr<TRapObrMag> Obroty(TDmORXWDWykazy& wykazy,
                                   TRapObrMag::TSumowanieEksportu sumowanie = TRapObrMag::TSumowanieEksportu::Automatyczne) {
  TFiltrObrMagOpcje o;
  o.RodzajRaportu = 2;
  o.Wybor = 1;
  o.WyliczWartPocz = true;
  o.CenaObrMag = 1;
  o.DataPocz = StrToDate(kOdObrotow);
  o.DataKon = StrToDate(kDoObrotow);
  auto r = std::make_unique<TRapObrMag>(&wykazy);
  r->RodzajRaportu = 2;
  r->UstawRodzaj();
  r->SumowanieObrotow = sumowanie;
  r->AkceptujParametry(&o);
  r->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
  r->DaneObrotow->Czysc();
  r->WczytajObrotyMag(nullptr);
  r->PodsumujObrotyMag(nullptr);
  r->DaneObrotow->Wiersze.Sortuj(1, -1);
  return r;
}

// Copies the report's rows into a map keyed by Klucz, in the aggregate's column order: three
// quantities, then three values. Returns a text naming the first difference it finds, or an empty
// string when both sides agree.
std::string Roznica(const SumyTowarow& agregat, const TRapObrMag& r) {
  SumyTowarow raport;
  const ObrMagMiniBuf& b = r.DaneObrotow->Wiersze;
  for (int i = 0; i < b.GetIlosc(); ++i) {
    const ObrMagMiniRec& w = *b.Rek(i);
    raport[w.Klucz] = {w.IloscPocz, w.IloscPrzych, w.IloscRozch, w.WartPocz, w.WartPrzych, w.WartRozch};
  }
  // Both maps have unique keys. When their sizes match, finding every aggregate key in the report
  // also proves the report has no extra goods.
  if (raport.size() != agregat.size()) return "rows: report " + std::to_string(raport.size()) + ", aggregate " +
                                                std::to_string(agregat.size());
  for (const auto& [tow, a] : agregat) {
    auto it = raport.find(tow);
    if (it == raport.end()) return "goods " + std::to_string(tow) + " has no row";
    // The tolerance is relative with a floor. For a = 1000 it allows 1e-4 × 1001 = 0.1001; for a =
    // 0 it allows 1e-4.
    for (size_t i = 0; i < a.size(); ++i)
      if (std::fabs(a[i] - it->second[i]) > 1e-4 * (1 + std::fabs(a[i])))
        return "goods " + std::to_string(tow) + " figure " + std::to_string(i) + ": aggregate " +
               std::to_string(a[i]) + ", report " + std::to_string(it->second[i]);
  }
  return {};
}

// One report run kept for the check.
const TRapObrMag& Wzor(bool pg, std::unique_ptr<TDmORXWDWykazy>& wykazy, std::unique_ptr<TRapObrMag>& rap) {
  // The report is built with a pointer to the module, so both are handed back through the out
  // parameters. This keeps the module alive for as long as the reference returned from here is
  // used.
  Sklep& s = DajSklep(pg);
  wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, s.Db());
  wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  rap = Obroty(*wykazy);
  return *rap;
}

void BM_AgregatSQL(benchmark::State& state) {
  Sklep& s = DajSklep(false);
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TRapObrMag> rap;
  const TRapObrMag& wzor = Wzor(false, wykazy, rap);
  // The aggregate uses the same start condition that the database gives the report, so both sides
  // sum over the same period.
  const std::string sql = kvbench::SqlAgregatuObrotow(false, WarunekStartu(s.Db()));
  sqlite3* h = nullptr;
  // This is a separate read-only handle on the shop's file, so the timed part goes through the raw
  // SQLite API only.
  sqlite3_open_v2(s.plik.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  // Column 0 is the goods id and columns 1 to 6 are the figures. The opening-quantity sum is
  // returned so DoNotOptimize depends on every row. With a null map the timed rounds skip building
  // the map.
  auto czytaj = [&](SumyTowarow* sumy) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr);
    double suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      Sumy r;
      for (int i = 0; i < 6; ++i) r[static_cast<size_t>(i)] = sqlite3_column_double(st, i + 1);
      suma += r[0];
      if (sumy) (*sumy)[sqlite3_column_int(st, 0)] = r;
    }
    sqlite3_finalize(st);
    return suma;
  };
  SumyTowarow sumy;
  czytaj(&sumy);
  // The check runs once, before timing. After SkipWithError the benchmark loop below does not run,
  // so a wrong aggregate is never timed.
  if (const std::string r = Roznica(sumy, wzor); !r.empty()) state.SkipWithError(r.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(czytaj(nullptr));
  state.counters["wierszy"] = static_cast<double>(sumy.size());
  sqlite3_close(h);
}

void BM_AgregatSQL_PostgreSQL(benchmark::State& state) {
  Sklep& s = DajSklep(true);
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  std::unique_ptr<TRapObrMag> rap;
  const TRapObrMag& wzor = Wzor(true, wykazy, rap);
  const std::string sql = kvbench::SqlAgregatuObrotow(true, WarunekStartu(s.Db()));
  // The connection string is the test server's address followed by its password.
  PGconn* c = PQconnectdb((s.tdb->Address() + " password=" + s.tdb->Password()).c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    state.SkipWithError(PQerrorMessage(c));
    PQfinish(c);
    return;
  }
  auto czytaj = [&](SumyTowarow* sumy) {
    PGresult* r = PQexec(c, sql.c_str());
    double suma = 0;
    for (int i = 0; i < PQntuples(r); ++i) {
      Sumy w;
      // libpq returns each value as text and gives an empty string for NULL, which atof reads as
      // 0.
      for (int k = 0; k < 6; ++k) w[static_cast<size_t>(k)] = std::atof(PQgetvalue(r, i, k + 1));
      suma += w[0];
      if (sumy) (*sumy)[std::atoi(PQgetvalue(r, i, 0))] = w;
    }
    PQclear(r);
    return suma;
  };
  SumyTowarow sumy;
  czytaj(&sumy);
  if (const std::string r = Roznica(sumy, wzor); !r.empty()) state.SkipWithError(r.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(czytaj(nullptr));
  state.counters["wierszy"] = static_cast<double>(sumy.size());
  PQfinish(c);
}

// KV_BENCH_PLAN set: the server's plan of the kind's sums query on PostgreSQL, to standard error.
void PokazPlan(Sklep& s, TDmORXWDWykazy& wykazy) {
  TFiltrObrMagOpcje o;
  o.RodzajRaportu = 2;
  o.Wybor = 1;
  o.WyliczWartPocz = true;
  o.CenaObrMag = 1;
  o.DataPocz = StrToDate(kOdObrotow);
  o.DataKon = StrToDate(kDoObrotow);
  TRapObrMag r(&wykazy);
  r.RodzajRaportu = 2;
  r.UstawRodzaj();
  r.AkceptujParametry(&o);
  r.PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
  r.LiczbaPrzebiegow();
  const std::string sql = r.SqlSumObrotow(0).str();
  PGconn* c = PQconnectdb((s.tdb->Address() + " password=" + s.tdb->Password()).c_str());
  // These settings apply only to this connection's session.
  PQclear(PQexec(c, "SET jit = off"));
  PQclear(PQexec(c, "SET work_mem = '256MB'"));
  PGresult* w = PQexec(c, ("EXPLAIN (ANALYZE, BUFFERS) " + sql).c_str());
  std::fprintf(stderr, "%s\n", sql.c_str());
  for (int i = 0; i < PQntuples(w); ++i) std::fprintf(stderr, "%s\n", PQgetvalue(w, i, 0));
  if (PQresultStatus(w) != PGRES_TUPLES_OK) std::fprintf(stderr, "%s\n", PQerrorMessage(c));
  PQclear(w);
  // KV_BENCH_SQL: a file of further queries to time the same way, separated by lines "----".
  if (const char* plik = std::getenv("KV_BENCH_SQL")) {
    std::string tekst;
    if (FILE* f = std::fopen(plik, "r")) {
      char buf[4096];
      for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) tekst.append(buf, n);
      std::fclose(f);
    }
    // Each piece runs up to the next separator. Adding 6 skips the six characters of "\n----\n".
    // For "A\n----\nB" the pieces are "A" (next start 7) and "B". After the last piece the start
    // passes the text's end and the loop stops.
    for (size_t od = 0; od < tekst.size();) {
      size_t k = tekst.find("\n----\n", od);
      if (k == std::string::npos) k = tekst.size();
      const std::string q = tekst.substr(od, k - od);
      od = k + 6;
      PGresult* e = PQexec(c, ("EXPLAIN (ANALYZE) " + q).c_str());
      for (int i = 0; i < PQntuples(e); ++i)
        if (std::strstr(PQgetvalue(e, i, 0), "Execution Time") || i == 0) std::fprintf(stderr, "%s\n", PQgetvalue(e, i, 0));
      if (PQresultStatus(e) != PGRES_TUPLES_OK) std::fprintf(stderr, "%s\n", PQerrorMessage(c));
      PQclear(e);
    }
  }
  PQfinish(c);
}

// The report's run on a module whose shared goods buffer is loaded (as the program keeps it).
// sumowanie: the automatic road (the server's sums on PostgreSQL) or the reader's.
void Raport(benchmark::State& state, bool pg,
            TRapObrMag::TSumowanieEksportu sumowanie = TRapObrMag::TSumowanieEksportu::Automatyczne) {
  // The module and its goods buffer are loaded once, outside the loop. Each timed round then
  // builds a whole new report on that module.
  Sklep& s = DajSklep(pg);
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
  // The plan is printed once, on PostgreSQL only, before timing starts.
  if (pg && std::getenv("KV_BENCH_PLAN")) PokazPlan(s, wykazy);
  for (auto _ : state) {
    auto r = Obroty(wykazy, sumowanie);
    // Set every round; the last round's row count is the one reported.
    state.counters["wierszy"] = r->DaneObrotow->Wiersze.GetIlosc();
  }
}

void BM_Obroty(benchmark::State& state) { Raport(state, false); }
void BM_Obroty_PostgreSQL(benchmark::State& state) { Raport(state, true); }
// Runs the same report with the reader's summation instead of the automatic one.
void BM_Obroty_PostgreSQL_Czytnik(benchmark::State& state) {
  Raport(state, true, TRapObrMag::TSumowanieEksportu::Czytnikiem);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Benchmarks are registered by hand so the PostgreSQL ones exist only when a server is found.
  // Each one runs exactly three iterations and reports in milliseconds.
  auto dodaj = [](const char* nazwa, void (*f)(benchmark::State&)) {
    benchmark::RegisterBenchmark(nazwa, f)->Unit(benchmark::kMillisecond)->Iterations(3);
  };
  dodaj("BM_AgregatSQL", BM_AgregatSQL);
  dodaj("BM_Obroty", BM_Obroty);
  if (kvtest::FindPgServer().Available()) {
    dodaj("BM_AgregatSQL_PostgreSQL", BM_AgregatSQL_PostgreSQL);
    dodaj("BM_Obroty_PostgreSQL", BM_Obroty_PostgreSQL);
    dodaj("BM_Obroty_PostgreSQL_Czytnik", BM_Obroty_PostgreSQL_Czytnik);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The shops are destroyed here, while main is still running. Their destructors remove the shop
  // folders and release the test database.
  g_sklepy[0].reset();
  g_sklepy[1].reset();
  return 0;
}
