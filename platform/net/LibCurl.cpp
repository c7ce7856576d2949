#include "platform/net/LibCurl.h"

const LibCurl& Curl() { KV_WCZYTAJ_BIBLIOTEKE(LibCurl, KV_LIBCURL, KV_SONAME_LIBCURL); }
