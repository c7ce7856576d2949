// Reading a remote folder over SFTP: every entry the server lists, with its type.

#include <memory>

#include "platform/net/LibSsh.h"
#include "platform/net/SftpClient.h"
#include "platform/net/SocketWatchdog.h"

namespace net {

void SftpClient::ReadDirectory(const AnsiString& remoteFolder) {
  Require(sftpList, remoteFolder);
  WatchdogArmed czuwa(watchdog_.get());
  sftp_dir d = Ssh().sftp_opendir(sftp_, remoteFolder.IsEmpty() ? "." : remoteFolder.c_str());
  if (!d) FailSftp(sftpList, remoteFolder);
  std::unique_ptr<sftp_dir_struct, int (*)(sftp_dir)> dir(d, Ssh().sftp_closedir);
  while (sftp_attributes a = Ssh().sftp_readdir(sftp_, dir.get())) {
    std::unique_ptr<sftp_attributes_struct, void (*)(sftp_attributes)> entry(a, Ssh().sftp_attributes_free);
    czuwa.Progress();
    if (OnDirEntry && a->name) OnDirEntry(AnsiString(a->name), a->type == SSH_FILEXFER_TYPE_REGULAR);
  }
  if (!Ssh().sftp_dir_eof(dir.get())) FailSftp(sftpList, remoteFolder);
}

}  // namespace net
