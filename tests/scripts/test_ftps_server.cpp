// The loopback FTPS server answers a real client (libcurl) the way the transfer code uses it.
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

// Uploads over FTP with TLS required, trusting only the test CA named by CAFILE, and reads the
// file back from ROOT. A second upload trusts the system bundle instead and must fail certificate
// verification. The scheme stays ftp, so TLS comes from CURLOPT_USE_SSL rather than from the URL.
TEST(LoopbackServers, FtpsVerifiesWithTestCaOnly) {
  ServerEnv env = ReadServerEnv("ftps");
  ASSERT_TRUE(env.ok);
  ASSERT_FALSE(env["CAFILE"].empty());
  EXPECT_EQ(Put(Url("ftp", env, "smoke-tls.txt"), env, "tls",
                [](CURL* c, const ServerEnv& e) {
                  // With CURLUSESSL_ALL the transfer fails rather than continuing in plain text
                  // when TLS cannot be set up.
                  curl_easy_setopt(c, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
                  curl_easy_setopt(c, CURLOPT_CAINFO, e["CAFILE"].c_str());
                }),
            CURLE_OK);
  EXPECT_EQ(ReadAll(fs::path(env["ROOT"]) / "smoke-tls.txt"), "tls");
  // Without the test CA the certificate is untrusted.
  EXPECT_EQ(Put(Url("ftp", env, "smoke-untrusted.txt"), env, "x",
                [](CURL* c, const ServerEnv&) {
                  curl_easy_setopt(c, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
                  curl_easy_setopt(c, CURLOPT_CAINFO, "/etc/ssl/certs/ca-certificates.crt");
                }),
            CURLE_PEER_FAILED_VERIFICATION);
}
