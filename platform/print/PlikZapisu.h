// A file written under a temporary name beside its target and renamed onto it when every byte
// is on the disk (as QSaveFile), that keeps the system's own error of a failed write: a write
// the disk cut short (the last bytes on a full disk) is named by the system's reason, never as
// an unknown error. Written through a buffer of its own; a file not committed is removed.
#pragma once

#include <QIODevice>
#include <string>

#include "platform/rtl/AnsiString.h"

namespace kvprint {

class PlikZapisu : public QIODevice {
public:
  explicit PlikZapisu(std::string cel);
  ~PlikZapisu() override;

  // Creates the temporary file; false with the reason in Blad().
  bool Otworz();
  // Writes what is buffered, syncs and renames onto the target; false with the reason.
  bool Zatwierdz();
  // The system's error of the first failure (errno), 0 while none.
  int Kod() const { return kod_; }
  // The reason of the first failure, as the other writers word it.
  AnsiString Blad() const;

  bool isSequential() const override { return true; }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dane, qint64 ile) override;

private:
  bool Wypisz();
  void Odrzuc();

  std::string cel_, tymczasowy_;
  int fd_ = -1;
  int kod_ = 0;
  std::string bufor_;
};

}  // namespace kvprint
