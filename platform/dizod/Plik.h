// Plik: the utility package's file of lines. Open takes the creation mode and access mask of
// the Windows file call and answers 0 on success (errno otherwise):
//   1 create new (fails when the file exists), 2 create always (replaces), 3 open existing,
//   4 open always (creates when missing; writing continues at the end), 5 truncate existing.
// Access: 0x80000000 read, 0x40000000 write (0xC0000000 both).
// BinaryPuts writes the text and the line end CR LF.
#pragma once

#include <cstdio>
#include <string_view>

#include "platform/rtl/AnsiString.h"

class Plik {
public:
  enum : unsigned { GenericRead = 0x80000000u, GenericWrite = 0x40000000u };
  enum { CreateNew = 1, CreateAlways = 2, OpenExisting = 3, OpenAlways = 4, TruncateExisting = 5 };

  Plik() = default;
  ~Plik() { Close(); }
  Plik(const Plik&) = delete;
  Plik& operator=(const Plik&) = delete;

  static bool CzyIstnieje(const AnsiString& name);
  int Open(const AnsiString& name, int creation, unsigned access);
  bool IsOpen() const { return f_ != nullptr; }
  // Writes text + CR LF; answers 0 on success (an error number when the write failed or the
  // file is not open for writing).
  int BinaryPuts(const AnsiString& text);
  int BinaryPuts(const char* text) { return BinaryPuts(AnsiString(text)); }
  // The same for bytes the caller holds, written without a copy.
  int BinaryPutsView(std::string_view text);
  // Closes the file; answers 0, or an error number when a write since Open failed or buffered
  // data could not be written.
  int Close();

private:
  std::FILE* f_ = nullptr;
  bool writable_ = false;
  int bladZapisu_ = 0;  // the first failed write's error number
};
