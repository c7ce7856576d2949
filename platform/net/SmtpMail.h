// E-mail sending on libcurl's SMTP client, for the report e-mails of scheduled runs:
// a text body (UTF-8) and any number of file attachments. The envelope carries bare addresses,
// the headers follow RFC 5322. A message no recipient took raises net::ENetError; the
// recipients the server refused while it took others are answered.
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
  AnsiString From;                // the sender's address
  AnsiString FromName;            // the sender's display name; empty: none
  std::vector<AnsiString> To;     // "addr" or "Name <addr>" each
  AnsiString Subject;
  AnsiString Body;
  std::vector<AnsiString> Attachments;  // local paths; each is sent under its file name
};

// Each refused recipient as "<addr> (the server's reply)"; empty when all took the message.
std::vector<AnsiString> SendMail(const SmtpServer& server, const MailMessage& msg);

}  // namespace net
