// The recipient export (turnover report of kind 3, from its options to the written files) of
// the generated shop (SklepBench.h) against the plain SQL aggregate of the same quantities per
// goods item on the same database through the engine's raw API. SQLite always; PostgreSQL too
// when a loopback server is running (scripts/server-pg.sh start DIR/pg, then
// KV_TEST_SERVERS_DIR=DIR).
//
// The aggregate counts the positions the export counts (the same documents, the same start
// point, the same rules per position type), in the plan a database engineer would give it,
// and its result is checked equal to the export's quantities before it is timed.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench/SklepBench.h"
#include "bench/SumyEksportu.h"
#include "platform/dizod/DizodDates.h"

namespace {

using kvbench::Sklep;

std::unique_ptr<Sklep> g_sklepy[2];

Sklep& DajSklep(bool pg) {
  if (!g_sklepy[pg]) g_sklepy[pg] = std::make_unique<Sklep>(pg);
  return *g_sklepy[pg];
}

using bench::Roznica;
using bench::Sumy;
using bench::SumyTowarow;

// The export's start point and quantities per goods item, from one export run.
struct WynikEksportu {
  TDateTime dataStartu;
  int kolejnyStartu = -1;
  SumyTowarow sumy;
};

const WynikEksportu& Wynik(bool pg) {
  static std::unique_ptr<WynikEksportu> wyniki[2];
  if (!wyniki[pg]) {
    Sklep& s = DajSklep(pg);
    kvbench::UstawDzien();
    TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
    wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
    auto rap = kvbench::Eksportuj(wykazy, s.folder.string());
    rtl::SetClock(nullptr);
    auto w = std::make_unique<WynikEksportu>();
    if (rap) {
      w->dataStartu = rap->DataOstBO;
      w->kolejnyStartu = rap->KolejnyOstBO;
      w->sumy = kvbench::SumyRaportu(*rap);
    }
    wyniki[pg] = std::move(w);
  }
  return *wyniki[pg];
}

// Per goods item over the positions the export counts: the opening quantity from the start
// point to the period, the received and issued quantities in the period (effective quantity
// of receipts, plus and minus of stocktaking differences, corrections by their sign, the
// opposite of sales). On SQLite the grouping column is an expression, so that the engine never
// walks the goods-id index fetching each position's row (a plan it may take without
// statistics, which the program never makes): it goes from the documents by date to their
// positions by key and groups in a temporary tree.
std::string SqlAgregatu(bool pg, const WynikEksportu& w) {
  const std::string pocz = Data2SQLString(StrToDate("2026-07-01")).c_str();
  const std::string koniec = Data2SQLString(StrToDate("2027-01-01")).c_str();
  const std::string start = Data2SQLString(TDateTime(std::floor(w.dataStartu.Val))).c_str();
  const std::string wiekszy = pg ? "greatest" : "max";
  const std::string ef = "PD.IloscPlus - PD.IloscMinus";
  return "SELECT PD.TowId, "
         "SUM(CASE WHEN D.Data < " + pocz + " AND PD.TypPoz IN (1, 2, 3, 4) THEN " + ef + " END) AS Pocz, "
         "SUM(CASE WHEN D.Data >= " + pocz + " THEN CASE PD.TypPoz WHEN 1 THEN " + ef +
         " WHEN 2 THEN PD.IloscPlus WHEN 3 THEN " + wiekszy + "(" + ef + ", 0) END END) AS Przych, "
         "SUM(CASE WHEN D.Data >= " + pocz + " THEN CASE PD.TypPoz WHEN 2 THEN PD.IloscMinus WHEN 3 THEN " +
         wiekszy + "(PD.IloscMinus - PD.IloscPlus, 0) WHEN 4 THEN PD.IloscMinus - PD.IloscPlus END END) AS Rozch "
         "FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
         "WHERE D.Data < " + koniec + " AND D.Aktywny <> 0 "
         "AND (D.Data > " + start + " OR (D.Data = " + start + " AND D.KolejnyWDniu >= " +
         std::to_string(w.kolejnyStartu) + ")) "
         "AND D.TypDok NOT IN (59, 60, 66, 100) AND NOT (D.TypDok = 33 AND D.Opcja4 = 1) " +
         (pg ? "GROUP BY PD.TowId" : "GROUP BY +PD.TowId");
}

void BM_AgregatSQL(benchmark::State& state) {
  Sklep& s = DajSklep(false);
  const WynikEksportu& w = Wynik(false);
  const std::string sql = SqlAgregatu(false, w);
  sqlite3* h = nullptr;
  sqlite3_open_v2(s.plik.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  auto czytaj = [&](SumyTowarow* sumy) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr);
    double suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const int towId = sqlite3_column_int(st, 0);
      const Sumy r{sqlite3_column_double(st, 1), sqlite3_column_double(st, 2), sqlite3_column_double(st, 3)};
      suma += towId + r.pocz + r.przych + r.rozch;
      if (sumy) (*sumy)[towId] = r;
    }
    sqlite3_finalize(st);
    return suma;
  };
  SumyTowarow sumy;
  czytaj(&sumy);
  if (const std::string r = Roznica(sumy, w.sumy); !r.empty()) state.SkipWithError(r.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(czytaj(nullptr));
  state.counters["wierszy"] = static_cast<double>(sumy.size());
  sqlite3_close(h);
}

// The same aggregate through libpq, its rows read whole as the export reads its sums.
void BM_AgregatSQL_PostgreSQL(benchmark::State& state) {
  Sklep& s = DajSklep(true);
  const WynikEksportu& w = Wynik(true);
  const std::string sql = SqlAgregatu(true, w);
  PGconn* c = PQconnectdb((s.tdb->Address() + " password=" + s.tdb->Password()).c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    state.SkipWithError(PQerrorMessage(c));
    PQfinish(c);
    return;
  }
  std::string blad;
  auto czytaj = [&](SumyTowarow* sumy) {
    PGresult* r = PQexec(c, sql.c_str());
    double suma = 0;
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
      blad = PQresultErrorMessage(r);
    } else {
      for (int i = 0, n = PQntuples(r); i < n; ++i) {
        const int towId = std::atoi(PQgetvalue(r, i, 0));
        auto liczba = [&](int k) { return PQgetisnull(r, i, k) ? 0.0 : std::strtod(PQgetvalue(r, i, k), nullptr); };
        const Sumy w{liczba(1), liczba(2), liczba(3)};
        suma += towId + w.pocz + w.przych + w.rozch;
        if (sumy) (*sumy)[towId] = w;
      }
    }
    PQclear(r);
    return suma;
  };
  SumyTowarow sumy;
  czytaj(&sumy);
  if (blad.empty()) blad = Roznica(sumy, w.sumy);
  if (!blad.empty()) state.SkipWithError(blad.c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(czytaj(nullptr));
    if (!blad.empty()) {
      state.SkipWithError(blad.c_str());
      break;
    }
  }
  state.counters["wierszy"] = static_cast<double>(sumy.size());
  PQfinish(c);
}

// The export step as "Generuj plik" runs it. The module loads the shared goods buffer when it
// connects to the database; `zBuforem` times that load with each export (what a nightly run,
// which connects once, pays), otherwise it is loaded once before the timed runs.
void Eksport(benchmark::State& state, bool pg, bool zBuforem,
             TRapObrMag::TSumowanieEksportu sumowanie = TRapObrMag::TSumowanieEksportu::Automatyczne) {
  Sklep& s = DajSklep(pg);
  Wynik(pg);
  kvbench::UstawDzien();
  auto wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, s.Db());
  if (!zBuforem) wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
  for (auto _ : state) {
    if (zBuforem) {
      wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, nullptr, s.Db());
      wykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    }
    auto rap = kvbench::Eksportuj(*wykazy, s.folder.string(), sumowanie);
    if (!rap) {
      state.SkipWithError("writer failed");
      break;
    }
    state.counters["wierszy"] = kvbench::WierszyRaportu(*rap);
  }
  rtl::SetClock(nullptr);
}

// The shared goods buffer's load on connecting, on its own.
void BuforTowarow(benchmark::State& state, bool pg) {
  Sklep& s = DajSklep(pg);
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  for (auto _ : state) wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
}

void BM_Eksport(benchmark::State& state) { Eksport(state, false, false); }
void BM_EksportZBuforem(benchmark::State& state) { Eksport(state, false, true); }
void BM_BuforTowarow(benchmark::State& state) { BuforTowarow(state, false); }
void BM_Eksport_PostgreSQL(benchmark::State& state) { Eksport(state, true, false); }
void BM_EksportZBuforem_PostgreSQL(benchmark::State& state) { Eksport(state, true, true); }
void BM_BuforTowarow_PostgreSQL(benchmark::State& state) { BuforTowarow(state, true); }
// For comparison: every position read and valued by the client, as on SQLite.
void BM_Eksport_PostgreSQL_Czytnik(benchmark::State& state) {
  Eksport(state, true, false, TRapObrMag::TSumowanieEksportu::Czytnikiem);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto dodaj = [](const char* nazwa, void (*f)(benchmark::State&)) {
    benchmark::RegisterBenchmark(nazwa, f)->Unit(benchmark::kMillisecond)->Iterations(5);
  };
  dodaj("BM_AgregatSQL", BM_AgregatSQL);
  dodaj("BM_Eksport", BM_Eksport);
  dodaj("BM_EksportZBuforem", BM_EksportZBuforem);
  dodaj("BM_BuforTowarow", BM_BuforTowarow);
  if (kvtest::FindPgServer().Available()) {
    dodaj("BM_AgregatSQL_PostgreSQL", BM_AgregatSQL_PostgreSQL);
    dodaj("BM_Eksport_PostgreSQL", BM_Eksport_PostgreSQL);
    dodaj("BM_EksportZBuforem_PostgreSQL", BM_EksportZBuforem_PostgreSQL);
    dodaj("BM_BuforTowarow_PostgreSQL", BM_BuforTowarow_PostgreSQL);
    dodaj("BM_Eksport_PostgreSQL_Czytnik", BM_Eksport_PostgreSQL_Czytnik);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_sklepy[0].reset();
  g_sklepy[1].reset();
  return 0;
}
