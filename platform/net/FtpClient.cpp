/*
 * Drives every FTP operation through one reused libcurl easy handle. Each call builds a URL from
 * the host, the port and the folder path held in dirs_ and absolute_, resets and reconfigures the
 * handle in Prepare, sets the operation's own options and runs it. Folder changes and checks are
 * requests without a body; delete and rename send raw commands after such a request, and uploads
 * report progress through PerformWithWork. The remembered folder changes only after the server
 * accepts it, and every non-OK result becomes an ENetError with libcurl's error text. Options must
 * be set after Prepare, because its reset clears anything set earlier.
 */
#include "platform/net/FtpClient.h"


#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/net/LibCurl.h"
#include "platform/rtl/BladSystemu.h"

namespace net {

namespace {

// Splits on '/' and drops empty pieces, so "/a//b/" gives {"a", "b"}. A leading slash leaves no
// trace, which is why ChangeDir checks for it itself.
std::vector<std::string> SplitPath(const std::string& p) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : p) {
    if (c == '/') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Percent-encodes one path piece so that characters such as spaces or '#' inside a name cannot
// change the URL's structure. A failed escape yields an empty string.
std::string Escape(CURL* c, const std::string& s) {
  char* e = Curl().curl_easy_escape(c, s.c_str(), static_cast<int>(s.size()));
  std::string r = e ? e : "";
  Curl().curl_free(e);
  return r;
}

// Carries the handler, the direction and any caught exception from PerformWithWork into the C
// callback through the opaque progress pointer.
struct Work {
  std::function<void(long long)>* onWork;
  bool download;
  std::exception_ptr error;
};

// Reports the bytes moved; an exception of the handler is kept and stops the transfer (it
// must not cross libcurl).
int Progress(void* p, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
  auto* w = static_cast<Work*>(p);
  // Takes the count of the running direction. An empty handler or a zero count is skipped, so
  // OnWork sees only positive totals.
  const curl_off_t now = w->download ? dlnow : ulnow;
  if (!*w->onWork || now <= 0) return 0;
  try {
    (*w->onWork)(static_cast<long long>(now));
  } catch (...) {
    w->error = std::current_exception();
    // A nonzero return makes libcurl abort the transfer, and PerformWithWork then rethrows the
    // kept exception.
    return 1;
  }
  return 0;
}

// Default, and any value not listed, leaves libcurl's own minimum in place.
long CurlSslVersion(TlsMinimum m) {
  switch (m) {
    case TlsMinimum::Tls10: return CURL_SSLVERSION_TLSv1_0;
    case TlsMinimum::Tls11: return CURL_SSLVERSION_TLSv1_1;
    case TlsMinimum::Tls12: return CURL_SSLVERSION_TLSv1_2;
    default: return CURL_SSLVERSION_DEFAULT;
  }
}

}  // namespace

FtpClient::FtpClient() { InitCurl(); }

// Cleanup also closes any connection the handle still holds.
FtpClient::~FtpClient() {
  if (curl_) Curl().curl_easy_cleanup(curl_);
}

// OnStatus is optional, and the text is converted to AnsiString for the handler.
void FtpClient::Status(int st, const char* text) {
  if (OnStatus) OnStatus(st, text);
}

std::string FtpClient::DirUrl(const std::vector<std::string>& dirs, bool absolute) const {
  std::string url = (Tls == FtpTls::Implicit ? "ftps://" : "ftp://") + Host.str() + ":" +
                    std::to_string(Port) + "/";
  if (absolute) url += "%2F";
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    if (i > 0) url += "/";
    url += Escape(curl_, dirs[i]);
  }
  if (!dirs.empty() || absolute) url += "/";
  return url;
}

// The escaped name follows the folder URL with no trailing slash, so libcurl treats it as a file
// in the current folder.
std::string FtpClient::FileUrl(const AnsiString& name) const {
  return DirUrl(dirs_, absolute_) + Escape(curl_, name.str());
}

void FtpClient::Prepare(const std::string& url) {
  // The handle is created lazily, so a call after Disconnect or a failed Connect starts a fresh
  // one. The reset then drops options left by the previous operation while libcurl keeps its open
  // connections.
  if (!curl_) curl_ = Curl().curl_easy_init();
  if (!curl_) throw ENetError("Nie można utworzyć klienta FTP", CURLE_FAILED_INIT);
  Curl().curl_easy_reset(curl_);
  errbuf_[0] = 0;
  Curl().curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errbuf_);
  Curl().curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
  // No request here downloads: what libcurl would print for a file's size and dates is dropped.
  Curl().curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t n, void*) { return size * n; });
  Curl().curl_easy_setopt(curl_, CURLOPT_USERNAME, Username.c_str());
  Curl().curl_easy_setopt(curl_, CURLOPT_PASSWORD, Password.c_str());
  // Only IPv4 is used, and the empty proxy keeps proxy settings from the environment out.
  Curl().curl_easy_setopt(curl_, CURLOPT_IPRESOLVE, (long)CURL_IPRESOLVE_V4);
  Curl().curl_easy_setopt(curl_, CURLOPT_PROXY, "");
  Curl().curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  // MULTICWD changes folder one CWD per piece, matching how dirs_ holds the path piece by piece.
  Curl().curl_easy_setopt(curl_, CURLOPT_FTP_FILEMETHOD, (long)CURLFTPMETHOD_MULTICWD);
  // "-" makes active mode use the local address of the control connection.
  if (!Passive) Curl().curl_easy_setopt(curl_, CURLOPT_FTPPORT, "-");
  if (ReadTimeout > 0) {
    // ReadTimeout is rounded up to whole seconds, so 1500 ms gives 2. A transfer that moves under
    // 1 byte per second for that long is cut.
    long secs = (ReadTimeout + 999) / 1000;
    Curl().curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, secs);
    Curl().curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Curl().curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, secs);
    Curl().curl_easy_setopt(curl_, CURLOPT_ACCEPTTIMEOUT_MS, (long)ReadTimeout);
  }
  if (ConnectTimeout > 0) Curl().curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, (long)ConnectTimeout);
  if (Tls != FtpTls::None) {
    // CURLUSESSL_ALL demands TLS on both control and data. With Implicit the ftps URL starts TLS
    // at connect; with Explicit it is requested after connecting.
    Curl().curl_easy_setopt(curl_, CURLOPT_USE_SSL, (long)CURLUSESSL_ALL);
    Curl().curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().curl_easy_setopt(curl_, CURLOPT_SSLVERSION, CurlSslVersion(MinTls));
    if (!CaFile.IsEmpty()) Curl().curl_easy_setopt(curl_, CURLOPT_CAINFO, CaFile.c_str());
  }
}

int FtpClient::Perform() { return Curl().curl_easy_perform(curl_); }

int FtpClient::PerformWithWork(bool download) {
  // work lives on this stack frame only while Perform runs, and the next Prepare resets the
  // progress options that point at it.
  Work work{&OnWork, download, nullptr};
  Curl().curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &Progress);
  Curl().curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &work);
  Curl().curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
  int rc = Perform();
  // A handler's exception takes precedence over the abort code libcurl returns because of it.
  if (work.error) std::rethrow_exception(work.error);
  return rc;
}

// errbuf_ holds libcurl's detail for the request run since Prepare last cleared it.
void FtpClient::Fail(int code) { throw ENetError(CurlErrorText(code, errbuf_), code); }

// Connects by a request without a body on the login folder. On failure the handle is discarded so
// nothing half-open is reused; on success the remembered folder returns to the login folder.
void FtpClient::Connect() {
  Status(ftpConnecting, "Connecting");
  connected_ = false;
  Prepare(DirUrl({}, false));
  Curl().curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  int rc = Perform();
  if (rc != CURLE_OK) {
    Curl().curl_easy_cleanup(curl_);
    curl_ = nullptr;
    Fail(rc);
  }
  connected_ = true;
  dirs_.clear();
  absolute_ = false;
  Status(ftpReady, "Ready");
}

void FtpClient::Disconnect() {
  if (curl_) {
    Curl().curl_easy_cleanup(curl_);  // sends QUIT on an open control connection
    curl_ = nullptr;
  }
  connected_ = false;
  Status(ftpDisconnected, "Disconnected");
}

void FtpClient::ChangeDir(const AnsiString& path) {
  // Works on copies so that a rejected path leaves dirs_ and absolute_ unchanged.
  std::vector<std::string> dirs = dirs_;
  bool absolute = absolute_;
  if (path.str().starts_with("/")) {
    absolute = true;
    dirs.clear();
  }
  for (const std::string& seg : SplitPath(path.str())) {
    if (seg == ".") continue;
    // Example: from {"a"}, "../b/./c" gives {"b", "c"}. In a relative path with nothing to pop,
    // ".." is kept as a piece for the server to resolve from the login folder; at an absolute root
    // it is dropped.
    if (seg == ".." && !dirs.empty() && dirs.back() != "..") {
      dirs.pop_back();
    } else if (seg == ".." && absolute) {
      continue;
    } else {
      dirs.push_back(seg);
    }
  }
  // The server must accept the folder in a request without a body before the new path is kept.
  Prepare(DirUrl(dirs, absolute));
  Curl().curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  int rc = Perform();
  if (rc != CURLE_OK) Fail(rc);
  dirs_ = dirs;
  absolute_ = absolute;
}

AnsiString FtpClient::CurrentDir() const {
  // Rebuilds the path from the pieces: absolute {"a", "b"} gives "/a/b", relative gives "a/b", and
  // the login folder gives "".
  std::string r = absolute_ ? "/" : "";
  for (std::size_t i = 0; i < dirs_.size(); ++i) r += (i ? "/" : "") + dirs_[i];
  return r;
}

long long FtpClient::Size(const AnsiString& name) {
  Prepare(FileUrl(name));
  Curl().curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  int rc = Perform();
  // A missing file is an answer, not a failure. len stays -1 when the server reports no size.
  if (rc == CURLE_REMOTE_FILE_NOT_FOUND) return -1;
  if (rc != CURLE_OK) Fail(rc);
  curl_off_t len = -1;
  Curl().curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len);
  return len;
}

void FtpClient::Delete(const AnsiString& name) {
  // The name is checked before it goes raw into DELE. The request runs on the current folder's URL
  // and POSTQUOTE sends the command after it, so the name is resolved in that folder.
  CheckName(name);
  Prepare(DirUrl(dirs_, absolute_));
  curl_slist* cmds = Curl().curl_slist_append(nullptr, ("DELE " + name.str()).c_str());
  Curl().curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  Curl().curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, cmds);
  int rc = Perform();
  // The list is freed only after Perform, which reads it during the request.
  Curl().curl_slist_free_all(cmds);
  if (rc != CURLE_OK) Fail(rc);
}

void FtpClient::Rename(const AnsiString& from, const AnsiString& to) {
  CheckName(from);
  // The existence check runs as its own request before Prepare resets the handle for the rename.
  if (Exists(to)) throw ENetError("Plik już istnieje: " + to, CURLE_REMOTE_FILE_EXISTS);
  Prepare(DirUrl(dirs_, absolute_));
  curl_slist* cmds = Curl().curl_slist_append(nullptr, ("RNFR " + from.str()).c_str());
  cmds = Curl().curl_slist_append(cmds, ("RNTO " + to.str()).c_str());
  Curl().curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  Curl().curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, cmds);
  int rc = Perform();
  Curl().curl_slist_free_all(cmds);
  if (rc != CURLE_OK) Fail(rc);
}

void FtpClient::Put(const AnsiString& localPath, const AnsiString& remoteName) {
  // The local file is opened before any network call, so a bad path fails without touching the
  // server. The size comes from seeking to its end.
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(localPath.c_str(), "rb"), &std::fclose);
  if (!f) throw ENetError("Nie można otworzyć pliku: " + localPath + PowodBleduSystemu(errno), 0);
  std::fseek(f.get(), 0, SEEK_END);
  long size = std::ftell(f.get());
  std::fseek(f.get(), 0, SEEK_SET);
  Status(ftpTransfer, "Transfer");
  Prepare(FileUrl(remoteName));
  // With UPLOAD and only READDATA set, libcurl's default reader takes the bytes from the FILE, and
  // TRANSFERTEXT 0 keeps binary mode.
  Curl().curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
  Curl().curl_easy_setopt(curl_, CURLOPT_TRANSFERTEXT, 0L);
  Curl().curl_easy_setopt(curl_, CURLOPT_READDATA, f.get());
  Curl().curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, (curl_off_t)size);
  // Progress counts uploaded bytes.
  int rc = PerformWithWork(false);
  if (rc != CURLE_OK) Fail(rc);
  Status(ftpReady, "Ready");
}

}  // namespace net
