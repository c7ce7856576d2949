/*
 * Tests the export log: the layout of one line, appending to KVN.log in a given folder, and the
 * cases where the log was never opened or cannot be opened. A fixed clock sets the time on each
 * line, and a sleep recorder captures each write's pause instead of sleeping, so file contents and
 * pauses compare exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "export/DziennikKVN.h"
#include "tests/export/KvnTestSupport.h"

using namespace kvntest;

// The year field gives 100 for 2100, not two digits. CR LF pairs are dropped while a lone CR or LF
// stays: A\rB\r\r\n\nC loses one pair to give A\rB\r\nC, then the pair that forms to give A\rBC.
TEST(DziennikKVN, LineLayoutDateTimeAndLineBreaks) {
  struct {
    TDateTime when;
    const char* message;
    const char* line;
  } cases[] = {
      {EncodeDate(2025, 3, 7) + EncodeTime(14, 5, 9, 0), "Tworzenie plików ", "07-03-25|14:05:09|Tworzenie plików "},
      {EncodeDate(2100, 12, 31) + EncodeTime(23, 59, 59, 0), "x", "31-12-100|23:59:59|x"},
      {EncodeDate(2000, 1, 2) + EncodeTime(0, 0, 0, 0), "A\r\nB\r\n", "02-01-00|00:00:00|AB"},
      {EncodeDate(2026, 6, 1) + EncodeTime(8, 0, 1, 0), "A\nB", "01-06-26|08:00:01|A\nB"},
      {EncodeDate(2026, 6, 1) + EncodeTime(8, 0, 1, 0), "A\rB\r\r\n\nC", "01-06-26|08:00:01|A\rBC"},  // pairs removed until none is left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(TDziennikKVN::Linia(c.when, c.message).str(), c.line);
  }
}

TEST(DziennikKVN, AppendsLinesWithPauseAndSeparatorBeforeStartLine) {
  TempDir dir;
  FixedClock clock(EncodeDate(2025, 3, 7) + EncodeTime(14, 5, 9, 0));
  SleepRecorder sleeps;
  TDziennikKVN log;
  // The folder is passed with a trailing slash here and without one in the next test; both name
  // the same KVN.log.
  log.Otworz(dir.Path() + "/");
  ASSERT_TRUE(log.Otwarty());
  EXPECT_EQ(log.Sciezka().str(), dir / "KVN.log");

  log.Zapisz("Uruchomiono program");  // empty file: no empty line before it
  log.Zapisz("Połączono się z bazą Sklep1");
  log.Zapisz("Uruchomiono program");  // file with text: exactly one empty line before it
  EXPECT_EQ(ReadAll(dir / "KVN.log"),
            "07-03-25|14:05:09|Uruchomiono program\r\n"
            "07-03-25|14:05:09|Połączono się z bazą Sklep1\r\n"
            "\r\n"
            "07-03-25|14:05:09|Uruchomiono program\r\n");
  // Each write pauses 500 ms once, whether or not it adds an empty line.
  EXPECT_EQ(sleeps.pauses, (std::vector<int>{500, 500, 500}));
}

TEST(DziennikKVN, ExistingLogIsAppendedToNeverTruncated) {
  TempDir dir;
  WriteAll(dir / "KVN.log", "stara linia\r\n");
  FixedClock clock(EncodeDate(2026, 12, 6) + EncodeTime(1, 2, 3, 0));
  SleepRecorder sleeps;
  TDziennikKVN log;
  log.Otworz(dir.Path());
  log.Zapisz("nowa");
  EXPECT_EQ(ReadAll(dir / "KVN.log"), "stara linia\r\n06-12-26|01:02:03|nowa\r\n");
}

TEST(DziennikKVN, LinesBeforeOpeningAreLostButStillPause) {
  TempDir dir;
  SleepRecorder sleeps;
  TDziennikKVN log;
  log.Zapisz("przed otwarciem");
  EXPECT_FALSE(Exists(dir / "KVN.log"));
  EXPECT_EQ(sleeps.pauses, (std::vector<int>{500}));
}

TEST(DziennikKVN, LogThatCannotBeOpenedLeavesRunWithoutLogAndWithoutError) {
  TempDir dir;
  std::filesystem::create_directory(dir / "KVN.log");  // a folder in the file's place
  SleepRecorder sleeps;
  TDziennikKVN log;
  EXPECT_NO_THROW(log.Otworz(dir.Path()));
  EXPECT_FALSE(log.Otwarty());
  EXPECT_NO_THROW(log.Zapisz("cokolwiek"));
  EXPECT_EQ(sleeps.pauses.size(), 1u);
}
