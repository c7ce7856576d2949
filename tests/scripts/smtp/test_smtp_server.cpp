// The loopback SMTP server answers a real client (libcurl) the way the transfer code uses it.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/scripts/ServerEnv.h"

namespace fs = std::filesystem;
using kvtest::ReadServerEnv;
using kvtest::ServerEnv;

namespace {

// Sends one mail through the loopback SMTP server with libcurl and looks for it in the server's
// mail folder. Put uploads the message through Upload::Read, which hands curl at most the bytes it
// asks for and returns 0 once the body is used up. The test's callback adds the envelope sender
// and recipient. The message carries a marker built from the process id, and the test passes when
// any regular file under MAILDIR contains it.
struct Upload {
  std::string data;
  size_t pos = 0;
  static size_t Read(char* buf, size_t size, size_t n, void* p) {
    auto* u = static_cast<Upload*>(p);
    size_t len = std::min(size * n, u->data.size() - u->pos);
    u->data.copy(buf, len, u->pos);
    u->pos += len;
    return len;
  }
};

CURLcode Put(const std::string& url, const ServerEnv& env, const std::string& body,
             void (*extra)(CURL*, const ServerEnv&) = nullptr) {
  CURL* c = curl_easy_init();
  Upload up{body};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Login happens only when USER is set. The test erases USER and PASSWORD to send without it.
  if (!env["USER"].empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, env["USER"].c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, env["PASSWORD"].c_str());
  }
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &Upload::Read);
  curl_easy_setopt(c, CURLOPT_READDATA, &up);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, (curl_off_t)body.size());
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 20L);
  // The callback runs last, so its options take effect for this transfer alone.
  if (extra) extra(c, env);
  CURLcode rc = curl_easy_perform(c);
  curl_easy_cleanup(c);
  return rc;
}

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Url(const char* scheme, const ServerEnv& env, const std::string& path) {
  return std::string(scheme) + "://" + env["HOST"] + ":" + env["PORT"] + "/" + path;
}

}  // namespace

TEST(LoopbackServers, SmtpKeepsMailInMaildir) {
  ServerEnv env = ReadServerEnv("smtp");
  ASSERT_TRUE(env.ok);
  // The process id makes the marker differ between runs, so mail left from an earlier run cannot
  // match.
  const std::string marker = "smoke-" + std::to_string(::getpid());
  auto mail = [](CURL* c, const ServerEnv&) {
    // Built on the first call, and static keeps it for later calls.
    static curl_slist* rcpt = curl_slist_append(nullptr, "<odbiorca@example.com>");
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, "<nadawca@example.com>");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
  };
  ServerEnv noauth = env;
  noauth.values.erase("USER");
  noauth.values.erase("PASSWORD");
  ASSERT_EQ(Put(Url("smtp", noauth, ""), noauth, "Subject: " + marker + "\r\n\r\nbody\r\n", mail), CURLE_OK);
  bool found = false;
  for (auto& e : fs::recursive_directory_iterator(env["MAILDIR"]))
    if (e.is_regular_file() && ReadAll(e.path()).find(marker) != std::string::npos) found = true;
  EXPECT_TRUE(found);
}
