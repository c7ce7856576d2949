// TMThread: a worker thread object. SetAlive(true) runs the OnProcedure closure once on a new
// thread; GetAlive stays true until the closure returns. SetAlive(false) only asks the closure
// to end (GetShouldEnd turns true); the closure polls it. An exception that ends the closure
// is kept for ThrowExitError / ShowExitError. The destructor asks the closure to end and waits.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/rtl/AnsiString.h"

class TMThread {
public:
  using TProcedure = std::function<void(TMThread*)>;

  explicit TMThread(void* owner = nullptr) {}
  ~TMThread();
  TMThread(const TMThread&) = delete;
  TMThread& operator=(const TMThread&) = delete;

  void SetOnProcedure(TProcedure proc);
  void SetAlive(bool alive);
  bool GetAlive() const { return alive_.load(); }
  bool GetShouldEnd() const { return shouldEnd_.load(); }
  // Waits until the closure has returned (nothing when it never ran).
  void WaitFor();

  bool HasExitError() const;
  // Raises again the exception that ended the last run, if any (and forgets it).
  void ThrowExitError();
  AnsiString GetExitErrorText() const;
  // Shows the error that ended the last run through the dialog service, if any; the silent
  // abort is shown only when alsoAbort is set.
  void ShowExitError(bool alsoAbort = false);

private:
  void Run();
  TProcedure proc_;
  std::thread thread_;
  std::atomic<bool> alive_{false};
  std::atomic<bool> shouldEnd_{false};
  mutable std::mutex mutex_;
  std::exception_ptr error_;
};
