// The transfer library (libcurl) of FTP and mail, opened at the first transfer
// (platform/rtl/BibliotekaNaZadanie.h). Its type-checking macros are off for this library's
// files (CURL_DISABLE_TYPECHECK): they would rename the table's calls of curl_easy_setopt.
#pragma once

#include <curl/curl.h>

#include "platform/rtl/BibliotekaNaZadanie.h"

#define KV_LIBCURL(X)                                                                                 \
  X(curl_easy_cleanup) X(curl_easy_escape) X(curl_easy_getinfo) X(curl_easy_init) X(curl_easy_perform) \
  X(curl_easy_reset) X(curl_easy_setopt) X(curl_easy_strerror) X(curl_free) X(curl_global_init)       \
  X(curl_mime_addpart) X(curl_mime_data) X(curl_mime_encoder) X(curl_mime_filedata)                   \
  X(curl_mime_filename) X(curl_mime_free) X(curl_mime_headers) X(curl_mime_init) X(curl_mime_type)    \
  X(curl_slist_append) X(curl_slist_free_all)

struct LibCurl {
  KV_LIBCURL(KV_WSKAZNIK_FUNKCJI)
};

// libcurl's functions; throws EBrakBiblioteki when the library cannot be opened.
const LibCurl& Curl();

// A CURLOPT_WRITEFUNCTION that appends what it receives to the std::string its data points to.
size_t CurlDopiszDoTekstu(char* data, size_t size, size_t n, void* tekst);
