#include "platform/net/SmtpMail.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <string>

namespace net {

namespace {

std::string Base64(const std::string& in) {
  static const char* tbl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
    out += tbl[v >> 18 & 63]; out += tbl[v >> 12 & 63]; out += tbl[v >> 6 & 63]; out += tbl[v & 63];
  }
  if (i + 1 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16;
    out += tbl[v >> 18 & 63]; out += tbl[v >> 12 & 63]; out += "==";
  } else if (i + 2 == in.size()) {
    unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
    out += tbl[v >> 18 & 63]; out += tbl[v >> 12 & 63]; out += tbl[v >> 6 & 63]; out += '=';
  }
  return out;
}

// A header value: plain ASCII as it is, anything else as an RFC 2047 encoded word.
std::string HeaderText(const std::string& s) {
  bool ascii = true;
  for (char c : s)
    if ((unsigned char)c >= 0x80 || c == '\r' || c == '\n') ascii = false;
  return ascii ? s : "=?UTF-8?B?" + Base64(s) + "?=";
}

// Addresses go into the envelope in angle brackets; line breaks never reach the protocol.
std::string Address(const AnsiString& a) {
  std::string s;
  for (char c : a.str())
    if (c != '\r' && c != '\n' && c != '<' && c != '>') s += c;
  return "<" + s + ">";
}

struct Slist {
  curl_slist* p = nullptr;
  ~Slist() { curl_slist_free_all(p); }
  void Add(const std::string& s) { p = curl_slist_append(p, s.c_str()); }
};

}  // namespace

void SendMail(const SmtpServer& server, const MailMessage& msg) {
  InitCurl();
  if (msg.To.empty()) throw ENetError("Brak adresata wiadomości", 0);
  std::unique_ptr<CURL, void (*)(CURL*)> c(curl_easy_init(), &curl_easy_cleanup);
  if (!c) throw ENetError("Nie można utworzyć klienta SMTP", CURLE_FAILED_INIT);
  char errbuf[CURL_ERROR_SIZE] = {};
  CURL* h = c.get();
  std::string url = std::string(server.Tls ? "smtps://" : "smtp://") + server.Host.str() + ":" + std::to_string(server.Port);
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  if (!server.Username.IsEmpty()) {
    curl_easy_setopt(h, CURLOPT_USERNAME, server.Username.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, server.Password.c_str());
  }
  if (server.StartTls || server.Tls) {
    curl_easy_setopt(h, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.CaFile.IsEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, server.CaFile.c_str());
  }
  if (server.TimeoutSeconds > 0) {
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, (long)server.TimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, (long)server.TimeoutSeconds);
  }
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, Address(msg.From).c_str());
  Slist rcpt;
  for (const auto& to : msg.To) rcpt.Add(Address(to));
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.p);

  Slist headers;
  headers.Add("From: " + Address(msg.From));
  std::string toLine = "To: ";
  for (std::size_t i = 0; i < msg.To.size(); ++i) toLine += (i ? ", " : "") + Address(msg.To[i]);
  headers.Add(toLine);
  headers.Add("Subject: " + HeaderText(msg.Subject.str()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.p);

  std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(h), &curl_mime_free);
  curl_mimepart* body = curl_mime_addpart(mime.get());
  curl_mime_data(body, msg.Body.c_str(), CURL_ZERO_TERMINATED);
  curl_mime_type(body, "text/plain; charset=UTF-8");
  curl_mime_encoder(body, "quoted-printable");
  for (const auto& path : msg.Attachments) {
    if (!std::filesystem::is_regular_file(path.str()))
      throw ENetError("Nie znaleziono załącznika: " + path, 0);
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_filedata(part, path.c_str());
    curl_mime_filename(part, std::filesystem::path(path.str()).filename().string().c_str());
    curl_mime_type(part, "application/octet-stream");
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);

  CURLcode rc = curl_easy_perform(h);
  if (rc == CURLE_OK) return;
  // A refusal of the envelope is the server's answer, not a broken connection: say whom it refused.
  const std::string szczegoly = errbuf;
  if (szczegoly.rfind("RCPT failed", 0) == 0) {
    std::string adresaci;
    for (std::size_t i = 0; i < msg.To.size(); ++i) adresaci += (i ? ", " : "") + Address(msg.To[i]);
    throw ENetError(AnsiString((msg.To.size() > 1 ? "Serwer odmówił przyjęcia adresata spośród: "
                                                  : "Serwer odmówił przyjęcia adresata ") +
                               adresaci + " (" + szczegoly + ")"),
                    rc);
  }
  if (szczegoly.rfind("MAIL failed", 0) == 0)
    throw ENetError(AnsiString("Serwer odmówił przyjęcia nadawcy " + Address(msg.From) + " (" + szczegoly + ")"), rc);
  throw ENetError(CurlErrorText(rc, errbuf), rc);
}

}  // namespace net
