/*
 * Builds package exceptions as lists of code/title/description topics and turns any exception into
 * text for the user. ExceptionText prefers an EMException's topic blocks over its message.
 * ShowExceptionNow passes that text to the dialog service unless the exception is an abort. Topics
 * are read through the virtual GetTopicCount and GetTopics, so subclasses that compose their
 * topics are copied and printed the same way.
 */
#include "platform/brk/MException.h"

#include "platform/brk/DialogService.h"

EMException::EMException(const AnsiString& code, const AnsiString& title, const AnsiString& description)
    : Exception(title) {
  AddTopic(code, title, description);
}

void EMException::AddTopic(const AnsiString& code, const AnsiString& title, const AnsiString& description) {
  topics_.emplace_back(code, title, description);
}

const TMExceptionTopic* EMException::GetTopics(int index) const {
  if (index < 0 || index >= static_cast<int>(topics_.size()))
    throw EListError(AnsiString::Format("List index out of bounds (%d)", index));
  return &topics_[index];
}

void EMException::Assign(const EMException* source) {
  // A null source or self-assignment is a no-op.
  if (!source || source == this) return;
  Message = source->Message;
  topics_.clear();
  for (int i = 0; i < source->GetTopicCount(); ++i) {
    const TMExceptionTopic* t = source->GetTopics(i);
    topics_.push_back(*t);
  }
}

AnsiString EMException::TopicsText() const {
  AnsiString out;
  for (int i = 0; i < GetTopicCount(); ++i) {
    const TMExceptionTopic* t = GetTopics(i);
    // Example: topic (E1, Disk, Full) adds "[E1] Disk\r\nFull\r\n".
    out += "[" + t->GetCode() + "] " + t->GetTitle() + "\r\n" + t->GetDescription() + "\r\n";
  }
  return out;
}

AnsiString EMException::ExceptionText(const Exception* e) {
  if (!e) return "Nieznany wyjątek";
  if (auto* m = dynamic_cast<const EMException*>(e)) {
    // An EMException without topics falls through to its message below.
    if (m->GetTopicCount() > 0) return m->TopicsText();
  }
  return e->Message;
}

void EMException::ShowExceptionNow(const Exception* e) {
  if (e && e->InheritsFrom("EAbort")) return;
  dlg::Dialogs().MsgBox(ExceptionText(e), "Błąd", dlg::MB_OK | dlg::MB_ICONERROR);
}

void EMException::ShowCurrentException() {
  try {
    // Rethrows the exception being handled so the catch clauses can sort it by type. Outside a
    // catch block there is nothing to rethrow.
    throw;
  } catch (const Exception& e) {
    ShowExceptionNow(&e);
  } catch (...) {
    ShowExceptionNow(nullptr);
  }
}

bool IsNameOfObjectParentClass(const Exception* e, const AnsiString& className, bool ignoreCase) {
  if (!e) return false;
  if (!ignoreCase) return e->InheritsFrom(className.c_str());
  // Names of the hierarchy are spelt as declared; try the common spellings of a name.
  for (const char* known : {"Exception", "EMException", "EAbort", "EConvertError", "ERangeError", "EInOutError",
                            "EListError", "EFOpenError", "EFCreateError"}) {
    // A known name matched in any case is checked in its declared spelling, e.g. "eabort" becomes
    // InheritsFrom("EAbort").
    if (className.SameText(known)) return e->InheritsFrom(known);
  }
  return e->InheritsFrom(className.c_str()) || className.SameText(e->ClassName());
}
