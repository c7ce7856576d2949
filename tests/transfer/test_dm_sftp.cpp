// The SFTP sender as the main window drives it, its connection test and the host-key check,
// against the loopback SFTP server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/DateTime.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/StallProxy.h"
#include "tests/support/TestFiles.h"
#include "transfer/CzasOczekiwania.h"
#include "transfer/DmSFtp.h"

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

class SftpSender : public ::testing::Test {
protected:
  void SetUp() override {
    env = kvtest::ReadServerEnv("sftp");
    ASSERT_TRUE(env.ok);
    // The sleeper is swapped for one that returns at once, so any waits the code asks of rtl take
    // no time here; TearDown passes nullptr to hand the sleeper back.
    rtl::SetSleeper([](int) {});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::string("in_") + info->name();
    remote = fs::path(env["ROOT"]) / folder;
    // Left-overs from an earlier run are removed first, so RemoteNames sees only what this test
    // sent.
    fs::remove_all(remote);
    fs::create_directories(remote);
    fs::permissions(remote, fs::perms::all);
    // The process id and test name keep the local folders of concurrent runs and of different
    // tests apart.
    local = fs::temp_directory_path() / ("kv_sftp_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(local);
    fs::create_directories(local);
    // Nothing creates the cfg folder here; the host-key test asserts the file is absent at first
    // and reads it after Polacz, so the module must write it there.
    knownHosts = local / "cfg" / "known_hosts";
    p.Serwer = env["HOST"];
    p.Port = env.Port();
    p.Uzytkownik = env["USER"];
    p.Haslo = env["PASSWORD"];
    p.Folder = folder;
    // Timeout is in milliseconds; the CzasOczekiwania table below maps 30000 to 30000 ms and 30 s.
    p.Timeout = 30000;
  }
  void TearDown() override {
    rtl::SetSleeper(nullptr);
    fs::remove_all(local);
  }
  // Each module is pointed at this test's own known_hosts instead of the path
  // DomyslnyPlikZnanychHostow would give.
  std::unique_ptr<TDmSFtp> Module() {
    auto dm = std::make_unique<TDmSFtp>(nullptr);
    dm->PlikZnanychHostow = knownHosts.string();
    return dm;
  }
  // The send as the main window runs it.
  void Send(const fs::path& package) {
    // The slash is added only once, so repeated sends in one test do not stack slashes. With
    // folder "in_X" the temporary name becomes "in_X/P.zip_tmp".
    if (!p.Folder.str().ends_with("/")) p.Folder += "/";
    AnsiString tmp = p.Folder + package.filename().string() + "_tmp";
    auto dm = Module();
    dm->UstawWersje(6);
    dm->Polacz(p, false);
    dm->WyslijPlik(package.string(), tmp, true);
    // SubString is 1-based: for "in_X/P.zip_tmp" (14 characters) it keeps the first 10,
    // "in_X/P.zip". The package arrives under the final name only after the whole upload, and the
    // first test shows the rename replaces an existing file.
    dm->ZmienNazwePliku(tmp, tmp.SubString(1, tmp.Length() - 4));
  }
  std::vector<std::string> RemoteNames() { return kvtest::FileNames(remote); }

  kvtest::ServerEnv env;
  TParametryFTP p;
  std::string folder;
  fs::path remote, local, knownHosts;
};

// The second send under the same name checks that the rename overwrites the earlier package and
// that exactly one file remains, with no "_tmp" left behind.
TEST_F(SftpSender, PackageArrivesAndReplacesAnExistingOne) {
  WriteAll(local / "P.zip", "new");
  Send(local / "P.zip");
  EXPECT_EQ(ReadAll(remote / "P.zip"), "new");
  EXPECT_EQ(RemoteNames(), std::vector<std::string>{"P.zip"});

  WriteAll(local / "P.zip", "newer");
  Send(local / "P.zip");
  EXPECT_EQ(ReadAll(remote / "P.zip"), "newer");
  EXPECT_EQ(RemoteNames(), std::vector<std::string>{"P.zip"});
}

TEST_F(SftpSender, ConnectionTestRoundTripsTestFile) {
  // Testuj reads the test file into KV_PROGRAM_DIR; the expected content is "Test sFTP\r\n", and
  // the remote folder must end empty, so the test file is not left on the server.
  setenv("KV_PROGRAM_DIR", local.c_str(), 1);
  // Send is not used here, so the trailing slash is added by hand.
  p.Folder += "/";
  auto dm = Module();
  dm->UstawWersje(4);
  dm->Polacz(p, false);
  EXPECT_TRUE(dm->Testuj());
  unsetenv("KV_PROGRAM_DIR");
  EXPECT_EQ(ReadAll(local / "test.txt"), "Test sFTP\r\n");
  EXPECT_TRUE(RemoteNames().empty());
}

TEST_F(SftpSender, HostKeyIsRememberedThenAChangeIsRefused) {
  // With no known_hosts yet, the first Polacz is the first-sight case that must store the key.
  ASSERT_FALSE(fs::exists(knownHosts));
  auto first = Module();
  first->Polacz(p);
  std::string remembered = ReadAll(knownHosts);
  // HOSTKEY has the form "type key"; this takes the part after the first space, the key without
  // its type.
  std::string key = env["HOSTKEY"].substr(env["HOSTKEY"].find(' ') + 1);
  EXPECT_NE(remembered.find(key), std::string::npos) << remembered;
  // As OpenSSH writes it: the port with the host; OpenSSH's own tool reads the entry and shows
  // the fingerprint that was reported.
  const std::string name = "[" + env["HOST"] + "]:" + env["PORT"];
  // The whole file must be exactly one line, "[host]:port type key" and a newline.
  EXPECT_EQ(remembered, name + " " + env["HOSTKEY"] + "\n");
  const std::string fingerprint = "SHA256:" + env["HOSTKEY_SHA256"];
  // ssh-keygen -l prints each entry's fingerprint and name, so this confirms the stored line
  // parses and matches HOSTKEY_SHA256.
  std::string listed = kvtest::CommandOutput("ssh-keygen -l -E sha256 -f '" + knownHosts.string() + "'");
  EXPECT_NE(listed.find(fingerprint + " " + name + " "), std::string::npos) << listed;
  // After first sight, NowyKluczSerwera holds "[host]:port", the key type and the SHA256
  // fingerprint. When the key matches a remembered one it stays empty, as the next connection
  // shows.
  EXPECT_EQ(first->NowyKluczSerwera.str(), name + " " + env["HOSTKEY"].substr(0, env["HOSTKEY"].find(' ')) + " " +
                                               fingerprint);
  auto again = Module();
  again->Polacz(p);  // the remembered key matches
  EXPECT_TRUE(again->NowyKluczSerwera.IsEmpty());
  EXPECT_EQ(ReadAll(knownHosts), remembered);

  // Another key for this server: the connection is refused with a clear message.
  std::string line = remembered.substr(0, remembered.find(key)) +
                     "AAAAC3NzaC1lZDI1NTE5AAAAIH1ERI5q4mMa9bZnXV0zYmL2BtM7z8y3nUTTEhEU6gWs\n";
  WriteAll(knownHosts, line);
  WriteAll(local / "K.zip", "k");
  try {
    Send(local / "K.zip");
    FAIL() << "a changed host key was accepted";
  } catch (const net::ESftpHostKeyChanged& e) {
    EXPECT_NE(e.Message.Pos("Połączenie odrzucone"), 0) << e.Message;
    EXPECT_NE(e.Message.Pos(AnsiString(env["HOST"])), 0) << e.Message;
  }
  // A refused connection uploads nothing and leaves known_hosts exactly as it was written.
  EXPECT_TRUE(RemoteNames().empty());
  EXPECT_EQ(ReadAll(knownHosts), line);  // the stored key is left alone
}

TEST_F(SftpSender, WrongPasswordRaisesWithEmptyError) {
  p.Haslo = "zle-haslo-456";
  auto dm = Module();
  try {
    dm->Polacz(p);
    FAIL() << "log-in with a wrong password succeeded";
  } catch (const net::ENetError& e) {
    EXPECT_EQ(e.Code, 67);
    // The wrong password must not appear anywhere in the message.
    EXPECT_EQ(e.Message.Pos("zle-haslo-456"), 0);
    // A Polish sentence first, the library's detail after it.
    EXPECT_EQ(e.Message.str().rfind("Serwer nie przyjął nazwy użytkownika lub hasła (", 0), 0u) << e.Message;
  }
  // A failed log-in leaves Blad empty, unlike a failed upload in the next test, which fills it.
  EXPECT_EQ(dm->Blad, "");
}

TEST_F(SftpSender, FailedUploadLeavesOperationError) {
  WriteAll(local / "F.zip", "f");
  auto dm = Module();
  dm->Polacz(p);
  // The target lies in a folder "brak" that does not exist on the server, so the upload throws,
  // and Blad starts with the operation, the file name and the error code, followed by the error
  // message.
  EXPECT_THROW(dm->WyslijPlik((local / "F.zip").string(), "brak/F.zip_tmp", true), net::ENetError);
  EXPECT_EQ(dm->Blad.str().rfind("Operation: 2, FileName: brak/F.zip_tmp, ErrorCode: ", 0), 0u) << dm->Blad;
  EXPECT_NE(dm->Blad.Pos(", ErrorMessage: "), 0);
}

TEST(SftpKnownHosts, PathComesFromEnvironment) {
  setenv("KV_KNOWN_HOSTS", "/tmp/kv-known", 1);
  // KV_KNOWN_HOSTS, when set, is returned as it is; without it the default ends in the fixed path
  // checked below.
  EXPECT_EQ(TDmSFtp::DomyslnyPlikZnanychHostow(), "/tmp/kv-known");
  unsetenv("KV_KNOWN_HOSTS");
  EXPECT_TRUE(TDmSFtp::DomyslnyPlikZnanychHostow().str().ends_with("/kestrovan/known_hosts"));
}

}  // namespace

// A link that freezes before the log-in or in the middle of the upload, with a time-out below
// a second: the send ends with an error instead of waiting for ever.
TEST_F(SftpSender, FrozenNetworkEndsTheSend) {
  // The buffer is 3 << 20 = 3145728 bytes, with every seventh byte set from its index so the
  // content is not one repeated character.
  std::string big(3 << 20, 'x');
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i * 31);
  WriteAll(local / "B.zip", big);
  // The two arguments are handed to StallProxy: one freeze at 0 bytes, before the log-in, and one
  // at 600000 bytes, within the 3 MiB upload.
  const std::vector<std::string> freezes[] = {{"--freeze-after", "0"}, {"--freeze-after", "600000"}};
  for (const auto& freeze : freezes) {
    SCOPED_TRACE(freeze[1]);
    kvtest::StallProxy proxy(env["HOST"], env.Port(), freeze);
    ASSERT_GT(proxy.Port(), 0);
    p.Port = proxy.Port();
    // The 500 ms timeout is what lets a frozen link end the send quickly; SCOPED_TRACE tags any
    // failure with the freeze point.
    p.Timeout = 500;
    EXPECT_ANY_THROW(Send(local / "B.zip"));
    // Whichever way the send fails, the package must never appear under its final name.
    EXPECT_FALSE(fs::exists(remote / "B.zip"));
  }
}

TEST(CzasOczekiwania, NoSettingWaitsWithoutEnd) {
  // Zero and negative values give 30000 ms and 30 s. Values from 1 to 999 are raised to 1000 ms.
  // The seconds are rounded up, so 1500 ms gives 1500 ms and 2 s.
  struct { int ms, bounded, seconds; } cases[] = {
      {-1, 30000, 30}, {0, 30000, 30}, {1, 1000, 1}, {999, 1000, 1}, {1000, 1000, 1}, {1500, 1500, 2},
      {30000, 30000, 30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kvn::CzasOczekiwania(c.ms), c.bounded) << c.ms;
    EXPECT_EQ(kvn::CzasOczekiwaniaSekundy(c.ms), c.seconds) << c.ms;
  }
}

TEST_F(SftpSender, AMissingLocalFileIsNamedWithTheSystemsReason) {
  auto dm = Module();
  dm->Polacz(p, false);
  try {
    dm->WyslijPlik((local / "brak.zip").string(), folder + "/brak.zip_tmp", true);
    FAIL() << "a missing file was sent";
  } catch (const net::ENetError& e) {
    // The reason in parentheses is the Polish system text for a missing file, so this exact match
    // depends on the language of the process's system messages.
    EXPECT_EQ(e.Message.str(), "Nie można otworzyć pliku: " + (local / "brak.zip").string() +
                                   " (Brak pliku lub katalogu)");
  }
}
