/*
 * Wraps a C stdio stream opened by path, and TMFile adds text lines on top of raw reads and
 * writes. Every operation goes through Handle, which raises when no stream is open, so Open must
 * come first.
 */
#include "platform/brk/MFile.h"

#include <string>

TMCustomFile::~TMCustomFile() {
  if (f_) std::fclose(f_);
}

std::FILE* TMCustomFile::Handle() const {
  if (!f_) throw EInOutError("Plik nie jest otwarty: " + path_);
  return f_;
}

void TMCustomFile::Open() {
  // Reopening drops any earlier stream.
  Close();
  if (readOnly_) {
    f_ = std::fopen(path_.c_str(), "rb");
  } else {
    // r+b keeps existing content. Only when it fails is w+b tried, which creates the file.
    f_ = std::fopen(path_.c_str(), "r+b");
    if (!f_) f_ = std::fopen(path_.c_str(), "w+b");
  }
  if (!f_) throw EFOpenError("Nie można otworzyć pliku \"" + path_ + "\"");
}

void TMCustomFile::Close() {
  if (!f_) return;
  bool ok = std::fclose(f_) == 0;
  f_ = nullptr;
  // A failed close raises only for writable files, where buffered data may have been lost.
  if (!ok && !readOnly_) throw EInOutError("Błąd zapisu pliku \"" + path_ + "\"");
}

long long TMCustomFile::GetSize() const {
  std::FILE* f = Handle();
  long long here = ftello(f);
  // Seeks to the end to measure the size, then restores the caller's pointer.
  fseeko(f, 0, SEEK_END);
  long long size = ftello(f);
  fseeko(f, here, SEEK_SET);
  return size;
}

void TMCustomFile::SetPointer(long long pos) {
  if (fseeko(Handle(), pos, SEEK_SET) != 0) throw EInOutError("Błąd pozycjonowania w pliku \"" + path_ + "\"");
}

long long TMCustomFile::GetPointer() const { return ftello(Handle()); }

bool TMCustomFile::Eof() const { return GetPointer() >= GetSize(); }

void TMCustomFile::Write(const void* data, std::size_t bytes) {
  if (readOnly_) throw EInOutError("Plik tylko do odczytu: " + path_);
  std::FILE* f = Handle();
  // The C stream rules require a seek between reading and writing on an update stream. Read does
  // the same for the other direction.
  fseeko(f, 0, SEEK_CUR);  // switching from reading to writing
  if (std::fwrite(data, 1, bytes, f) != bytes || std::fflush(f) != 0)
    throw EInOutError("Błąd zapisu pliku \"" + path_ + "\"");
}

std::size_t TMCustomFile::Read(void* data, std::size_t bytes) {
  std::FILE* f = Handle();
  fseeko(f, 0, SEEK_CUR);
  return std::fread(data, 1, bytes, f);
}

void TMFile::WriteLine(const AnsiString& text, const AnsiString& lineEnd) {
  std::string all = text.str() + lineEnd.str();
  Write(all.data(), all.size());
}

bool TMFile::ReadLine(AnsiString& line, const AnsiString& separator) {
  std::string out;
  const std::string& sep = separator.str();
  bool any = false;
  char c;
  while (Read(&c, 1) == 1) {
    any = true;
    out += c;
    // After each byte, checks whether the text now ends with the separator. Example: "ab\r\ncd"
    // yields "ab", then "cd", then false. An empty separator reads to the end.
    if (!sep.empty() && out.size() >= sep.size() && out.compare(out.size() - sep.size(), sep.size(), sep) == 0) {
      out.resize(out.size() - sep.size());
      break;
    }
  }
  line = AnsiString(out);
  return any;
}
