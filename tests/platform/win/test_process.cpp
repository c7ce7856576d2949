/*
 * Tests of starting, waiting for and terminating child processes, the named mutex, the runtime and
 * program folders, shell opening, dial-up status and polling waits, mostly driven through the
 * helper program in its lock, args, exit and hang modes. Each ProcessTest has its own temporary
 * folder and points KV_RUNTIME_DIR at its run subfolder, so lock files land there. EnvGuard undoes
 * each environment change a test makes. Children report through files written under a temporary
 * name and then renamed, so WaitForFile only ever sees them whole.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "WinTestSupport.h"
#include "platform/rtl/DateTime.h"
#include "platform/win/DialUp.h"
#include "platform/win/Folders.h"
#include "platform/win/NamedMutex.h"
#include "platform/win/Process.h"
#include "platform/win/Shell.h"

using namespace win;

namespace {

const std::string kHelper = WIN_TEST_HELPER;

// Polls until the process has ended (no time limit of its own: CTest's timeout bounds it).
int WaitEnded(Process& p) {
  int code;
  while ((code = p.GetExitCode()) == STILL_ACTIVE) usleep(2000);
  return code;
}

class ProcessTest : public ::testing::Test {
protected:
  // Set before each test, so every NamedMutex made in it puts its lock file under dir/run, as the
  // mutex test checks.
  void SetUp() override { env.Set("KV_RUNTIME_DIR", dir / "run"); }
  wintest::TempDir dir;
  wintest::EnvGuard env;
};

}  // namespace

TEST_F(ProcessTest, ArgumentsReachTheProgramVerbatimInItsWorkingFolder) {
  const std::string out = dir / "args.txt";
  const std::string work = dir.Path();
  // Spaces, quotes, a shell variable, a semicolon, a glob and an empty string, none of which a
  // shell would pass through unchanged.
  const std::vector<std::string> args = {"a b", "\"q\"", "$HOME", "x;rm -rf /", "*", "Łódź", ""};
  std::vector<std::string> argv = {kHelper, "args", out};
  argv.insert(argv.end(), args.begin(), args.end());
  Process p;
  ASSERT_TRUE(p.Start(argv, work));
  EXPECT_EQ(WaitEnded(p), 0);
  // The helper writes what getcwd gives, which is the resolved path, so the temporary folder is
  // compared in canonical form.
  std::string expected = std::filesystem::canonical(work).string() + "\n";
  for (const auto& a : args) expected += a + "\n";
  EXPECT_EQ(wintest::ReadAll(out), expected);
}

TEST_F(ProcessTest, ExitCodeIsStillActiveUntilTheProgramEnds) {
  Process p;
  // Before any start, and after a start that failed, the exit code reads -1.
  EXPECT_EQ(p.GetExitCode(), -1);  // nothing started
  ASSERT_TRUE(p.Start({kHelper, "exit", "3"}));
  EXPECT_EQ(WaitEnded(p), 3);
  EXPECT_EQ(p.GetExitCode(), 3);  // stays readable
  // Terminate answers false for a process that has already ended.
  EXPECT_FALSE(p.Terminate(0));   // already ended

  // A program on PATH (the archiver's way), exiting 0.
  ASSERT_TRUE(p.Start({"true"}));
  EXPECT_EQ(WaitEnded(p), 0);
}

TEST_F(ProcessTest, AHangingProgramIsTerminatedWithTheGivenCode) {
  Process p;
  ASSERT_TRUE(p.Start({"sleep", "100"}));
  EXPECT_EQ(p.GetExitCode(), STILL_ACTIVE);
  EXPECT_EQ(p.GetExitCode(), STILL_ACTIVE);
  EXPECT_TRUE(p.Terminate(0));
  EXPECT_EQ(p.GetExitCode(), 0);
  // kill with signal 0 only probes; -1 shows that no such pid remains, not even an unreaped child,
  // so Terminate has collected it.
  EXPECT_EQ(kill(p.Pid(), 0), -1);  // gone and collected
  EXPECT_FALSE(p.Terminate(0));

  Process q;
  ASSERT_TRUE(q.Start({kHelper, "hang"}));
  // The hang mode waits in pause(); the code given to Terminate, 7, is the exit code read
  // afterwards.
  EXPECT_TRUE(q.Terminate(7));
  EXPECT_EQ(q.GetExitCode(), 7);
}

TEST_F(ProcessTest, ProgramsThatCannotStartAreReported) {
  Process p;
  // A name found nowhere on PATH fails Start and leaves a nonzero StartError.
  EXPECT_FALSE(p.Start({"kv-no-such-program-7z"}));
  EXPECT_NE(p.StartError(), 0);
  EXPECT_FALSE(p.Start({}));
  // A missing working folder and a file that is not executable fail too, and the exit code stays
  // -1.
  EXPECT_FALSE(p.Start({kHelper, "exit", "0"}, dir / "missing-folder"));
  const std::string plain = dir / "plain.txt";
  { std::ofstream(plain) << "x"; }
  EXPECT_FALSE(p.Start({plain}));
  EXPECT_EQ(p.GetExitCode(), -1);
}

TEST_F(ProcessTest, NamedMutexIsExclusiveWithinAProcess) {
  // The lock is KV_RUNTIME_DIR/NAME.lock. A second object with the same name finds it taken even
  // in the same process, while another name is free.
  NamedMutex first("KVN");
  ASSERT_TRUE(first.Created()) << first.LockPath();
  EXPECT_EQ(first.LockPath(), dir / "run/KVN.lock");
  {
    NamedMutex second("KVN");
    EXPECT_TRUE(second.AlreadyExists());
  }
  NamedMutex other("KVN2");
  EXPECT_TRUE(other.Created());
  // A second Close is allowed, and after it the name can be created anew.
  first.Close();
  first.Close();
  NamedMutex third("KVN");
  EXPECT_TRUE(third.Created());

  // Names that are empty or hold a slash or .. end in the Failed state.
  for (const char* bad : {"", "a/b", "..", "../KVN"}) {
    NamedMutex m(bad);
    EXPECT_EQ(m.GetState(), NamedMutex::State::Failed) << bad;
  }
}

TEST_F(ProcessTest, NamedMutexHeldByASecondProcessAndFreedWhenItDies) {
  const std::string state = dir / "state";
  Process holder;
  // In lock mode the helper writes "created" and then pauses while holding the lock, so waiting
  // for its file orders the test after the lock is taken.
  ASSERT_TRUE(holder.Start({kHelper, "lock", "KVN", state}));
  ASSERT_TRUE(wintest::WaitForFile(state));
  ASSERT_EQ(wintest::ReadAll(state), "created");
  {
    NamedMutex mine("KVN");
    EXPECT_TRUE(mine.AlreadyExists());
  }
  // The holder crashes: its lock goes with it.
  ASSERT_TRUE(holder.Terminate(0));
  NamedMutex mine("KVN");
  EXPECT_TRUE(mine.Created());

  // Now a second process finds it taken.
  const std::string state2 = dir / "state2";
  Process second;
  ASSERT_TRUE(second.Start({kHelper, "lock", "KVN", state2}));
  // A helper that finds the name taken writes "exists" and exits with 1.
  EXPECT_EQ(WaitEnded(second), 1);
  EXPECT_EQ(wintest::ReadAll(state2), "exists");
}

TEST_F(ProcessTest, RuntimeAndProgramFolders) {
  EXPECT_EQ(RuntimeDir(), dir / "run");
  env.Set("KV_PROGRAM_DIR", dir / "prog");
  // KV_PROGRAM_DIR replaces the program folder, which comes back with a trailing slash.
  EXPECT_EQ(ProgramDir(), dir / "prog/");
  env.Unset("KV_PROGRAM_DIR");
  // The test's own folder (the build tree) is writable.
  std::string exeDir = ProgramPath().substr(0, ProgramPath().find_last_of('/') + 1);
  EXPECT_EQ(ProgramDir(), exeDir);

  env.Unset("KV_RUNTIME_DIR");
  env.Unset("XDG_RUNTIME_DIR");
  std::string tmp = RuntimeDir();
  // With neither variable set, locks go to a folder named after the user id under /tmp, created
  // with mode 0700. XDG_RUNTIME_DIR does not move it.
  EXPECT_EQ(tmp, "/tmp/kestrovan-" + std::to_string(getuid()));
  env.Set("XDG_RUNTIME_DIR", dir.Path());  // a session's own folder does not move the locks
  EXPECT_EQ(RuntimeDir(), tmp);
  struct stat st{};
  ASSERT_EQ(stat(tmp.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(ProcessTest, ShellOpensDocumentsAndStartsPrograms) {
  // A stand-in opener first on PATH records what it was given.
  const std::string bin = dir / "bin";
  const std::string log = dir / "opened.txt";
  std::filesystem::create_directories(bin);
  {
    std::ofstream f(bin + "/xdg-open");
    // This xdg-open script is placed first on PATH. It writes its arguments one per line to a
    // .part file and renames it, so the log is read only when whole.
    f << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << log << ".part\" && mv \"" << log << ".part\" \"" << log << "\"\n";
  }
  chmod((bin + "/xdg-open").c_str(), 0755);
  env.Set("PATH", bin + ":" + std::getenv("PATH"));

  // Results above 32 mean success, as ShellExecute reports on Windows.
  EXPECT_GT(ShellOpen(dir / "raport 1.xlsx"), 32);
  ASSERT_TRUE(wintest::WaitForFile(log));
  EXPECT_EQ(wintest::ReadAll(log), dir / "raport 1.xlsx\n");
  std::filesystem::remove(log);

  // A name beginning with - reaches the opener as ./-raport.xlsx, so it cannot be taken for an
  // option.
  EXPECT_GT(ShellOpen("-raport.xlsx"), 32);  // never an option of the opener
  ASSERT_TRUE(wintest::WaitForFile(log));
  EXPECT_EQ(wintest::ReadAll(log), "./-raport.xlsx\n");
  std::filesystem::remove(log);

  // A document named as the program is opened too.
  const std::string doc = dir / "tmp.txt";
  { std::ofstream(doc) << "x"; }
  // A document given as the program is opened by its full path in the working folder, and the
  // parameters are dropped.
  EXPECT_GT(ShellExecute("tmp.txt", {"ignored"}, dir.Path()), 32);
  ASSERT_TRUE(wintest::WaitForFile(log));
  EXPECT_EQ(wintest::ReadAll(log), dir / "tmp.txt\n");

  // A program by its name relative to the working folder, with its parameter.
  std::filesystem::copy_file(kHelper, dir / "office");
  chmod((dir / "office").c_str(), 0755);
  const std::string out = dir / "office-args.txt";
  // A program relative to the working folder runs there with its parameters unchanged, including
  // the trailing space of the last one.
  EXPECT_GT(ShellExecute("office", {"args", out, "raport_ORX_1.txt "}, dir.Path()), 32);
  ASSERT_TRUE(wintest::WaitForFile(out));
  EXPECT_EQ(wintest::ReadAll(out), std::filesystem::canonical(dir.Path()).string() + "\nraport_ORX_1.txt \n");

  // Results of 32 or less mean failure: here a path that does not exist and a name found nowhere.
  EXPECT_LE(ShellExecute("missing/office", {}, dir.Path()), 32);
  EXPECT_LE(ShellExecute("kv-no-such-office", {}, dir.Path()), 32);
}

// The default answer is one connection, and that connection is connected. A FakeDialUp installed
// by SetDialUp answers from its script: states are handed out in order with the last one
// repeating, Dial gives 7, and each call is logged by name. SetDialUp(nullptr) restores the
// default.
TEST(DialUp, LinuxReportsOnLineAndAFakeCanBeScripted) {
  int count = 0;
  EXPECT_TRUE(DialUp().EnumConnections(count));
  EXPECT_EQ(count, 1);
  int state = 0;
  EXPECT_TRUE(DialUp().GetConnectStatus(1, state));
  EXPECT_EQ(state, kRasConnected);

  auto fake = std::make_shared<FakeDialUp>();
  fake->states = {0, kRasDisconnected};
  SetDialUp(fake);
  EXPECT_TRUE(DialUp().EnumConnections(count));
  EXPECT_EQ(count, 0);
  RasConn conn = 0;
  EXPECT_TRUE(DialUp().Dial({"Modem", "", "jan", "tajne"}, conn));
  EXPECT_EQ(conn, 7);
  EXPECT_TRUE(DialUp().GetConnectStatus(conn, state));
  EXPECT_EQ(state, 0);
  EXPECT_TRUE(DialUp().GetConnectStatus(conn, state));
  EXPECT_EQ(state, kRasDisconnected);
  EXPECT_TRUE(DialUp().GetConnectStatus(conn, state));
  EXPECT_EQ(state, kRasDisconnected);  // the last answer repeats
  fake->hangUpOk = false;
  EXPECT_FALSE(DialUp().HangUp(conn));
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"Enum", "Dial", "Status", "Status", "Status", "HangUp"}));
  // An empty domain in the dial parameters is sent as *.
  EXPECT_EQ(fake->dialled.at(0).domain, "*");
  SetDialUp(nullptr);
  EXPECT_TRUE(DialUp().EnumConnections(count));
  EXPECT_EQ(count, 1);
}

TEST_F(ProcessTest, PollingWaitSleepsThroughTheRuntimeAndStopsAHangingProgram) {
  std::vector<int> pauses;
  // The sleeper records each pause instead of sleeping.
  rtl::SetSleeper([&pauses](int ms) { pauses.push_back(ms); });
  Process p;
  ASSERT_TRUE(p.Start({kHelper, "hang"}));
  // One pause of 10 ms, then one of 100 ms for each of the 5 polls, six in all. After the last
  // poll the hanging helper is terminated with code 0 and timedOut is set.
  PollResult r = WaitPolling(p, 10, 100, 5);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.polls, 5);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(pauses, (std::vector<int>{10, 100, 100, 100, 100, 100}));
  EXPECT_FALSE(p.Running());

  // A program that ends by itself gives its own code (the pauses really wait a little here).
  rtl::SetSleeper([](int) { usleep(1000); });
  ASSERT_TRUE(p.Start({kHelper, "exit", "2"}));
  r = WaitPolling(p, 10, 100, 1000000);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 2);
  rtl::SetSleeper(nullptr);
}
