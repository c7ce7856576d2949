// The goods turnover (kind 2: goods rows, net sale values, opening stock from the start point,
// the second half of 2026) as a scheduler starts it, each side a fresh process: `kvraport
// --kind 2` writing the report to a text file against the engine's own client (`sqlite3`,
// `psql`) running one aggregate of the same figures per goods item (AgregatObrotow.h: the
// goods types the report leaves out taken as the list of their goods ids). The shop
// (SklepBench.h) has the demo generator's goods, dictionaries and users and 1 000 000 positions
// (KV_BENCH_POSITIONS); 20 000 and 100 000 goods (or KV_BENCH_GOODS alone); SQLite and, when a
// loopback server is running, PostgreSQL.
//
// Before anything is timed, the text file's rows (by goods code) are checked equal to the
// aggregate's figures: every row of the aggregate that is not all zero has a row with the same
// quantities and values, and the file has no other goods row; a difference ends the run with
// exit code 1. Then KV_BENCH_REPS (default 5) rounds, each one aggregate process and one
// kvraport process. SQLite's work is done in the measured process, so its ratio is taken on
// CPU time (user + system, from wait4); PostgreSQL's is the server's: wall time. Printed per
// engine and size: min / median / max of each side and of the ratio, kvraport's peak resident
// memory, and the load average before and after. KV_BENCH_KVRAPORT names another kvraport to
// time instead of this build's; KV_BENCH_ENGINE (SQLite, PostgreSQL) runs one engine only.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AgregatObrotow.h"
#include "bench/Przebieg.h"
#include "bench/SklepBench.h"

namespace fs = std::filesystem;

namespace {

// Opening, received, issued: quantity, then value.
using Figury = std::array<double, 6>;

using bench::Przebieg;
using bench::Uruchom;

std::vector<std::string> Pola(const std::string& linia, char sep) {
  std::vector<std::string> p;
  std::string x;
  std::istringstream in(linia);
  while (std::getline(in, x, sep)) p.push_back(x);
  if (!linia.empty() && linia.back() == sep) p.emplace_back();
  return p;
}

// The aggregate's output ("id|six figures" lines), keyed by goods code.
std::map<std::string, Figury> CzytajAgregat(const std::string& plik, const std::map<int, std::string>& kody) {
  std::map<std::string, Figury> s;
  std::ifstream f(plik);
  for (std::string l; std::getline(f, l);) {
    std::vector<std::string> p = Pola(l, '|');
    if (p.size() < 7) continue;
    Figury w;
    for (size_t i = 0; i < 6; ++i) w[i] = p[i + 1].empty() ? 0.0 : std::strtod(p[i + 1].c_str(), nullptr);
    auto k = kody.find(std::atoi(p[0].c_str()));
    s[k == kody.end() ? "#" + p[0] : k->second] = w;
  }
  return s;
}

// A number as the text file writes it ("1 234,567", "-12,50"); NaN when it is none.
double Liczba(std::string t) {
  std::string c;
  for (char z : t)
    if (z == ',') c += '.';
    else if (z != ' ' && z != '\xc2' && z != '\xa0') c += z;
  if (c.empty()) return NAN;
  char* koniec = nullptr;
  const double v = std::strtod(c.c_str(), &koniec);
  return *koniec ? NAN : v;
}

// The text file's goods rows (tab-separated; the header row names the columns), keyed by goods
// code; an empty map and the cause in `blad` when a column is missing.
std::map<std::string, Figury> CzytajRaport(const std::string& plik, std::string& blad) {
  static const char* const kKolumny[] = {"Kod",          "Ilość pocz.",  "Ilość przych.", "Ilość rozch.",
                                         "Wartość pocz.", "Wartość przych.", "Wartość rozch."};
  std::map<std::string, Figury> s;
  std::ifstream f(plik);
  std::vector<int> kol;
  for (std::string l; std::getline(f, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    const std::vector<std::string> p = Pola(l, '\t');
    if (kol.empty()) {
      std::vector<int> k;
      for (const char* n : kKolumny) {
        auto it = std::find(p.begin(), p.end(), n);
        k.push_back(it == p.end() ? -1 : static_cast<int>(it - p.begin()));
      }
      if (std::count(k.begin(), k.end(), -1) == 0) kol = k;
      continue;
    }
    if (p.size() <= static_cast<size_t>(*std::max_element(kol.begin(), kol.end())) || p[kol[0]].empty()) continue;
    Figury w;
    bool liczby = true;
    for (size_t i = 0; i < 6; ++i) liczby = liczby && !std::isnan(w[i] = Liczba(p[kol[i + 1]]));
    // The file marks a code of digits as text with a leading apostrophe.
    const std::string& kod = p[kol[0]];
    if (liczby) s[kod[0] == '\'' ? kod.substr(1) : kod] = w;
  }
  if (kol.empty()) blad = "the text file has no header row with the columns compared";
  return s;
}

// Where the report's rows and the aggregate differ (empty when they agree): the report leaves
// out the goods whose figures are all zero.
std::string Roznica(const std::map<std::string, Figury>& agregat, const std::map<std::string, Figury>& raport) {
  auto zero = [](const Figury& f) { return std::all_of(f.begin(), f.end(), [](double x) { return std::fabs(x) < 0.005; }); };
  // The file shows quantities to 0.001 and values to 0.01.
  auto rowne = [](const Figury& a, const Figury& b) {
    for (size_t i = 0; i < 6; ++i)
      if (std::fabs(a[i] - b[i]) > (i < 3 ? 0.0006 : 0.006)) return false;
    return true;
  };
  auto opis = [](const std::string& kod, const Figury& a, const Figury& r) {
    char t[400];
    std::snprintf(t, sizeof t, "goods %s: aggregate %g %g %g %g %g %g, report %g %g %g %g %g %g", kod.c_str(), a[0],
                  a[1], a[2], a[3], a[4], a[5], r[0], r[1], r[2], r[3], r[4], r[5]);
    return std::string(t);
  };
  size_t wspolne = 0;
  for (const auto& [kod, a] : agregat) {
    auto it = raport.find(kod);
    if (it == raport.end()) {
      if (!zero(a)) return opis(kod, a, Figury{});
      continue;
    }
    ++wspolne;
    if (!rowne(a, it->second)) return opis(kod, a, it->second);
  }
  for (const auto& [kod, r] : raport)
    if (!agregat.count(kod) && !zero(r)) return opis(kod, Figury{}, r);
  if (wspolne == 0) return "the report gave no goods rows";
  return {};
}

using bench::Policz;
using bench::Rozklad;

std::string Obciazenie() {
  double l[3] = {};
  if (getloadavg(l, 3) != 3) return "?";
  char t[64];
  std::snprintf(t, sizeof t, "%.2f %.2f %.2f", l[0], l[1], l[2]);
  return t;
}

// The text files kvraport wrote into the folder; removed when `usun`.
std::vector<std::string> Pliki(const fs::path& katalog, bool usun) {
  std::vector<std::string> p;
  for (const auto& e : fs::directory_iterator(katalog)) p.push_back(e.path().string());
  if (usun)
    for (const std::string& x : p) fs::remove(x);
  return p;
}

// One engine and size: the shop, the check, the timed rounds. False on any failure.
bool Zmierz(const std::string& kvraport, bool pg, long towary, int powtorzen) {
  setenv("KV_BENCH_GOODS", std::to_string(towary).c_str(), 1);
  kvbench::Sklep s(pg, {true, 0});
  const fs::path katalog = s.folder, wyniki = s.folder / "wyniki";
  fs::create_directories(wyniki);
  std::string polaczenia;
  if (pg) {
    polaczenia = s.tdb->WriteConnectionsFile("Sklep1");
  } else {
    polaczenia = (katalog / "connections.ini").string();
    std::ofstream(polaczenia) << "[Sklep1]\nengine = sqlite\npath = " << s.plik << "\n";
    fs::permissions(polaczenia, fs::perms::owner_read | fs::perms::owner_write);
  }
  const std::string param = (katalog / "param.txt").string();
  std::ofstream(param) << "RapName:ObrotyMagazynowe\nParamName:Wybor\nParamValue:1\nParamName:TypDaty\nParamValue:0\n"
                          "ParamName:DataPocz\nParamValue:" << kvbench::kOdObrotow << "\nParamName:DataKon\nParamValue:"
                       << kvbench::kDoObrotow << "\nParamName:CenaObrMag\nParamValue:1\n"
                          "ParamName:WyliczWartPocz\nParamValue:1\nParamName:HarmonogramKatalogEksportu\nParamValue:"
                       << wyniki.string() << "\nParamName:HarmonogramRodzajEksportu\nParamValue:2\n"
                          "ParamName:HarmonogramNazwaPlikuEksportu\nParamValue:obroty\n";
  const std::vector<std::string> raport = {kvraport, "--connection", "Sklep1", "--user", "demo", "--file", param,
                                           "--kind", "2"};
  const std::vector<std::string> envRaportu = {
      "KV_CONNECTIONS=" + polaczenia, "XDG_CONFIG_HOME=" + (katalog / "config").string(),
      "KV_REG_HKCU_DIR=" + (katalog / "reg").string(), "KV_REG_HKLM_DIR=" + (katalog / "hklm").string()};
  const std::string silnik = pg ? "PostgreSQL" : "SQLite";
  const std::string wyjscie = (katalog / "wyjscie.txt").string();

  Przebieg p;
  if (!Uruchom(raport, envRaportu, wyjscie, p)) {
    std::fprintf(stderr, "%s %ld: kvraport failed\n", silnik.c_str(), towary);
    return false;
  }
  const std::vector<std::string> pliki = Pliki(wyniki, false);
  if (pliki.size() != 1) {
    std::fprintf(stderr, "%s %ld: kvraport wrote %zu files\n", silnik.c_str(), towary, pliki.size());
    return false;
  }
  std::string blad;
  const std::map<std::string, Figury> wiersze = CzytajRaport(pliki.front(), blad);
  if (!blad.empty()) {
    std::fprintf(stderr, "%s %ld: %s\n", silnik.c_str(), towary, blad.c_str());
    return false;
  }
  Pliki(wyniki, true);

  std::map<int, std::string> kody;
  {
    TKMQuery q(nullptr);
    s.Db()->PowiazQuery(&q);
    q.GetSQL()->Add("SELECT TowId, Kod FROM Towar");
    for (q.Open(); !q.Eof(); q.Next()) kody[q.FieldByName("TowId")->GetAsInteger()] = q.FieldByName("Kod")->GetAsString().str();
    q.Close();
  }
  const std::string sql = kvbench::SqlAgregatuObrotow(pg, kvbench::WarunekStartu(s.Db()));
  const std::vector<std::string> klient = bench::KlientSilnika(pg, pg ? s.tdb->Address() : "", s.plik, sql);
  std::vector<std::string> env;
  if (pg) env = {"PGPASSWORD=" + s.tdb->Password()};
  if (!Uruchom(klient, env, wyjscie, p)) {
    std::fprintf(stderr, "%s %ld: the aggregate failed\n", silnik.c_str(), towary);
    return false;
  }
  if (const std::string r = Roznica(CzytajAgregat(wyjscie, kody), wiersze); !r.empty()) {
    std::fprintf(stderr, "%s %ld: %s\n", silnik.c_str(), towary, r.c_str());
    return false;
  }

  const std::string przed = Obciazenie();
  std::vector<double> agr, rap, iloraz, pamiec;
  for (int i = 0; i < powtorzen; ++i) {
    Przebieg a, r;
    if (!Uruchom(klient, env, "/dev/null", a) || !Uruchom(raport, envRaportu, "/dev/null", r)) return false;
    Pliki(wyniki, true);
    const double x = pg ? a.sciana : a.cpu, y = pg ? r.sciana : r.cpu;
    agr.push_back(x);
    rap.push_back(y);
    iloraz.push_back(y / x);
    pamiec.push_back(static_cast<double>(r.kib) / 1024);
    std::fprintf(stderr, "  round %d: aggregate %.0f ms (wall %.0f), kvraport %.0f ms (wall %.0f), %.1f MiB\n", i + 1,
                 a.cpu * 1000, a.sciana * 1000, r.cpu * 1000, r.sciana * 1000, static_cast<double>(r.kib) / 1024);
  }
  const Rozklad ra = Policz(agr), rr = Policz(rap), ri = Policz(iloraz), rp = Policz(pamiec);
  std::printf("%-10s %7ld  %s  aggregate %5.0f / %5.0f / %5.0f ms  kvraport %5.0f / %5.0f / %5.0f ms  "
              "ratio %.2f / %.2f / %.2f  peak %.1f / %.1f / %.1f MiB  rows %zu  load %s -> %s\n",
              silnik.c_str(), towary, pg ? "wall" : "CPU ", ra.min * 1000, ra.mediana * 1000, ra.max * 1000,
              rr.min * 1000, rr.mediana * 1000, rr.max * 1000, ri.min, ri.mediana, ri.max, rp.min, rp.mediana, rp.max,
              wiersze.size(), przed.c_str(), Obciazenie().c_str());
  std::fflush(stdout);
  return true;
}

}  // namespace

int main() {
  std::vector<long> rozmiary = {20000, 100000};
  if (const char* e = std::getenv("KV_BENCH_GOODS")) rozmiary = {std::atol(e)};
  const int powtorzen = static_cast<int>(kvbench::Liczba("KV_BENCH_REPS", 5));
  // KV_BENCH_KVRAPORT: another build's kvraport (to compare two versions on the same shops).
  const char* inny = std::getenv("KV_BENCH_KVRAPORT");
  const std::string kvraport = inny && *inny ? inny : KVRAPORT_EXE;
  std::printf("min / median / max of %d rounds, %ld positions\n", powtorzen, kvbench::Pozycji());
  bool ok = true;
  // KV_BENCH_ENGINE: only this engine (SQLite or PostgreSQL).
  const char* jeden = std::getenv("KV_BENCH_ENGINE");
  for (bool pg : {false, true}) {
    if (pg && !kvtest::FindPgServer().Available()) continue;
    if (jeden && *jeden && std::string(jeden) != (pg ? "PostgreSQL" : "SQLite")) continue;
    for (long t : rozmiary) ok = Zmierz(kvraport, pg, t, powtorzen) && ok;
  }
  return ok ? 0 : 1;
}
