// FTP client on libcurl with the operations the transfer modules need: log in, change folder,
// size of a file, delete, store, rename, disconnect. Every failure raises net::ENetError.
// One control connection is kept open between the calls (libcurl's connection reuse).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/net/NetError.h"
#include "platform/rtl/AnsiString.h"

typedef void CURL;

namespace net {

enum class FtpTls { None, Implicit, Explicit };
enum class TlsMinimum { Default, Tls10, Tls11, Tls12 };

// Status numbers reported through OnStatus.
enum FtpStatus { ftpConnecting = 2, ftpDisconnected = 5, ftpReady = 7, ftpTransfer = 8 };

class FtpClient {
public:
  FtpClient();
  ~FtpClient();
  FtpClient(const FtpClient&) = delete;
  FtpClient& operator=(const FtpClient&) = delete;

  AnsiString Host;
  int Port = 21;
  AnsiString Username;
  AnsiString Password;
  bool Passive = false;     // false: active mode (PORT) on the control connection's address
  int ReadTimeout = 0;      // ms; 0 or less: none
  int ConnectTimeout = -1;  // ms; 0 or less: the library's default
  FtpTls Tls = FtpTls::None;
  TlsMinimum MinTls = TlsMinimum::Default;
  AnsiString CaFile;        // trusted CAs for the server's certificate; empty: the system's
  // With TLS the server's certificate and name are always verified.

  std::function<void(int status, const AnsiString& text)> OnStatus;
  // Bytes moved so far during Put or Get. An exception it throws stops the transfer and
  // leaves Put or Get.
  std::function<void(long long count)> OnWork;

  void Connect();
  bool Connected() const { return connected_; }
  void Disconnect();
  // Relative to the current folder ("..", "a/b"), or absolute when starting with "/".
  void ChangeDir(const AnsiString& path);
  AnsiString CurrentDir() const;
  // Size of a file in the current folder; -1 when the server gives none (no such file).
  long long Size(const AnsiString& name);
  // Whether the current folder holds a file of this name, by the first of SIZE, MLST and the
  // folder's listing that the server answers; raises when it answers none.
  bool Exists(const AnsiString& name);
  void Delete(const AnsiString& name);
  void Put(const AnsiString& localPath, const AnsiString& remoteName);
  // Never onto an existing file: servers replace the target of RNTO, so an existing `to`
  // raises ENetError and nothing is renamed.
  void Rename(const AnsiString& from, const AnsiString& to);
  // The names in the current folder (the server's plain name list).
  std::vector<AnsiString> List();
  // Fetches a file of the current folder into localPath, which is created or replaced.
  void Get(const AnsiString& remoteName, const AnsiString& localPath);

private:
  std::string DirUrl(const std::vector<std::string>& dirs, bool absolute) const;
  std::string FileUrl(const AnsiString& name) const;
  void Prepare(const std::string& url);
  int Perform();
  // Perform with OnWork called as data moves (upload or download count).
  int PerformWithWork(bool download);
  [[noreturn]] void Fail(int code);
  // A name that goes into a command: a line break would end the command early.
  static void CheckName(const AnsiString& name);
  void Status(int st, const char* text);

  CURL* curl_ = nullptr;
  bool connected_ = false;
  bool absolute_ = false;
  std::vector<std::string> dirs_;
  char errbuf_[256] = {};
};

}  // namespace net
