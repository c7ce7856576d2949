// Test helpers of the turnover report: a scripted dialog service and a fixed clock.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/brk/DialogService.h"
#include "platform/rtl/DateTime.h"

namespace kvtest {

// Records every box and answers from a queue (then the box's default).
class SkryptDialogow : public dlg::IDialogService {
public:
  SkryptDialogow() { poprzedni_ = dlg::SetDialogs(this); }
  ~SkryptDialogow() override { dlg::SetDialogs(poprzedni_); }
  int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) override {
    teksty.push_back(text.str());
    tytuly.push_back(caption.str());
    if (odpowiedzi.empty()) return dlg::DefaultAnswer(flags);
    int a = odpowiedzi.front();
    odpowiedzi.pop_front();
    return a;
  }
  std::deque<int> odpowiedzi;
  std::vector<std::string> teksty, tytuly;

private:
  dlg::IDialogService* poprzedni_;
};

class StalyZegar {
public:
  explicit StalyZegar(TDateTime t) { rtl::SetClock([t] { return t; }); }
  ~StalyZegar() { rtl::SetClock(nullptr); }
};

}  // namespace kvtest
