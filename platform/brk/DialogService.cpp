/*
 * Picks the installed dialog service; while none is set, a fallback writes each box to standard
 * error and answers with its default button.
 */
#include "platform/brk/DialogService.h"

#include <atomic>
#include <cstdio>

namespace dlg {

int DefaultAnswer(int flags) {
  // The low four bits select the button set, so MB_YESNO with MB_DEFBUTTON2 answers IDNO.
  int buttons = flags & 0x0F;
  bool second = (flags & MB_DEFBUTTON2) != 0;
  switch (buttons) {
    case MB_OKCANCEL: return second ? IDCANCEL : IDOK;
    case MB_YESNO: return second ? IDNO : IDYES;
    case MB_YESNOCANCEL: return second ? IDNO : IDYES;
    default: return IDOK;
  }
}

namespace {
class StderrDialogs : public IDialogService {
public:
  int MsgBox(const AnsiString& text, const AnsiString& caption, int flags) override {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return DefaultAnswer(flags);
  }
};
StderrDialogs g_fallback;
std::atomic<IDialogService*> g_service{nullptr};
}  // namespace

IDialogService& Dialogs() {
  IDialogService* s = g_service.load();
  return s ? *s : g_fallback;
}

IDialogService* SetDialogs(IDialogService* service) { return g_service.exchange(service); }

}  // namespace dlg
