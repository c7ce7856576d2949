// The loopback FTP server answers a real client (libcurl) the way the transfer code uses it.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/scripts/LoopbackClient.h"

namespace fs = std::filesystem;
using kvtest::Put;
using kvtest::ReadAll;
using kvtest::ReadServerEnv;
using kvtest::ServerEnv;
using kvtest::Url;

// Uploads two files to the loopback FTP server and reads both back from ROOT. The first upload
// uses curl's default passive mode, and the second uses active mode with CURLOPT_FTPPORT set to
// 127.0.0.1. A second test changes the password and expects a login refusal.
TEST(LoopbackServers, FtpStoresUploadInRootPassiveAndActive) {
  ServerEnv env = ReadServerEnv("ftp");
  ASSERT_TRUE(env.ok);
  EXPECT_EQ(env["HOST"], "127.0.0.1");
  ASSERT_EQ(Put(Url("ftp", env, "smoke-passive.txt"), env, "passive"), CURLE_OK);
  // Active mode makes the server connect back to the client, and this keeps that connection on
  // loopback.
  ASSERT_EQ(Put(Url("ftp", env, "smoke-active.txt"), env, "active",
                [](CURL* c, const ServerEnv&) { curl_easy_setopt(c, CURLOPT_FTPPORT, "127.0.0.1"); }),
            CURLE_OK);
  EXPECT_EQ(ReadAll(fs::path(env["ROOT"]) / "smoke-passive.txt"), "passive");
  EXPECT_EQ(ReadAll(fs::path(env["ROOT"]) / "smoke-active.txt"), "active");
}

TEST(LoopbackServers, FtpRefusesWrongPassword) {
  ServerEnv env = ReadServerEnv("ftp");
  ASSERT_TRUE(env.ok);
  // Only the password changes. USER is still set, so Put sends credentials and the server refuses
  // them.
  env.values["PASSWORD"] = "wrong";
  EXPECT_EQ(Put(Url("ftp", env, "nope.txt"), env, "x"), CURLE_LOGIN_DENIED);
}
