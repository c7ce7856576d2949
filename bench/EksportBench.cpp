// The recipient export (turnover report of kind 3, from its options to the written files) of
// a generated shop with KV_BENCH_POSITIONS positions (default one million, documents of 100
// positions) and KV_BENCH_GOODS goods (default 20 000), against one SQL aggregate that
// computes the same received, issued and closing quantities per goods item on the same
// database through the engine's raw API. SQLite always; PostgreSQL too when a loopback
// server is running (scripts/server-pg.sh start DIR/pg, then KV_TEST_SERVERS_DIR=DIR).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "db/Schema.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/RapObrMag.h"
#include "tests/support/TestDatabase.h"

namespace {

long Liczba(const char* zmienna, long domyslna) {
  const char* e = std::getenv(zmienna);
  return e ? std::atol(e) : domyslna;
}
long Pozycji() { return Liczba("KV_BENCH_POSITIONS", 1000000L); }
long Towarow() { return Liczba("KV_BENCH_GOODS", 20000L); }

// Positions counted by the export over 2026: active documents, not of the excluded types.
const char* kAgregat =
    "SELECT PD.TowId, "
    "SUM(CASE WHEN D.Data >= '2026-07-01' THEN CASE WHEN PD.TypPoz = 1 THEN PD.IloscPlus - PD.IloscMinus "
    "WHEN PD.TypPoz = 2 THEN PD.IloscPlus ELSE 0 END ELSE 0 END) AS Przych, "
    "SUM(CASE WHEN D.Data >= '2026-07-01' THEN CASE WHEN PD.TypPoz = 4 THEN PD.IloscMinus - PD.IloscPlus "
    "WHEN PD.TypPoz = 2 THEN PD.IloscMinus ELSE 0 END ELSE 0 END) AS Rozch, "
    "SUM(CASE WHEN PD.TypPoz IN (1, 2, 3, 4) THEN PD.IloscPlus - PD.IloscMinus ELSE 0 END) AS Kon "
    "FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId "
    "WHERE D.Aktywny <> 0 AND D.Data < '2027-01-01' AND D.TypDok NOT IN (59, 60, 66, 100) "
    "AND NOT (D.TypDok = 33 AND D.Opcja4 = 1) GROUP BY PD.TowId";

// Rows of `wstaw` selected by `kolumny` over i = od..do_ (a recursive series on SQLite).
std::string Seria(bool pg, long od, long do_, const std::string& wstaw, const std::string& kolumny) {
  if (pg)
    return wstaw + " SELECT " + kolumny + " FROM generate_series(" + std::to_string(od) + ", " + std::to_string(do_) +
           ") AS s(i)";
  return "WITH RECURSIVE s(i) AS (SELECT " + std::to_string(od) + " UNION ALL SELECT i + 1 FROM s WHERE i < " +
         std::to_string(do_) + ") " + wstaw + " SELECT " + kolumny + " FROM s";
}

// The same shop on either engine: SQLite in a file of its own, PostgreSQL in a fresh database
// of the loopback server (dropped at the end).
struct Sklep {
  explicit Sklep(bool naPg) : pg(naPg) {
    folder = std::filesystem::temp_directory_path() /
             ("kv_bench_eksport_" + std::to_string(::getpid()) + (pg ? "_pg" : "_sqlite"));
    std::filesystem::create_directories(folder);
    if (pg) {
      tdb = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::PostgreSQL);
    } else {
      plik = (folder / "sklep.db").string();
      wlasna = std::make_unique<TORXBazaDanych>(4);
      wlasna->PolaczZAdresem(TORXBazaDanych::silnikSQLite, plik.c_str());
      kvschema::UtworzSchemat(wlasna.get());
    }
    TORXBazaDanych* db = Db();
    const long n = Pozycji(), towary = Towarow();
    const long dokumentow = (n + 99) / 100;
    const std::string dataDok =
        pg ? "DATE '2026-01-01' + CASE WHEN i <= 2 THEN 0 ELSE i % 365 END"
           : "CASE WHEN i <= 2 THEN '2026-01-01' ELSE date('2026-01-01', '+' || (i % 365) || ' day') END";
    auto exec = [&](const std::string& sql) { db->ExecSQL(AnsiString(sql)); };
    db->StartTransakcji();
    exec("INSERT INTO JM (JMId, Nazwa, Precyzja) VALUES (1, 'szt', 0), (2, 'kg', 3)");
    exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep'), (2, 'Zaplecze')");
    exec(Seria(pg, 1, 50, "INSERT INTO Asort (AsId, Nazwa)", "i, 'Asortyment ' || i"));
    exec(Seria(pg, 1, 300, "INSERT INTO Kontrahent (KontrId, Nazwa, Producent, Dostawca)",
               "i, 'Kontrahent ' || i, i % 2, 1"));
    exec(Seria(pg, 1, towary,
               "INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, JMId, AsId, Producent, Stawka, CenaDet, "
               "IleWZgrzewce, Aktywny)",
               "i, 'Towar ' || ((i * 7919) % 100003), '59' || i, 0, 1 + i % 2, 1 + i % 50, 1 + i % 300, 800, "
               "1 + (i % 97) * 0.5, 6, 1"));
    // Document 1 of each warehouse is its opening balance on 1 January.
    exec(Seria(pg, 1, dokumentow,
               "INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId, Opcja1, Opcja4)",
               "i, CASE WHEN i <= 2 THEN 14 WHEN i % 5 = 0 THEN 2 WHEN i % 97 = 0 THEN 59 ELSE 21 END, " + dataDok +
                   ", i % 50, CASE WHEN i % 101 = 0 THEN 0 ELSE 1 END, 1 + i % 2, 0, 0"));
    exec(Seria(pg, 3, dokumentow, "INSERT INTO DokKontr (DokId, KontrId)", "i, 1 + i % 300"));
    exec(Seria(pg, 0, n - 1,
               "INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, "
               "Wartosc, CenaDet, CenaMag, CenaPoRabacie)",
               "i / 100 + 1, i % 100, (i * 7) % " + std::to_string(towary) +
                   " + 1, "
                   "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 1 ELSE 4 END, 0, 800, "
                   "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 1 + (i % 7) * 1.5 ELSE 0 END, "
                   "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 0 ELSE 1 + (i % 3) * 0.25 END, "
                   "(i % 11) * 2.5, 9.99, 6.5, 8.75"));
    db->KoniecTransakcji();
    // Planner statistics and a vacuumed heap, as a live shop has them (and no autovacuum of
    // the fresh million rows running under the timed queries).
    if (pg) exec("VACUUM ANALYZE");
  }
  ~Sklep() {
    wlasna.reset();
    tdb.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  TORXBazaDanych* Db() { return pg ? tdb->Db() : wlasna.get(); }

  bool pg;
  std::filesystem::path folder;
  std::string plik;
  std::unique_ptr<TORXBazaDanych> wlasna;
  std::unique_ptr<kvtest::TestDatabase> tdb;
};

std::unique_ptr<Sklep> g_sklepy[2];

Sklep& DajSklep(bool pg) {
  if (!g_sklepy[pg]) g_sklepy[pg] = std::make_unique<Sklep>(pg);
  return *g_sklepy[pg];
}

void BM_AgregatSQL(benchmark::State& state) {
  Sklep& s = DajSklep(false);
  sqlite3* h = nullptr;
  sqlite3_open_v2(s.plik.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, kAgregat, -1, &st, nullptr);
    double suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) suma += sqlite3_column_double(st, 3);
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(suma);
  }
  sqlite3_close(h);
}

// The same aggregate through libpq: one statement, its rows read as the export reads them.
void BM_AgregatSQL_PostgreSQL(benchmark::State& state) {
  Sklep& s = DajSklep(true);
  PGconn* c = PQconnectdb((s.tdb->Address() + " password=" + s.tdb->Password()).c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    state.SkipWithError(PQerrorMessage(c));
    PQfinish(c);
    return;
  }
  for (auto _ : state) {
    PGresult* r = PQexec(c, kAgregat);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
      state.SkipWithError(PQresultErrorMessage(r));
      PQclear(r);
      break;
    }
    double suma = 0;
    for (int i = 0, n = PQntuples(r); i < n; ++i) suma += std::strtod(PQgetvalue(r, i, 3), nullptr);
    PQclear(r);
    benchmark::DoNotOptimize(suma);
  }
  PQfinish(c);
}

// The export step as "Generuj plik" runs it: the module loads the shared goods buffer when it
// connects to the database, so the buffer is loaded once, before the timed runs.
void Eksport(benchmark::State& state, bool pg,
             TRapObrMag::TSumowanieEksportu sumowanie = TRapObrMag::TSumowanieEksportu::Automatyczne) {
  Sklep& s = DajSklep(pg);
  rtl::SetClock([] { return StrToDate("2027-01-02") + 0.5; });
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
  for (auto _ : state) {
    TFiltrObrMagOpcje o;
    o.Wybor = 1;
    o.KVNKodSklepu = "B01";
    o.KVNKatalog = s.folder.string();
    o.PominZerowe = true;
    o.DataPocz = StrToDate("2026-07-01");
    o.DataKon = StrToDate("2026-12-31");
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = 3;
    rap.UstawRodzaj();
    rap.SumowanieEksportu = sumowanie;
    rap.AkceptujParametry(&o);
    rap.PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
    rap.WczytajDane(nullptr);
    if (!rap.ZapiszPlikiEksportu(true).IsEmpty()) state.SkipWithError("writer failed");
    state.counters["wierszy"] = rap.BufObrotow.GetIlosc();
  }
  rtl::SetClock(nullptr);
}

// The shared goods buffer's load on connecting, on its own.
void BuforTowarow(benchmark::State& state, bool pg) {
  Sklep& s = DajSklep(pg);
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  for (auto _ : state) wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
}

void BM_Eksport(benchmark::State& state) { Eksport(state, false); }
void BM_Eksport_PostgreSQL(benchmark::State& state) { Eksport(state, true); }
// For comparison: every position read and valued by the client, as on SQLite.
void BM_Eksport_PostgreSQL_Czytnik(benchmark::State& state) {
  Eksport(state, true, TRapObrMag::TSumowanieEksportu::Czytnikiem);
}
void BM_BuforTowarow(benchmark::State& state) { BuforTowarow(state, false); }
void BM_BuforTowarow_PostgreSQL(benchmark::State& state) { BuforTowarow(state, true); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto dodaj = [](const char* nazwa, void (*f)(benchmark::State&)) {
    benchmark::RegisterBenchmark(nazwa, f)->Unit(benchmark::kMillisecond)->Iterations(5);
  };
  dodaj("BM_AgregatSQL", BM_AgregatSQL);
  dodaj("BM_Eksport", BM_Eksport);
  dodaj("BM_BuforTowarow", BM_BuforTowarow);
  if (kvtest::FindPgServer().Available()) {
    dodaj("BM_AgregatSQL_PostgreSQL", BM_AgregatSQL_PostgreSQL);
    dodaj("BM_Eksport_PostgreSQL", BM_Eksport_PostgreSQL);
    dodaj("BM_BuforTowarow_PostgreSQL", BM_BuforTowarow_PostgreSQL);
    dodaj("BM_Eksport_PostgreSQL_Czytnik", BM_Eksport_PostgreSQL_Czytnik);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_sklepy[0].reset();
  g_sklepy[1].reset();
  return 0;
}
