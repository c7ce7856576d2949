#include "platform/db/ORXException.h"

namespace {
AnsiString Compose(const AnsiString& message, const AnsiString& engine) {
  if (engine.IsEmpty()) return message;
  std::string e = engine.str();
  while (!e.empty() && (e.back() == '\n' || e.back() == '\r' || e.back() == ' ')) e.pop_back();
  return message + ": " + AnsiString(e);
}
}  // namespace

EORXExceptionBase::EORXExceptionBase(int code, const AnsiString& message, const AnsiString& engineMessage)
    : Exception(Compose(message, engineMessage)), Code(code), EngineMessage(engineMessage) {}
