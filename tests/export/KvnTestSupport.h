// Shared helpers of the export module tests: a private temporary folder, a recording dialog
// service with scripted answers, and guards for the clock, the pauses and the environment.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/brk/DialogService.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace kvntest {

using kvtest::ReadAll;
using kvtest::TempDir;
using kvtest::WriteAll;
// Sets an environment variable for the life of the object.
using EnvVar = kvtest::EnvGuard;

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

}  // namespace kvntest
