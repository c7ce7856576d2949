// SFTP client on libssh: password or key login (RSA keys sign with rsa-sha2-256/512), the
// server's host key checked against a known-hosts file (a new host is remembered, a changed key
// is refused, also when its type changed), and the file operations the transfer modules need.
// Every failure raises net::ENetError with the libcurl-style code its text is chosen by.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/NetError.h"
#include "platform/rtl/AnsiString.h"

struct ssh_session_struct;
struct sftp_session_struct;

namespace net {

class SocketWatchdog;

// Numbers of the operations reported to OnError.
enum SftpOperation {
  sftpConnect = 1, sftpUpload = 2, sftpDownload = 3, sftpRename = 4, sftpRemove = 5, sftpList = 6
};

class ESftpHostKeyChanged : public ENetError {
public:
  using ENetError::ENetError;
  const char* ClassName() const override { return "ESftpHostKeyChanged"; }
};

class SftpClient {
public:
  SftpClient();
  ~SftpClient();
  SftpClient(const SftpClient&) = delete;
  SftpClient& operator=(const SftpClient&) = delete;

  AnsiString Host;
  int Port = 22;
  AnsiString Username;
  AnsiString Password;
  int TimeoutSeconds = 0;   // 0 or less: none
  AnsiString KnownHostsFile;  // required: where server keys are remembered
  int Version = 0;          // wanted protocol version; 0: the client's default (recorded only)
  // Non-empty: public-key log-in with this private key file instead of the password.
  AnsiString PrivateKeyFile;
  AnsiString KeyPassphrase;     // of an encrypted private key; never logged
  int NewFilePermissions = -1;  // permission bits of files that uploads create; -1: the server's

  // The protocol version spoken: libssh speaks version 3 whatever Version asks.
  int VersionInUse() const { return 3; }

  // Called for every failed file operation before the exception is raised.
  std::function<void(int operation, const AnsiString& fileName, int code, const AnsiString& message)> OnError;

  // Logs in; on first contact with a host its key is added to KnownHostsFile ("[host]:port"
  // for a port other than 22) and described in NewHostKey. A known-hosts file that cannot be
  // read or understood, or cannot take a new host's key, refuses the connection.
  void Connect();
  // After a Connect that remembered a new server key: "<host> <key type> SHA256:<fingerprint>".
  AnsiString NewHostKey;
  bool Connected() const { return connected_; }
  void Disconnect();

  // Remote paths are relative to the login folder unless they start with "/".
  void Upload(const AnsiString& localPath, const AnsiString& remotePath, bool overwrite);
  void Download(const AnsiString& remotePath, const AnsiString& localPath, bool overwrite);
  // overwrite: an existing target is removed first (the server refuses to rename onto it).
  void Rename(const AnsiString& from, const AnsiString& to, bool overwrite);
  void Remove(const AnsiString& remotePath);
  bool Exists(const AnsiString& remotePath);
  // Reads a remote folder: OnDirEntry gets every entry ("." and ".." too) with whether it
  // is a regular file.
  void ReadDirectory(const AnsiString& remoteFolder);
  std::function<void(const AnsiString& name, bool isFile)> OnDirEntry;

private:
  [[noreturn]] void Fail(int op, const AnsiString& file, int code, const std::string& detail);
  // The SFTP error of the last file operation as a libcurl-style code and its detail.
  [[noreturn]] void FailSftp(int op, const AnsiString& file);
  void CheckHostKey();
  void Login();
  void Require(int op, const AnsiString& file);

  // Bounds every call after the connection is made: libssh waits without end on a link that
  // freezes in the middle of a transfer.
  std::unique_ptr<SocketWatchdog> watchdog_;
  ssh_session_struct* ssh_ = nullptr;
  sftp_session_struct* sftp_ = nullptr;
  bool connected_ = false;
};

}  // namespace net
