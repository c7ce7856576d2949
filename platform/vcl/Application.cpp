/*
 * Runs the program's event loop on Qt: Run handles events until Terminate sets the flag and posts
 * an empty call to wake the wait, and exceptions from handlers reach an error box through
 * HandleCurrentException.
 */
#include "platform/vcl/Application.h"

#include <QApplication>
#include <exception>

#include "platform/brk/DialogService.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/RunMode.h"

TApplication* Application = new TApplication();

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize() { vcl::EnsureQt(); }

void TApplication::Run() {
  vcl::EnsureQt();
  // A Terminate called before Run makes Run return at once, without showing the main form.
  if (terminated_) return;
  if (mainForm_ && showMainForm_) mainForm_->Show();
  running_ = true;
  while (!terminated_) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
  running_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (auto* app = QCoreApplication::instance()) {
    // Wakes the loop of Run.
    QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
  }
}

void TApplication::ProcessMessages() {
  vcl::EnsureQt();
  // Also what the handled events post in turn (a Close asked for inside a handler).
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents();
  }
}

void TApplication::ShowException(const Exception* e) {
  if (!e || dynamic_cast<const EAbort*>(e)) return;
  dlg::Dialogs().MsgBox(e->Message, title_, dlg::MB_OK | dlg::MB_ICONERROR);
}

void TApplication::Reset() {
  DestroyComponents();
  mainForm_ = nullptr;
  // Clearing terminated_ lets a later Run loop again.
  terminated_ = false;
}

namespace vcl {
void HandleCurrentException() {
  try {
    // Rethrows the exception in flight so that its type can be sorted; called outside a catch
    // block, this ends in std::terminate.
    throw;
  } catch (const Exception& e) {
    Application->ShowException(&e);
  } catch (const std::exception& e) {
    // A standard exception is wrapped so that its what() text shows in the same error box.
    Exception ex{AnsiString(e.what())};
    Application->ShowException(&ex);
  } catch (...) {
    Exception ex{AnsiString("Nieznany błąd")};
    Application->ShowException(&ex);
  }
}
}  // namespace vcl
