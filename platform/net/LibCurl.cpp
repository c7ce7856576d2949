/*
 * Opens libcurl on first use and collects response bodies into a std::string.
 */
#include "platform/net/LibCurl.h"

#include <string>

const LibCurl& Curl() { KV_WCZYTAJ_BIBLIOTEKE(LibCurl, KV_LIBCURL, KV_SONAME_LIBCURL); }

size_t CurlDopiszDoTekstu(char* data, size_t size, size_t n, void* tekst) {
  static_cast<std::string*>(tekst)->append(data, size * n);
  return size * n;
}
