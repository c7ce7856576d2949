// kvdemo: writes the demo shop database (SQLite file or PostgreSQL database).
//
//   kvdemo --sqlite demo.db [--force] [--connection "Sklep demo"]
//   kvdemo --pg "host=127.0.0.1 port=5432 dbname=sklep user=kv"   (password: PGPASSFILE)
//   sizes: --seed N --goods N --warehouses N --documents N --positions N --days N --start YYYY-MM-DD
//
// --connection NAME adds NAME for the database to the connections file ($KV_CONNECTIONS or
// ~/.config/kestrovan/connections.ini) unless the name is there already.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "db/DemoDokumentyWydrukow.h"
#include "db/DemoShop.h"
#include "db/Schema.h"
#include "platform/db/Connections.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: kvdemo (--sqlite FILE [--force] | --pg CONNINFO) [--seed N] [--goods N] [--warehouses N]\n"
               "               [--documents N] [--positions N] [--days N] [--start YYYY-MM-DD] [--connection NAME]\n");
}

// Parses decimal with strtol. Empty text, trailing characters, negatives and values above
// 100000000 print a message and exit with 2, so the result fits an int. Example: "12x" stops at
// 'x', *end is not zero, and the program exits.
int ToInt(const char* opt, const char* v) {
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  if (!*v || *end || n < 0 || n > 100000000) {
    std::fprintf(stderr, "kvdemo: %s needs a whole number, got \"%s\"\n", opt, v);
    std::exit(2);
  }
  return static_cast<int>(n);
}

// If the name is already in the connections file, nothing is written. Otherwise the parent folders
// are created and a section is appended. A SQLite path is stored as absolute, and PostgreSQL gets
// its conninfo as given. Only a file created here is set to 0600; an existing file keeps its mode.
void AddConnection(const std::string& name, bool pg, const std::string& address) {
  std::string path = orxdb::ConnectionsFile::DefaultPath();
  auto file = orxdb::ConnectionsFile::Load(path);
  if (file.Find(AnsiString(name))) {
    std::printf("connection \"%s\" already in %s\n", name.c_str(), path.c_str());
    return;
  }
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  bool existed = std::filesystem::exists(p);
  {
    // The stream closes at the end of this block, before the chmod and the message.
    std::ofstream out(path, std::ios::app);
    std::string addr = pg ? address : std::filesystem::absolute(address).string();
    out << "\n[" << name << "]\nengine = " << (pg ? "postgresql" : "sqlite") << "\n"
        << (pg ? "conninfo = " : "path = ") << addr << "\n";
  }
  if (!existed) chmod(path.c_str(), 0600);
  std::printf("connection \"%s\" added to %s\n", name.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  kvschema::TParametryDemo p;
  std::string sqlite, pg, connection;
  bool force = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // val returns the next argument and moves i past it. A missing value prints the usage and
    // exits with 2.
    auto val = [&]() -> const char* {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--sqlite") sqlite = val();
    else if (a == "--pg") pg = val();
    else if (a == "--force") force = true;
    else if (a == "--seed") p.Ziarno = static_cast<std::uint64_t>(std::strtoull(val(), nullptr, 10));
    else if (a == "--goods") p.Towary = ToInt("--goods", val());
    else if (a == "--warehouses") p.Magazyny = ToInt("--warehouses", val());
    else if (a == "--documents") p.Dokumenty = ToInt("--documents", val());
    else if (a == "--positions") p.PozycjiNaDokument = ToInt("--positions", val());
    else if (a == "--days") p.Dni = ToInt("--days", val());
    else if (a == "--connection") connection = val();
    else if (a == "--start") {
      // An unreadable --start date surfaces as an Exception from StrToDate and exits with 2, like
      // the other argument errors.
      try {
        p.DataPoczatkowa = StrToDate(val());
      } catch (const Exception& e) {
        std::fprintf(stderr, "kvdemo: %s\n", e.Message.c_str());
        return 2;
      }
    } else if (a == "-h" || a == "--help") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "kvdemo: unknown option %s\n", a.c_str());
      Usage();
      return 2;
    }
  }
  // Exactly one target must be given: both empty or both set is a usage error with exit code 2.
  if (sqlite.empty() == pg.empty()) {
    Usage();
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  try {
    TORXBazaDanych db(0, "kv_demoshop", 0);
    if (!sqlite.empty()) {
      // Without --force an existing SQLite file is left untouched and the exit code is 1. With
      // --force it is deleted before connecting.
      if (std::filesystem::exists(sqlite)) {
        if (!force) {
          std::fprintf(stderr, "kvdemo: %s exists (use --force to replace it)\n", sqlite.c_str());
          return 1;
        }
        std::filesystem::remove(sqlite);
      }
      db.PolaczZAdresem(TORXBazaDanych::silnikSQLite, AnsiString(sqlite));
    } else {
      db.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pg));
    }
    kvschema::UtworzSchemat(&db);
    // The document counts of the shop and of the print documents are added for the summary line.
    // The goods and positions counts come from the shop result alone.
    kvschema::TWynikDemo w = kvschema::GenerujSklepDemo(&db, p);
    kvschema::TWynikDokumentowWydrukow wd = kvschema::GenerujDokumentyWydrukow(&db, p);
    w.Dokumenty += wd.Dokumenty;
    db.Odlacz();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("demo shop: %lld goods, %lld documents, %lld positions in %.1f s\n", w.Towary, w.Dokumenty, w.Pozycje, s);
    // The connection is added only after the database has been written and detached, so a run that
    // throws leaves the connections file unchanged.
    if (!connection.empty()) AddConnection(connection, !pg.empty(), pg.empty() ? sqlite : pg);
  } catch (const Exception& e) {
    std::fprintf(stderr, "kvdemo: %s\n", e.Message.c_str());
    // After a failure the SQLite file is deleted so no half-written database stays behind. A
    // PostgreSQL database is left as it is.
    if (!sqlite.empty()) std::filesystem::remove(sqlite);
    return 1;
  }
  return 0;
}
