// The FTP sender with TLS switched on (implicit TLS): the certificate is verified.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/DateTime.h"
#include "tests/support/ServerEnv.h"
#include "transfer/DmFtpBK.h"

namespace fs = std::filesystem;

namespace {

class FtpSenderTls : public ::testing::Test {
protected:
  void SetUp() override {
    env = kvtest::ReadServerEnv("ftps");
    ASSERT_TRUE(env.ok);
    // A no-op sleeper, so any pause the sender asks for costs no time.
    rtl::SetSleeper([](int) {});
    folder = std::string("tls_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    remote = fs::path(env["ROOT"]) / folder;
    fs::remove_all(remote);
    fs::create_directories(remote);
    package = fs::temp_directory_path() / ("TLS_" + std::to_string(getpid()) + ".zip");
    std::ofstream(package, std::ios::binary) << "szyfrowany";
    p.Serwer = env["HOST"];
    p.Port = std::atoi(env["IMPLICIT_PORT"].c_str());
    p.Uzytkownik = env["USER"];
    p.Haslo = env["PASSWORD"];
    p.Folder = folder;
    p.Timeout = 10000;
    p.TrybPasywny = 1;
    p.CzyTLS = true;
  }
  void TearDown() override {
    // Resetting the CA file keeps the trust set by one test from carrying over into the next.
    TDmFtpBK::UstawPlikCA("");
    rtl::SetSleeper(nullptr);
    fs::remove(package);
  }
  kvtest::ServerEnv env;
  TParametryFTP p;
  std::string folder;
  fs::path remote, package;
  int kod = 0;
  AnsiString bledy;
};

TEST_F(FtpSenderTls, TrustedServerReceivesThePackage) {
  TDmFtpBK::UstawPlikCA(env["CAFILE"]);
  EXPECT_TRUE(TDmFtpBK::WyslijPaczke(nullptr, p, package.string(), &kod, &bledy)) << bledy;
  EXPECT_EQ(kod, 0);
  std::ifstream in(remote / package.filename(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "szyfrowany");
  // A TLS upload also renames its temporary copy, leaving only the final name.
  EXPECT_FALSE(fs::exists(remote / (package.filename().string() + "_tmp")));
}

TEST_F(FtpSenderTls, UntrustedCertificateRefusesTheConnection) {
  // No CA file is set, so the server's certificate cannot be verified and the log-in fails.
  // Nothing reaches the remote folder.
  EXPECT_FALSE(TDmFtpBK::TestujPolaczenie(nullptr, p, &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_EQ(bledy.str().rfind("Błąd podczas łączenia do FTP: ", 0), 0u) << bledy;
  EXPECT_TRUE(fs::is_empty(remote));
}

}  // namespace
