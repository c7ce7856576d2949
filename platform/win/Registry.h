// TRegistry of the class library over our registry store (RegHives.h): keys opened relative to
// the open key, or from the root when the path starts with "\" or no key is open; typed values
// (string, integer, binary, float as 8 binary bytes); errors raise ERegistryException.
// A string value under the current user's "SOFTWARE\Microsoft\Windows\CurrentVersion\Run" also
// writes an XDG autostart entry for it, and deleting the value removes the entry (AutoStart.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/RegFile.h"

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;

// Access rights (the Windows values); the 32/64-bit view flags are accepted and ignored.
inline constexpr unsigned KEY_QUERY_VALUE = 0x0001;
inline constexpr unsigned KEY_SET_VALUE = 0x0002;
inline constexpr unsigned KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr unsigned KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr unsigned KEY_NOTIFY = 0x0010;
inline constexpr unsigned KEY_WOW64_64KEY = 0x0100;
inline constexpr unsigned KEY_WOW64_32KEY = 0x0200;
inline constexpr unsigned KEY_READ = 0x20019;
inline constexpr unsigned KEY_WRITE = 0x20006;
inline constexpr unsigned KEY_ALL_ACCESS = 0xF003F;

enum TRegDataType { rdUnknown = 0, rdString = 1, rdExpandString = 2, rdInteger = 3, rdBinary = 4 };

KV_EXCEPTION_CLASS(ERegistryException, Exception);

class TRegistry {
public:
  TRegistry();  // root HKEY_CURRENT_USER, access KEY_ALL_ACCESS
  explicit TRegistry(unsigned access);
  virtual ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Changing the root closes the open key.
  void SetRootKey(HKEY root);
  HKEY GetRootKey() const { return root_; }
  // Access rights used by the next OpenKey (and by work on the root with no key open).
  void SetAccess(unsigned access) { access_ = access; }
  unsigned GetAccess() const { return access_; }

  // Opens the key; with canCreate a missing key is made (needs KEY_CREATE_SUB_KEY).
  bool OpenKey(const AnsiString& key, bool canCreate);
  // Opens an existing key for reading only.
  bool OpenKeyReadOnly(const AnsiString& key);
  void CloseKey();
  bool HasCurrentKey() const { return open_; }
  // Path of the open key below the root, without a leading "\".
  AnsiString GetCurrentPath() const { return AnsiString(path_); }

  bool KeyExists(const AnsiString& key);
  bool CreateKey(const AnsiString& key);  // raises when it cannot be made
  bool DeleteKey(const AnsiString& key);  // with its sub-keys
  bool HasSubKeys();
  std::vector<AnsiString> GetKeyNames();
  void GetKeyNames(std::vector<AnsiString>& names) { names = GetKeyNames(); }
  std::vector<AnsiString> GetValueNames();
  void GetValueNames(std::vector<AnsiString>& names) { names = GetValueNames(); }

  // Values of the open key (of the root when none is open).
  bool ValueExists(const AnsiString& name);
  bool DeleteValue(const AnsiString& name);
  TRegDataType GetDataType(const AnsiString& name);  // rdUnknown when missing
  int GetDataSize(const AnsiString& name);           // -1 when missing

  AnsiString ReadString(const AnsiString& name);  // "" when missing; raises for another type
  void WriteString(const AnsiString& name, const AnsiString& value);
  void WriteExpandString(const AnsiString& name, const AnsiString& value);
  int ReadInteger(const AnsiString& name);  // raises when missing or of another type
  void WriteInteger(const AnsiString& name, int value);
  bool ReadBool(const AnsiString& name) { return ReadInteger(name) != 0; }
  void WriteBool(const AnsiString& name, bool value) { WriteInteger(name, value ? 1 : 0); }
  double ReadFloat(const AnsiString& name);  // 8 binary bytes; raises otherwise
  void WriteFloat(const AnsiString& name, double value);
  // Copies the binary data into buffer and returns its size; 0 when missing; raises for another
  // type or when it does not fit in bufSize bytes.
  int ReadBinaryData(const AnsiString& name, void* buffer, int bufSize);
  std::vector<unsigned char> ReadBinaryData(const AnsiString& name);
  void WriteBinaryData(const AnsiString& name, const void* buffer, int bufSize);

protected:
  bool RootOk() const;
  std::string Target(const AnsiString& key) const;  // normalized path below the root
  unsigned Effective() const { return open_ ? keyAccess_ : access_; }
  std::optional<win::RegValue> Find(const AnsiString& name, bool raise);
  void Put(const win::RegValue& value);

private:
  HKEY root_ = HKEY_CURRENT_USER;
  unsigned access_ = KEY_ALL_ACCESS;
  bool open_ = false;
  std::string path_;
  unsigned keyAccess_ = 0;
};
