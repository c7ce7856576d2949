// One registry hive kept in a text file in the .reg export format ("Windows Registry Editor
// Version 5.00", UTF-8). Key paths use "\" and compare without regard to case, as do value
// names; the first spelling written is kept. Every change is a locked read-modify-write of the
// whole file (flock on "<file>.lock", then an atomic rename), so several objects and processes
// may share a file; reads reload the file when it changed on disk.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace win {

// Value types as the registry numbers them.
enum RegValueType : int {
  kRegNone = 0,
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegMultiSz = 7,
  kRegQword = 11,
};

struct RegValue {
  std::string name;                  // "" is the key's default value ("@")
  int type = kRegSz;
  std::string text;                  // kRegSz, kRegExpandSz (UTF-8)
  std::uint32_t dword = 0;           // kRegDword
  std::vector<unsigned char> bytes;  // every other type

  static RegValue String(std::string name, std::string text, int type = kRegSz);
  static RegValue Dword(std::string name, std::uint32_t v);
  static RegValue Binary(std::string name, std::vector<unsigned char> bytes, int type = kRegBinary);
  bool operator==(const RegValue&) const = default;
};

class RegFile {
public:
  // rootName is the hive's name in section headers, e.g. "HKEY_CURRENT_USER".
  RegFile(std::string path, std::string rootName, unsigned fileMode = 0600);

  const std::string& Path() const { return path_; }

  // Key paths are below the hive's root; "" is the root itself (which always exists).
  bool KeyExists(std::string_view key);
  std::vector<std::string> KeyNames(std::string_view key);    // direct sub-keys
  std::vector<std::string> ValueNames(std::string_view key);  // in the order first written
  std::optional<RegValue> GetValue(std::string_view key, std::string_view name);

  // Changes; false when the file cannot be written (or, for deletes, nothing was there).
  bool CreateKey(std::string_view key);
  bool SetValue(std::string_view key, const RegValue& value);  // creates the key when missing
  bool DeleteValue(std::string_view key, std::string_view name);
  bool DeleteKey(std::string_view key);  // with all its sub-keys; never the root

  // "a\\\\b\\" -> "a\\b": empty parts dropped.
  static std::string NormalizeKey(std::string_view key);
  // The comparison form of a key path or value name (upper case).
  static std::string Fold(std::string_view s);
  // Whether two value names are one (their folded forms are equal), without folding them.
  static bool SameName(std::string_view a, std::string_view b);

  // Text form of a hive and its reading, for tests and tools.
  struct Key {
    std::string path;
    std::vector<RegValue> values;
    bool operator==(const Key&) const = default;
  };
  using Keys = std::map<std::string, Key>;  // by folded path; "" is the root
  static std::string Serialize(const Keys& keys, const std::string& rootName);
  static Keys Parse(std::string_view text, const std::string& rootName);

private:
  struct Signature {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const Signature&) const = default;
  };
  Signature Stat() const;
  void RefreshLocked();
  bool LoadLocked();
  bool SaveLocked();
  template <class Fn>
  bool Modify(Fn fn);

  std::string path_;
  std::string root_;
  unsigned mode_;
  std::mutex mu_;
  Keys keys_;
  Signature sig_;
  bool loaded_ = false;
};

}  // namespace win
