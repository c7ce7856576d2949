// Reads every position of a generated shop (KV_BENCH_POSITIONS, default one million, in
// documents of 100 positions) through TDmPomBuf::WczytajObroty with an empty own-row closure,
// and the same query stepped through the raw SQLite API. The database is made once in a
// temporary folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "db/Schema.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/NormalnaPozDok.h"

namespace {

const char* kSql =
    "SELECT PD.*, D.TypDok, D.Data, D.KolejnyWDniu, D.Opcja1, D.Opcja2, D.MagId "
    "FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId WHERE D.Aktywny <> 0";

long Pozycji() {
  const char* e = std::getenv("KV_BENCH_POSITIONS");
  return e ? std::atol(e) : 1000000L;
}

struct Sklep {
  Sklep() {
    folder = std::filesystem::temp_directory_path() / ("kv_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    plik = (folder / "sklep.db").string();
    db = std::make_unique<TORXBazaDanych>(4);
    db->PolaczZAdresem(TORXBazaDanych::silnikSQLite, plik.c_str());
    kvschema::UtworzSchemat(db.get());
    const long n = Pozycji();
    const long dokumentow = (n + 99) / 100;
    db->StartTransakcji();
    db->ExecSQL(("WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < " +
                 std::to_string(dokumentow) +
                 ") INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId, Opcja1, Opcja2) "
                 "SELECT i, CASE WHEN i % 3 = 0 THEN 10 ELSE 21 END, date('2026-01-01', '+' || (i % 365) || ' day'), "
                 "i % 50, 1, 1, 0, 0 FROM d")
                    .c_str());
    db->ExecSQL(("WITH RECURSIVE p(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i < " + std::to_string(n - 1) +
                 ") INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, "
                 "Wartosc, CenaDet, CenaMag, CenaPoRabacie) "
                 "SELECT i / 100 + 1, i % 100, i % 5000 + 1, 1, 0, 2300, (i % 7) * 1.5, (i % 3) * 0.25, "
                 "(i % 11) * 2.5, 9.99, 6.5, 8.75 FROM p")
                    .c_str());
    db->KoniecTransakcji();
  }
  ~Sklep() {
    db.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::string plik;
  std::unique_ptr<TORXBazaDanych> db;
};

Sklep& DajSklep() {
  static Sklep s;
  return s;
}

void BM_WczytajObroty(benchmark::State& state) {
  Sklep& s = DajSklep();
  TDmORXWDWykazy wykazy(nullptr, 0, s.db.get(), 0);
  TDmPomBuf modul(nullptr, nullptr, &wykazy);
  TPomBufSQLEvent sql = [](TDmPomBuf* m) {
    m->CzyscSQL();
    m->DodajSQL(kSql);
  };
  TPomBufPozEvent brak, wlasny = [](TDmPomBuf*, NormalnaPozDok*, int*, int*) { return 0; };
  TPomBufWierszEvent poWierszu;
  long wiersze = 0;
  for (auto _ : state) {
    modul.WczytajObroty(sql, 0.0, 0.0, nullptr, brak, brak, wlasny, poWierszu, nullptr, "Wczytanie obrotów", 1, false,
                        1000);
    wiersze += Pozycji();
  }
  state.counters["pozycji/s"] = benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
}

void BM_SurowySQLite(benchmark::State& state) {
  Sklep& s = DajSklep();
  sqlite3* h = nullptr;
  sqlite3_open_v2(s.plik.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  long wiersze = 0;
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, kSql, -1, &st, nullptr);
    long long suma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      suma += sqlite3_column_int(st, 2);  // TowId, as the reader reads it per row
      ++wiersze;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(suma);
  }
  sqlite3_close(h);
  state.counters["pozycji/s"] = benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SurowySQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WczytajObroty)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
