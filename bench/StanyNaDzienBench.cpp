// Stock on a day (turnover kind 9) over the generated shop (SklepBench.h) on SQLite: the whole
// run for every goods item and both warehouses on 2026-12-31, at warehouse values (every
// position valued and added per warehouse) and at FIFO purchase prices (quantities, then the
// newest receipts of each goods item read back). Sizes: KV_BENCH_POSITIONS, KV_BENCH_GOODS.
#include <benchmark/benchmark.h>

#include "bench/SklepBench.h"

namespace {

kvbench::Sklep& DajSklep() {
  static kvbench::Sklep sklep(false);
  return sklep;
}

void StanyNaDzien(benchmark::State& stan, int cenaIlWart) {
  kvbench::Sklep& s = DajSklep();
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
  int wiersze = 0;
  for (auto _ : stan) {
    TRapObrMag r(&wykazy);
    r.RodzajRaportu = 9;
    r.UstawRodzaj();
    r.Wybor = 1;
    for (long t = 1; t <= kvbench::Towarow(); ++t) r.TowaryRaportu.Add(static_cast<int>(t));
    r.DataPocz = r.DataKon = StrToDate("2026-12-31");
    r.CenaIlWart = cenaIlWart;
    r.PrzygotujBuforTowarow(&wykazy);
    r.PrzygotujBO(&r.Magazyn, r.DataPocz, r.DataKon, cenaIlWart, false, true, nullptr);
    r.WczytajDane(nullptr);
    wiersze = r.DaneStanow->Wiersze.GetIlosc();
  }
  stan.counters["wiersze"] = wiersze;
  stan.counters["pozycje/s"] =
      benchmark::Counter(static_cast<double>(kvbench::Pozycji()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_StanyNaDzienWartosciMagazynowe(benchmark::State& stan) { StanyNaDzien(stan, 5); }
void BM_StanyNaDzienCenyFifo(benchmark::State& stan) { StanyNaDzien(stan, 6); }

BENCHMARK(BM_StanyNaDzienWartosciMagazynowe)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StanyNaDzienCenyFifo)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
