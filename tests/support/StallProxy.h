// The frozen-network proxy (tests/support/stall_proxy.py) as a child process of a test: it
// forwards to a loopback server until its freeze condition, then holds every link silent.
// Killed with the object.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kvtest {

class StallProxy {
public:
  // `freeze` are the script's options, e.g. {"--freeze-after", "200000"}.
  StallProxy(const std::string& host, int port, const std::vector<std::string>& freeze) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test killed half-way leaves no proxy behind
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      std::vector<std::string> args = {"python3", KV_STALL_PROXY, "--target", host + ":" + std::to_string(port)};
      args.insert(args.end(), freeze.begin(), freeze.end());
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("python3", argv.data());
      _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    if (!f) return;
    char line[32] = {};
    if (std::fgets(line, sizeof line, f)) port_ = std::atoi(line);
    std::fclose(f);
  }
  ~StallProxy() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  StallProxy(const StallProxy&) = delete;
  StallProxy& operator=(const StallProxy&) = delete;
  // The proxy's port on 127.0.0.1; 0 when it did not start.
  int Port() const { return port_; }

private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace kvtest
