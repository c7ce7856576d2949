// Test databases with the suite schema, on SQLite (a fresh file) and on PostgreSQL (a fresh
// database on the "pg" fixture server, copied from a template that holds the schema, dropped
// afterwards). Both give a connected TORXBazaDanych logged in as the demo user "demo" (all
// rights, all warehouses added by the test's own data).
//
// Run a suite on both engines:
//
//   class MyTest : public kvtest::EngineTest {};
//   TEST_P(MyTest, Reads) { TORXBazaDanych* db = Db(); ... Exec("insert ..."); }
//   KV_INSTANTIATE_BOTH_ENGINES(MyTest);
//
// and in the test folder's CMakeLists.txt: kv_test(NAME DEPS kv_testsupport ... FIXTURES pg).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/ORXBazaDanych.h"

namespace kvtest {

enum class Engine { SQLite, PostgreSQL };

const char* EngineName(Engine e);  // "SQLite", "PostgreSQL"

// The pg fixture server's settings ($KV_TEST_SERVERS_DIR/pg/env); empty host when absent.
struct PgServer {
  std::string host, port, user, password;
  bool Available() const { return !host.empty(); }
  std::string ConnInfo(const std::string& dbname) const;  // without the password
};
PgServer FindPgServer();

class TestDatabase {
public:
  // A fresh database with the schema (withSchema) and the demo user "demo" (id 1, all rights).
  explicit TestDatabase(Engine engine, bool withSchema = true);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  Engine GetEngine() const { return engine_; }
  TORXBazaDanych* Db() { return db_.get(); }
  // A new connection object on the same database (as user "demo" unless another is given).
  std::unique_ptr<TORXBazaDanych> Connect(const std::string& user = "demo", int programNumber = 4);
  // Runs a statement (raises EORXExceptionBase on error).
  void Exec(const std::string& sql);
  // SQLite: the file path; PostgreSQL: the libpq connection string (no password).
  const std::string& Address() const { return address_; }
  const std::string& Password() const { return password_; }
  TORXBazaDanych::TSilnik Silnik() const;
  // Writes a private connections file naming this database `name` and points KV_CONNECTIONS
  // at it (restored when this object goes). Returns the file's path.
  std::string WriteConnectionsFile(const std::string& name);

private:
  Engine engine_;
  std::string dir_;       // temp folder (SQLite file, connections file)
  std::string address_;
  std::string password_;
  std::string pgAdminInfo_;
  std::string pgDbName_;
  std::string oldConnections_;
  bool hadConnections_ = false;
  bool setConnections_ = false;
  std::unique_ptr<TORXBazaDanych> admin_;  // PostgreSQL: on the server's postgres database
  std::unique_ptr<TORXBazaDanych> db_;
};

// Fixture parametrised by the engine; SetUp makes a fresh database with the schema.
class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
  void SetUp() override;
  void TearDown() override;
  TORXBazaDanych* Db() { return tdb_->Db(); }
  TestDatabase& TDb() { return *tdb_; }
  void Exec(const std::string& sql) { tdb_->Exec(sql); }

  std::unique_ptr<TestDatabase> tdb_;
};

std::string EngineParamName(const ::testing::TestParamInfo<Engine>& info);

}  // namespace kvtest

#define KV_INSTANTIATE_BOTH_ENGINES(Suite)                                                        \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                        \
                           ::testing::Values(::kvtest::Engine::SQLite, ::kvtest::Engine::PostgreSQL), \
                           ::kvtest::EngineParamName)
