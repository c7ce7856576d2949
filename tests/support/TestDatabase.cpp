#include "tests/support/TestDatabase.h"

#include "tests/support/ServerEnv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "db/Schema.h"
#include "platform/db/KMQuery.h"

namespace kvtest {

const char* EngineName(Engine e) { return e == Engine::SQLite ? "SQLite" : "PostgreSQL"; }

std::string EngineParamName(const ::testing::TestParamInfo<Engine>& info) { return EngineName(info.param); }

std::string PgServer::ConnInfo(const std::string& dbname) const {
  return "host=" + host + " port=" + port + " user=" + user + " dbname=" + dbname;
}

PgServer FindPgServer() {
  PgServer s;
  ServerEnv env = ReadServerEnv("pg");
  s.host = env["HOST"];
  s.port = env["PORT"];
  s.user = env["USER"];
  s.password = env["PASSWORD"];
  return s;
}

namespace {

std::string MakeTempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kvdb-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}

std::string UniqueDbName() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  return "kvt_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" + std::to_string(rd() % 100000);
}

// A test's SQLite file lives as long as its test: a commit need not wait for the disk (a
// flushed commit cost 1-2 ms of CPU on the test machine). The programs a test starts open the
// file with their own defaults.
void BezCzekaniaNaDysk(TORXBazaDanych& db) { db.ExecSQL("PRAGMA synchronous = OFF"); }

bool Wiersz(TORXBazaDanych& db, const std::string& sql) {
  TKMQuery q;
  db.PowiazQuery(&q);
  q.GetSQL()->Add(AnsiString(sql));
  q.Open();
  return !q.Eof();
}

// The name of the template database holding the schema and the demo user: one per schema text
// (FNV-1a of its statements), so a changed schema never copies a stale template.
std::string NazwaSzablonu() {
  std::uint64_t h = 1469598103934665603ull;
  for (const std::string& sql : kvschema::SchemaDDL(TORXBazaDanych::silnikPostgreSQL)) {
    for (unsigned char c : sql) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return std::string("kvt_szablon_") + buf;
}

// Makes the template on the server once, for every test process: the first one under the
// advisory lock builds it under a working name and renames it when complete, so a process that
// died half way leaves no template behind. Connections to it are then refused, which keeps
// CREATE DATABASE ... TEMPLATE free of "being accessed by other users" and autovacuum off it.
std::string SzablonPg(TORXBazaDanych& admin, const PgServer& pg) {
  static const std::string nazwa = NazwaSzablonu();
  const std::string robocza = nazwa + "_b";
  Wiersz(admin, "SELECT pg_advisory_lock(4736215)");
  try {
    if (!Wiersz(admin, "SELECT 1 FROM pg_database WHERE datname = '" + nazwa + "'")) {
      admin.ExecSQL(AnsiString("DROP DATABASE IF EXISTS " + robocza + " WITH (FORCE)"));
      admin.ExecSQL(AnsiString("CREATE DATABASE " + robocza + " TEMPLATE template0 ENCODING 'UTF8'"));
      {
        TORXBazaDanych setup(4, "test", 0);
        setup.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pg.ConnInfo(robocza)), "", "",
                             AnsiString(pg.password));
        kvschema::UtworzSchemat(&setup);
        kvschema::DodajUzytkownikaDemo(&setup);
      }
      admin.ExecSQL(AnsiString("ALTER DATABASE " + robocza + " ALLOW_CONNECTIONS false"));
      admin.ExecSQL(AnsiString("ALTER DATABASE " + robocza + " RENAME TO " + nazwa));
    }
  } catch (...) {
    Wiersz(admin, "SELECT pg_advisory_unlock(4736215)");
    throw;
  }
  Wiersz(admin, "SELECT pg_advisory_unlock(4736215)");
  return nazwa;
}

}  // namespace

TestDatabase::TestDatabase(Engine engine, bool withSchema) : engine_(engine) {
  dir_ = MakeTempDir();
  if (engine == Engine::SQLite) {
    address_ = dir_ + "/test.db";
    auto setup = std::make_unique<TORXBazaDanych>(4, "test", 0);
    setup->PolaczZAdresem(TORXBazaDanych::silnikSQLite, AnsiString(address_));
    BezCzekaniaNaDysk(*setup);
    if (withSchema) {
      kvschema::UtworzSchemat(setup.get());
      kvschema::DodajUzytkownikaDemo(setup.get());
      setup.reset();
      db_ = Connect("demo");
    } else {
      db_ = std::move(setup);
    }
    return;
  }
  PgServer pg = FindPgServer();
  if (!pg.Available())
    throw std::runtime_error("PostgreSQL test server not running: no $KV_TEST_SERVERS_DIR/pg/env (use the pg fixture)");
  password_ = pg.password;
  pgAdminInfo_ = pg.ConnInfo("postgres");
  // The administrator's connection stays open to drop the database at the end.
  admin_ = std::make_unique<TORXBazaDanych>();
  admin_->PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pgAdminInfo_), "", "", AnsiString(password_));
  // With the schema: a copy of the template that holds it (file copy: no per-page WAL);
  // without: an empty database.
  const std::string wzor = withSchema ? SzablonPg(*admin_, pg) + " STRATEGY FILE_COPY" : "template0 ENCODING 'UTF8'";
  pgDbName_ = UniqueDbName();
  admin_->ExecSQL(AnsiString("CREATE DATABASE " + pgDbName_ + " TEMPLATE " + wzor));
  address_ = pg.ConnInfo(pgDbName_);
  if (withSchema) {
    db_ = Connect("demo");
  } else {
    db_ = std::make_unique<TORXBazaDanych>(4, "test", 0);
    db_->PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(address_), "", "", AnsiString(password_));
  }
}

TestDatabase::~TestDatabase() {
  db_.reset();
  if (setConnections_) {
    if (hadConnections_) setenv("KV_CONNECTIONS", oldConnections_.c_str(), 1);
    else unsetenv("KV_CONNECTIONS");
  }
  if (!pgDbName_.empty()) {
    const AnsiString drop("DROP DATABASE IF EXISTS " + pgDbName_ + " WITH (FORCE)");
    try {
      admin_->ExecSQL(drop);
    } catch (...) {
      // The kept connection may have been cut (a test that stops the server's link): once more
      // on a new one.
      try {
        TORXBazaDanych admin;
        admin.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pgAdminInfo_), "", "", AnsiString(password_));
        admin.ExecSQL(drop);
      } catch (...) {
      }
    }
  }
  admin_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

TORXBazaDanych::TSilnik TestDatabase::Silnik() const {
  return engine_ == Engine::SQLite ? TORXBazaDanych::silnikSQLite : TORXBazaDanych::silnikPostgreSQL;
}

std::unique_ptr<TORXBazaDanych> TestDatabase::Connect(const std::string& user, int programNumber) {
  auto db = std::make_unique<TORXBazaDanych>(programNumber, "test", 0);
  db->PolaczZAdresem(Silnik(), AnsiString(address_), AnsiString(user), "test", AnsiString(password_));
  if (engine_ == Engine::SQLite) BezCzekaniaNaDysk(*db);
  return db;
}

void TestDatabase::Exec(const std::string& sql) { db_->ExecSQL(AnsiString(sql)); }

std::string TestDatabase::WriteConnectionsFile(const std::string& name) {
  std::string path = dir_ + "/connections.ini";
  {
    std::ofstream out(path, std::ios::trunc);
    out << "# test connections\n[" << name << "]\n";
    if (engine_ == Engine::SQLite) {
      out << "engine = sqlite\npath = " << address_ << "\n";
    } else {
      out << "engine = postgresql\nconninfo = " << address_ << "\npassword = " << password_ << "\n";
    }
  }
  chmod(path.c_str(), 0600);
  if (!setConnections_) {
    const char* old = std::getenv("KV_CONNECTIONS");
    hadConnections_ = old != nullptr;
    if (old) oldConnections_ = old;
    setConnections_ = true;
  }
  setenv("KV_CONNECTIONS", path.c_str(), 1);
  return path;
}

void EngineTest::SetUp() { tdb_ = std::make_unique<TestDatabase>(GetParam()); }

void EngineTest::TearDown() { tdb_.reset(); }

}  // namespace kvtest
