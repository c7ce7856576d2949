/*
 * Writes into a randomly named temporary file beside the target through a 64 KiB buffer, and on
 * Zatwierdz flushes, syncs, closes and renames it onto the target. Otworz must succeed before any
 * write. The first errno seen stays in kod_ and makes every later write fail. A file never
 * committed, or whose commit failed, is unlinked, by the destructor through Odrzuc if not before.
 */
#include "platform/print/PlikZapisu.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/rtl/BladSystemu.h"

namespace kvprint {

namespace {
constexpr size_t kBufor = 64 * 1024;
}

PlikZapisu::PlikZapisu(std::string cel) : cel_(std::move(cel)) {}

PlikZapisu::~PlikZapisu() { Odrzuc(); }

bool PlikZapisu::Otworz() {
  std::random_device los;
  for (int proba = 0; proba < 100; ++proba) {
    char przyrostek[16];
    // Six random hex digits are tried; O_EXCL makes a taken name fail with EEXIST, which leads to
    // another try, up to 100.
    std::snprintf(przyrostek, sizeof przyrostek, ".%06x", static_cast<unsigned>(los()) & 0xffffffu);
    tymczasowy_ = cel_ + przyrostek;
    fd_ = ::open(tymczasowy_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      bufor_.reserve(kBufor);
      return QIODevice::open(QIODevice::WriteOnly);
    }
    if (errno != EEXIST) break;
  }
  kod_ = errno;
  tymczasowy_.clear();
  return false;
}

qint64 PlikZapisu::writeData(const char* dane, qint64 ile) {
  if (kod_) return -1;
  bufor_.append(dane, static_cast<size_t>(ile));
  if (bufor_.size() >= kBufor && !Wypisz()) return -1;
  return ile;
}

bool PlikZapisu::Wypisz() {
  size_t zapisane = 0;
  while (zapisane < bufor_.size()) {
    ssize_t n = ::write(fd_, bufor_.data() + zapisane, bufor_.size() - zapisane);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so it is reported as a full disk.
      kod_ = n < 0 ? errno : ENOSPC;
      return false;
    }
    zapisane += static_cast<size_t>(n);
  }
  bufor_.clear();
  return true;
}

bool PlikZapisu::Zatwierdz() {
  if (fd_ < 0) return false;
  // fsync is skipped after a failed flush; EINVAL, from a file that cannot be synced, is not
  // counted as a failure.
  if (!kod_ && Wypisz() && ::fsync(fd_) != 0 && errno != EINVAL) kod_ = errno;
  if (::close(fd_) != 0 && !kod_) kod_ = errno;
  fd_ = -1;
  QIODevice::close();
  if (!kod_ && std::rename(tymczasowy_.c_str(), cel_.c_str()) != 0) kod_ = errno;
  if (kod_) {
    ::unlink(tymczasowy_.c_str());
    tymczasowy_.clear();
    return false;
  }
  tymczasowy_.clear();
  return true;
}

void PlikZapisu::Odrzuc() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tymczasowy_.empty()) {
    ::unlink(tymczasowy_.c_str());
    tymczasowy_.clear();
  }
  if (isOpen()) QIODevice::close();
}

AnsiString PlikZapisu::Blad() const { return OpisBleduSystemu(kod_); }

}  // namespace kvprint
