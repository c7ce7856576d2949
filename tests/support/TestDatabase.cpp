#include "tests/support/TestDatabase.h"

#include "tests/support/ServerEnv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "db/Schema.h"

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

}  // namespace

TestDatabase::TestDatabase(Engine engine, bool withSchema) : engine_(engine) {
  dir_ = MakeTempDir();
  auto setup = std::make_unique<TORXBazaDanych>(4, "test", 0);
  if (engine == Engine::SQLite) {
    address_ = dir_ + "/test.db";
    setup->PolaczZAdresem(TORXBazaDanych::silnikSQLite, AnsiString(address_));
  } else {
    PgServer pg = FindPgServer();
    if (!pg.Available())
      throw std::runtime_error("PostgreSQL test server not running: no $KV_TEST_SERVERS_DIR/pg/env (use the pg fixture)");
    password_ = pg.password;
    pgAdminInfo_ = pg.ConnInfo("postgres");
    pgDbName_ = UniqueDbName();
    {
      TORXBazaDanych admin;
      admin.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pgAdminInfo_), "", "", AnsiString(password_));
      admin.ExecSQL(AnsiString("CREATE DATABASE " + pgDbName_ + " TEMPLATE template0 ENCODING 'UTF8'"));
    }
    address_ = pg.ConnInfo(pgDbName_);
    setup->PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(address_), "", "", AnsiString(password_));
  }
  if (withSchema) {
    kvschema::UtworzSchemat(setup.get());
    kvschema::DodajUzytkownikaDemo(setup.get());
    setup.reset();
    db_ = Connect("demo");
  } else {
    db_ = std::move(setup);
  }
}

TestDatabase::~TestDatabase() {
  db_.reset();
  if (setConnections_) {
    if (hadConnections_) setenv("KV_CONNECTIONS", oldConnections_.c_str(), 1);
    else unsetenv("KV_CONNECTIONS");
  }
  if (!pgDbName_.empty()) {
    try {
      TORXBazaDanych admin;
      admin.PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(pgAdminInfo_), "", "", AnsiString(password_));
      admin.ExecSQL(AnsiString("DROP DATABASE IF EXISTS " + pgDbName_ + " WITH (FORCE)"));
    } catch (...) {
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

TORXBazaDanych::TSilnik TestDatabase::Silnik() const {
  return engine_ == Engine::SQLite ? TORXBazaDanych::silnikSQLite : TORXBazaDanych::silnikPostgreSQL;
}

std::unique_ptr<TORXBazaDanych> TestDatabase::Connect(const std::string& user, int programNumber) {
  auto db = std::make_unique<TORXBazaDanych>(programNumber, "test", 0);
  db->PolaczZAdresem(Silnik(), AnsiString(address_), AnsiString(user), "test", AnsiString(password_));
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
