// TMFile: a file opened by path, read or written at a movable pointer; text lines with a
// chosen line end. Open on a writable file creates it when missing (never truncates);
// a read-only file must exist. Failures raise EFOpenError / EInOutError.
#pragma once

#include <cstdio>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

class TMCustomFile {
public:
  explicit TMCustomFile(void* owner = nullptr) {}
  virtual ~TMCustomFile();
  TMCustomFile(const TMCustomFile&) = delete;
  TMCustomFile& operator=(const TMCustomFile&) = delete;

  void SetPath(const AnsiString& path) { path_ = path; }
  const AnsiString& GetPath() const { return path_; }
  void SetReadOnly(bool ro) { readOnly_ = ro; }
  bool GetReadOnly() const { return readOnly_; }
  void SetSequential(bool) {}  // access hint; every access is sequential here

  void Open();
  void Close();
  bool IsOpen() const { return f_ != nullptr; }
  long long GetSize() const;
  void SetPointer(long long pos);
  long long GetPointer() const;
  bool Eof() const;

  void Write(const void* data, std::size_t bytes);
  std::size_t Read(void* data, std::size_t bytes);

protected:
  std::FILE* Handle() const;

private:
  AnsiString path_;
  bool readOnly_ = true;
  std::FILE* f_ = nullptr;
};

class TMFile : public TMCustomFile {
public:
  using TMCustomFile::TMCustomFile;
  // Writes text and then lineEnd at the pointer.
  void WriteLine(const AnsiString& text, const AnsiString& lineEnd = "\r\n");
  // Reads up to the separator (not included) or the end of the file; false when nothing
  // was left to read.
  bool ReadLine(AnsiString& line, const AnsiString& separator = "\r\n");
};
