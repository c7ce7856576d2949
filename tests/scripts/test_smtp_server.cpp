// The loopback SMTP server answers a real client (libcurl) the way the transfer code uses it.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tests/scripts/LoopbackClient.h"

namespace fs = std::filesystem;
using kvtest::Put;
using kvtest::ReadAll;
using kvtest::ReadServerEnv;
using kvtest::ServerEnv;
using kvtest::Url;

TEST(LoopbackServers, SmtpKeepsMailInMaildir) {
  ServerEnv env = ReadServerEnv("smtp");
  ASSERT_TRUE(env.ok);
  const std::string marker = "smoke-" + std::to_string(::getpid());
  auto mail = [](CURL* c, const ServerEnv&) {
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
