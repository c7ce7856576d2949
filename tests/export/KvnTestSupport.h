// Shared helpers of the export module tests: a private temporary folder, a recording dialog
// service with scripted answers, and guards for the clock, the pauses and the environment.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/brk/DialogService.h"
#include "platform/rtl/DateTime.h"

namespace kvntest {

// A fresh folder under the temporary folder, removed with the object.
class TempDir {
public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kvn-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Records every message box and answers from a script (the box's default when none is left).
class RecordingDialogs : public dlg::IDialogService {
public:
  struct Box {
    std::string text, caption;
    int flags;
  };
  RecordingDialogs() { previous_ = dlg::SetDialogs(this); }
  ~RecordingDialogs() override { dlg::SetDialogs(previous_); }
  int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) override {
    boxes.push_back({text.str(), caption.str(), flags});
    if (answers.empty()) return dlg::DefaultAnswer(flags);
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<Box> boxes;
  std::deque<int> answers;

private:
  dlg::IDialogService* previous_;
};

// Pauses recorded instead of slept (optionally slept for a short real time).
class SleepRecorder {
public:
  explicit SleepRecorder(int realMsCap = 0) {
    rtl::SetSleeper([this, realMsCap](int ms) {
      pauses.push_back(ms);
      if (realMsCap > 0) usleep(static_cast<useconds_t>(std::min(ms, realMsCap)) * 1000);
    });
  }
  ~SleepRecorder() { rtl::SetSleeper(nullptr); }
  std::vector<int> pauses;
};

class FixedClock {
public:
  explicit FixedClock(TDateTime t) : now(t) { rtl::SetClock([this] { return now; }); }
  ~FixedClock() { rtl::SetClock(nullptr); }
  TDateTime now;
};

// Sets an environment variable for the life of the object.
class EnvVar {
public:
  EnvVar(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      had_ = true;
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    if (had_) setenv(name_.c_str(), old_.c_str(), 1);
    else unsetenv(name_.c_str());
  }

private:
  std::string name_, old_;
  bool had_ = false;
};

}  // namespace kvntest
