// E-mail sending on libcurl's SMTP client, for the report e-mails of scheduled runs:
// a text body (UTF-8) and any number of file attachments. Failures raise net::ENetError.
#pragma once

#include <vector>

#include "platform/net/NetError.h"
#include "platform/rtl/AnsiString.h"

namespace net {

struct SmtpServer {
  AnsiString Host;
  int Port = 25;
  AnsiString Username;      // empty: no log-in
  AnsiString Password;
  bool StartTls = false;    // require STARTTLS; the certificate is verified
  bool Tls = false;         // TLS from the first byte (smtps); the certificate is verified
  AnsiString CaFile;        // trusted CAs; empty: the system's
  int TimeoutSeconds = 60;  // 0 or less: none
};

struct MailMessage {
  AnsiString From;
  std::vector<AnsiString> To;
  AnsiString Subject;
  AnsiString Body;
  std::vector<AnsiString> Attachments;  // local paths; each is sent under its file name
};

void SendMail(const SmtpServer& server, const MailMessage& msg);

}  // namespace net
