/*
 * Runs a closure on a std::thread owned by TMThread. The atomics alive_ and shouldEnd_ are shared
 * with the worker, and mutex_ guards the closure and the stored exception. Run copies the closure,
 * calls it, captures any exception into error_ and then clears alive_.
 */
#include "platform/brk/MThread.h"

#include "platform/brk/DialogService.h"
#include "platform/brk/MException.h"

TMThread::~TMThread() {
  shouldEnd_ = true;
  WaitFor();
}

void TMThread::SetOnProcedure(TProcedure proc) {
  std::lock_guard<std::mutex> lock(mutex_);
  proc_ = std::move(proc);
}

void TMThread::SetAlive(bool alive) {
  if (!alive) {
    shouldEnd_ = true;
    return;
  }
  // A start while running is ignored. A start from inside the worker itself is also ignored, since
  // a thread cannot join itself.
  if (alive_) return;
  if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) return;
  // A finished thread must be joined before thread_ is reassigned, or the assignment terminates
  // the program.
  if (thread_.joinable()) thread_.join();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Each run starts with no stored error.
    error_ = nullptr;
  }
  shouldEnd_ = false;
  alive_ = true;
  thread_ = std::thread([this] { Run(); });
}

void TMThread::Run() {
  TProcedure proc;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied under the lock so a concurrent SetOnProcedure cannot change it mid-call.
    proc = proc_;
  }
  try {
    if (proc) proc(this);
  } catch (...) {
    std::lock_guard<std::mutex> lock(mutex_);
    error_ = std::current_exception();
  }
  alive_ = false;
}

void TMThread::WaitFor() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool TMThread::HasExitError() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return error_ != nullptr;
}

void TMThread::ThrowExitError() {
  std::exception_ptr e;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping it out clears the stored error, so a second call does nothing. GetExitErrorText and
    // ShowExitError leave the error in place.
    std::swap(e, error_);
  }
  if (e) std::rethrow_exception(e);
}

AnsiString TMThread::GetExitErrorText() const {
  std::exception_ptr e;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    e = error_;
  }
  if (!e) return AnsiString();
  try {
    std::rethrow_exception(e);
  } catch (const Exception& ex) {
    return EMException::ExceptionText(&ex);
  } catch (const std::exception& ex) {
    return AnsiString(ex.what());
  } catch (...) {
    return EMException::ExceptionText(nullptr);
  }
}

void TMThread::ShowExitError(bool alsoAbort) {
  std::exception_ptr e;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    e = error_;
  }
  if (!e) return;
  try {
    std::rethrow_exception(e);
  } catch (const EAbort& ex) {
    if (alsoAbort) dlg::Dialogs().MsgBox(ex.Message, "Błąd", dlg::MB_OK | dlg::MB_ICONERROR);
  } catch (...) {
    dlg::Dialogs().MsgBox(GetExitErrorText(), "Błąd", dlg::MB_OK | dlg::MB_ICONERROR);
  }
}
