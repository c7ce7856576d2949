// Listing a folder and fetching a file over FTP.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/net/FtpClient.h"
#include "platform/net/LibCurl.h"
#include "platform/net/Lines.h"

namespace net {

namespace {

// Returns the bytes written. A short write returns less than libcurl handed over, which makes
// libcurl stop the transfer with a write error.
size_t ToFile(char* data, size_t size, size_t n, void* p) {
  return std::fwrite(data, size, n, static_cast<FILE*>(p)) * size;
}

}  // namespace

// Prepare's discarding write callback is replaced after it, since Prepare resets the handle.
// DIRLISTONLY asks for names only, and the collected text is split into lines by ListingLines.
std::vector<AnsiString> FtpClient::List() {
  std::string text;
  Prepare(DirUrl(dirs_, absolute_));
  Curl().curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 1L);
  Curl().curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlDopiszDoTekstu);
  Curl().curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &text);
  int rc = Perform();
  if (rc != CURLE_OK) Fail(rc);
  std::vector<AnsiString> names;
  for (std::string& name : ListingLines(text)) names.emplace_back(std::move(name));
  return names;
}

void FtpClient::Get(const AnsiString& remoteName, const AnsiString& localPath) {
  // "wb" creates or truncates localPath before the transfer starts, so a failed download leaves it
  // empty or partial.
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(localPath.c_str(), "wb"), &std::fclose);
  if (!f) throw ENetError("Nie można utworzyć pliku: " + localPath, 0);
  Status(ftpTransfer, "Transfer");
  Prepare(FileUrl(remoteName));
  Curl().curl_easy_setopt(curl_, CURLOPT_TRANSFERTEXT, 0L);
  Curl().curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &ToFile);
  Curl().curl_easy_setopt(curl_, CURLOPT_WRITEDATA, f.get());
  int rc = PerformWithWork(true);
  // Flushing surfaces buffered write errors. A flush failure is raised only when the transfer
  // succeeded; otherwise the transfer's error is reported. The file closes when f leaves scope.
  if (std::fflush(f.get()) != 0 && rc == CURLE_OK) throw ENetError("Nie można zapisać pliku: " + localPath, 0);
  if (rc != CURLE_OK) Fail(rc);
  Status(ftpReady, "Ready");
}

}  // namespace net
