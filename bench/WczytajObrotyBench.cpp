// The position reader against the raw engine on the export's own query: the generated shop of
// the export benchmark (SklepBench.h) read through TDmPomBuf::WczytajObroty with an own-row
// closure that reads the columns the export's accumulation reads, and the same query stepped
// through the raw SQLite API reading the same columns (the date as a day number).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/SklepBench.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/NormalnaPozDok.h"

namespace {

using kvbench::Sklep;

Sklep& DajSklep() {
  static Sklep s(false);
  return s;
}

// The export's positions query for the benchmark's period, as its loading runs it.
const std::vector<AnsiString>& Sql() {
  static std::vector<AnsiString> linie = [] {
    Sklep& s = DajSklep();
    kvbench::UstawDzien();
    TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
    TFiltrObrMagOpcje o;
    o.Wybor = 1;
    o.KVNKodSklepu = "B01";
    o.KVNKatalog = s.folder.string().c_str();
    o.DataPocz = StrToDate("2026-07-01");
    o.DataKon = StrToDate("2026-12-31");
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = 3;
    rap.UstawRodzaj();
    rap.AkceptujParametry(&o);
    rap.IlosciEksportu = true;  // as the automatic loading on SQLite runs it
    rap.UstawSqlEksportu(rap.DmPomBuf.get());
    rtl::SetClock(nullptr);
    return rap.DmPomBuf->GetSQL();
  }();
  return linie;
}

std::string SqlTekst() {
  std::string t;
  for (const AnsiString& l : Sql()) t += l.c_str() + std::string(" ");
  return t;
}

// The sum the export's accumulation would see of one position's columns.
inline double Slad(double dzien, int kolejny, int typDok, int opcja1, int opcja4, int towId, int kontrId, int typPoz,
                   double plus, double minus) {
  return dzien + kolejny + typDok + opcja1 + opcja4 + towId + kontrId + typPoz + plus + minus;
}

void BM_WczytajObroty(benchmark::State& state) {
  Sklep& s = DajSklep();
  const std::vector<AnsiString> linie = Sql();
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  TDmPomBuf modul(nullptr, nullptr, &wykazy);
  TPomBufSQLEvent sql = [&linie](TDmPomBuf* m) {
    m->CzyscSQL();
    for (const AnsiString& l : linie) m->DodajSQL(l);
  };
  double slad = 0;
  long wiersze = 0;
  TPomBufPozEvent brak, wlasny = [&](TDmPomBuf*, NormalnaPozDok* p, int*, int*) {
    slad += Slad(p->GetData().Val, p->GetKolejnyWDniu(), p->GetTypDok(), p->GetOpcja1(), p->GetOpcja4(),
                 p->GetTowId(), p->GetKontrId(), p->GetTypPoz(), p->GetIloscPlus(), p->GetIloscMinus());
    ++wiersze;
    return 0;
  };
  TPomBufWierszEvent poWierszu;
  for (auto _ : state)
    modul.WczytajObroty(sql, 0.0, 0.0, nullptr, brak, brak, wlasny, poWierszu, nullptr, "Wczytanie obrotów", 1, false,
                        1000);
  benchmark::DoNotOptimize(slad);
  state.counters["pozycji/s"] = benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
}

// Days since 1899-12-30 (the TDateTime day) of a "YYYY-MM-DD" text.
double Dzien(const unsigned char* t) {
  if (!t) return 0;
  auto liczba = [&](int od, int n) {
    int v = 0;
    for (int i = od; i < od + n; ++i) v = v * 10 + (t[i] - '0');
    return v;
  };
  int r = liczba(0, 4), m = liczba(5, 2);
  const int d = liczba(8, 2);
  r -= m <= 2;
  const int era = r / 400, yoe = r - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 25569;  // 1970-01-01 is day 25569
}

void BM_SurowySQLite(benchmark::State& state) {
  Sklep& s = DajSklep();
  const std::string sql = SqlTekst();
  sqlite3* h = nullptr;
  sqlite3_open_v2(s.plik.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
  double slad = 0;
  long wiersze = 0;
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr);
    auto kolumna = [st](const char* nazwa) {
      for (int i = sqlite3_column_count(st) - 1; i >= 0; --i)
        if (sqlite3_stricmp(sqlite3_column_name(st, i), nazwa) == 0) return i;
      return -1;
    };
    const int data = kolumna("Data"), kolejny = kolumna("KolejnyWDniu"), typDok = kolumna("TypDok"),
              opcja1 = kolumna("Opcja1"), opcja4 = kolumna("Opcja4"), towId = kolumna("TowId"),
              kontrId = kolumna("KontrId"), typPoz = kolumna("TypPoz"), plus = kolumna("IloscPlus"),
              minus = kolumna("IloscMinus");
    while (sqlite3_step(st) == SQLITE_ROW) {
      slad += Slad(Dzien(sqlite3_column_text(st, data)), sqlite3_column_int(st, kolejny),
                   sqlite3_column_int(st, typDok), sqlite3_column_int(st, opcja1), sqlite3_column_int(st, opcja4),
                   sqlite3_column_int(st, towId), sqlite3_column_int(st, kontrId), sqlite3_column_int(st, typPoz),
                   sqlite3_column_double(st, plus), sqlite3_column_double(st, minus));
      ++wiersze;
    }
    sqlite3_finalize(st);
  }
  benchmark::DoNotOptimize(slad);
  sqlite3_close(h);
  state.counters["pozycji/s"] = benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SurowySQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WczytajObroty)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
