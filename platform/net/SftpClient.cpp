/*
 * Runs SFTP transfers over libssh, with an optional watchdog on the session's socket. Connect
 * loads the libraries, validates the known-hosts file and opens the session. It then verifies or
 * records the server key, logs in and starts SFTP, and only after all that sets connected_; any
 * failure tears everything down through Disconnect. Each file operation passes Require, arms the
 * watchdog around its libssh calls, and reports failures through FailSftp and Fail. These map SFTP
 * statuses to libcurl codes, notify OnError and throw ENetError. ssh_, sftp_ and watchdog_ belong
 * to the client and are released by Disconnect, which the destructor also calls.
 */
#include "platform/net/SftpClient.h"

#include <curl/curl.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/net/KnownHosts.h"
#include "platform/net/LibSsh.h"
#include "platform/net/SocketWatchdog.h"
#include "platform/rtl/BladSystemu.h"

namespace net {

namespace {

// Bytes per read and write in Upload and Download.
constexpr std::size_t kChunk = 32768;

// The SFTP status of a failed operation in libcurl's terms, so that its Polish text is chosen
// the same way for every client.
int CodeOfSftpError(int e) {
  // Statuses without a mapping, such as SSH_FX_FAILURE, become the generic CURLE_SSH.
  switch (e) {
    case SSH_FX_NO_SUCH_FILE: return CURLE_REMOTE_FILE_NOT_FOUND;
    case SSH_FX_PERMISSION_DENIED: return CURLE_REMOTE_ACCESS_DENIED;
    case SSH_FX_FILE_ALREADY_EXISTS: return CURLE_REMOTE_FILE_EXISTS;
    case SSH_FX_CONNECTION_LOST:
    case SSH_FX_NO_CONNECTION: return CURLE_SEND_ERROR;
    default: return CURLE_SSH;
  }
}

// These English words become the detail that CurlErrorText places in parentheses after the Polish
// sentence.
const char* SftpErrorText(int e) {
  switch (e) {
    case SSH_FX_EOF: return "end of file";
    case SSH_FX_NO_SUCH_FILE: return "no such file";
    case SSH_FX_PERMISSION_DENIED: return "permission denied";
    case SSH_FX_FAILURE: return "failure";
    case SSH_FX_BAD_MESSAGE: return "bad message";
    case SSH_FX_NO_CONNECTION: return "no connection";
    case SSH_FX_CONNECTION_LOST: return "connection lost";
    case SSH_FX_OP_UNSUPPORTED: return "operation unsupported";
    case SSH_FX_FILE_ALREADY_EXISTS: return "file already exists";
    default: return "error";
  }
}

// Owns one sftp_stat result and frees it at scope end, also when FailSftp throws; a null result is
// left alone.
struct Attributes {
  sftp_attributes a;
  ~Attributes() {
    if (a) Ssh().sftp_attributes_free(a);
  }
};

}  // namespace

SftpClient::SftpClient() = default;

SftpClient::~SftpClient() { Disconnect(); }

// If the watchdog fired, a timeout message naming TimeoutSeconds and CURLE_OPERATION_TIMEDOUT
// replace the given text and code.
void SftpClient::Fail(int op, const AnsiString& file, int code, const std::string& detail) {
  AnsiString msg = watchdog_ && watchdog_->Fired()
                       ? CurlErrorText(CURLE_OPERATION_TIMEDOUT,
                                       ("no answer for " + std::to_string(TimeoutSeconds) + " s").c_str())
                       : CurlErrorText(code, detail.c_str());
  if (watchdog_ && watchdog_->Fired()) code = CURLE_OPERATION_TIMEDOUT;
  // Connection failures skip OnError; every other op is reported before the throw, so Fail never
  // returns.
  if (op != sftpConnect && OnError) OnError(op, file, code, msg);
  throw ENetError(msg, code);
}

void SftpClient::FailSftp(int op, const AnsiString& file) {
  // Without an SFTP channel the status counts as no connection.
  const int e = sftp_ ? Ssh().sftp_get_error(sftp_) : SSH_FX_NO_CONNECTION;
  std::string detail = std::string(SftpErrorText(e)) + ": " + file.str();
  // A broken session says more than the SFTP status.
  if (ssh_ && (e == SSH_FX_OK || e == SSH_FX_CONNECTION_LOST || e == SSH_FX_NO_CONNECTION ||
               Ssh().ssh_get_error_code(ssh_) != SSH_NO_ERROR))
    detail = Ssh().ssh_get_error(ssh_);
  // A failed call with SSH_FX_OK means the failure happened below SFTP, hence the generic SSH
  // code.
  const int code = e == SSH_FX_OK ? CURLE_SSH : CodeOfSftpError(e);
  Fail(op, file, code, detail);
}

void SftpClient::Require(int op, const AnsiString& file) {
  if (!connected_) Fail(op, file, CURLE_SSH, "not connected");
}

// Known host: fine. New host: remembered in the file as OpenSSH writes it, with its port, and
// its fingerprint kept for the caller, before anything is sent. Changed key: refused.
void SftpClient::CheckHostKey() {
  // The server key is exported to base64 and decoded back to the wire blob that the known-hosts
  // file stores. The libssh key and string are freed before the file is consulted.
  ssh_key key = nullptr;
  if (Ssh().ssh_get_server_publickey(ssh_, &key) != SSH_OK) Fail(sftpConnect, "", CURLE_PEER_FAILED_VERIFICATION, Ssh().ssh_get_error(ssh_));
  char* b64 = nullptr;
  const int rc = Ssh().ssh_pki_export_pubkey_base64(key, &b64);
  Ssh().ssh_key_free(key);
  std::string blob;
  const bool ok = rc == SSH_OK && KeyBlobFromBase64(b64, blob);
  Ssh().ssh_string_free_char(b64);
  if (!ok) Fail(sftpConnect, "", CURLE_PEER_FAILED_VERIFICATION, "server key unreadable");
  // Changed throws ESftpHostKeyChanged, while Unknown falls through to record the key.
  switch (FindKnownHost(KnownHostsFile.str(), Host.str(), Port, blob)) {
    case KnownHostMatch::Known: return;
    case KnownHostMatch::Changed:
      throw ESftpHostKeyChanged("Klucz serwera " + Host + ":" + AnsiString(Port) +
                                    " różni się od zapamiętanego w pliku " + KnownHostsFile +
                                    ". Połączenie odrzucone.",
                                CURLE_PEER_FAILED_VERIFICATION);
    case KnownHostMatch::Unknown: break;
  }
  // A key on port 2222, for example, gives "[host]:2222 ssh-ed25519 SHA256:...", used both in the
  // error text and in NewHostKey.
  const std::string opis = KnownHostName(Host.str(), Port) + " " + KeyBlobType(blob) + " " + KeyFingerprint(blob);
  if (!AppendKnownHost(KnownHostsFile.str(), Host.str(), Port, blob)) {
    // errno is saved at once, before building the message can change it.
    const int e = errno;
    throw ENetError("Nie można zapamiętać klucza serwera sFTP widzianego pierwszy raz (" + AnsiString(opis) +
                        ") w pliku " + KnownHostsFile + PowodBleduSystemu(e) + ". Połączenie odrzucone.",
                    CURLE_PEER_FAILED_VERIFICATION);
  }
  // NewHostKey is set only after the line was written, so it names only a key actually remembered.
  NewHostKey = opis;
}

void SftpClient::Login() {
  int rc;
  // An empty PrivateKeyFile means password login. Otherwise the key file is loaded, with
  // KeyPassphrase when one is set, and offered to the server.
  if (PrivateKeyFile.IsEmpty()) {
    rc = Ssh().ssh_userauth_password(ssh_, nullptr, Password.c_str());
  } else {
    ssh_key key = nullptr;
    if (Ssh().ssh_pki_import_privkey_file(PrivateKeyFile.c_str(), KeyPassphrase.IsEmpty() ? nullptr : KeyPassphrase.c_str(),
                                    nullptr, nullptr, &key) != SSH_OK)
      Fail(sftpConnect, "", CURLE_LOGIN_DENIED, "cannot read private key " + PrivateKeyFile.str());
    rc = Ssh().ssh_userauth_publickey(ssh_, nullptr, key);
    Ssh().ssh_key_free(key);
  }
  // SSH_AUTH_ERROR is a session failure and keeps libssh's text; any other unsuccessful result,
  // such as denied or partial, counts as refused credentials.
  if (rc == SSH_AUTH_SUCCESS) return;
  if (rc == SSH_AUTH_ERROR) Fail(sftpConnect, "", CURLE_SSH, Ssh().ssh_get_error(ssh_));
  Fail(sftpConnect, "", CURLE_LOGIN_DENIED, PrivateKeyFile.IsEmpty() ? "password refused" : "key refused");
}

void SftpClient::Connect() {
  if (KnownHostsFile.IsEmpty()) throw ENetError("Brak pliku znanych serwerów sFTP", 0);
  Disconnect();
  std::error_code ec;
  std::filesystem::path kh(KnownHostsFile.str());
  // The file's folder is created when needed so that AppendKnownHost can create the file. A
  // failure here is ignored and left for the later read or append to report.
  if (kh.has_parent_path()) std::filesystem::create_directories(kh.parent_path(), ec);
  // libssh, and the crypto library that reading hashed host names needs, are opened at the
  // first connection; without them the connection fails as a transfer, with the loader's reason.
  try {
    Ssh();
    Crypto();
  } catch (const EBrakBiblioteki& e) {
    throw ENetError(e.Message, CURLE_FAILED_INIT);
  }
  // The file is read before connecting: a damaged one stops the run before any traffic.
  FindKnownHost(KnownHostsFile.str(), Host.str(), Port, std::string());
  // Cleared so that NewHostKey holds a value only when this connection recorded a key.
  NewHostKey = "";
  ssh_ = Ssh().ssh_new();
  if (!ssh_) throw ENetError("Nie można utworzyć klienta sFTP", CURLE_FAILED_INIT);
  try {
    // SSH_OPTIONS_PORT reads an unsigned int and SSH_OPTIONS_TIMEOUT a long, so the values are
    // copied into those types.
    const unsigned port = static_cast<unsigned>(Port);
    const bool no = false;
    Ssh().ssh_options_set(ssh_, SSH_OPTIONS_HOST, Host.c_str());
    Ssh().ssh_options_set(ssh_, SSH_OPTIONS_PORT, &port);
    Ssh().ssh_options_set(ssh_, SSH_OPTIONS_USER, Username.c_str());
    // Turning off config processing keeps ~/.ssh/config from changing the host, port or user set
    // here.
    Ssh().ssh_options_set(ssh_, SSH_OPTIONS_PROCESS_CONFIG, &no);
    // libssh prefers the key types the file knows for the host; only this file is trusted.
    Ssh().ssh_options_set(ssh_, SSH_OPTIONS_KNOWNHOSTS, KnownHostsFile.c_str());
    // Both the user and the global known-hosts options point at the same file, so libssh reads no
    // other.
    Ssh().ssh_options_set(ssh_, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, KnownHostsFile.c_str());
    if (TimeoutSeconds > 0) {
      const long secs = TimeoutSeconds;
      Ssh().ssh_options_set(ssh_, SSH_OPTIONS_TIMEOUT, &secs);
    }
    if (Ssh().ssh_connect(ssh_) != SSH_OK) {
      const std::string detail = Ssh().ssh_get_error(ssh_);
      // "imeout" and "imed out" catch both capitalisations of "timeout" and "timed out".
      const bool timeout = detail.find("imeout") != std::string::npos || detail.find("imed out") != std::string::npos;
      Fail(sftpConnect, "", timeout ? CURLE_OPERATION_TIMEDOUT : CURLE_COULDNT_CONNECT, detail);
    }
    // The watchdog exists only with a positive timeout, and only once the socket is connected;
    // otherwise watchdog_ stays null.
    if (TimeoutSeconds > 0)
      watchdog_ = std::make_unique<SocketWatchdog>(Ssh().ssh_get_fd(ssh_), std::chrono::seconds(TimeoutSeconds));
    // Key check, login and SFTP start all run under the watchdog.
    WatchdogArmed czuwa(watchdog_.get());
    CheckHostKey();
    Login();
    sftp_ = Ssh().sftp_new(ssh_);
    if (!sftp_ || Ssh().sftp_init(sftp_) != SSH_OK) Fail(sftpConnect, "", CURLE_SSH, Ssh().ssh_get_error(ssh_));
  } catch (...) {
    // Any failure, ESftpHostKeyChanged included, frees the half-open session before rethrowing, so
    // connected_ stays false.
    Disconnect();
    throw;
  }
  // Set only after every step succeeded; Require relies on it.
  connected_ = true;
}

void SftpClient::Disconnect() {
  {
    // The guard has its own block so it ends before watchdog_ is destroyed below, while sftp_free
    // and ssh_disconnect, which may still talk to the server, run under it.
    WatchdogArmed czuwa(watchdog_.get());
    if (sftp_) Ssh().sftp_free(sftp_);
    sftp_ = nullptr;
    if (ssh_) Ssh().ssh_disconnect(ssh_);
  }
  watchdog_.reset();
  // The session, and with it the socket the watchdog watched, is freed only after the watchdog is
  // gone.
  if (ssh_) Ssh().ssh_free(ssh_);
  ssh_ = nullptr;
  connected_ = false;
}

bool SftpClient::Exists(const AnsiString& remotePath) {
  Require(sftpList, remotePath);
  WatchdogArmed czuwa(watchdog_.get());
  // A failed stat with any status other than no such file, such as permission denied, throws
  // instead of returning false.
  Attributes a{Ssh().sftp_stat(sftp_, remotePath.c_str())};
  if (a.a) return true;
  if (Ssh().sftp_get_error(sftp_) == SSH_FX_NO_SUCH_FILE) return false;
  FailSftp(sftpList, remotePath);
}

void SftpClient::Upload(const AnsiString& localPath, const AnsiString& remotePath, bool overwrite) {
  // The local file is opened first, so a missing local file is reported before the connection is
  // checked.
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(localPath.c_str(), "rb"), &std::fclose);
  if (!f) throw ENetError("Nie można otworzyć pliku: " + localPath + PowodBleduSystemu(errno), 0);
  Require(sftpUpload, remotePath);
  // Without overwrite, an existing remote file is refused by this check and, later, by O_EXCL on
  // the server.
  if (!overwrite && Exists(remotePath))
    throw ENetError("Plik już istnieje: " + remotePath, CURLE_REMOTE_FILE_EXISTS);
  WatchdogArmed czuwa(watchdog_.get());
  const int flags = O_WRONLY | O_CREAT | (overwrite ? O_TRUNC : O_EXCL);
  // A negative NewFilePermissions means mode 0644.
  sftp_file rf = Ssh().sftp_open(sftp_, remotePath.c_str(), flags, NewFilePermissions >= 0 ? NewFilePermissions : 0644);
  if (!rf) FailSftp(sftpUpload, remotePath);
  // The handle closes through the unique_ptr on any throw. The final close is made by hand with
  // release() so that its result can be checked, and the handle is not closed twice.
  std::unique_ptr<sftp_file_struct, int (*)(sftp_file)> remote(rf, Ssh().sftp_close);
  std::vector<char> buf(kChunk);
  for (;;) {
    const std::size_t n = std::fread(buf.data(), 1, buf.size(), f.get());
    // A fread result of 0 means end of file unless ferror reports a failed read.
    if (n == 0) {
      if (std::ferror(f.get())) throw ENetError("Nie można odczytać pliku: " + localPath + PowodBleduSystemu(errno), 0);
      break;
    }
    if (Ssh().sftp_write(remote.get(), buf.data(), n) != static_cast<ssize_t>(n)) FailSftp(sftpUpload, remotePath);
    // Each chunk written counts as progress for the watchdog.
    czuwa.Progress();
  }
  if (Ssh().sftp_close(remote.release()) != SSH_NO_ERROR) FailSftp(sftpUpload, remotePath);
}

void SftpClient::Download(const AnsiString& remotePath, const AnsiString& localPath, bool overwrite) {
  // Checked before any network call. The data goes to localPath + ".part" and replaces localPath
  // only after the whole file was written and closed, so a failed transfer never leaves a partial
  // file under the final name.
  if (!overwrite && std::filesystem::exists(localPath.str()))
    throw ENetError("Plik już istnieje: " + localPath, 0);
  Require(sftpDownload, remotePath);
  WatchdogArmed czuwa(watchdog_.get());
  sftp_file rf = Ssh().sftp_open(sftp_, remotePath.c_str(), O_RDONLY, 0);
  if (!rf) FailSftp(sftpDownload, remotePath);
  std::unique_ptr<sftp_file_struct, int (*)(sftp_file)> remote(rf, Ssh().sftp_close);
  std::string part = localPath.str() + ".part";
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(part.c_str(), "wb"), &std::fclose);
  if (!f) throw ENetError("Nie można utworzyć pliku: " + localPath + PowodBleduSystemu(errno), 0);
  std::vector<char> buf(kChunk);
  for (;;) {
    // sftp_read returns 0 at end of file and a negative value on error.
    const ssize_t n = Ssh().sftp_read(remote.get(), buf.data(), buf.size());
    if (n == 0) break;
    czuwa.Progress();
    if (n < 0) {
      // The part file is closed before it is removed.
      f.reset();
      std::remove(part.c_str());
      FailSftp(sftpDownload, remotePath);
    }
    if (std::fwrite(buf.data(), 1, static_cast<std::size_t>(n), f.get()) != static_cast<std::size_t>(n)) {
      const int e = errno;
      f.reset();
      std::remove(part.c_str());
      throw ENetError("Nie można zapisać pliku: " + localPath + PowodBleduSystemu(e), 0);
    }
  }
  // Buffered data is written at close, so fclose is checked; release() keeps the unique_ptr from
  // closing the file again.
  if (std::fclose(f.release()) != 0) {
    const int e = errno;
    std::remove(part.c_str());
    throw ENetError("Nie można zapisać pliku: " + localPath + PowodBleduSystemu(e), 0);
  }
  std::error_code ec;
  // std::filesystem::rename replaces an existing localPath.
  std::filesystem::rename(part, localPath.str(), ec);
  if (ec) throw ENetError("Nie można zapisać pliku: " + localPath + PowodBleduSystemu(ec.value()), 0);
}

void SftpClient::Rename(const AnsiString& from, const AnsiString& to, bool overwrite) {
  Require(sftpRename, from);
  WatchdogArmed czuwa(watchdog_.get());
  // With overwrite, an existing target is removed first so the rename can take its name; removal
  // and rename are separate server calls.
  if (overwrite && Exists(to) && Ssh().sftp_unlink(sftp_, to.c_str()) != 0) FailSftp(sftpRename, to);
  // Without overwrite the server's own refusal (SFTP 3 renames never replace) keeps `to`.
  if (!overwrite && Exists(to)) Fail(sftpRename, from, CURLE_REMOTE_FILE_EXISTS, "file already exists: " + to.str());
  if (Ssh().sftp_rename(sftp_, from.c_str(), to.c_str()) != 0) FailSftp(sftpRename, from);
}

void SftpClient::Remove(const AnsiString& remotePath) {
  Require(sftpRemove, remotePath);
  WatchdogArmed czuwa(watchdog_.get());
  // A missing file also fails here, and any nonzero result goes through FailSftp.
  if (Ssh().sftp_unlink(sftp_, remotePath.c_str()) != 0) FailSftp(sftpRemove, remotePath);
}

}  // namespace net
