// The FTP sender and the connection test against the loopback FTP server.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/DateTime.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/StallProxy.h"
#include "tests/support/TestFiles.h"
#include "transfer/DmFtpBK.h"

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

// Checks the end of a string by comparing the last end.size() characters, and first rules out a
// string shorter than the ending. For example, "abc" with "bc" compares from offset 1, while "c"
// with "bc" is false without comparing.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class FtpSender : public ::testing::Test {
protected:
  void SetUp() override {
    env = kvtest::ReadServerEnv("ftp");
    ASSERT_TRUE(env.ok);
    // Each pause requested through the rtl sleeper only adds its milliseconds to slept. TearDown
    // clears the sleeper with nullptr.
    rtl::SetSleeper([this](int ms) { slept += ms; });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::string("in_") + info->name();
    // A value-parameterized test name contains '/', which would turn the folder name into a
    // subfolder path.
    for (char& c : folder) if (c == '/') c = '_';
    remote = fs::path(env["ROOT"]) / folder;
    // remote is the server's folder seen on the local disk. Emptying it lets RemoteNames show only
    // what this test uploaded.
    fs::remove_all(remote);
    fs::create_directories(remote);
    // The process id keeps the local packages of parallel test runs apart.
    local = fs::temp_directory_path() / ("kv_ftp_" + std::to_string(getpid()) + "_" + folder);
    fs::create_directories(local);
    p.Serwer = env["HOST"];
    p.Port = env.Port();
    p.Uzytkownik = env["USER"];
    p.Haslo = env["PASSWORD"];
    p.Folder = folder;
    p.Timeout = 30000;
    p.TrybPasywny = 1;
  }
  void TearDown() override {
    rtl::SetSleeper(nullptr);
    fs::remove_all(local);
  }
  // Writes the package body under the given name in the local folder and returns its full path.
  fs::path Package(const std::string& name, const std::string& body = "PAKIET") {
    WriteAll(local / name, body);
    return local / name;
  }
  std::vector<std::string> RemoteNames() { return kvtest::FileNames(remote); }

  kvtest::ServerEnv env;
  TParametryFTP p;
  std::string folder;
  fs::path remote, local;
  int slept = 0;
  // Starts at a value the sender is never expected to return, so each check on kod shows that the
  // call actually wrote it.
  int kod = 12345;
  AnsiString bledy;
};

TEST_F(FtpSender, PackageArrivesUnderFinalNameInBothModes) {
  struct Case { std::string local; std::string final; int passive; };
  const Case cases[] = {
      {"P.zip", "P.zip", 1},
      {"A.zip", "A.zip", 0},           // active mode
      {"Q.zip_tmp", "Q.zip", 1},       // a temporary name is kept for the upload
      {"R.zip_TMP", "R.zip", 1},       // the suffix test ignores case
      {"_tmp", "_tmp", 1},             // four characters: the suffix is appended
  };
  // Each case removes its final file after reading it. The emptiness check then proves that no
  // temporary upload name was left behind, and every case starts on an empty folder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    p.TrybPasywny = c.passive;
    bledy = "";
    EXPECT_TRUE(TDmFtpBK::WyslijPaczke(nullptr, p, Package(c.local, "body-" + c.local).string(), &kod, &bledy));
    EXPECT_EQ(kod, 0);
    EXPECT_EQ(bledy, "");
    EXPECT_EQ(ReadAll(remote / c.final), "body-" + c.local);
    fs::remove(remote / c.final);
    EXPECT_TRUE(RemoteNames().empty()) << "left: " << (RemoteNames().empty() ? "" : RemoteNames()[0]);
  }
}

// A final name already on the server makes the send fail with -1. The old content and the single
// file are both kept, so no temporary copy is left beside it either.
TEST_F(FtpSender, ExistingFinalFileIsKeptAndTheSendFails) {
  WriteAll(remote / "E.zip", "old");
  EXPECT_FALSE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("E.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_EQ(bledy, "\tJuż istnieje plik o nazwie: E.zip, plik nie zostanie nadpisany. Błąd wysyłania paczki. ");
  EXPECT_EQ(ReadAll(remote / "E.zip"), "old");
  EXPECT_EQ(RemoteNames(), std::vector<std::string>{"E.zip"});
}

// A temporary file left on the server from an earlier upload does not block the send. Only the
// final name with the new content remains.
TEST_F(FtpSender, LeftoverTemporaryFileIsReplaced) {
  WriteAll(remote / "L.zip_tmp", "half");
  EXPECT_TRUE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("L.zip", "whole").string(), &kod, &bledy)) << bledy;
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(ReadAll(remote / "L.zip"), "whole");
  EXPECT_EQ(RemoteNames(), std::vector<std::string>{"L.zip"});
}

// With no local file the send fails before reaching the server. The message carries only the
// generic part, starting with a space.
TEST_F(FtpSender, MissingLocalPackageFails) {
  EXPECT_FALSE(TDmFtpBK::WyslijPaczke(nullptr, p, (local / "none.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_EQ(bledy, " Błąd wysyłania paczki. ");
  EXPECT_TRUE(RemoteNames().empty());
}

TEST_F(FtpSender, WrongPasswordFailsWithoutShowingIt) {
  p.Haslo = "zle-haslo-123";
  EXPECT_FALSE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("W.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, -1);
  // rfind at position 0 is a starts-with test.
  EXPECT_EQ(bledy.str().rfind("Błąd podczas łączenia do FTP: ", 0), 0u) << bledy;
  // AnsiString Pos counts from 1 and returns 0 when the text is absent, so 0 means the password
  // never appears in the message.
  EXPECT_EQ(bledy.Pos("zle-haslo-123"), 0);
  EXPECT_TRUE(RemoteNames().empty());

  bledy = "";
  EXPECT_FALSE(TDmFtpBK::TestujPolaczenie(nullptr, p, &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_TRUE(EndsWith(bledy.str(), " Błąd połączenia z serwerem ftp. ")) << bledy;
}

TEST_F(FtpSender, MissingRemoteFolder) {
  p.Folder = "brak/";
  EXPECT_FALSE(TDmFtpBK::TestujPolaczenie(nullptr, p, &kod, &bledy));
  // The connection test reports a failed folder change as -100, while the send below reports the
  // same failure as -1. The message must also fit on one line with no CRLF.
  EXPECT_EQ(kod, -100);
  EXPECT_EQ(bledy.str().rfind("Błąd podczas zmiany katalogu na: brak/: ", 0), 0u) << bledy;
  EXPECT_TRUE(EndsWith(bledy.str(), " Błąd zmiany katalogu. ")) << bledy;
  EXPECT_EQ(bledy.Pos("\r\n"), 0);

  bledy = "";
  EXPECT_FALSE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("M.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_TRUE(EndsWith(bledy.str(), " Błąd zmiany katalogu. ")) << bledy;
}

TEST_F(FtpSender, ConnectionTestSucceedsAndLoginFolderNeedsNoChange) {
  EXPECT_TRUE(TDmFtpBK::TestujPolaczenie(nullptr, p, &kod, &bledy));
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(bledy, "");
  // With "./" the upload lands in the login folder itself, which is the server root.
  p.Folder = "./";
  EXPECT_TRUE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("Root.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(ReadAll(fs::path(env["ROOT"]) / "Root.zip"), "PAKIET");
  fs::remove(fs::path(env["ROOT"]) / "Root.zip");
}

TEST_F(FtpSender, ServerDownAndSilentServerFail) {
  // A listening socket that never answers: the read time-out ends the log-in.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Binding to port 0 takes a free port, which getsockname then reads back.
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // The listener never calls accept. The connection still completes through the backlog, but no
  // greeting ever arrives, so the 1000 ms read time-out ends the log-in.
  ASSERT_EQ(listen(s, 4), 0);
  socklen_t len = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  p.Port = ntohs(a.sin_port);
  p.Timeout = 1000;
  EXPECT_FALSE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("T.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_EQ(bledy.str().rfind("Błąd podczas łączenia do FTP: Przekroczono czas oczekiwania na serwer (", 0), 0u)
      << bledy;
  // After the socket is closed, the same port refuses the connection, which tests the other error
  // text.
  close(s);

  // Nothing listens on the port any more: refused at once.
  bledy = "";
  EXPECT_FALSE(TDmFtpBK::TestujPolaczenie(nullptr, p, &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_EQ(bledy.str().rfind("Błąd podczas łączenia do FTP: Nie można połączyć się z serwerem (", 0), 0u) << bledy;
  EXPECT_TRUE(EndsWith(bledy.str(), " Błąd połączenia z serwerem ftp. ")) << bledy;
}

TEST_F(FtpSender, TlsIsVerifiedAgainstTrustedCertificates) {
  // The plain server offers no TLS: a TLS send must not fall back to clear text.
  p.CzyTLS = true;
  EXPECT_FALSE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("S.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_EQ(bledy.str().rfind("Błąd podczas łączenia do FTP: ", 0), 0u) << bledy;
  EXPECT_TRUE(RemoteNames().empty());
}

}  // namespace

// A link that freezes after the upload's command went out: with the time-out field at 0 the
// send still ends, as a failure.
TEST_F(FtpSender, FrozenNetworkEndsTheSendWhateverTheTimeOut) {
  kvtest::StallProxy proxy(env["HOST"], env.Port(), {"--freeze-on", "STOR"});
  // A port of 0 means the proxy failed to start.
  ASSERT_GT(proxy.Port(), 0);
  p.Port = proxy.Port();
  p.Timeout = 0;
  EXPECT_FALSE(TDmFtpBK::WyslijPaczke(nullptr, p, Package("F.zip").string(), &kod, &bledy));
  EXPECT_EQ(kod, -1);
  EXPECT_NE(bledy.Pos("Błąd podczas wysyłania pliku: "), 0) << bledy;
  // The frozen link stops the data before the server can store the file under its final name.
  EXPECT_FALSE(fs::exists(remote / "F.zip"));
}
