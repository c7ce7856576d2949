/*
 * Tests TPakowanieKVN, which packs an export's .dat and .inf files into a zip by running an
 * external archiver in a separate working folder. The fixture writes both files into an export
 * folder whose name holds a blank and double quotes, then points the packer's data, info,
 * working-folder and log hooks at them. FakeArchiver can put a shell script named 7z first on PATH
 * to stand in for a failing, hanging or chatty archiver. Each test calls Spakuj and checks its
 * result, the path left in PlikPaczki, the exact log lines, any dialog boxes and which files
 * remain. SleepRecorder keeps the pauses the packer takes while polling, which the hang test
 * checks.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>

#include "export/PakowanieKVN.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Process.h"
#include "tests/export/KvnTestSupport.h"
#include "tests/support/MalyDysk.h"

using namespace kvntest;

namespace {

// Lists the entries of a zip with the real 7z.
std::string ZipListing(const std::string& zip) {
  // Collects the listing the real archiver prints for zip; if popen fails the text stays empty, so
  // the find checks on it fail instead of crashing.
  std::string out;
  std::string cmd = "7z l -ba '" + zip + "'";
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

class Pakowanie : public ::testing::Test {
protected:
  void SetUp() override {
    // The blank and quotes in the name show whether each path reaches the archiver as one
    // argument; the trailing slash lets file names be appended with plain string +.
    exportDir = dir / "eksport \"sklep\" 1/";
    std::filesystem::create_directories(exportDir);
    // The archiver runs in this folder, not the export folder, so paths handed to it cannot depend
    // on the working folder.
    programDir = dir / "program dir/";
    std::filesystem::create_directories(programDir);
    dat = exportDir + "ABC0307.dat";
    inf = exportDir + "ABC0307.inf";
    WriteAll(dat, "dane\r\n");
    WriteAll(inf, "info\r\n");
    p.PlikDat = dat;
    p.PlikInf = inf;
    p.KatalogRoboczy = programDir;
    // Each log line is captured in order, so tests can compare exact texts and counts.
    p.Log = [this](const AnsiString& s) { log.push_back(s.str()); };
  }
  // A fake archiver "7z" with the given shell body, first on PATH.
  void FakeArchiver(const std::string& body) {
    std::filesystem::create_directories(dir / "bin");
    std::string path = dir / "bin/7z";
    // The shebang and the 0755 mode make the script runnable as a command; the EnvVar kept in
    // path_ holds the changed PATH for the rest of the test.
    WriteAll(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
    path_ = std::make_unique<EnvVar>("PATH", dir / "bin" + ":" + std::getenv("PATH"));
  }

  TempDir dir;
  std::string exportDir, programDir, dat, inf;
  TPakowanieKVN p;
  std::vector<std::string> log;
  // Holds every message box the packer shows, with its text, caption and flags.
  RecordingDialogs dialogs;
  std::unique_ptr<EnvVar> path_;
};

}  // namespace

TEST(PakowanieNazwa, PackageNameFollowsDataFileAndWeek) {
  // Without a weekly export the zip takes the .dat file's name; with one, an underscore and the
  // week number come before .zip, as in ABC0307_9.zip.
  EXPECT_EQ(TPakowanieKVN::NazwaPaczki("/e/ABC0307.dat", false, 9).str(), "/e/ABC0307.zip");
  EXPECT_EQ(TPakowanieKVN::NazwaPaczki("/e/ABC0307.dat", true, 9).str(), "/e/ABC0307_9.zip");
  // Only the file's own extension is replaced: the dot in the folder a.b stays.
  EXPECT_EQ(TPakowanieKVN::NazwaPaczki("/e/a.b/X1231.dat", true, 53).str(), "/e/a.b/X1231_53.zip");
}

TEST_F(Pakowanie, RealArchiverMakesPackageAndDeletesExportFiles) {
  SleepRecorder sleeps(5);
  ASSERT_TRUE(p.Spakuj());
  std::string zip = exportDir + "ABC0307.zip";
  EXPECT_EQ(p.PlikPaczki.str(), zip);
  ASSERT_TRUE(Exists(zip));
  std::string listing = ZipListing(zip);
  EXPECT_NE(listing.find("ABC0307.dat"), std::string::npos) << listing;
  EXPECT_NE(listing.find("ABC0307.inf"), std::string::npos) << listing;
  // A successful pack deletes both export files, so only the zip is left.
  EXPECT_FALSE(Exists(dat));
  EXPECT_FALSE(Exists(inf));
  // Two lines: the start line with the working folder and the full command, where -- ends the
  // switches and each path is double-quoted, then the success line.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "Rozpoczynam pakowanie w katalogu: " + programDir + " Komenda: 7z a -tzip -- \"" + zip + "\" \"" +
                        dat + "\" \"" + inf + "\"");
  EXPECT_EQ(log[1], "Spakowano paczkę: " + zip);
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Pakowanie, OldPackageOfSameNameIsReplacedNotAddedTo) {
  SleepRecorder sleeps(5);
  std::string zip = exportDir + "ABC0307_9.zip";
  WriteAll(dir / "stary.txt", "stary");
  // 7z a adds to an existing archive, so this zip of the target name, holding another file, shows
  // whether the packer builds a fresh package instead.
  ASSERT_EQ(std::system(("cd '" + dir.Path() + "' && 7z a -tzip '" + zip + "' stary.txt >/dev/null").c_str()), 0);
  p.EksportTygodniowy = true;
  p.NrTygodnia = 9;
  ASSERT_TRUE(p.Spakuj());
  EXPECT_EQ(p.PlikPaczki.str(), zip);
  std::string listing = ZipListing(zip);
  EXPECT_EQ(listing.find("stary.txt"), std::string::npos) << listing;
  EXPECT_NE(listing.find("ABC0307.dat"), std::string::npos) << listing;
}

TEST_F(Pakowanie, MissingExportFileIsReportedWithItsPath) {
  struct {
    bool silent;
    bool removeDat;
  } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.silent) + std::to_string(c.removeDat));
    // Both files are rewritten each pass because the pass before removed one.
    WriteAll(dat, "d");
    WriteAll(inf, "i");
    std::string missing = c.removeDat ? dat : inf;
    std::filesystem::remove(missing);
    log.clear();
    dialogs.boxes.clear();
    p.BezKomunikatow = c.silent;
    // A stale package path from earlier must be cleared by the failure.
    p.PlikPaczki = "/stara/paczka.zip";
    EXPECT_FALSE(p.Spakuj());
    std::string text = "Błąd pakowania pliku: Nie znaleziono pliku eksportu - " + missing;
    // The same text is logged once and, outside silent mode, also shown in one box captioned Błąd
    // with flags 0.
    EXPECT_EQ(log, std::vector<std::string>{text});
    if (c.silent) {
      EXPECT_TRUE(dialogs.boxes.empty());
    } else {
      ASSERT_EQ(dialogs.boxes.size(), 1u);
      EXPECT_EQ(dialogs.boxes[0].text, text);
      EXPECT_EQ(dialogs.boxes[0].caption, "Błąd");
      EXPECT_EQ(dialogs.boxes[0].flags, 0);
    }
    EXPECT_TRUE(p.PlikPaczki.IsEmpty());
  }
}

TEST_F(Pakowanie, FailingArchiverKeepsFilesAndClearsPackagePath) {
  // The fake stores its arguments beside itself and exits with 2.
  FakeArchiver("echo \"$@\" > \"$(dirname \"$0\")/args\"; exit 2");
  SleepRecorder sleeps(2);
  // Interactive: the failure is raised with the text and not logged.
  try {
    p.Spakuj();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message.str(), "Wystąpił błąd podczas pakowania plików");
  }
  EXPECT_TRUE(p.PlikPaczki.IsEmpty());
  // Only the start line: in interactive mode the error goes into the exception, not the log.
  EXPECT_EQ(log.size(), 1u);  // only the start line
  EXPECT_TRUE(Exists(dat));
  EXPECT_TRUE(Exists(inf));
  // The arguments reach the archiver whole, blanks and quotes included.
  // The archive is made under a name private to this process and renamed when complete.
  EXPECT_EQ(ReadAll(dir / "bin/args"),
            "a -tzip -- " + exportDir + "ABC0307.zip." + std::to_string(getpid()) + ".tmp " + dat + " " + inf + "\n");
  // Failure leaves no temporary archive behind.
  EXPECT_FALSE(Exists(exportDir + "ABC0307.zip." + std::to_string(getpid()) + ".tmp"));

  // Silent: logged, false.
  log.clear();
  p.BezKomunikatow = true;
  // With BezKomunikatow set, Spakuj returns false instead of throwing, and the error becomes the
  // second log line.
  EXPECT_FALSE(p.Spakuj());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "Wystąpił błąd podczas pakowania plików");
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The archiver's own lines reach the log only when it fails, each as a line of the program's
// (its progress line rewritten with CR counts once, in its last state); its private output
// file is gone either way.
TEST_F(Pakowanie, ArchiverOutputIsLoggedOnlyWhenItFails) {
  // %% is printf's literal percent sign; the blank lines the fake prints give no log lines.
  FakeArchiver("printf '\\n7-Zip 16.02\\nScanning\\r  5%%\\r 40%%\\n\\nERROR: brak miejsca\\n'; exit 2");
  SleepRecorder sleeps(2);
  p.BezKomunikatow = true;
  EXPECT_FALSE(p.Spakuj());
  // log.at(0) is the start line, whose exact text another test checks.
  EXPECT_EQ(log, (std::vector<std::string>{log.at(0), "Archiwizator: 7-Zip 16.02", "Archiwizator: 40%",
                                           "Archiwizator: ERROR: brak miejsca",
                                           "Wystąpił błąd podczas pakowania plików"}));
  log.clear();
  // With the arguments a -tzip -- zip dat inf, $4 is the temporary zip and $5 the .dat, so the
  // copy leaves a complete temporary file and the run succeeds without its output being logged.
  FakeArchiver("printf 'Everything is Ok\\n'; cp \"$5\" \"$4\"");
  EXPECT_TRUE(p.Spakuj());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].rfind("Spakowano paczkę: ", 0), 0u);
  for (const auto& e : std::filesystem::directory_iterator(exportDir))
    EXPECT_NE(e.path().extension(), ".out") << e.path();
}

TEST_F(Pakowanie, HangingArchiverIsTerminatedAfterPollLimit) {
  // exec keeps the shell's pid for sleep, so the recorded pid is the hung process itself.
  FakeArchiver("echo $$ > \"$(dirname \"$0\")/pid\"; exec sleep 600");
  SleepRecorder sleeps(2);  // gives the fake time to write its pid
  // Five polls before giving up: the pauses below are one of 10 then five of 100.
  p.LimitOdpytan = 5;
  p.BezKomunikatow = true;
  EXPECT_FALSE(p.Spakuj());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "Nie udało się spakować pliku eksportu!");
  EXPECT_TRUE(p.PlikPaczki.IsEmpty());
  EXPECT_EQ(sleeps.pauses.front(), 10);
  EXPECT_EQ(std::count(sleeps.pauses.begin(), sleeps.pauses.end(), 100), 5);
  std::string pid = ReadAll(dir / "bin/pid");
  // If the fake never wrote its pid the check is skipped; kill with signal 0 only asks whether the
  // process exists.
  if (!pid.empty()) {
    EXPECT_NE(kill(std::stoi(pid), 0), 0) << "archiver still running";
  }

  log.clear();
  p.BezKomunikatow = false;
  // Interactive mode: the same message arrives as an Exception, rethrown so EXPECT_THROW sees it.
  EXPECT_THROW(
      {
        try {
          p.Spakuj();
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message.str(), "Nie udało się spakować pliku eksportu!");
          throw;
        }
      },
      Exception);
}

TEST_F(Pakowanie, ArchiverThatCannotStartIsLoggedAndShown) {
  SleepRecorder sleeps;
  // A command not found on PATH, so the process cannot start at all.
  p.Archiwizator = "kvn-brak-archiwizatora";
  try {
    p.Spakuj();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    // Pos is 1-based, so 1 means the message starts with BrakArchiwizatora.
    EXPECT_EQ(e.Message.Pos(TPakowanieKVN::BrakArchiwizatora), 1) << e.Message;
  }
  // Unlike a failing archiver, a start failure is logged even in interactive mode, after the start
  // line.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].rfind(TPakowanieKVN::BrakArchiwizatora, 0), 0u);
  EXPECT_TRUE(p.PlikPaczki.IsEmpty());
  EXPECT_TRUE(Exists(dat));

  log.clear();
  p.BezKomunikatow = true;
  EXPECT_FALSE(p.Spakuj());
  EXPECT_EQ(log.size(), 2u);
}

// The export folder as the settings give it: relative to the program's current folder (the
// archiver runs in another), or starting with "-" (never a switch of the archiver).
TEST_F(Pakowanie, RelativeAndDashFoldersPackWithTheRealArchiver) {
  SleepRecorder sleeps(5);
  const std::filesystem::path poprzedni = std::filesystem::current_path();
  // Relative folders now resolve against dir in the test, while the packer runs the archiver in
  // programDir.
  std::filesystem::current_path(dir.Path());
  // Each dash-leading name would read as a switch if passed bare; -r/-x nests two of them.
  for (const char* folder : {"eksport", "-eksport", "-r/-x"}) {
    SCOPED_TRACE(folder);
    std::filesystem::create_directories(dir / folder);
    const std::string d = std::string(folder) + "/ABC0307.dat", i = std::string(folder) + "/ABC0307.inf";
    WriteAll(dir / d, "dane\r\n");
    WriteAll(dir / i, "info\r\n");
    p.PlikDat = d;
    p.PlikInf = i;
    p.BezKomunikatow = true;
    log.clear();
    EXPECT_TRUE(p.Spakuj()) << (log.empty() ? "" : log.back());
    // PlikPaczki comes out absolute even though the inputs were relative.
    const std::string zip = (std::filesystem::path(dir.Path()) / folder / "ABC0307.zip").string();
    EXPECT_EQ(p.PlikPaczki.str(), zip);
    const std::string listing = ZipListing(zip);
    EXPECT_NE(listing.find("ABC0307.dat"), std::string::npos) << listing;
    EXPECT_NE(listing.find("ABC0307.inf"), std::string::npos) << listing;
    EXPECT_FALSE(Exists(dir / d));
  }
  // Restored so later tests see the original working folder.
  std::filesystem::current_path(poprzedni);
}

// A package that does not fit on the export disk: the log says why, in Polish, and neither a
// part of the package nor the archiver's output stays in the folder.
TEST_F(Pakowanie, FullExportDiskLogsTheReason) {
  const std::filesystem::path dysk = kvtest::MalyDysk(64);
  // An empty path means no small disk could be made here, and the test is passed over.
  if (dysk.empty()) return;
  SleepRecorder sleeps(5);
  const std::string d = dysk / "ABC0307.dat", i = dysk / "ABC0307.inf";
  // Random bytes barely compress, so the package needs about as much room as the data.
  kvtest::CommandOutput("head -c 40000 /dev/urandom > '" + d + "'");
  WriteAll(i, "info\r\n");
  p.PlikDat = d;
  p.PlikInf = i;
  p.BezKomunikatow = true;
  EXPECT_FALSE(p.Spakuj());
  ASSERT_FALSE(log.empty());
  // The system error's text follows in parentheses, and its code is kept in
  // BladSystemuArchiwizatora.
  EXPECT_EQ(log.back(), "Wystąpił błąd podczas pakowania plików (Brak wolnego miejsca na urządzeniu)");
  EXPECT_EQ(p.BladSystemuArchiwizatora, ENOSPC);
  // Only the two export files remain: no temporary zip and no archiver output.
  EXPECT_EQ(kvtest::FileSet(dysk), (std::set<std::string>{"ABC0307.dat", "ABC0307.inf"}));
}
