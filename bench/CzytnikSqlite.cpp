// The hand-written reader over the sqlite3 C API: the positions of the export's documents
// stepped through once, each quantity rounded to thousandths and added per goods item by the
// export's rules per position type, as an engineer would write the nightly sums by hand. It
// links SQLite alone, so its process starts as quickly as the engine's own shell.
//
//   bench_czytnik_sqlite DATABASE SQL
//
// SQL selects per position: goods id, position type, plus and minus quantity, and 1 when the
// document lies in the period (0 before it). Printed: "id|opening|received|issued" per goods
// item that has positions, in thousandths.
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Sumy {
  int64_t pocz = 0, przych = 0, rozch = 0;
  bool jest = false;
};

int64_t Tysieczne(double x) { return std::llround(x * 1000.0); }

// Adds one position by its type: the opening quantity before the period (types 1 to 4), the
// received and issued quantities in it.
void Dodaj(Sumy& s, int typ, int64_t plus, int64_t minus, bool wOkresie) {
  s.jest = true;
  const int64_t ef = plus - minus;
  if (!wOkresie) {
    if (typ >= 1 && typ <= 4) s.pocz += ef;
    return;
  }
  switch (typ) {
    case 1: s.przych += ef; break;
    case 2: s.przych += plus; s.rozch += minus; break;
    case 3: if (ef > 0) s.przych += ef; else s.rozch += -ef; break;
    case 4: s.rozch += -ef; break;
    default: break;
  }
}

void Dopisz(std::vector<char>& bufor, int64_t v) {
  char t[24];
  const auto w = std::to_chars(t, t + sizeof t, v);
  bufor.insert(bufor.end(), t, w.ptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "użycie: bench_czytnik_sqlite BAZA SQL\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "bench_czytnik_sqlite: %s\n", sqlite3_errmsg(db));
    return 1;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, argv[2], -1, &st, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "bench_czytnik_sqlite: %s\n", sqlite3_errmsg(db));
    return 1;
  }
  std::vector<Sumy> sumy;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const int towId = sqlite3_column_int(st, 0);
    if (towId < 0) continue;
    if (static_cast<std::size_t>(towId) >= sumy.size()) sumy.resize(static_cast<std::size_t>(towId) * 2 + 1024);
    Dodaj(sumy[static_cast<std::size_t>(towId)], sqlite3_column_int(st, 1), Tysieczne(sqlite3_column_double(st, 2)),
          Tysieczne(sqlite3_column_double(st, 3)), sqlite3_column_int(st, 4) != 0);
  }
  if (rc != SQLITE_DONE) {
    std::fprintf(stderr, "bench_czytnik_sqlite: %s\n", sqlite3_errmsg(db));
    return 1;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  std::vector<char> wyjscie;
  for (std::size_t id = 0; id < sumy.size(); ++id) {
    const Sumy& s = sumy[id];
    if (!s.jest) continue;
    Dopisz(wyjscie, static_cast<int64_t>(id));
    for (int64_t v : {s.pocz, s.przych, s.rozch}) {
      wyjscie.push_back('|');
      Dopisz(wyjscie, v);
    }
    wyjscie.push_back('\n');
  }
  std::fwrite(wyjscie.data(), 1, wyjscie.size(), stdout);
  return 0;
}
