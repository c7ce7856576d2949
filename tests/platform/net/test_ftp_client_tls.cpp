// The FTP client over TLS: the server's certificate must chain to a trusted CA.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/FtpClient.h"
#include "tests/support/ServerEnv.h"

namespace fs = std::filesystem;

namespace {

class FtpTls : public ::testing::Test {
protected:
  void SetUp() override {
    env = kvtest::ReadServerEnv("ftps");
    ASSERT_TRUE(env.ok);
    c.Host = env["HOST"];
    c.Port = env.Port();
    c.Username = env["USER"];
    c.Password = env["PASSWORD"];
    c.Tls = net::FtpTls::Explicit;
    c.Passive = true;
    c.ReadTimeout = 10000;
    // The process id in the name keeps concurrent test runs from sharing one upload file. TearDown
    // removes it.
    file = fs::temp_directory_path() / ("kv_ftps_" + std::to_string(getpid()));
    // The text has non-ASCII letters, so the send test must compare Size against its byte count,
    // not its letter count.
    std::ofstream(file, std::ios::binary) << "zawartość";
  }
  void TearDown() override { fs::remove(file); }
  kvtest::ServerEnv env;
  net::FtpClient c;
  fs::path file;
};

TEST_F(FtpTls, TrustedCertificateCarriesAFullSend) {
  c.CaFile = env["CAFILE"];
  c.Connect();
  fs::create_directories(fs::path(env["ROOT"]) / "tls");
  c.ChangeDir("tls");
  // Size gives -1 for a missing file, so this first check shows that the folder starts without
  // a.bin.
  EXPECT_EQ(c.Size("a.bin"), -1);
  // The upload goes to a temporary name and is then renamed, so a.bin is only ever seen whole.
  c.Put(file.string(), "a.bin_tmp");
  c.Rename("a.bin_tmp", "a.bin");
  EXPECT_EQ(c.Size("a.bin"), (long long)std::string("zawartość").size());
  c.Delete("a.bin");
  EXPECT_EQ(c.Size("a.bin"), -1);
  c.Disconnect();
  // This reads the server's folder directly through ROOT. After the delete, neither the final name
  // nor the temporary one may remain.
  EXPECT_TRUE(fs::is_empty(fs::path(env["ROOT"]) / "tls"));
}

TEST_F(FtpTls, UntrustedCertificateIsRefused) {
  // This bundle does not hold the CA that signed the test server's certificate, so Connect must
  // fail verification.
  c.CaFile = "/etc/ssl/certs/ca-certificates.crt";
  try {
    c.Connect();
    FAIL() << "an untrusted certificate was accepted";
  } catch (const net::ENetError& e) {
    EXPECT_EQ(e.Code, 60);
  }
  // A refused handshake must leave the client not connected.
  EXPECT_FALSE(c.Connected());
}

}  // namespace
