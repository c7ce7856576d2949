// The recipient export (turnover report of kind 3, from its options to the written files) of
// a generated SQLite shop with KV_BENCH_POSITIONS positions (default one million, documents of
// 100 positions) and KV_BENCH_GOODS goods (default 20 000), against one SQL aggregate that
// computes the same received, issued and closing quantities per goods item on the same
// database through the raw SQLite API.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "db/Schema.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/RapObrMag.h"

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

struct Sklep {
  Sklep() {
    folder = std::filesystem::temp_directory_path() / ("kv_bench_eksport_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    plik = (folder / "sklep.db").string();
    db = std::make_unique<TORXBazaDanych>(4);
    db->PolaczZAdresem(TORXBazaDanych::silnikSQLite, plik.c_str());
    kvschema::UtworzSchemat(db.get());
    const long n = Pozycji(), towary = Towarow();
    const long dokumentow = (n + 99) / 100;
    db->StartTransakcji();
    db->ExecSQL("INSERT INTO JM (JMId, Nazwa, Precyzja) VALUES (1, 'szt', 0), (2, 'kg', 3)");
    db->ExecSQL("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep'), (2, 'Zaplecze')");
    db->ExecSQL(
        "WITH RECURSIVE a(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM a WHERE i < 50) "
        "INSERT INTO Asort (AsId, Nazwa) SELECT i, 'Asortyment ' || i FROM a");
    db->ExecSQL(
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 300) "
        "INSERT INTO Kontrahent (KontrId, Nazwa, Producent, Dostawca) SELECT i, 'Kontrahent ' || i, i % 2, 1 FROM k");
    db->ExecSQL(("WITH RECURSIVE t(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM t WHERE i < " + std::to_string(towary) +
                 ") INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, JMId, AsId, Producent, Stawka, CenaDet, "
                 "IleWZgrzewce, Aktywny) SELECT i, 'Towar ' || ((i * 7919) % 100003), '59' || i, 0, 1 + i % 2, "
                 "1 + i % 50, 1 + i % 300, 800, 1 + (i % 97) * 0.5, 6, 1 FROM t")
                    .c_str());
    // Document 1 of each warehouse is its opening balance on 1 January.
    db->ExecSQL(("WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < " +
                 std::to_string(dokumentow) +
                 ") INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId, Opcja1, Opcja4) "
                 "SELECT i, CASE WHEN i <= 2 THEN 14 WHEN i % 5 = 0 THEN 2 WHEN i % 97 = 0 THEN 59 ELSE 21 END, "
                 "CASE WHEN i <= 2 THEN '2026-01-01' ELSE date('2026-01-01', '+' || (i % 365) || ' day') END, "
                 "i % 50, CASE WHEN i % 101 = 0 THEN 0 ELSE 1 END, 1 + i % 2, 0, 0 FROM d")
                    .c_str());
    db->ExecSQL(("WITH RECURSIVE d(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM d WHERE i < " +
                 std::to_string(dokumentow) + ") INSERT INTO DokKontr (DokId, KontrId) SELECT i, 1 + i % 300 FROM d")
                    .c_str());
    db->ExecSQL(("WITH RECURSIVE p(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i < " + std::to_string(n - 1) +
                 ") INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, "
                 "Wartosc, CenaDet, CenaMag, CenaPoRabacie) "
                 "SELECT i / 100 + 1, i % 100, (i * 7) % " + std::to_string(towary) + " + 1, "
                 "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 1 ELSE 4 END, 0, 800, "
                 "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 1 + (i % 7) * 1.5 ELSE 0 END, "
                 "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 0 ELSE 1 + (i % 3) * 0.25 END, "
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

void BM_AgregatSQL(benchmark::State& state) {
  Sklep& s = DajSklep();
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

void BM_Eksport(benchmark::State& state) {
  Sklep& s = DajSklep();
  rtl::SetClock([] { return StrToDate("2027-01-02") + 0.5; });
  for (auto _ : state) {
    TDmORXWDWykazy wykazy(nullptr, nullptr, s.db.get());
    wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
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
    rap.AkceptujParametry(&o);
    rap.PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
    rap.WczytajDane(nullptr);
    if (!rap.ZapiszPlikiEksportu(true).IsEmpty()) state.SkipWithError("writer failed");
    state.counters["wierszy"] = rap.BufObrotow.GetIlosc();
  }
  rtl::SetClock(nullptr);
}

}  // namespace

BENCHMARK(BM_AgregatSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Eksport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
