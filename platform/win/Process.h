// A started program (CreateProcess, GetExitCodeProcess, TerminateProcess): started from an argv
// vector with posix_spawnp (searched on PATH, never through a shell), polled without blocking.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace win {

// Exit code reported while the process is still running.
inline constexpr int STILL_ACTIVE = 259;

class Process {
public:
  Process() = default;
  // A process still running when the object goes is left running (like closing its handle).
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Where the program's standard output and error are appended (empty: this process's own).
  std::string OutputFile;

  // Starts argv[0] with the arguments argv[1..] in workDir (empty: the current folder).
  // False when the program cannot be found or started, or the folder does not exist.
  bool Start(const std::vector<std::string>& argv, const std::string& workDir = std::string());

  // STILL_ACTIVE while running, else the exit code (128 + signal number after a signal).
  // -1 when nothing was started.
  int GetExitCode();
  bool Running() { return GetExitCode() == STILL_ACTIVE; }

  // Kills the process and records exitCode as its exit code. False when it had already ended.
  bool Terminate(int exitCode = 0);

  // Waits until the process ends and returns its exit code (for callers that may block).
  int Wait();

  pid_t Pid() const { return pid_; }
  // errno of the last failed start.
  int StartError() const { return startError_; }

private:
  void Record(int status);

  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  int startError_ = 0;
};

// The archiver's wait: rtl::Sleep(firstWaitMs), read the exit code; while it is STILL_ACTIVE read
// it again, rtl::Sleep(intervalMs) and count one poll; at maxPolls polls the process is
// terminated with exit code 0 and timedOut is set. Pauses go through rtl::Sleep (tests inject).
struct PollResult {
  int exitCode = -1;
  bool timedOut = false;
  int polls = 0;
};
PollResult WaitPolling(Process& process, int firstWaitMs = 10, int intervalMs = 100, int maxPolls = 1500);

// Starts a program and forgets it: its end is collected in the background. True when started.
bool StartDetached(const std::vector<std::string>& argv, const std::string& workDir = std::string());

}  // namespace win
