/*
 * Runs external programs and tracks their end. Spawn prepares output redirection, the working
 * folder and reset signal state for posix_spawnp. GetExitCode polls waitpid without blocking and
 * caches the decoded status in ended_ and exitCode_, which Wait, Terminate and the destructor
 * reuse, so each child is reaped once. WaitPolling drives GetExitCode on a sleep schedule, and
 * StartDetached leaves reaping to a background thread.
 */
#include "platform/win/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/rtl/DateTime.h"

extern char** environ;

namespace win {

namespace {

// Returns 0 with pid set, or an errno value: EINVAL for an empty program name, else what
// posix_spawnp reports.
int Spawn(const std::vector<std::string>& argv, const std::string& workDir, const std::string& output, pid_t& pid) {
  if (argv.empty() || argv[0].empty()) return EINVAL;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The output file is opened before the change of folder, so a relative name means the same.
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Standard error is duplicated onto the opened standard output, so both go to the file in the
    // order written.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child starts with default signal handling whatever this process ignores.
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attr, &all);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc;
}

int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A signal maps above 128, e.g. SIGKILL (9) gives 137; a status that is neither gives -1.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

Process::~Process() {
  if (pid_ > 0 && !ended_) GetExitCode();  // collect it when it has already ended
}

bool Process::Start(const std::vector<std::string>& argv, const std::string& workDir) {
  // A previous child that has ended is collected before the fields are reset; one still running is
  // forgotten.
  if (pid_ > 0 && !ended_) GetExitCode();
  pid_ = -1;
  ended_ = false;
  exitCode_ = -1;
  pid_t pid = -1;
  startError_ = Spawn(argv, workDir, OutputFile, pid);
  if (startError_ != 0) return false;
  pid_ = pid;
  return true;
}

void Process::Record(int status) {
  ended_ = true;
  exitCode_ = DecodeStatus(status);
}

int Process::GetExitCode() {
  if (pid_ <= 0) return -1;
  if (ended_) return exitCode_;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid_, &status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  // waitpid returns 0 while the child runs; the cached fields stay as they are, so the next call
  // polls again.
  if (r == 0) return STILL_ACTIVE;
  if (r == pid_) {
    Record(status);
  } else {
    ended_ = true;  // collected elsewhere: the code is lost
  }
  return exitCode_;
}

bool Process::Terminate(int exitCode) {
  if (pid_ <= 0 || GetExitCode() != STILL_ACTIVE) return false;
  if (kill(pid_, SIGKILL) != 0) return false;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid_, &status, 0);
  } while (r < 0 && errno == EINTR);
  // Only a death by SIGKILL counts as this kill and takes the caller's code.
  if (r == pid_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
    ended_ = true;
    exitCode_ = exitCode;
    return true;
  }
  // It ended by itself just before the kill.
  if (r == pid_) Record(status);
  ended_ = true;
  return false;
}

int Process::Wait() {
  if (pid_ <= 0) return -1;
  if (ended_) return exitCode_;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid_, &status, 0);
  } while (r < 0 && errno == EINTR);
  if (r == pid_) Record(status);
  ended_ = true;
  return exitCode_;
}

PollResult WaitPolling(Process& process, int firstWaitMs, int intervalMs, int maxPolls) {
  PollResult r;
  rtl::Sleep(firstWaitMs);
  r.exitCode = process.GetExitCode();
  while (r.exitCode == STILL_ACTIVE) {
    r.exitCode = process.GetExitCode();
    rtl::Sleep(intervalMs);
    // With the defaults the process is killed after about 1500 polls of 100 ms, some 150 s. If it
    // ended by itself meanwhile, Terminate fails, timedOut stays false and its real code is read.
    if (++r.polls >= maxPolls) {
      if (process.Terminate(0)) {
        r.timedOut = true;
      }
      r.exitCode = process.GetExitCode();
      break;
    }
  }
  return r;
}

bool StartDetached(const std::vector<std::string>& argv, const std::string& workDir) {
  pid_t pid = -1;
  if (Spawn(argv, workDir, std::string(), pid) != 0) return false;
  // The thread blocks in waitpid until the child ends, so the child does not stay a zombie.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace win
