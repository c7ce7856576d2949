// The loopback SFTP server answers a real client (libcurl) the way the transfer code uses it.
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

// Uploads over SFTP with password login while pinning the server's host key by the SHA-256
// fingerprint from the environment, then checks the file in ROOT. Pinning another fingerprint must
// then fail verification. HOSTKEY has to start with ssh-, and HOSTKEY_SHA256 must not be empty.
TEST(LoopbackServers, SftpAcceptsPasswordWithPinnedHostKey) {
  ServerEnv env = ReadServerEnv("sftp");
  ASSERT_TRUE(env.ok);
  ASSERT_FALSE(env["HOSTKEY_SHA256"].empty());
  ASSERT_EQ(env["HOSTKEY"].rfind("ssh-", 0), 0u);
  auto pin = [](CURL* c, const ServerEnv& e) {
    curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, (long)CURLSSH_AUTH_PASSWORD);
    curl_easy_setopt(c, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, e["HOSTKEY_SHA256"].c_str());
  };
  // The ~/ path is taken relative to the account's home, which the next check expects to be ROOT.
  ASSERT_EQ(Put(Url("sftp", env, "~/smoke-sftp.txt"), env, "sftp", pin), CURLE_OK);
  EXPECT_EQ(ReadAll(fs::path(env["ROOT"]) / "smoke-sftp.txt"), "sftp");
  // Another pinned key is refused.
  auto wrong = [](CURL* c, const ServerEnv&) {
    curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, (long)CURLSSH_AUTH_PASSWORD);
    curl_easy_setopt(c, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  };
  EXPECT_EQ(Put(Url("sftp", env, "~/smoke-wrong.txt"), env, "x", wrong), CURLE_PEER_FAILED_VERIFICATION);
}
