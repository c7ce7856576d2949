// EMException: the component package's exception, made of topics (code, title, description).
// Its text form is, for each topic, "[code] title\r\ndescription\r\n".
#pragma once

#include <vector>

#include "platform/rtl/Exceptions.h"

class TMExceptionTopic {
public:
  TMExceptionTopic(const AnsiString& code, const AnsiString& title, const AnsiString& description)
      : Code(code), Title(title), Description(description) {}
  const AnsiString& GetCode() const { return Code; }
  const AnsiString& GetTitle() const { return Title; }
  const AnsiString& GetDescription() const { return Description; }
  AnsiString Code, Title, Description;
};

class EMException : public Exception {
public:
  explicit EMException(const AnsiString& message) : Exception(message) {}
  // One topic; the message is the title.
  EMException(const AnsiString& code, const AnsiString& title, const AnsiString& description);

  const char* ClassName() const override { return "EMException"; }
  bool InheritsFrom(const char* name) const override {
    return std::strcmp(name, "EMException") == 0 || Exception::InheritsFrom(name);
  }

  void AddTopic(const AnsiString& code, const AnsiString& title, const AnsiString& description);
  // Subclasses may compose their topics on demand.
  virtual int GetTopicCount() const { return static_cast<int>(topics_.size()); }
  virtual const TMExceptionTopic* GetTopics(int index) const;  // raises EListError
  // Copies message and topics of another EMException.
  virtual void Assign(const EMException* source);

  // The topic blocks ("" when there are none).
  AnsiString TopicsText() const;
  // The text of any exception: an EMException's topic blocks (its message when it has no
  // topics), another exception's message, "Nieznany wyjątek" for none.
  static AnsiString ExceptionText(const Exception* e);
  // Shows an exception to the user through the dialog service (caption "Błąd"). The silent
  // abort shows nothing; null (a foreign object) shows "Nieznany wyjątek".
  static void ShowExceptionNow(const Exception* e = nullptr);
  // ShowExceptionNow for the exception being handled (call inside a catch block).
  static void ShowCurrentException();

private:
  std::vector<TMExceptionTopic> topics_;
};

// Whether the exception's class or one of its ancestors has that name.
bool IsNameOfObjectParentClass(const Exception* e, const AnsiString& className, bool ignoreCase = true);
