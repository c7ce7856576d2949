// Fetching files from the loopback FTP server: listing filters, downloads, the clean-up on the
// server, names a server must not give, and a connection cut in the middle of a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/rtl/DateTime.h"
#include "platform/vcl/Strings.h"
#include "tests/support/LoopbackProxy.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TestFiles.h"
#include "tests/transfer/TransferTestSupport.h"
#include "transfer/DmFtpBK.h"

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

// Turns the entries of a TStrings into a vector of strings for comparison.
std::vector<std::string> Items(const TStrings& s) { return kvtest::Pozycje(s, false); }

class FtpFetch : public ::testing::Test {
protected:
  void SetUp() override {
    env = kvtest::ReadServerEnv("ftp");
    ASSERT_TRUE(env.ok);
    rtl::SetSleeper([](int) {});
    folder = kvtest::NazwaPrzypadku("out_");
    remote = kvtest::PustyFolder(fs::path(env["ROOT"]) / folder);
    local = kvtest::FolderLokalny("ftpget_" + folder);
    p = kvtest::ParametrySerwera(env, folder);
    // TrybPasywny is set to 1 for every fetch in this fixture.
    p.TrybPasywny = 1;
  }
  void TearDown() override {
    rtl::SetSleeper(nullptr);
    fs::remove_all(local);
  }
  void Remote(const std::string& name, const std::string& body) { WriteAll(remote / name, body); }
  // Wraps the static OdbierzPliki. The file paths land in fetched, the result in code and the
  // messages in errors; the done folder and the filter are optional.
  bool Fetch(const std::string& prefix, const std::string& ext, const std::string& done = "",
             std::function<bool(TObject*, const AnsiString&)> filter = nullptr) {
    return TDmFtpBK::OdbierzPliki(nullptr, p, local.string(), prefix, ext, &fetched, &code, &errors, filter, done);
  }

  kvtest::ServerEnv env;
  TParametryFTP p;
  std::string folder;
  fs::path remote, local;
  TStrings fetched;
  // code starts at 7, a value OdbierzPliki is never expected to give, so each test proves it was
  // written: 0 for success or -1 for failure.
  int code = 7;
  AnsiString errors;
};

TEST_F(FtpFetch, SeveralFilesComeInAndLeaveTheServer) {
  Remote("A1.zip", "pierwszy");
  Remote("A2.ZIP", std::string(300000, 'x'));
  Remote("B1.zip", "inny prefiks");
  Remote("A3.txt", "inne rozszerzenie");
  // The prefix "A" and the extension "zip" match A2.ZIP as well, so the extension is compared
  // without regard to case. B1.zip and A3.txt do not match and stay on the server; the fetched
  // files leave it.
  ASSERT_TRUE(Fetch("A", "zip"));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(errors, "");
  std::vector<std::string> got = Items(fetched);
  // The order of the fetched list is not fixed, so it is sorted before comparing.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{(local / "A1.zip").string(), (local / "A2.ZIP").string()}));
  EXPECT_EQ(ReadAll(local / "A1.zip"), "pierwszy");
  EXPECT_EQ(ReadAll(local / "A2.ZIP"), std::string(300000, 'x'));
  EXPECT_EQ(kvtest::FileNames(local), (std::vector<std::string>{"A1.zip", "A2.ZIP"}));
  EXPECT_EQ(kvtest::FileNames(remote), (std::vector<std::string>{"A3.txt", "B1.zip"}));
}

TEST_F(FtpFetch, DoneFolderReceivesTheFetchedFiles) {
  fs::create_directories(remote / "done");
  Remote("P.zip", "p");
  // With done = "done", a fetched file is moved into that server folder rather than deleted.
  ASSERT_TRUE(Fetch("", "zip", "done"));
  EXPECT_EQ(ReadAll(local / "P.zip"), "p");
  EXPECT_EQ(ReadAll(remote / "done" / "P.zip"), "p");
  EXPECT_FALSE(fs::exists(remote / "P.zip"));
}

TEST_F(FtpFetch, ListingFilters) {
  struct Case {
    const char* prefix;
    const char* ext;
    bool firstOnly;
    std::vector<std::string> want;
  } cases[] = {
      {"", "zip", false, {"K1.zip", "K2.ZIP", "X1.zip"}},
      {"K", "ZIP", false, {"K1.zip", "K2.ZIP"}},
      {"X", "txt", false, {}},
      {"", "zip", true, {"K1.zip"}},
  };
  Remote("K1.zip", "1");
  Remote("K2.ZIP", "2");
  Remote("X1.zip", "3");
  Remote("K3.dat", "4");
  TDmFtpBK dm(nullptr);
  dm.Parametry = p;
  dm.Bledy = &errors;
  ASSERT_TRUE(dm.Polacz());
  ASSERT_TRUE(dm.ZmienKatalog(p.Folder));
  for (const Case& c : cases) {
    TStrings list;
    AnsiString first;
    EXPECT_TRUE(dm.PobierzListePlikow(c.prefix, c.ext, &list, &first, c.firstOnly));
    std::vector<std::string> got = Items(list);
    // Only full listings are sorted; the firstOnly result has one entry.
    if (!c.firstOnly) std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.want) << c.prefix << " " << c.ext;
    if (c.firstOnly) { EXPECT_EQ(first.str(), got.at(0)); }
  }
  // A filter that returns true drops the file: every name starting with K is excluded, leaving
  // X1.zip.
  dm.OnFiltrujPlik = [](TObject*, const AnsiString& n) { return n.Pos("K") == 1; };
  TStrings list;
  dm.PobierzListePlikow("", "zip", &list, nullptr, false);
  EXPECT_EQ(Items(list), std::vector<std::string>{"X1.zip"});
  dm.Rozlacz();
  EXPECT_EQ(errors, "");
}

TEST_F(FtpFetch, NamesThatWouldLeaveTheFolderAreRefused) {
  // Names with ".." or a backslash are refused one by one, each named in errors, while ok.zip in
  // the same run is still fetched.
  Remote("..evil.zip", "x");
  Remote("a\\b.zip", "y");
  Remote("ok.zip", "z");
  ASSERT_TRUE(Fetch("", "zip"));
  EXPECT_EQ(Items(fetched), std::vector<std::string>{(local / "ok.zip").string()});
  EXPECT_EQ(kvtest::FileNames(local), std::vector<std::string>{"ok.zip"});
  EXPECT_NE(errors.Pos("Odrzucona nazwa pliku z serwera: ..evil.zip"), 0);
  EXPECT_NE(errors.Pos("Odrzucona nazwa pliku z serwera: a\\b.zip"), 0);
  // Refused files stay on the server.
  EXPECT_TRUE(fs::exists(remote / "..evil.zip"));
  EXPECT_TRUE(fs::exists(remote / "a\\b.zip"));
}

TEST_F(FtpFetch, EmptyFolderEndsWithNothingFetched) {
  ASSERT_TRUE(Fetch("", "zip"));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(fetched.Count(), 0);
}

TEST_F(FtpFetch, CutConnectionLeavesNoFileUnderTheFinalName) {
  Remote("Big.zip", std::string(2000000, 'b'));
  Remote("Small.zip", "s");
  fs::create_directories(remote / "done");
  // The test expects the proxy to cut the 2000000-byte transfer at least once. The prefix "Big"
  // keeps Small.zip out of the fetch.
  kvtest::LoopbackProxy proxy(env.Port(), {100000, true, false});
  p.Port = proxy.Port();
  EXPECT_FALSE(Fetch("Big", "zip"));
  EXPECT_EQ(code, -1);
  EXPECT_GE(proxy.Cuts(), 1);
  EXPECT_NE(errors.Pos("Nie powiodło się: odebranie pliku: " + (local / "Big.zip").string()), 0) << errors.str();
  EXPECT_NE(errors.Pos(" Błąd podczas odbierania pliku z ftp. "), 0);
  EXPECT_EQ(fetched.Count(), 0);
  // No partial file may remain in the local folder, under its final name or any other.
  EXPECT_TRUE(kvtest::FileNames(local).empty());
  // The file stays on the server for the next try.
  EXPECT_TRUE(fs::exists(remote / "Big.zip"));
}

TEST_F(FtpFetch, MissingFolderEndsWithError) {
  // The folder lies below the test folder but does not exist, so the change of directory fails and
  // the fetch ends with -1.
  p.Folder = folder + "/missing";
  EXPECT_FALSE(Fetch("", "zip"));
  EXPECT_EQ(code, -1);
  EXPECT_NE(errors.Pos("Błąd podczas zmiany katalogu na: "), 0);
}

}  // namespace
