// The loopback SMTP server answers a real client (libcurl) the way the transfer code uses it,
// and refuses what strict real servers refuse: an envelope address that is not bare, and a
// message without the headers RFC 5322 requires.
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

// Checks that a well-formed mail through the loopback SMTP server lands in MAILDIR. The mail has
// the headers the server demands and a bare envelope sender. Each message carries a marker built
// from the process id, which is how the folder search tells this run's mail from older mail. Login
// is dropped by erasing USER and PASSWORD, so Put sends no credentials.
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
  // Date, Message-ID, From and To come before Subject so the message has the headers the server
  // checks for.
  const std::string naglowki = "Date: Sun, 13 Dec 2026 15:00:00 +0100\r\nMessage-ID: <" + marker +
                              "@example.com>\r\nFrom: nadawca@example.com\r\nTo: odbiorca@example.com\r\n";
  ASSERT_EQ(Put(Url("smtp", noauth, ""), noauth, naglowki + "Subject: " + marker + "\r\n\r\nbody\r\n", mail), CURLE_OK);
  bool found = false;
  for (auto& e : fs::recursive_directory_iterator(env["MAILDIR"]))
    if (e.is_regular_file() && ReadAll(e.path()).find(marker) != std::string::npos) found = true;
  EXPECT_TRUE(found);
}

// Four cases must each be refused: a display name inside the envelope's angle brackets, one
// outside them, a message missing Date and Message-ID, and a From header with an unclosed quote.
TEST(LoopbackServers, SmtpRefusesWhatStrictServersRefuse) {
  ServerEnv env = ReadServerEnv("smtp");
  ASSERT_TRUE(env.ok);
  // Put checks USER alone, so erasing it is enough to skip login.
  env.values.erase("USER");
  const std::string marker = "strict-" + std::to_string(::getpid());
  const std::string dobre = "Date: Sun, 13 Dec 2026 15:00:00 +0100\r\nMessage-ID: <a@example.com>\r\n"
                            "From: a@example.com\r\nTo: b@example.com\r\nSubject: " + marker + "\r\n\r\nx\r\n";
  // The callback is a captureless lambda passed as a function pointer, so the current case's
  // sender reaches it through this static.
  static const char* nadawca;
  const struct {
    const char* from;
    std::string tresc;
  } przypadki[] = {
      {"<\"Sklep Demo\" raporty@example.com>", dobre},
      {"\"Sklep Demo\" <raporty@example.com>", dobre},
      {"<raporty@example.com>", "From: a@example.com\r\nTo: b@example.com\r\nSubject: " + marker + "\r\n\r\nx\r\n"},
      {"<raporty@example.com>", "Date: x\r\nMessage-ID: <a@b>\r\nFrom: \"Sklep <a@example.com>\r\nTo: b@example.com\r\n"
                                "Subject: " + marker + "\r\n\r\nx\r\n"},
  };
  for (const auto& p : przypadki) {
    nadawca = p.from;
    auto koperta = [](CURL* c, const ServerEnv&) {
      // Built on the first call and kept for the later cases.
      static curl_slist* rcpt = curl_slist_append(nullptr, "<odbiorca@example.com>");
      curl_easy_setopt(c, CURLOPT_MAIL_FROM, nadawca);
      curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    };
    // Any failure code passes, since only the refusal matters.
    EXPECT_NE(Put(Url("smtp", env, ""), env, p.tresc, koperta), CURLE_OK) << p.from << "\n" << p.tresc;
  }
  // No file may hold this run's marker, so none of the refused messages was stored.
  for (auto& e : fs::recursive_directory_iterator(env["MAILDIR"]))
    if (e.is_regular_file()) { EXPECT_EQ(ReadAll(e.path()).find(marker), std::string::npos); }
}
