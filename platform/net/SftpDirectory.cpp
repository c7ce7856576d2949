// Reading a remote folder over SFTP: libcurl lists a URL that ends in "/" as the server's
// "ls -l" lines (type and permissions, links, owner, group, size, three date fields, name).
#include <curl/curl.h>

#include <string>

#include "platform/net/Lines.h"
#include "platform/net/SftpClient.h"

namespace net {

namespace {

size_t Collect(char* data, size_t size, size_t n, void* p) {
  static_cast<std::string*>(p)->append(data, size * n);
  return size * n;
}

// The name after the eight leading fields of a long listing line; a link's " -> target" is
// cut off.
AnsiString NameOfLine(const std::string& line) {
  std::size_t i = 0;
  for (int field = 0; field < 8; ++field) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  if (i < line.size()) ++i;
  std::string name = line.substr(i);
  if (!line.empty() && line[0] == 'l') {
    std::size_t arrow = name.find(" -> ");
    if (arrow != std::string::npos) name.resize(arrow);
  }
  return name;
}

}  // namespace

void SftpClient::ReadDirectory(const AnsiString& remoteFolder) {
  AnsiString folder = remoteFolder;
  if (!folder.IsEmpty() && !folder.str().ends_with("/")) folder += "/";
  std::string listing;
  Prepare(Url(folder));
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &listing);
  int rc = curl_easy_perform(curl_);
  if (rc != CURLE_OK) Fail(sftpList, remoteFolder, rc);
  for (const std::string& line : ListingLines(listing))
    if (OnDirEntry) OnDirEntry(NameOfLine(line), line[0] == '-');
}

}  // namespace net
