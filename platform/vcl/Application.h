// TApplication: the program's event loop, its main form and the handling of exceptions that
// escape event handlers. One GUI thread.
#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Component.h"

class TForm;

class TApplication : public TComponent {
public:
  TApplication();

  // Creates the Qt application object when there is none (offscreen without a display).
  void Initialize();
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& t) { title_ = t; }

  // Creates a form owned by the application; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& ref) {
    ref = vcl::Create<T>(this);
    if (!mainForm_) mainForm_ = ref;
  }
  TForm* GetMainForm() const { return mainForm_; }
  bool GetShowMainForm() const { return showMainForm_; }
  void SetShowMainForm(bool v) { showMainForm_ = v; }

  // Shows the main form and runs the event loop until Terminate or the main form closes.
  void Run();
  void Terminate();
  bool GetTerminated() const { return terminated_; }
  // Handles the events waiting now.
  void ProcessMessages();
  // Shows the exception's message in an error box (EAbort is silent).
  void ShowException(const Exception* e);
  // Frees the forms the application owns and forgets the main form (a fresh start for tests).
  void Reset();
  // A form is being destroyed (the main form is forgotten).
  void FormGone(TForm* f) { if (mainForm_ == f) mainForm_ = nullptr; }

private:
  AnsiString title_;
  TForm* mainForm_ = nullptr;
  bool showMainForm_ = true;
  bool terminated_ = false;
  bool running_ = false;
};

extern TApplication* Application;

namespace vcl {
// Shows the exception being handled (call inside a catch block).
void HandleCurrentException();
// Runs an event handler started by the user's input: an escaping exception is shown, not
// thrown through the event loop.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (...) {
    HandleCurrentException();
  }
}
}  // namespace vcl
