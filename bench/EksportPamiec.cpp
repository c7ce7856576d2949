// Peak resident memory of the export step as the unattended run makes it (the export with both
// files, without the shared goods buffer, which that run does not load) on the generated shop of the
// export benchmark (SklepBench.h), at 20 000 and 100 000 goods (or KV_BENCH_GOODS alone), on
// SQLite and, when a loopback server is running, PostgreSQL.
//
// The shop is built by this process; the export runs in a fresh process of the same program
// (so nothing of the build counts) which reports its resident memory after connecting (the
// base) and its peak after the export. Counters per engine and size: base, peak, the peak
// above the base per goods item, and at the second size the growth per goods item since the
// first. The time shown is that of the whole child run.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/SklepBench.h"

namespace {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
long StatusKiB(const char* pole) {
  std::ifstream f("/proc/self/status");
  std::string l;
  const size_t n = std::strlen(pole);
  while (std::getline(f, l))
    if (l.compare(0, n, pole) == 0 && l.size() > n && l[n] == ':') return std::atol(l.c_str() + n + 1);
  return -1;
}

// The measured process: connect, note the base, load the goods buffer, export, note the peak.
// The PostgreSQL password comes in PGPASSWORD, never on the command line.
int Pomiar(const char* silnik, const char* adres, const char* katalog) {
  const bool pg = std::strcmp(silnik, "pg") == 0;
  TORXBazaDanych db(4, "test", 0);
  if (pg) db.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, adres, "demo", "test", "");
  else db.PolaczZAdresem(TORXBazaDanych::silnikSQLite, adres);
  kvbench::UstawDzien();
  TDmORXWDWykazy wykazy(nullptr, nullptr, &db);
  const long baza = StatusKiB("VmRSS");
  auto rap = kvbench::Eksportuj(wykazy, katalog);
  if (!rap) return 1;
  std::printf("%ld %ld %d\n", baza, StatusKiB("VmHWM"), kvbench::WierszyRaportu(*rap));
  return 0;
}

struct Wynik {
  long towary = 0, baza = 0, szczyt = 0;
};

// Builds the shop of `towary` goods and measures the export in a child process.
bool Zmierz(bool pg, long towary, Wynik& w) {
  setenv("KV_BENCH_GOODS", std::to_string(towary).c_str(), 1);
  kvbench::Sklep s(pg);
  const std::string adres = pg ? s.tdb->Address() : s.plik;
  const std::string haslo = pg ? s.tdb->Password() : "";
  const std::string katalog = s.folder.string();
  int rura[2];
  if (pipe(rura) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(rura[1], STDOUT_FILENO);
    close(rura[0]);
    close(rura[1]);
    if (pg) setenv("PGPASSWORD", haslo.c_str(), 1);
    execl("/proc/self/exe", "bench_eksport_pamiec", "--pomiar", pg ? "pg" : "sqlite", adres.c_str(), katalog.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(rura[1]);
  char bufor[200] = {};
  FILE* f = fdopen(rura[0], "r");
  const bool odczyt = f && std::fgets(bufor, sizeof bufor, f) != nullptr;
  if (f) std::fclose(f);
  int status = 0;
  waitpid(pid, &status, 0);
  int wierszy = 0;
  w.towary = towary;
  return odczyt && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         std::sscanf(bufor, "%ld %ld %d", &w.baza, &w.szczyt, &wierszy) == 3;
}

// One engine and size: the child's base and peak as counters; at the second size also the
// growth per goods item since the first.
void BM_PamiecEksportu(benchmark::State& state, bool pg) {
  static std::map<bool, Wynik> poprzedni;
  Wynik w;
  for (auto _ : state) {
    if (!Zmierz(pg, state.range(0), w)) {
      state.SkipWithError("the export failed");
      return;
    }
  }
  state.counters["base_KiB"] = static_cast<double>(w.baza);
  state.counters["peak_KiB"] = static_cast<double>(w.szczyt);
  state.counters["KiB_per_goods"] = static_cast<double>(w.szczyt - w.baza) / static_cast<double>(w.towary);
  if (auto it = poprzedni.find(pg); it != poprzedni.end() && it->second.towary < w.towary)
    state.counters["growth_KiB_per_goods"] = static_cast<double>(w.szczyt - it->second.szczyt) /
                                             static_cast<double>(w.towary - it->second.towary);
  poprzedni[pg] = w;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--pomiar") == 0) {
    try {
      return Pomiar(argv[2], argv[3], argv[4]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_eksport_pamiec: %s\n", e.what());
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::vector<long> rozmiary = {20000, 100000};
  if (const char* e = std::getenv("KV_BENCH_GOODS")) rozmiary = {std::atol(e)};
  auto dodaj = [&](const char* nazwa, bool pg) {
    auto* b = benchmark::RegisterBenchmark(nazwa, BM_PamiecEksportu, pg)->Unit(benchmark::kMillisecond)->Iterations(1);
    for (long n : rozmiary) b->Arg(n);
  };
  dodaj("BM_PamiecEksportu", false);
  if (kvtest::FindPgServer().Available()) dodaj("BM_PamiecEksportu_PostgreSQL", true);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
