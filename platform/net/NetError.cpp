#include "platform/net/NetError.h"

#include <curl/curl.h>

#include <mutex>

namespace net {

void InitCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

AnsiString CurlErrorText(int code, const char* errbuf) {
  if (errbuf && *errbuf) return AnsiString(errbuf);
  return AnsiString(curl_easy_strerror(static_cast<CURLcode>(code)));
}

}  // namespace net
