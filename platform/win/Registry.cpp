/*
 * Implements TRegistry over the hive files. Each call picks the hive from the root key and asks
 * HiveFile for the shared RegFile, passing forWrite only for changes, so a read never seeds a
 * per-user machine copy. The object holds only the root, the access rights and the open key's path
 * and rights; no file stays open, so CloseKey just clears fields. Value calls work on the open
 * key, or on the root (path "") when none is open, and check rights through Effective. Changes
 * under the current user's Run key also keep the autostart entries in step.
 */
#include "platform/win/Registry.h"

#include <cstring>

#include "platform/win/AutoStart.h"
#include "platform/win/RegHives.h"

using win::RegFile;
using win::RegValue;

namespace {

// Any root other than HKEY_LOCAL_MACHINE maps to the current user. Every caller checks RootOk
// first, so HKEY_CLASSES_ROOT and HKEY_USERS never get here.
win::Hive HiveOf(HKEY root) {
  return root == HKEY_LOCAL_MACHINE ? win::Hive::LocalMachine : win::Hive::CurrentUser;
}

[[noreturn]] void Fail(const char* what, const AnsiString& name) {
  throw ERegistryException(AnsiString(what) + " '" + name + "'");
}

// kRegNone, kRegMultiSz, kRegQword and any other number give rdUnknown, which ReadBinaryData
// accepts along with rdBinary.
TRegDataType DataType(const RegValue& v) {
  switch (v.type) {
    case win::kRegSz: return rdString;
    case win::kRegExpandSz: return rdExpandString;
    case win::kRegDword: return rdInteger;
    case win::kRegBinary: return rdBinary;
    default: return rdUnknown;
  }
}

}  // namespace

TRegistry::TRegistry() = default;
TRegistry::TRegistry(unsigned access) : access_(access) {}
TRegistry::~TRegistry() { CloseKey(); }

bool TRegistry::RootOk() const { return root_ == HKEY_CURRENT_USER || root_ == HKEY_LOCAL_MACHINE; }

void TRegistry::SetRootKey(HKEY root) {
  CloseKey();
  root_ = root;
}

std::string TRegistry::Target(const AnsiString& key) const {
  const std::string& k = key.str();
  bool absolute = !k.empty() && k[0] == '\\';
  // A leading "\" makes the path start from the root; otherwise it is joined to the open key. With
  // path_ "Software\A" and key "B\\" this gives "Software\A\B", and with key "\B" it gives "B",
  // because NormalizeKey drops the empty parts.
  if (absolute || !open_ || path_.empty()) return RegFile::NormalizeKey(k);
  return RegFile::NormalizeKey(path_ + "\\" + k);
}

bool TRegistry::OpenKey(const AnsiString& key, bool canCreate) {
  if (!RootOk()) return false;
  std::string path = Target(key);
  // The existence check uses the read file, so opening a machine key that already exists never
  // seeds a per-user copy. Only creating the key asks for the write file.
  if (!win::HiveFile(HiveOf(root_), false)->KeyExists(path)) {
    if (!canCreate || (access_ & KEY_CREATE_SUB_KEY) == 0) return false;
    if (!win::HiveFile(HiveOf(root_), true)->CreateKey(path)) return false;
  }
  open_ = true;
  path_ = path;
  // The open key keeps the rights as they were at opening; a later SetAccess affects only the next
  // open.
  keyAccess_ = access_;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const AnsiString& key) {
  if (!RootOk()) return false;
  std::string path = Target(key);
  if (!win::HiveFile(HiveOf(root_), false)->KeyExists(path)) return false;
  open_ = true;
  path_ = path;
  // Only KEY_READ and the view flags are kept. KEY_SET_VALUE (0x2) is not part of KEY_READ
  // (0x20019), so Put raises and DeleteValue returns false on this key.
  keyAccess_ = KEY_READ | (access_ & (KEY_WOW64_32KEY | KEY_WOW64_64KEY));
  return true;
}

void TRegistry::CloseKey() {
  open_ = false;
  path_.clear();
  keyAccess_ = 0;
}

bool TRegistry::KeyExists(const AnsiString& key) {
  return RootOk() && win::HiveFile(HiveOf(root_), false)->KeyExists(Target(key));
}

bool TRegistry::CreateKey(const AnsiString& key) {
  // Unlike OpenKey, this raises instead of returning false, and it checks access_ rather than the
  // open key's rights.
  if (!RootOk() || (access_ & KEY_CREATE_SUB_KEY) == 0 ||
      !win::HiveFile(HiveOf(root_), true)->CreateKey(Target(key))) {
    throw ERegistryException(AnsiString("Failed to create key ") + key);
  }
  return true;
}

bool TRegistry::DeleteKey(const AnsiString& key) {
  if (!RootOk()) return false;
  std::string path = Target(key);
  // An empty target is the root, which is never deleted.
  if (path.empty()) return false;
  auto file = win::HiveFile(HiveOf(root_), true);
  // Autostart entries of Run values that go with the key.
  std::vector<std::string> runValues;
  // The Run values are listed before the delete, because afterwards they can no longer be read.
  // They are collected when the deleted key is the Run key or one of its parents: the folded
  // "SOFTWARE\MICROSOFT" followed by "\" is a prefix of the folded Run path.
  if (root_ == HKEY_CURRENT_USER) {
    std::string run = RegFile::Fold(win::kRunKeyPath);
    std::string folded = RegFile::Fold(path);
    if (run == folded || run.rfind(folded + "\\", 0) == 0) runValues = file->ValueNames(win::kRunKeyPath);
  }
  if (!file->DeleteKey(path)) return false;
  // Autostart entries are removed only after the file change succeeded, and their results are not
  // checked.
  for (const std::string& v : runValues) win::RemoveAutoStart(v);
  return true;
}

bool TRegistry::HasSubKeys() { return !GetKeyNames().empty(); }

std::vector<AnsiString> TRegistry::GetKeyNames() {
  std::vector<AnsiString> out;
  if (!RootOk()) return out;
  // With no key open, the root's sub-keys are listed.
  for (std::string& n : win::HiveFile(HiveOf(root_), false)->KeyNames(open_ ? path_ : std::string())) {
    out.emplace_back(std::move(n));
  }
  return out;
}

std::vector<AnsiString> TRegistry::GetValueNames() {
  std::vector<AnsiString> out;
  if (!RootOk()) return out;
  for (std::string& n : win::HiveFile(HiveOf(root_), false)->ValueNames(open_ ? path_ : std::string())) {
    out.emplace_back(std::move(n));
  }
  return out;
}

std::optional<RegValue> TRegistry::Find(const AnsiString& name, bool raise) {
  // Rights come from the open key, or from access_ when no key is open. With raise false, a
  // refused read looks the same as a missing value.
  if (!RootOk() || (Effective() & KEY_QUERY_VALUE) == 0) {
    if (raise) Fail("Failed to get data for", name);
    return std::nullopt;
  }
  return win::HiveFile(HiveOf(root_), false)->GetValue(open_ ? path_ : std::string(), name.str());
}

bool TRegistry::ValueExists(const AnsiString& name) { return Find(name, false).has_value(); }

TRegDataType TRegistry::GetDataType(const AnsiString& name) {
  auto v = Find(name, false);
  return v ? DataType(*v) : rdUnknown;
}

int TRegistry::GetDataSize(const AnsiString& name) {
  auto v = Find(name, false);
  if (!v) return -1;
  switch (v->type) {
    case win::kRegSz:
    // String sizes count one terminating byte: "abc" gives 4.
    case win::kRegExpandSz: return static_cast<int>(v->text.size()) + 1;
    case win::kRegDword: return 4;
    default: return static_cast<int>(v->bytes.size());
  }
}

void TRegistry::Put(const RegValue& value) {
  if (!RootOk() || (Effective() & KEY_SET_VALUE) == 0) Fail("Failed to set data for", AnsiString(value.name));
  std::string key = open_ ? path_ : std::string();
  bool run = root_ == HKEY_CURRENT_USER && RegFile::Fold(key) == RegFile::Fold(win::kRunKeyPath);
  // The autostart entry is written first, and a failure there raises before the hive is touched. A
  // value under Run that is not a string removes any autostart entry of that name.
  if (run) {
    bool ok = value.type == win::kRegSz || value.type == win::kRegExpandSz
                  ? win::WriteAutoStart(value.name, value.text)
                  : win::RemoveAutoStart(value.name);
    if (!ok) Fail("Failed to set data for", AnsiString(value.name));
  }
  if (!win::HiveFile(HiveOf(root_), true)->SetValue(key, value)) Fail("Failed to set data for", AnsiString(value.name));
}

bool TRegistry::DeleteValue(const AnsiString& name) {
  if (!RootOk() || (Effective() & KEY_SET_VALUE) == 0) return false;
  std::string key = open_ ? path_ : std::string();
  if (!win::HiveFile(HiveOf(root_), true)->DeleteValue(key, name.str())) return false;
  // The autostart entry is removed only when the value was there and its delete succeeded.
  if (root_ == HKEY_CURRENT_USER && RegFile::Fold(key) == RegFile::Fold(win::kRunKeyPath)) {
    win::RemoveAutoStart(name.str());
  }
  return true;
}

AnsiString TRegistry::ReadString(const AnsiString& name) {
  auto v = Find(name, true);
  // With raise true a refusal throws, so a nullopt here only means the value is missing, and the
  // result is an empty string.
  if (!v) return AnsiString();
  if (v->type != win::kRegSz && v->type != win::kRegExpandSz) Fail("Invalid data type for", name);
  return AnsiString(v->text);
}

void TRegistry::WriteString(const AnsiString& name, const AnsiString& value) {
  Put(RegValue::String(name.str(), value.str()));
}

void TRegistry::WriteExpandString(const AnsiString& name, const AnsiString& value) {
  Put(RegValue::String(name.str(), value.str(), win::kRegExpandSz));
}

int TRegistry::ReadInteger(const AnsiString& name) {
  auto v = Find(name, true);
  if (!v) Fail("Failed to get data for", name);
  if (v->type != win::kRegDword) Fail("Invalid data type for", name);
  return static_cast<int>(v->dword);
}

void TRegistry::WriteInteger(const AnsiString& name, int value) {
  // A negative int is stored as its 32-bit pattern and cast back by ReadInteger, so -1 is stored
  // as 0xFFFFFFFF and read back as -1.
  Put(RegValue::Dword(name.str(), static_cast<std::uint32_t>(value)));
}

double TRegistry::ReadFloat(const AnsiString& name) {
  auto v = Find(name, true);
  if (!v) Fail("Failed to get data for", name);
  // Only a binary value of exactly sizeof(double) bytes is accepted; the bytes are read in the
  // same machine layout in which WriteFloat stores them.
  if (v->type != win::kRegBinary || v->bytes.size() != sizeof(double)) Fail("Invalid data type for", name);
  double d;
  std::memcpy(&d, v->bytes.data(), sizeof d);
  return d;
}

void TRegistry::WriteFloat(const AnsiString& name, double value) {
  WriteBinaryData(name, &value, sizeof value);
}

int TRegistry::ReadBinaryData(const AnsiString& name, void* buffer, int bufSize) {
  auto v = Find(name, true);
  if (!v) return 0;
  TRegDataType t = DataType(*v);
  // Data longer than bufSize raises rather than being cut short; shorter data fills only its own
  // length of the buffer.
  if ((t != rdBinary && t != rdUnknown) || static_cast<int>(v->bytes.size()) > bufSize) {
    Fail("Invalid data type for", name);
  }
  // The copy is skipped for empty data, whose data() may be null.
  if (!v->bytes.empty()) std::memcpy(buffer, v->bytes.data(), v->bytes.size());
  return static_cast<int>(v->bytes.size());
}

std::vector<unsigned char> TRegistry::ReadBinaryData(const AnsiString& name) {
  auto v = Find(name, true);
  if (!v) return {};
  TRegDataType t = DataType(*v);
  if (t != rdBinary && t != rdUnknown) Fail("Invalid data type for", name);
  return v->bytes;
}

void TRegistry::WriteBinaryData(const AnsiString& name, const void* buffer, int bufSize) {
  // A size of zero with a null buffer is accepted and stores an empty binary value.
  if (bufSize < 0 || (bufSize > 0 && !buffer)) Fail("Failed to set data for", name);
  const auto* p = static_cast<const unsigned char*>(buffer);
  Put(RegValue::Binary(name.str(), std::vector<unsigned char>(p, p + bufSize)));
}
