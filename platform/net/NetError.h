// The exception raised by the network clients: the library's message plus its error code.
#pragma once

#include "platform/rtl/Exceptions.h"

namespace net {

class ENetError : public Exception {
public:
  ENetError(const AnsiString& msg, int code) : Exception(msg), Code(code) {}
  const char* ClassName() const override { return "ENetError"; }
  int Code;  // libcurl's result code, or 0 for our own checks
};

// Makes sure libcurl's global state is set up (once per process, thread-safe).
void InitCurl();

// Text for a libcurl result: a Polish sentence naming the failure, followed in parentheses by
// the library's detail (its error buffer when filled, else curl's own text).
AnsiString CurlErrorText(int code, const char* errbuf);

}  // namespace net
