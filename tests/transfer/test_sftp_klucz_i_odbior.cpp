// SFTP log-in with a private key (plain and protected by a pass phrase), the permissions of
// uploaded files, the filtered listing and downloads through a temporary file, against the
// loopback SFTP server.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/net/SshKeyFile.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/Strings.h"
#include "platform/vcl/UnattendedDialogs.h"
#include "tests/support/LoopbackProxy.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TestFiles.h"
#include "tests/transfer/TransferTestSupport.h"
#include "transfer/DmSFtp.h"

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

// Turns the list's items into std::string values so whole lists compare with EXPECT_EQ.
std::vector<std::string> Items(const TStrings& s) { return kvtest::Pozycje(s); }

class SftpKeyAndFetch : public ::testing::Test {
protected:
  // Each test case gets its own empty remote folder, opened to all so the server's user can write
  // there. It also gets its own local folder and parameters aimed at that remote folder. The
  // password is cleared, so a log-in works only with a key unless a test sets it again.
  void SetUp() override {
    env = kvtest::ReadServerEnv("sftp");
    ASSERT_TRUE(env.ok);
    ASSERT_FALSE(env["AUTHORIZED_KEYS"].empty());
    rtl::SetSleeper([](int) {});
    folder = kvtest::NazwaPrzypadku("key_");
    remote = kvtest::PustyFolder(fs::path(env["ROOT"]) / folder);
    fs::permissions(remote, fs::perms::all);
    local = kvtest::FolderLokalny("sftpkey_" + folder);
    p = kvtest::ParametrySerwera(env, folder + "/");
    p.Haslo = "";  // key log-in needs no password
  }
  void TearDown() override {
    rtl::SetSleeper(nullptr);
    fs::remove_all(local);
  }
  // A new key pair whose public half the server accepts.
  fs::path Key(const std::string& name, const std::string& passphrase, const std::string& kind = "ed25519") {
    fs::path key = local / name;
    std::string cmd = "ssh-keygen -q -t " + kind + " -N '" + passphrase + "' -C kvtest -f '" + key.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ofstream(env["AUTHORIZED_KEYS"], std::ios::app) << ReadAll(key.string() + ".pub");
    return key;
  }
  // The known-hosts file sits in the per-test local folder, so a host key learned in one test is
  // not known in the next.
  std::unique_ptr<TDmSFtp> Module() {
    auto dm = std::make_unique<TDmSFtp>(nullptr);
    dm->PlikZnanychHostow = (local / "known_hosts").string();
    return dm;
  }
  // Gives the permission and special bits, masked with 07777. A missing file gives 0, because st
  // starts zeroed.
  unsigned RemoteMode(const std::string& name) {
    struct stat st {};
    stat((remote / name).c_str(), &st);
    return st.st_mode & 07777;
  }

  kvtest::ServerEnv env;
  TParametryFTP p;
  std::string folder;
  fs::path remote, local;
};

// PEM RSA and OpenSSH ed25519 keys, each plain and with a pass phrase. A file that does not exist
// counts as not encrypted.
TEST_F(SftpKeyAndFetch, EncryptedKeysAreRecognised) {
  struct Case {
    const char* name;
    const char* passphrase;
    const char* kind;
    bool encrypted;
  } cases[] = {
      {"rsa_pem", "", "rsa -b 2048 -m PEM", false},
      {"rsa_pem_enc", "tajne haslo", "rsa -b 2048 -m PEM", true},
      {"ed_openssh", "", "ed25519", false},
      {"ed_openssh_enc", "tajne", "ed25519", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(net::IsEncryptedPrivateKey(Key(c.name, c.passphrase, c.kind).string()), c.encrypted) << c.name;
  EXPECT_FALSE(net::IsEncryptedPrivateKey((local / "missing").string()));
}

TEST_F(SftpKeyAndFetch, PlainKeyLogsInAndUploadsGetPermissions) {
  WriteAll(local / "P.zip", "pakiet");
  int n = 0;
  // Every key type logs in with an empty pass phrase, and PolaczKluczem answers "" on success.
  // Each upload must leave the owner with 0700 and no setuid, setgid or sticky bit.
  for (const char* kind : {"ed25519", "ecdsa -b 256 -m PEM", "rsa -b 3072", "rsa -b 2048 -m PEM"}) {
    fs::path key = Key("plain_" + std::to_string(n++), "", kind);
    auto dm = Module();
    ASSERT_EQ(dm->PolaczKluczem(p, "", key.string()), "") << kind;
    fs::remove(remote / "P.zip");
    dm->WyslijPlik((local / "P.zip").string(), p.Folder + "P.zip", true);
    EXPECT_EQ(ReadAll(remote / "P.zip"), "pakiet") << kind;
    const unsigned mode = RemoteMode("P.zip");
    EXPECT_EQ(mode & 0700, 0700u) << kind << " " << std::oct << mode;
    EXPECT_EQ(mode & 07000, 0u) << kind << " " << std::oct << mode;
  }

  // A password log-in leaves the server's default permissions.
  auto dm2 = Module();
  // With a password set, Polacz logs in without a key. The uploaded Q.zip then lacks the owner
  // execute bit that key uploads had.
  p.Haslo = env["PASSWORD"];
  dm2->Polacz(p, true);
  dm2->WyslijPlik((local / "P.zip").string(), p.Folder + "Q.zip", true);
  EXPECT_EQ(RemoteMode("Q.zip") & 0100, 0u);
}

// A server with only an RSA host key that takes only RSA user keys signed with rsa-sha2-256/512,
// as OpenSSH 8.8 and later do: the key log-in works and the file arrives.
TEST_F(SftpKeyAndFetch, RsaKeyLogsInToAServerWithOnlyRsaKeys) {
  // The "sftp-rsa" server's USER_KEY is already authorized, so Key() is not used. Its remote
  // folder is removed here, because TearDown clears only the local side.
  auto rsa = kvtest::ReadServerEnv("sftp-rsa");
  ASSERT_TRUE(rsa.ok);
  const fs::path zdalny = kvtest::PustyFolder(fs::path(rsa["ROOT"]) / folder);
  fs::permissions(zdalny, fs::perms::all);
  TParametryFTP q = kvtest::ParametrySerwera(rsa, folder + "/");
  q.Haslo = "";
  WriteAll(local / "R.zip", "rsa");
  auto dm = Module();
  ASSERT_EQ(dm->PolaczKluczem(q, "", rsa["USER_KEY"]), "");
  // The host key learned on this first connection is reported as "[host]:port ssh-rsa SHA256:"
  // followed by the fingerprint.
  EXPECT_EQ(dm->NowyKluczSerwera.str().rfind("[" + rsa["HOST"] + "]:" + rsa["PORT"] + " ssh-rsa SHA256:", 0), 0u)
      << dm->NowyKluczSerwera;
  dm->WyslijPlik((local / "R.zip").string(), q.Folder + "R.zip", false);
  EXPECT_EQ(ReadAll(zdalny / "R.zip"), "rsa");
  fs::remove_all(zdalny);
}

TEST_F(SftpKeyAndFetch, PassPhraseGivenOrAskedOrNeverAskedUnattended) {
  // There are five blocks for one encrypted key. The pass phrase is given, or asked once through
  // the dialog, or the dialog is cancelled. An unattended run logs one line instead of asking. A
  // wrong pass phrase throws instead of answering text.
  fs::path key = Key("enc", "sezam otworz sie", "ecdsa -b 256 -m PEM");
  {
    auto dm = Module();
    EXPECT_EQ(dm->PolaczKluczem(p, "sezam otworz sie", key.string()), "");
    EXPECT_TRUE(dm->SFtp().Connected());
  }
  {
    vcl::ScriptedDialogs dialogs;
    dialogs.Install();
    dialogs.AnswerPassPhrase("sezam otworz sie");
    auto dm = Module();
    EXPECT_EQ(dm->PolaczKluczem(p, "", key.string()), "");
    EXPECT_TRUE(dm->SFtp().Connected());
    ASSERT_EQ(dialogs.PassPhraseRequests.size(), 1u);
    EXPECT_EQ(dialogs.PassPhraseRequests[0].KeyFile, key.string());
    // The question shows the key file and starts with an empty pass phrase.
    EXPECT_EQ(dialogs.PassPhraseRequests[0].PassPhrase, "");
  }
  {
    vcl::ScriptedDialogs dialogs;
    dialogs.Install();  // nothing queued: the user cancels
    auto dm = Module();
    EXPECT_EQ(dm->PolaczKluczem(p, "", key.string()), "Nie podano hasła klucza prywatnego: " + key.string());
    EXPECT_FALSE(dm->SFtp().Connected());
  }
  {
    std::vector<std::string> log;
    vcl::UnattendedDialogs unattended([&](const AnsiString& l) { log.push_back(l.str()); });
    unattended.Install();
    auto dm = Module();
    EXPECT_EQ(dm->PolaczKluczem(p, "", key.string()), "Nie podano hasła klucza prywatnego: " + key.string());
    EXPECT_EQ(log.size(), 1u);
  }
  {
    auto dm = Module();
    EXPECT_THROW(dm->PolaczKluczem(p, "zle haslo", key.string()), std::exception);
  }
}

// A missing key file is reported as text before any connection is tried.
TEST_F(SftpKeyAndFetch, MissingKeyFileIsReportedWithoutConnecting) {
  auto dm = Module();
  const std::string missing = (local / "none.ssl").string();
  EXPECT_EQ(dm->PolaczKluczem(p, "", missing), "Nie znaleziono pliku klucza prywatnego: " + missing);
  EXPECT_FALSE(dm->SFtp().Connected());
}

TEST_F(SftpKeyAndFetch, ListingFiltersAndRefusedNames) {
  // "..evil.zip" and "x\\y.zip" are refused names, so they appear in no expected list. The folder
  // "sub" appears only when no filter is set.
  for (const char* n : {"a1.zip", "A2.ZIP", "b1.zip", "a3.txt", "a4.zip.bak", "..evil.zip", "x\\y.zip"})
    WriteAll(remote / n, n);
  fs::create_directories(remote / "sub");
  // Per the table, the extension is matched as the last suffix, ignoring case and a leading dot,
  // so "a4.zip.bak" is not a zip. Begin and end also ignore case. Results come sorted in byte
  // order, so "A2.ZIP" comes before "a1.zip".
  struct Case {
    const char* ext;
    const char* begin;
    const char* end;
    std::vector<std::string> want;
  } cases[] = {
      {"", "", "", {"A2.ZIP", "a1.zip", "a3.txt", "a4.zip.bak", "b1.zip", "sub"}},
      {"zip", "", "", {"A2.ZIP", "a1.zip", "b1.zip"}},
      {".ZIP", "a", "", {"A2.ZIP", "a1.zip"}},
      {"", "A", "ZIP", {"A2.ZIP", "a1.zip"}},
      {"", "", ".bak", {"a4.zip.bak"}},
  };
  p.Haslo = env["PASSWORD"];
  auto dm = Module();
  dm->UstawWersje(6);  // asked for, but the library speaks version 3: folders are listed too
  dm->Polacz(p, false);
  EXPECT_EQ(dm->SFtp().VersionInUse(), 3);
  for (const Case& c : cases) {
    TStrings got;
    EXPECT_TRUE(dm->PobierzListePlikow(&got, folder, c.ext, c.begin, c.end, nullptr));
    EXPECT_EQ(Items(got), c.want) << c.ext << "|" << c.begin << "|" << c.end;
  }
  TStrings got;
  // A name for which the callback answers true is left out; here that drops "b1.zip".
  dm->PobierzListePlikow(&got, folder, "zip", "", "", [](TObject*, const AnsiString& n) { return n == "b1.zip"; });
  EXPECT_EQ(Items(got), (std::vector<std::string>{"A2.ZIP", "a1.zip"}));
  EXPECT_NE(dm->Blad.Pos("Odrzucona nazwa pliku z serwera: "), 0);
  // After the listing no file list stays in the module, and the refused names are noted in Blad.
  EXPECT_EQ(dm->ListaPlikow, nullptr);
}

TEST_F(SftpKeyAndFetch, ListedFilesAreFetchedAfterAKeyLogIn) {
  // The files hold 100000, 200000 and 300000 bytes of 'b', 'c' and 'd', so each download is
  // checked in full. "inny.txt" fails both the "zip" and the "E" filters.
  for (int i = 1; i <= 3; ++i) WriteAll(remote / ("E" + std::to_string(i) + ".zip"), std::string(100000 * i, 'a' + i));
  WriteAll(remote / "inny.txt", "-");
  fs::path key = Key("fetch", "");
  auto dm = Module();
  ASSERT_EQ(dm->PolaczKluczem(p, "", key.string()), "");
  TStrings names;
  dm->PobierzListePlikow(&names, folder, "zip", "E", "", nullptr);
  ASSERT_EQ(Items(names), (std::vector<std::string>{"E1.zip", "E2.zip", "E3.zip"}));
  for (int i = 0; i < names.Count(); ++i)
    dm->PobierzPlik(p.Folder + names.Strings(i), (local / names.Strings(i).str()).string(), "");
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(ReadAll(local / ("E" + std::to_string(i) + ".zip")), std::string(100000 * i, 'a' + i));
  dm->Rozlacz();
  EXPECT_FALSE(dm->SFtp().Connected());
}

TEST_F(SftpKeyAndFetch, DownloadsThroughATemporaryFile) {
  WriteAll(remote / "D.zip", "dane");
  p.Haslo = env["PASSWORD"];
  auto dm = Module();
  dm->Polacz(p, false);
  // With "part" given, the local folder afterwards holds only D.zip and known_hosts, so no
  // temporary file is left.
  EXPECT_TRUE(dm->PobierzPlik(p.Folder + "D.zip", (local / "D.zip").string(), "part"));
  EXPECT_EQ(ReadAll(local / "D.zip"), "dane");
  EXPECT_EQ(kvtest::FileNames(local), (std::vector<std::string>{"D.zip", "known_hosts"}));

  // An existing local file is not replaced, and no temporary file stays behind.
  WriteAll(remote / "D.zip", "nowsze");
  // The remote content has changed, so the unchanged "dane" proves that the local file was not
  // replaced.
  EXPECT_THROW(dm->PobierzPlik(p.Folder + "D.zip", (local / "D.zip").string(), ""), std::exception);
  EXPECT_EQ(ReadAll(local / "D.zip"), "dane");
  EXPECT_EQ(kvtest::FileNames(local), (std::vector<std::string>{"D.zip", "known_hosts"}));
}

TEST_F(SftpKeyAndFetch, CutConnectionLeavesNoFileUnderTheFinalName) {
  WriteAll(remote / "Big.zip", std::string(3000000, 'q'));
  // The proxy sits between the module and the server on its own port. The test requires at least
  // one cut while the 3000000-byte file is being fetched.
  kvtest::LoopbackProxy proxy(env.Port(), {400000, false, false});
  p.Port = proxy.Port();
  p.Haslo = env["PASSWORD"];
  auto dm = Module();
  dm->Polacz(p, false);
  EXPECT_THROW(dm->PobierzPlik(p.Folder + "Big.zip", (local / "Big.zip").string(), ""), std::exception);
  EXPECT_GE(proxy.Cuts(), 1);
  // Only known_hosts remains: neither the final name nor any temporary file survives the cut.
  EXPECT_EQ(kvtest::FileNames(local), std::vector<std::string>{"known_hosts"});
}

}  // namespace
