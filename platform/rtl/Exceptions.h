// The runtime's exception classes. EAbort is the silent exception: handlers that show
// errors pass it over.
#pragma once

#include <cstring>
#include <exception>

#include "platform/rtl/AnsiString.h"

class Exception : public std::exception {
public:
  // A message of only blanks would reach the user as no cause at all: it reads "Błąd bez opisu".
  explicit Exception(const AnsiString& msg) : Message(msg.Trim().IsEmpty() ? AnsiString("Błąd bez opisu") : msg) {}
  ~Exception() override = default;
  const char* what() const noexcept override { return Message.c_str(); }
  virtual const char* ClassName() const { return "Exception"; }
  // True when this class or one of its ancestors declared with KV_EXCEPTION_CLASS has that name.
  virtual bool InheritsFrom(const char* name) const { return std::strcmp(name, "Exception") == 0; }
  AnsiString Message;
};

#define KV_EXCEPTION_CLASS(Name, Base)                                                   \
  class Name : public Base {                                                             \
  public:                                                                                \
    using Base::Base;                                                                    \
    const char* ClassName() const override { return #Name; }                             \
    bool InheritsFrom(const char* name) const override {                                 \
      return std::strcmp(name, #Name) == 0 || Base::InheritsFrom(name);                  \
    }                                                                                    \
  }

KV_EXCEPTION_CLASS(EAbort, Exception);
KV_EXCEPTION_CLASS(EConvertError, Exception);
KV_EXCEPTION_CLASS(ERangeError, Exception);
KV_EXCEPTION_CLASS(EInOutError, Exception);
KV_EXCEPTION_CLASS(EListError, Exception);
KV_EXCEPTION_CLASS(EFOpenError, Exception);
KV_EXCEPTION_CLASS(EFCreateError, Exception);

// Raises the silent EAbort.
[[noreturn]] void Abort();
