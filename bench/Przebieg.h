// One run of a program as a process of its own, timed as the user pays it: wall time, CPU time
// (user + system, from wait4) and peak resident memory.
#pragma once

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

struct Przebieg {
  double sciana = 0, cpu = 0;  // seconds
  long kib = 0;                // peak resident memory
};

// Runs argv with extra environment entries, its standard output into `wyjscie`; false when it
// did not end with exit code 0.
inline bool Uruchom(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    const std::string& wyjscie, Przebieg& p) {
  std::fflush(nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    if (!std::freopen(wyjscie.c_str(), "w", stdout)) _exit(126);
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    execvp(a[0], a.data());
    _exit(127);
  }
  int status = 0;
  rusage ru{};
  if (pid < 0 || wait4(pid, &status, 0, &ru) != pid) return false;
  p.sciana = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  p.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
          static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  p.kib = ru.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Min, median and max of the rounds' figures.
struct Rozklad {
  double min = 0, mediana = 0, max = 0;
};
inline Rozklad Policz(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return {v.front(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

// The engine's own command-line client running `sql`: psql on the server at `adres` (its
// password to go in PGPASSWORD, never on the command line), or sqlite3 reading the file `plik`.
inline std::vector<std::string> KlientSilnika(bool pg, const std::string& adres, const std::string& plik,
                                              const std::string& sql) {
  if (pg) return {"psql", "-X", "-q", "-A", "-t", "-d", adres, "-c", sql};
  return {"sqlite3", "-batch", "-readonly", plik, sql};
}

}  // namespace bench
