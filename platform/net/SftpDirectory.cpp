// Reading a remote folder over SFTP: every entry the server lists, with its type.
#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include <memory>

#include "platform/net/SftpClient.h"
#include "platform/net/SocketWatchdog.h"

namespace net {

void SftpClient::ReadDirectory(const AnsiString& remoteFolder) {
  Require(sftpList, remoteFolder);
  WatchdogArmed czuwa(watchdog_.get());
  sftp_dir d = sftp_opendir(sftp_, remoteFolder.IsEmpty() ? "." : remoteFolder.c_str());
  if (!d) FailSftp(sftpList, remoteFolder);
  std::unique_ptr<sftp_dir_struct, int (*)(sftp_dir)> dir(d, &sftp_closedir);
  while (sftp_attributes a = sftp_readdir(sftp_, dir.get())) {
    std::unique_ptr<sftp_attributes_struct, void (*)(sftp_attributes)> entry(a, &sftp_attributes_free);
    czuwa.Progress();
    if (OnDirEntry && a->name) OnDirEntry(AnsiString(a->name), a->type == SSH_FILEXFER_TYPE_REGULAR);
  }
  if (!sftp_dir_eof(dir.get())) FailSftp(sftpList, remoteFolder);
}

}  // namespace net
