// The servers run under other accounts (PostgreSQL as postgres when started by root, SFTP as
// its throwaway account) keep their state in a folder of their own under /tmp, so they start
// whatever folder the project lies in; stop removes that folder and the connection files.
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/scripts/LoopbackClient.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::ServerEnv;

namespace {

int Script(const char* server, const char* cmd, const std::string& dir) {
  std::string line = std::string("'") + KV_SOURCE_DIR + "/scripts/server-" + server + ".sh' " + cmd + " '" + dir + "'";
  return std::system(line.c_str());
}

// A connection folder inside a folder only its owner may enter, as a clone in a private home is.
class PrivateState : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.Path().empty());
    fs::create_directory(tmp / "home");
    ::chmod((tmp / "home").c_str(), 0700);
  }
  // The state folder named by DIR/state: under /tmp, passable but not listable by others.
  static std::string StateOf(const std::string& dir) {
    std::string state = ReadAll(fs::path(dir) / "state");
    while (!state.empty() && state.back() == '\n') state.pop_back();
    EXPECT_EQ(state.rfind("/tmp/kv-server-", 0), 0u) << state;
    struct stat st {};
    EXPECT_EQ(::stat(state.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0711u);
    return state;
  }
  static void ExpectGone(const std::string& dir, const std::string& state) {
    EXPECT_FALSE(fs::exists(state));
    for (const char* f : {"state", "env", "pgpass"}) EXPECT_FALSE(fs::exists(fs::path(dir) / f)) << f;
  }
  kvtest::TempDir tmp;
};

TEST_F(PrivateState, PostgresStartsFromAPrivateFolderAndStopRemovesItsState) {
  std::string dir = tmp / "home/pg";
  ASSERT_EQ(Script("pg", "start", dir), 0);
  std::string state = StateOf(dir);
  EXPECT_TRUE(fs::exists(fs::path(state) / "data/PG_VERSION"));
  ServerEnv env = kvtest::ReadServerEnvAt(dir);
  ASSERT_TRUE(env.ok);
  EXPECT_EQ(env["PGPASSFILE"], dir + "/pgpass");
  std::string conninfo = "host=" + env["HOST"] + " port=" + env["PORT"] + " user=" + env["USER"] +
                         " dbname=postgres passfile=" + env["PGPASSFILE"];
  PGconn* c = PQconnectdb(conninfo.c_str());
  EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
  PQfinish(c);
  EXPECT_EQ(Script("pg", "stop", dir), 0);
  ExpectGone(dir, state);
  EXPECT_EQ(Script("pg", "stop", dir), 0);  // stopping again is harmless
}

TEST_F(PrivateState, SftpServesItsRootFromAPrivateFolderAndStopRemovesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "the SFTP server's account is made by root";
  std::string dir = tmp / "home/sftp";
  ASSERT_EQ(Script("sftp", "start", dir), 0);
  std::string state = StateOf(dir);
  ServerEnv env = kvtest::ReadServerEnvAt(dir);
  ASSERT_TRUE(env.ok);
  EXPECT_EQ(env["ROOT"], state + "/root");
  auto pin = [](CURL* c, const ServerEnv& e) {
    curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, (long)CURLSSH_AUTH_PASSWORD);
    curl_easy_setopt(c, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, e["HOSTKEY_SHA256"].c_str());
  };
  EXPECT_EQ(kvtest::Put(kvtest::Url("sftp", env, "~/private.txt"), env, "private", pin), CURLE_OK);
  EXPECT_EQ(ReadAll(fs::path(env["ROOT"]) / "private.txt"), "private");
  EXPECT_EQ(Script("sftp", "stop", dir), 0);
  ExpectGone(dir, state);
}

}  // namespace
