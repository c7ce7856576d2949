// Whether a file is on the FTP server. SIZE alone cannot tell: a server may refuse it ("550 SIZE
// not allowed") the way it reports a missing file, or answer it with no size. Absence is
// believed only from MLST's "no such file" or from the folder's listing.

#include <string>

#include "platform/net/FtpClient.h"
#include "platform/net/LibCurl.h"
#include "platform/net/Lines.h"

namespace net {

namespace {

// Whether a listing line names the file: an NLST line is the name (maybe with the folder
// before it), a long LIST line ends with it after a blank.
bool Names(const std::string& line, const std::string& name, bool longForm) {
  if (longForm) return line.size() > name.size() && line.ends_with(" " + name);
  return line == name || line.ends_with("/" + name);
}

}  // namespace

void FtpClient::CheckName(const AnsiString& name) {
  for (char c : name.str())
    if (c == '\r' || c == '\n' || c == '\0') throw ENetError("Niedozwolona nazwa pliku: " + name, CURLE_BAD_FUNCTION_ARGUMENT);
}

bool FtpClient::Exists(const AnsiString& name) {
  CheckName(name);
  Prepare(FileUrl(name));
  Curl().curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  if (Perform() == CURLE_OK) {
    curl_off_t len = -1;
    Curl().curl_easy_getinfo(curl_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len);
    if (len >= 0) return true;
  }
  // MLST: 250 names the file, 550 says there is none; anything else means it is not spoken.
  Prepare(DirUrl(dirs_, absolute_));
  curl_slist* cmds = Curl().curl_slist_append(nullptr, ("*MLST " + name.str()).c_str());
  Curl().curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  Curl().curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, cmds);
  int rc = Perform();
  Curl().curl_slist_free_all(cmds);
  long code = 0;
  Curl().curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
  if (rc == CURLE_OK && code / 100 == 2) return true;
  if (rc == CURLE_OK && code == 550) return false;
  // The folder's names: NLST, or LIST when the server refuses NLST.
  for (bool longForm : {false, true}) {
    std::string text;
    Prepare(DirUrl(dirs_, absolute_));
    if (!longForm) Curl().curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 1L);
    Curl().curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlDopiszDoTekstu);
    Curl().curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &text);
    rc = Perform();
    if (rc != CURLE_OK) {
      if (longForm) Fail(rc);
      continue;
    }
    for (const std::string& line : ListingLines(text))
      if (Names(line, name.str(), longForm)) return true;
    return false;
  }
  return false;
}

}  // namespace net
