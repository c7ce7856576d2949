// The real program started as a second instance.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include "platform/win/NamedMutex.h"
#include "tests/export/KvnTestSupport.h"

using namespace kvntest;

namespace {

struct Outcome {
  int exitCode;
  std::string err;
};

class Program : public ::testing::Test {
protected:
  Outcome Start(const std::string& args) {
    std::string cmd = "'" + std::string(KESTROVAN_EXE) + "' " + args + " 2>'" + (dir / "err") + "' >/dev/null";
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir / "err")};
  }
  TempDir dir;
  EnvVar runtime{"KV_RUNTIME_DIR", dir.Path()};
  EnvVar program{"KV_PROGRAM_DIR", dir.Path()};
  EnvVar connections{"KV_CONNECTIONS", dir / "brak.ini"};
  EnvVar qpa{"QT_QPA_PLATFORM", "offscreen"};
};

}  // namespace

TEST_F(Program, SecondInteractiveStartShowsTheBoxAndExitsZero) {
  win::NamedMutex first("KVN");
  ASSERT_TRUE(first.Created());
  Outcome r = Start("");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("Aplikacja jest już uruchomiona"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Kestrovan"), std::string::npos) << r.err;
  EXPECT_TRUE(first.Created());  // the first instance keeps its guard
}

TEST_F(Program, SecondUnattendedStartLogsAndExitsOneWithoutABox) {
  win::NamedMutex first("KVN");
  ASSERT_TRUE(first.Created());
  Outcome r = Start("BAZA=Sklep1 IDENT=Jan");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.find("Aplikacja jest już uruchomiona"), std::string::npos) << r.err;
  std::string log = ReadAll(dir / "KVN.log");
  EXPECT_NE(log.find("|Aplikacja jest już uruchomiona\r\n"), std::string::npos) << log;
}

TEST_F(Program, AfterTheFirstInstanceEndsANewStartRuns) {
  { win::NamedMutex first("KVN"); }
  Outcome r = Start("BAZA=Sklep1 IDENT=Jan");
  EXPECT_EQ(r.exitCode, 1);  // it ran: no database to connect to here
  EXPECT_EQ(ReadAll(dir / "KVN.log").find("Aplikacja jest już uruchomiona"), std::string::npos);
  win::NamedMutex again("KVN");
  EXPECT_TRUE(again.Created());  // released when that run ended
}

// A desktop session and a cron job of the same user have different runtime folders (or none):
// the guard must hold across them.
TEST_F(Program, TheGuardHoldsAcrossSessionsWithDifferentRuntimeFolders) {
  kvtest::EnvGuard session;
  session.Unset("KV_RUNTIME_DIR");
  std::filesystem::create_directories(dir / "desktop");
  std::filesystem::create_directories(dir / "cron");
  session.Set("XDG_RUNTIME_DIR", dir / "desktop");
  win::NamedMutex first("KVN");
  ASSERT_TRUE(first.Created()) << "another instance of the program runs for this user";
  session.Set("XDG_RUNTIME_DIR", dir / "cron");
  Outcome r = Start("BAZA=Sklep1 IDENT=Jan");
  EXPECT_EQ(r.exitCode, 1);
  std::string log = ReadAll(dir / "KVN.log");
  EXPECT_NE(log.find("|Aplikacja jest już uruchomiona\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Uruchomiono program"), std::string::npos) << log;
}

// A command line the unattended run cannot follow does nothing and tells the scheduler so.
TEST_F(Program, AWrongUnattendedCommandLineExitsOneWithItsLogLine) {
  struct {
    const char* args;
    const char* line;
  } cases[] = {
      {"BAZA=Sklep1", "|Nie podano nazwy użytkownika.\r\n"},
      {"IDENT=Jan", "|Nie podano nazwy bazy.\r\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir / "KVN.log");
    Outcome r = Start(c.args);
    EXPECT_EQ(r.exitCode, 1) << c.args;
    std::string log = ReadAll(dir / "KVN.log");
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    EXPECT_EQ(log.find("Uruchomiono program"), std::string::npos) << log;
  }
}

// A scheduler line with an extra switch still runs: the switch is named in the log and passed
// over; "--help" answers like "?" at the console.
TEST_F(Program, AnExtraSwitchIsLoggedAndTheRunGoesOn) {
  Outcome r = Start("BAZA=Sklep1 --teraz IDENT=Jan");
  EXPECT_EQ(r.exitCode, 1);  // it ran: no database to connect to here
  std::string log = ReadAll(dir / "KVN.log");
  EXPECT_NE(log.find("|Ostrzeżenie: pominięto nieznany parametr --teraz. Składnia: Kestrovan"), std::string::npos) << log;
  EXPECT_NE(log.find("|Uruchomiono program\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("|Brak połączenia z bazą"), std::string::npos) << log;

  std::string cmd = "'" + std::string(KESTROVAN_EXE) + "' --help >'" + (dir / "out") + "' 2>&1";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadAll(dir / "out"), "Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika\n");
}

// An unattended run without a display shows nothing and writes text: the window that runs it
// reads no font configuration (fontconfig, pointed at a file that is not there, would say so on
// standard error), and the run makes no GUI application: no platform plugin of Qt's is loaded
// (the loader's own record of the files it loads says so).
TEST_F(Program, AnUnattendedRunReadsNoFontConfigurationAndLoadsNoPlatform) {
  kvtest::EnvGuard ekran;
  ekran.Unset("DISPLAY");
  ekran.Unset("WAYLAND_DISPLAY");
  ekran.Set("FONTCONFIG_FILE", dir / "brak/fonts.conf");
  ekran.Set("LD_DEBUG", "files");
  ekran.Set("LD_DEBUG_OUTPUT", dir / "ladowanie");
  Outcome r = Start("BAZA=Sklep1 IDENT=Jan");
  EXPECT_EQ(r.exitCode, 1);  // it ran: no database to connect to here
  EXPECT_NE(ReadAll(dir / "KVN.log").find("|Brak połączenia z bazą"), std::string::npos);
  EXPECT_EQ(r.err.find("Fontconfig"), std::string::npos) << r.err;
  std::string zaladowane;
  for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
    if (f.path().filename().string().rfind("ladowanie.", 0) == 0) zaladowane += ReadAll(f.path());
  EXPECT_NE(zaladowane.find("libQt6Core"), std::string::npos) << "no record of the loader";
  EXPECT_EQ(zaladowane.find("/platforms/"), std::string::npos) << zaladowane.substr(0, 2000);
}
