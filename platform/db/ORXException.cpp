/*
 * Composes the exception's Message from our text and the engine's text, and keeps the code and the
 * raw engine text as fields.
 */
#include "platform/db/ORXException.h"

namespace {
AnsiString Compose(int code, const AnsiString& message, const AnsiString& engine) {
  // With no engine text and a blank message, code 5 reads "Błąd bazy danych nr 5".
  if (engine.IsEmpty()) return message.Trim().IsEmpty() ? AnsiString::Format("Błąd bazy danych nr %d", code) : message;
  // Trailing line breaks and spaces are stripped from the engine text, so "x\n" becomes "x".
  std::string e = engine.str();
  while (!e.empty() && (e.back() == '\n' || e.back() == '\r' || e.back() == ' ')) e.pop_back();
  // Joined even when message is empty, which gives ": x".
  return message + ": " + AnsiString(e);
}
}  // namespace

// EngineMessage keeps the engine text as given, trailing line breaks included.
EORXExceptionBase::EORXExceptionBase(int code, const AnsiString& message, const AnsiString& engineMessage)
    : Exception(Compose(code, message, engineMessage)), Code(code), EngineMessage(engineMessage) {}
