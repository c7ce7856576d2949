#include "platform/net/SftpClient.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/net/KnownHosts.h"
#include "platform/rtl/BladSystemu.h"

namespace net {

namespace {

std::string EscapeSegments(CURL* c, const std::string& path) {
  std::string out, seg;
  auto flush = [&] {
    char* e = curl_easy_escape(c, seg.c_str(), static_cast<int>(seg.size()));
    out += e ? e : "";
    curl_free(e);
    seg.clear();
  };
  for (char ch : path) {
    if (ch == '/') {
      flush();
      out += '/';
    } else {
      seg += ch;
    }
  }
  flush();
  return out;
}

}  // namespace

SftpClient::SftpClient() { InitCurl(); }

SftpClient::~SftpClient() {
  if (curl_) curl_easy_cleanup(curl_);
}

// Known host: fine. New host: remembered in the file as OpenSSH writes it, with its port, and
// its fingerprint kept for the caller. Changed key: refused.
int SftpClient::KeyCheck(CURL*, const curl_khkey*, const curl_khkey* found, int match, void* p) {
  auto* self = static_cast<SftpClient*>(p);
  switch (match) {
    case CURLKHMATCH_OK: return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING: {
      if (!found || found->len == 0) return CURLKHSTAT_FINE_ADD_TO_FILE;
      std::string blob(found->key, found->len);
      if (!AppendKnownHost(self->KnownHostsFile.str(), self->Host.str(), self->Port, blob))
        return CURLKHSTAT_FINE_ADD_TO_FILE;
      self->NewHostKey = KnownHostName(self->Host.str(), self->Port) + " " + KeyBlobType(blob) + " " +
                         KeyFingerprint(blob);
      return CURLKHSTAT_FINE;
    }
    default:
      self->keyChanged_ = true;
      return CURLKHSTAT_REJECT;
  }
}

std::string SftpClient::Url(const AnsiString& path) const {
  std::string base = "sftp://" + Host.str() + ":" + std::to_string(Port);
  const std::string& p = path.str();
  if (p.starts_with("/")) return base + EscapeSegments(curl_, p);
  return base + "/~/" + EscapeSegments(curl_, p);
}

std::string SftpClient::QuotePath(const AnsiString& path) const {
  std::string q = "\"";
  for (char c : path.str()) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

void SftpClient::Prepare(const std::string& url) {
  if (!curl_) curl_ = curl_easy_init();
  if (!curl_) throw ENetError("Nie można utworzyć klienta sFTP", CURLE_FAILED_INIT);
  curl_easy_reset(curl_);
  errbuf_[0] = 0;
  keyChanged_ = false;
  curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errbuf_);
  curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl_, CURLOPT_USERNAME, Username.c_str());
  curl_easy_setopt(curl_, CURLOPT_PASSWORD, Password.c_str());
  if (PrivateKeyFile.IsEmpty()) {
    curl_easy_setopt(curl_, CURLOPT_SSH_AUTH_TYPES, (long)CURLSSH_AUTH_PASSWORD);
  } else {
    // An empty public key file: libssh2 derives the public key from the private one.
    curl_easy_setopt(curl_, CURLOPT_SSH_AUTH_TYPES, (long)CURLSSH_AUTH_PUBLICKEY);
    curl_easy_setopt(curl_, CURLOPT_SSH_PRIVATE_KEYFILE, PrivateKeyFile.c_str());
    curl_easy_setopt(curl_, CURLOPT_SSH_PUBLIC_KEYFILE, "");
    if (!KeyPassphrase.IsEmpty()) curl_easy_setopt(curl_, CURLOPT_KEYPASSWD, KeyPassphrase.c_str());
  }
  curl_easy_setopt(curl_, CURLOPT_SSH_KNOWNHOSTS, KnownHostsFile.c_str());
  curl_easy_setopt(curl_, CURLOPT_SSH_KEYFUNCTION,
                   +[](CURL* c, const curl_khkey* known, const curl_khkey* found, curl_khmatch m, void* p) {
                     return KeyCheck(c, known, found, m, p);
                   });
  curl_easy_setopt(curl_, CURLOPT_SSH_KEYDATA, this);
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_PROXY, "");
  if (TimeoutSeconds > 0) {
    long secs = TimeoutSeconds;
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, secs);
    curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, secs);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, secs);
  }
}

void SftpClient::Fail(int op, const AnsiString& file, int code) {
  if (keyChanged_) {
    AnsiString msg = "Klucz serwera " + Host + ":" + AnsiString(Port) +
                     " różni się od zapamiętanego w pliku " + KnownHostsFile +
                     ". Połączenie odrzucone.";
    throw ESftpHostKeyChanged(msg, code);
  }
  AnsiString msg = CurlErrorText(code, errbuf_);
  if (op != sftpConnect && OnError) OnError(op, file, code, msg);
  throw ENetError(msg, code);
}

void SftpClient::Connect() {
  if (KnownHostsFile.IsEmpty()) throw ENetError("Brak pliku znanych serwerów sFTP", 0);
  std::error_code ec;
  std::filesystem::path kh(KnownHostsFile.str());
  if (kh.has_parent_path()) std::filesystem::create_directories(kh.parent_path(), ec);
  connected_ = false;
  NewHostKey = "";
  Prepare(Url(""));
  curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  int rc = curl_easy_perform(curl_);
  if (rc != CURLE_OK) {
    curl_easy_cleanup(curl_);
    curl_ = nullptr;
    Fail(sftpConnect, "", rc);
  }
  connected_ = true;
}

void SftpClient::Disconnect() {
  if (curl_) {
    curl_easy_cleanup(curl_);
    curl_ = nullptr;
  }
  connected_ = false;
}

bool SftpClient::Exists(const AnsiString& remotePath) {
  Prepare(Url(remotePath));
  curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  int rc = curl_easy_perform(curl_);
  if (rc == CURLE_REMOTE_FILE_NOT_FOUND) return false;
  if (rc != CURLE_OK) Fail(sftpList, remotePath, rc);
  return true;
}

void SftpClient::Upload(const AnsiString& localPath, const AnsiString& remotePath, bool overwrite) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(localPath.c_str(), "rb"), &std::fclose);
  if (!f) throw ENetError("Nie można otworzyć pliku: " + localPath + PowodBleduSystemu(errno), 0);
  if (!overwrite && Exists(remotePath))
    throw ENetError("Plik już istnieje: " + remotePath, CURLE_REMOTE_FILE_EXISTS);
  std::fseek(f.get(), 0, SEEK_END);
  long size = std::ftell(f.get());
  std::fseek(f.get(), 0, SEEK_SET);
  Prepare(Url(remotePath));
  curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl_, CURLOPT_READDATA, f.get());
  curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, (curl_off_t)size);
  if (NewFilePermissions >= 0) curl_easy_setopt(curl_, CURLOPT_NEW_FILE_PERMS, (long)NewFilePermissions);
  int rc = curl_easy_perform(curl_);
  if (rc != CURLE_OK) Fail(sftpUpload, remotePath, rc);
}

void SftpClient::Download(const AnsiString& remotePath, const AnsiString& localPath, bool overwrite) {
  if (!overwrite && std::filesystem::exists(localPath.str()))
    throw ENetError("Plik już istnieje: " + localPath, 0);
  std::string part = localPath.str() + ".part";
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(part.c_str(), "wb"), &std::fclose);
  if (!f) throw ENetError("Nie można utworzyć pliku: " + localPath + PowodBleduSystemu(errno), 0);
  Prepare(Url(remotePath));
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, f.get());
  int rc = curl_easy_perform(curl_);
  f.reset();
  if (rc != CURLE_OK) {
    std::remove(part.c_str());
    Fail(sftpDownload, remotePath, rc);
  }
  std::error_code ec;
  std::filesystem::rename(part, localPath.str(), ec);
  if (ec) throw ENetError("Nie można zapisać pliku: " + localPath + PowodBleduSystemu(ec.value()), 0);
}

void SftpClient::Quote(int op, const AnsiString& file, const std::vector<std::string>& cmds) {
  Prepare(Url(""));
  curl_slist* list = nullptr;
  for (const auto& c : cmds) list = curl_slist_append(list, c.c_str());
  curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, list);
  int rc = curl_easy_perform(curl_);
  curl_slist_free_all(list);
  if (rc != CURLE_OK) Fail(op, file, rc);
}

void SftpClient::Rename(const AnsiString& from, const AnsiString& to, bool overwrite) {
  std::vector<std::string> cmds;
  if (overwrite && Exists(to)) cmds.push_back("rm " + QuotePath(to));
  cmds.push_back("rename " + QuotePath(from) + " " + QuotePath(to));
  Quote(sftpRename, from, cmds);
}

void SftpClient::Remove(const AnsiString& remotePath) {
  Quote(sftpRemove, remotePath, {"rm " + QuotePath(remotePath)});
}

}  // namespace net
