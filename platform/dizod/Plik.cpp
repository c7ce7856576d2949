/*
 * Wraps a stdio stream over a POSIX descriptor. Open maps the Windows-style creation mode and
 * access mask onto open flags, then hands the descriptor to fdopen with a matching mode. Each
 * write appends CR LF and remembers the first failure, so Close can report it even when the final
 * flush succeeds.
 */
#include "platform/dizod/Plik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool Plik::CzyIstnieje(const AnsiString& name) {
  struct stat st;
  // Empty names and folders count as missing, and stat follows symbolic links.
  return !name.IsEmpty() && ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

int Plik::Open(const AnsiString& name, int creation, unsigned access) {
  Close();
  bool rd = (access & GenericRead) != 0, wr = (access & GenericWrite) != 0;
  // A mask with neither access bit is rejected before anything is opened.
  if (!rd && !wr) return EINVAL;
  int flags = wr ? (rd ? O_RDWR : O_WRONLY) : O_RDONLY;
  switch (creation) {
    case CreateNew: flags |= O_CREAT | O_EXCL; break;
    case CreateAlways: flags |= O_CREAT | O_TRUNC; break;
    case OpenExisting: break;
    case OpenAlways: flags |= O_CREAT; break;
    case TruncateExisting: flags |= O_TRUNC; break;
    default: return EINVAL;
  }
  // Truncation needs write access, so CreateAlways or TruncateExisting with read-only access is
  // rejected.
  if ((flags & O_TRUNC) && !wr) return EINVAL;
  int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return errno ? errno : EIO;
  // fdopen neither creates nor truncates, so "wb" here only sets the stream's direction; any
  // truncation already came from O_TRUNC.
  const char* mode = wr ? (rd ? "r+b" : "wb") : "rb";
  f_ = ::fdopen(fd, mode);
  if (!f_) {
    int e = errno;
    ::close(fd);
    return e ? e : EIO;
  }
  writable_ = wr;
  // OpenAlways with write access continues after the existing content.
  if (creation == OpenAlways && wr) std::fseek(f_, 0, SEEK_END);
  return 0;
}

int Plik::BinaryPuts(const AnsiString& text) { return BinaryPutsView(text.str()); }

int Plik::BinaryPutsView(std::string_view text) {
  if (!f_ || !writable_) return EBADF;
  // The text and the CR LF are separate writes, and a short count from either counts as a failure.
  if (std::fwrite(text.data(), 1, text.size(), f_) != text.size() || std::fwrite("\r\n", 1, 2, f_) != 2) {
    int e = errno ? errno : EIO;
    if (!bladZapisu_) bladZapisu_ = e;
    return e;
  }
  return 0;
}

int Plik::Close() {
  if (!f_) return 0;
  int r = std::fclose(f_) == 0 ? 0 : (errno ? errno : EIO);
  if (bladZapisu_) r = bladZapisu_;
  f_ = nullptr;
  writable_ = false;
  bladZapisu_ = 0;
  return r;
}
