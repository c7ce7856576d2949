#include "platform/net/SmtpMail.h"


#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/LibCurl.h"
#include "platform/net/MailHeaderText.h"

namespace net {

namespace {

struct Slist {
  curl_slist* p = nullptr;
  ~Slist() { Curl().curl_slist_free_all(p); }
  void Add(const std::string& s) { p = Curl().curl_slist_append(p, s.c_str()); }
};

// The server's answer to each RCPT, read from libcurl's protocol trace: the command goes out,
// its reply comes back before the next one.
struct Envelope {
  std::string pending;                                    // the RCPT waiting for its reply
  std::vector<std::pair<std::string, std::string>> rcpt;  // address, final reply line
  std::string mailReply;                                  // the reply to MAIL FROM
  bool mailPending = false;
};

int Trace(CURL*, curl_infotype type, char* data, size_t size, void* p) {
  auto* e = static_cast<Envelope*>(p);
  std::string text(data, size);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (type == CURLINFO_HEADER_OUT) {
    if (text.rfind("RCPT TO:", 0) == 0) e->pending = text.substr(8);
    else if (text.rfind("MAIL FROM:", 0) == 0) e->mailPending = true;
  } else if (type == CURLINFO_HEADER_IN) {
    // Only the last line of a reply ("250 ok", not "250-...") ends it.
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() >= 3 && (line.size() == 3 || line[3] == ' ')) {
        if (!e->pending.empty()) {
          e->rcpt.emplace_back(e->pending, line);
          e->pending.clear();
        } else if (e->mailPending) {
          e->mailReply = line;
          e->mailPending = false;
        }
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return 0;
}

bool Refusal(const std::string& reply) { return reply.empty() || reply[0] == '4' || reply[0] == '5'; }

}  // namespace

std::vector<AnsiString> SendMail(const SmtpServer& server, const MailMessage& msg) {
  InitCurl();
  if (msg.To.empty()) throw ENetError("Brak adresata wiadomości", 0);
  std::unique_ptr<CURL, void (*)(CURL*)> c(Curl().curl_easy_init(), Curl().curl_easy_cleanup);
  if (!c) throw ENetError("Nie można utworzyć klienta SMTP", CURLE_FAILED_INIT);
  char errbuf[CURL_ERROR_SIZE] = {};
  CURL* h = c.get();
  std::string url = std::string(server.Tls ? "smtps://" : "smtp://") + server.Host.str() + ":" + std::to_string(server.Port);
  Curl().curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  Curl().curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
  Curl().curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  if (!server.Username.IsEmpty()) {
    Curl().curl_easy_setopt(h, CURLOPT_USERNAME, server.Username.c_str());
    Curl().curl_easy_setopt(h, CURLOPT_PASSWORD, server.Password.c_str());
  }
  if (server.StartTls || server.Tls) {
    Curl().curl_easy_setopt(h, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
    Curl().curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.CaFile.IsEmpty()) Curl().curl_easy_setopt(h, CURLOPT_CAINFO, server.CaFile.c_str());
  }
  if (server.TimeoutSeconds > 0) {
    Curl().curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, (long)server.TimeoutSeconds);
    Curl().curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, (long)server.TimeoutSeconds);
  }
  MailAddress from = ParseMailAddress(msg.From.str());
  if (!msg.FromName.IsEmpty()) from.Name = msg.FromName.str();
  const std::string mailFrom = EnvelopeAddress(from);
  Curl().curl_easy_setopt(h, CURLOPT_MAIL_FROM, mailFrom.c_str());
  std::vector<MailAddress> to;
  Slist rcpt;
  for (const auto& t : msg.To) {
    to.push_back(ParseMailAddress(t.str()));
    rcpt.Add(EnvelopeAddress(to.back()));
  }
  Curl().curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.p);
  // A refused recipient does not stop the message to the others.
  Curl().curl_easy_setopt(h, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
  Envelope envelope;
  Curl().curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &Trace);
  Curl().curl_easy_setopt(h, CURLOPT_DEBUGDATA, &envelope);
  Curl().curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);

  Slist headers;
  headers.Add("Date: " + HeaderDate(std::time(nullptr)));
  headers.Add("Message-ID: " + NewMessageId(from.Addr));
  headers.Add("From: " + HeaderAddress(from));
  std::string toLine = "To: ";
  for (std::size_t i = 0; i < to.size(); ++i) toLine += (i ? ", " : "") + HeaderAddress(to[i]);
  headers.Add(toLine);
  headers.Add("Subject: " + HeaderText(msg.Subject.str()));
  Curl().curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.p);

  std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(Curl().curl_mime_init(h), Curl().curl_mime_free);
  curl_mimepart* body = Curl().curl_mime_addpart(mime.get());
  Curl().curl_mime_data(body, msg.Body.c_str(), CURL_ZERO_TERMINATED);
  Curl().curl_mime_type(body, "text/plain; charset=UTF-8");
  Curl().curl_mime_encoder(body, "quoted-printable");
  for (const auto& path : msg.Attachments) {
    if (!std::filesystem::is_regular_file(path.str()))
      throw ENetError("Nie znaleziono załącznika: " + path, 0);
    curl_mimepart* part = Curl().curl_mime_addpart(mime.get());
    Curl().curl_mime_filedata(part, path.c_str());
    Curl().curl_mime_filename(part, nullptr);  // the name goes in the header below, encoded
    curl_slist* ph = Curl().curl_slist_append(
        nullptr, ("Content-Disposition: " +
                  AttachmentDisposition(std::filesystem::path(path.str()).filename().string())).c_str());
    Curl().curl_mime_headers(part, ph, 1);
    Curl().curl_mime_type(part, "application/octet-stream");
    Curl().curl_mime_encoder(part, "base64");
  }
  Curl().curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
  Curl().curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);

  CURLcode rc = Curl().curl_easy_perform(h);
  std::vector<AnsiString> refused;
  for (const auto& [addr, reply] : envelope.rcpt)
    if (Refusal(reply)) refused.push_back(AnsiString(addr + " (" + reply + ")"));
  if (rc == CURLE_OK) return refused;
  // A refusal of the envelope is the server's answer, not a broken connection: say whom it refused.
  const std::string szczegoly = errbuf;
  if (!refused.empty() && refused.size() == envelope.rcpt.size() && !Refusal(envelope.mailReply)) {
    AnsiString lista;
    for (std::size_t i = 0; i < refused.size(); ++i) lista += (i ? ", " : "") + refused[i];
    throw ENetError((refused.size() > 1 ? "Serwer odmówił przyjęcia adresatów: " : "Serwer odmówił przyjęcia adresata ") +
                        lista,
                    rc);
  }
  if (szczegoly.rfind("MAIL failed", 0) == 0 || (!envelope.mailReply.empty() && Refusal(envelope.mailReply)))
    throw ENetError(AnsiString("Serwer odmówił przyjęcia nadawcy " + mailFrom + " (" +
                               (envelope.mailReply.empty() ? szczegoly : envelope.mailReply) + ")"),
                    rc);
  throw ENetError(CurlErrorText(rc, errbuf), rc);
}

}  // namespace net
