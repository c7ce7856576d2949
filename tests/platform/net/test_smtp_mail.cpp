// A report e-mail with an attachment through the loopback SMTP server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/SmtpMail.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

// Walks every regular file under maildir, including subfolders, and returns the whole text of the
// first one that contains marker. It returns an empty string when no file matches, which callers
// read as no message stored.
std::string FindMail(const std::string& maildir, const std::string& marker) {
  for (auto& e : fs::recursive_directory_iterator(maildir)) {
    if (!e.is_regular_file()) continue;
    std::string text = ReadAll(e.path());
    if (text.find(marker) != std::string::npos) return text;
  }
  return "";
}

TEST(SmtpMail, SendsBodyAndAttachment) {
  auto env = kvtest::ReadServerEnv("smtp");
  ASSERT_TRUE(env.ok);
  net::SmtpServer srv;
  srv.Host = env["HOST"];
  srv.Port = env.Port();
  // The process id makes the file name unique to this run. The same name is later used to find the
  // stored message.
  fs::path att = fs::temp_directory_path() / ("Raport_" + std::to_string(getpid()) + ".pdf");
  std::ofstream(att, std::ios::binary) << "%PDF-1.4 test";
  net::MailMessage m;
  m.From = "sklep@example.com";
  m.To = {"biuro@example.com", "kierownik@example.com"};
  m.Subject = "Raport dzienny - łódź";
  std::string marker = "marker-" + std::to_string(getpid());
  m.Body = "Treść raportu " + marker;
  m.Attachments = {att.string()};
  net::SendMail(srv, m);
  // The attachment is deleted right after sending. The check below only passes if SendMail read
  // the file before it returned.
  fs::remove(att);

  // The attachment's filename parameter in the MIME part identifies this run's message among
  // others in the maildir.
  std::string mail = FindMail(env["MAILDIR"], "filename=\"" + att.filename().string() + "\"");
  ASSERT_FALSE(mail.empty());
  // The subject has Polish letters, so it must be sent as an RFC 2047 encoded word, UTF-8 and
  // base64.
  EXPECT_NE(mail.find("Subject: =?UTF-8?B?"), std::string::npos);
  EXPECT_NE(mail.find("JVBERi0xLjQgdGVzdA=="), std::string::npos);  // the attachment, base64
  // The second address in To must appear in the stored message too.
  EXPECT_NE(mail.find("kierownik@example.com"), std::string::npos);
}

TEST(SmtpMail, MissingAttachmentOrServerRaises) {
  auto env = kvtest::ReadServerEnv("smtp");
  ASSERT_TRUE(env.ok);
  net::SmtpServer srv;
  srv.Host = env["HOST"];
  srv.Port = env.Port();
  net::MailMessage m;
  m.From = "a@example.com";
  m.To = {"b@example.com"};
  // An attachment path that cannot be opened must raise ENetError.
  m.Attachments = {"/nonexistent/raport.pdf"};
  EXPECT_THROW(net::SendMail(srv, m), net::ENetError);
  m.Attachments.clear();
  // The test expects nothing to listen on port 1, so the connection fails and SendMail must raise
  // again.
  srv.Port = 1;
  EXPECT_THROW(net::SendMail(srv, m), net::ENetError);
}

}  // namespace

namespace {

// The loopback server refuses a malformed envelope address (501) and a recipient it does not
// know (550): when nobody takes the message the error names each refusal with the server's
// reply, and no message is kept; when some recipients take it, the others are answered.
TEST(SmtpMail, ARefusedRecipientOrSenderIsNamedAsTheServersRefusal) {
  auto env = kvtest::ReadServerEnv("smtp");
  ASSERT_TRUE(env.ok);
  net::SmtpServer srv;
  srv.Host = env["HOST"];
  srv.Port = env.Port();
  const std::string marker = "odmowa-" + std::to_string(getpid());
  // The process id gives an unknown address per run. The server answers it with 550, as the
  // comment above says.
  const std::string nieznany = "odmowa-" + std::to_string(getpid()) + "@example.com";
  // Each refusal is written as the address in angle brackets followed by the server's reply in
  // parentheses. This form appears both in the error text and in the list returned by a partial
  // send.
  const std::string odmowa550 = "<" + nieznany + "> (550 5.1.1 <" + nieznany + ">: Recipient address rejected: User unknown)";
  struct {
    const char* from;
    std::vector<AnsiString> to;
    std::string tekst;
  } przypadki[] = {
      {"sklep@example.com", {"biuro@@example.com"},
       "Serwer odmówił przyjęcia adresata <biuro@@example.com> (501 5.1.3 Illegal address syntax)"},
      {"sklep@example.com", {AnsiString(nieznany), "Jan <x@@example.com>"},
       "Serwer odmówił przyjęcia adresatów: " + odmowa550 + ", <x@@example.com> (501 5.1.3 Illegal address syntax)"},
      {"sklep@@example.com", {"biuro@example.com"},
       "Serwer odmówił przyjęcia nadawcy <sklep@@example.com> (501 5.1.7 Illegal address syntax)"},
  };
  // No case has an accepted recipient, so each call must throw. ADD_FAILURE catches a call that
  // returned normally.
  for (const auto& p : przypadki) {
    net::MailMessage m;
    m.From = p.from;
    m.To = p.to;
    m.Subject = "Raport";
    m.Body = marker;
    try {
      net::SendMail(srv, m);
      ADD_FAILURE() << "sent";
    } catch (const net::ENetError& e) {
      EXPECT_EQ(e.Message, p.tekst);
    }
  }
  // Every refused case used the same marker body. No stored file may contain it.
  EXPECT_EQ(FindMail(env["MAILDIR"], marker), "");

  net::MailMessage m;
  m.From = "sklep@example.com";
  m.To = {AnsiString(nieznany), "Biuro <biuro@example.com>"};
  m.Subject = "Raport";
  m.Body = marker + "-czesciowo";
  // When one recipient is accepted, SendMail returns instead of throwing. It gives back only the
  // refusal of the unknown address.
  EXPECT_EQ(net::SendMail(srv, m), std::vector<AnsiString>{AnsiString(odmowa550)});
  const std::string mail = FindMail(env["MAILDIR"], marker + "-czesciowo");
  // The server records the envelope recipients in X-Envelope headers. The accepted address must be
  // there, the refused one must not.
  EXPECT_NE(mail.find("X-Envelope: RCPT TO:<biuro@example.com>"), std::string::npos) << mail;
  EXPECT_EQ(mail.find("X-Envelope: RCPT TO:<" + nieznany), std::string::npos) << mail;
}

}  // namespace
