/*
 * Holds one process-wide login-window pointer; installing a window returns the one it replaced.
 */
#include "platform/db/LoginPrompt.h"

namespace orxdb {
namespace {
// Null until the GUI layer installs a window; the object is never deleted here.
ILoginPrompt* g_prompt = nullptr;
}
ILoginPrompt* GetLoginPrompt() { return g_prompt; }
ILoginPrompt* SetLoginPrompt(ILoginPrompt* prompt) {
  ILoginPrompt* old = g_prompt;
  g_prompt = prompt;
  return old;
}
}  // namespace orxdb
