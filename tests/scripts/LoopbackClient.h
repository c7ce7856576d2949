// Small libcurl client helpers for the loopback-server smoke tests.
#pragma once

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ServerEnv.h"
#include "tests/support/TestFiles.h"

namespace kvtest {

namespace fs = std::filesystem;

struct Upload {
  std::string data;
  size_t pos = 0;
  static size_t Read(char* buf, size_t size, size_t n, void* p) {
    auto* u = static_cast<Upload*>(p);
    // size * n is the room curl offers. What is left of the body may be smaller, down to 0, which
    // ends the upload.
    size_t len = std::min(size * n, u->data.size() - u->pos);
    u->data.copy(buf, len, u->pos);
    u->pos += len;
    return len;
  }
};

inline CURLcode Put(const std::string& url, const ServerEnv& env, const std::string& body,
             void (*extra)(CURL*, const ServerEnv&) = nullptr) {
  CURL* c = curl_easy_init();
  Upload up{body};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // A user name and password are sent only when USER is set, so erasing USER gives an anonymous
  // connection.
  if (!env["USER"].empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, env["USER"].c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, env["PASSWORD"].c_str());
  }
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &Upload::Read);
  curl_easy_setopt(c, CURLOPT_READDATA, &up);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, (curl_off_t)body.size());
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 20L);
  // Protocol-specific options such as the mail envelope or TLS go on after the common ones and
  // before the transfer.
  if (extra) extra(c, env);
  CURLcode rc = curl_easy_perform(c);
  // The handle is freed before the result is returned, so each call starts with a fresh handle.
  curl_easy_cleanup(c);
  return rc;
}

inline std::string Url(const char* scheme, const ServerEnv& env, const std::string& path) {
  return std::string(scheme) + "://" + env["HOST"] + ":" + env["PORT"] + "/" + path;
}

}  // namespace kvtest
