/*
 * Keeps a registry hive in a .reg text file. Parse turns the text into Keys, indexed by
 * upper-cased key path, with each entry holding its first-seen spelling and its values; Serialize
 * writes that back. Readers take mu_ and reload only when the file's signature changed, under a
 * shared flock on <path>.lock. Modify holds the exclusive flock, reloads, applies a change and
 * saves through a temporary file renamed over the original.
 */
#include "platform/win/RegFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/rtl/AnsiString.h"
#include "platform/win/Folders.h"

namespace win {

namespace {

constexpr const char* kHeader = "Windows Registry Editor Version 5.00";

// UTF-8 -> UTF-16LE bytes (malformed input becomes U+FFFD).
std::vector<unsigned char> ToUtf16(std::string_view s, bool terminator) {
  std::vector<unsigned char> out;
  auto put = [&out](unsigned u) {
    out.push_back(static_cast<unsigned char>(u & 0xFF));
    out.push_back(static_cast<unsigned char>(u >> 8));
  };
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned cp = 0xFFFD;
    std::size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c <= 0xF4) {
      // The lead byte sets the length: 0xC2–0xDF two bytes, 0xE0–0xEF three, 0xF0–0xF4 four;
      // 0x80–0xC1 and 0xF5–0xFF stay one-byte U+FFFD.
      len = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      unsigned v = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
      bool ok = i + len <= s.size();
      for (std::size_t k = 1; ok && k < len; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) ok = false;
        v = (v << 6) | (d & 0x3F);
      }
      if (ok && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
        cp = v;
      } else {
        // On a bad sequence only the lead byte is consumed, so the following bytes are read again
        // as new characters.
        len = 1;
      }
    }
    i += len;
    // Code points above U+FFFF become a surrogate pair, e.g. U+1F600: 0xF600 gives 0xD800+0x3D =
    // 0xD83D and 0xDC00+0x200 = 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  // The NUL terminator belongs to string data written in hex(1) and hex(2) form.
  if (terminator) put(0);
  return out;
}

// UTF-16LE bytes -> UTF-8, up to the first NUL.
std::string FromUtf16(const unsigned char* p, std::size_t n) {
  std::string out;
  std::size_t i = 0;
  while (i + 1 < n) {
    unsigned u = p[i] | (p[i + 1] << 8);
    i += 2;
    if (u == 0) break;
    // A high surrogate followed by a low one joins into one code point; an unpaired surrogate
    // becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      unsigned lo = p[i] | (p[i + 1] << 8);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        i += 2;
        rtl::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        continue;
      }
    }
    rtl::AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
  }
  return out;
}

std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    // Only backslash and double quote are escaped, so control characters would stay raw; Serialize
    // therefore writes such strings in hex form.
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Reads a quoted string at s[i] == '"'; i ends after the closing quote. False when unclosed.
bool ReadQuoted(std::string_view s, std::size_t& i, std::string& out) {
  out.clear();
  ++i;
  while (i < s.size()) {
    char c = s[i++];
    if (c == '"') return true;
    // A backslash takes the next character literally, undoing Quote.
    if (c == '\\' && i < s.size()) c = s[i++];
    out += c;
  }
  return false;
}

std::string HexBytes(const std::vector<unsigned char>& b) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Two lowercase hex digits per byte, comma-separated, e.g. {0x0A, 0xFF} gives "0a,ff".
    std::snprintf(buf, sizeof buf, "%02x", b[i]);
    if (i) out += ',';
    out += buf;
  }
  return out;
}

bool ParseHexBytes(std::string_view s, std::vector<unsigned char>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == ',')) ++i;
    if (i >= s.size()) break;
    unsigned v = 0;
    int digits = 0;
    // At most two digits make one byte, so separators are optional: "abc" gives 0xAB, 0x0C.
    while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])) && digits < 2) {
      char c = s[i++];
      v = v * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
      ++digits;
    }
    // Any character that is not a hex digit, space, tab or comma fails the whole parse.
    if (digits == 0) return false;
    out.push_back(static_cast<unsigned char>(v));
  }
  return true;
}

bool HasControl(std::string_view s) {
  for (unsigned char c : s) {
    // Multibyte UTF-8 bytes are 0x80 or more, so only ASCII controls such as tab, CR and LF count.
    if (c < 0x20) return true;
  }
  return false;
}

std::string Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

// The value data of a line, after "=". False when it cannot be read.
bool ParseData(std::string_view d, RegValue& v) {
  if (!d.empty() && d[0] == '"') {
    std::size_t i = 0;
    v.type = kRegSz;
    return ReadQuoted(d, i, v.text);
  }
  if (d.rfind("dword:", 0) == 0) {
    std::string hex = Trim(d.substr(6));
    // At most eight hex digits fit 32 bits, e.g. "dword:0000002a" gives 42.
    if (hex.empty() || hex.size() > 8) return false;
    for (char c : hex) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    v.type = kRegDword;
    v.dword = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    return true;
  }
  // The remaining forms are "hex:" for binary and "hex(N):" with N a hexadecimal type number, e.g.
  // "hex(b):" gives type 11.
  if (d.rfind("hex", 0) != 0) return false;
  std::size_t colon = d.find(':');
  if (colon == std::string_view::npos) return false;
  int type = kRegBinary;
  std::string_view spec = d.substr(3, colon - 3);
  if (!spec.empty()) {
    if (spec.size() < 3 || spec.front() != '(' || spec.back() != ')') return false;
    std::string num(spec.substr(1, spec.size() - 2));
    char* end = nullptr;
    long t = std::strtol(num.c_str(), &end, 16);
    if (num.empty() || *end) return false;
    type = static_cast<int>(t);
  }
  std::vector<unsigned char> bytes;
  if (!ParseHexBytes(d.substr(colon + 1), bytes)) return false;
  v.type = type;
  // String types keep text decoded up to the first NUL; a dword needs exactly four bytes, read
  // little-endian, e.g. 2a,00,00,00 gives 42.
  if (type == kRegSz || type == kRegExpandSz) {
    v.text = FromUtf16(bytes.data(), bytes.size());
  } else if (type == kRegDword && bytes.size() == 4) {
    v.dword = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
  } else {
    if (type == kRegDword) v.type = kRegBinary;  // a malformed dword keeps its bytes
    v.bytes = std::move(bytes);
  }
  return true;
}

// The text of a file in UTF-16LE with its byte-order mark (as Windows writes it) in UTF-8.
std::string Decode(const std::string& raw) {
  // The bytes FF FE open UTF-16LE text.
  if (raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF && static_cast<unsigned char>(raw[1]) == 0xFE) {
    const auto* p = reinterpret_cast<const unsigned char*>(raw.data()) + 2;
    std::size_t n = raw.size() - 2;
    // FromUtf16 stops at NUL; text files hold none.
    return FromUtf16(p, n);
  }
  // A UTF-8 byte-order mark is dropped; other text passes through unchanged.
  if (raw.rfind("\xEF\xBB\xBF", 0) == 0) return raw.substr(3);
  return raw;
}

}  // namespace

RegValue RegValue::String(std::string name, std::string text, int type) {
  RegValue v;
  v.name = std::move(name);
  v.type = type;
  v.text = std::move(text);
  return v;
}

RegValue RegValue::Dword(std::string name, std::uint32_t d) {
  RegValue v;
  v.name = std::move(name);
  v.type = kRegDword;
  v.dword = d;
  return v;
}

RegValue RegValue::Binary(std::string name, std::vector<unsigned char> bytes, int type) {
  RegValue v;
  v.name = std::move(name);
  v.type = type;
  v.bytes = std::move(bytes);
  return v;
}

std::string RegFile::NormalizeKey(std::string_view key) {
  std::string out;
  std::size_t i = 0;
  while (i <= key.size()) {
    std::size_t j = key.find('\\', i);
    if (j == std::string_view::npos) j = key.size();
    if (j > i) {
      if (!out.empty()) out += '\\';
      out.append(key.substr(i, j - i));
    }
    i = j + 1;
  }
  return out;
}

// Keys are indexed by the upper-cased path, making key lookup case-insensitive like value lookup
// through SameName.
std::string RegFile::Fold(std::string_view s) { return rtl::UpperCaseOf(s); }

bool RegFile::SameName(std::string_view a, std::string_view b) { return rtl::CompareIC(a, b) == 0; }

std::string RegFile::Serialize(const Keys& keys, const std::string& rootName) {
  std::string out = std::string(kHeader) + "\r\n\r\n";
  for (const auto& [folded, key] : keys) {
    // The root entry is written only when it holds values, as a bare [rootName] section.
    if (folded.empty() && key.values.empty()) continue;
    out += "[" + rootName + (key.path.empty() ? "" : "\\" + key.path) + "]\r\n";
    for (const RegValue& v : key.values) {
      // An empty name is the default value, written "@".
      out += v.name.empty() ? std::string("@") : Quote(v.name);
      out += '=';
      char buf[16];
      switch (v.type) {
        case kRegSz:
          // Text with control characters cannot be quoted on one line, so it goes as UTF-16LE hex
          // with its NUL.
          out += HasControl(v.text) ? "hex(1):" + HexBytes(ToUtf16(v.text, true)) : Quote(v.text);
          break;
        case kRegExpandSz:
          out += "hex(2):" + HexBytes(ToUtf16(v.text, true));
          break;
        case kRegDword:
          // A dword is eight hex digits, e.g. 42 gives dword:0000002a.
          std::snprintf(buf, sizeof buf, "%08x", v.dword);
          out += std::string("dword:") + buf;
          break;
        case kRegBinary:
          out += "hex:" + HexBytes(v.bytes);
          break;
        default:
          // Other types keep their raw bytes under hex(N), N in hexadecimal, e.g. type 11 gives
          // hex(b).
          std::snprintf(buf, sizeof buf, "%x", v.type);
          out += std::string("hex(") + buf + "):" + HexBytes(v.bytes);
      }
      out += "\r\n";
    }
    out += "\r\n";
  }
  return out;
}

RegFile::Keys RegFile::Parse(std::string_view text, const std::string& rootName) {
  Keys keys;
  // The root entry always exists, so the empty key is found even in an empty file.
  keys[""] = Key{};
  const std::string rootFold = Fold(rootName);
  Key* current = nullptr;

  // Lines, with hex continuations ("\" at the end) joined.
  std::vector<std::string> lines;
  std::string pending;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = text.find('\n', i);
    if (j == std::string_view::npos) j = text.size();
    std::string line(text.substr(i, j - i));
    i = j + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = pending.empty() ? line : Trim(line);
    std::string joined = pending + t;
    std::size_t eq = joined.find("=hex");
    // Only lines holding "=hex" are joined, and never a key header, so other lines ending in a
    // backslash stay separate.
    if (!joined.empty() && joined.back() == '\\' && eq != std::string::npos && joined.front() != '[') {
      joined.pop_back();
      pending = joined;
      continue;
    }
    pending.clear();
    lines.push_back(std::move(joined));
  }
  if (!pending.empty()) lines.push_back(pending);

  for (const std::string& raw : lines) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // The last ']' closes the header, so key names may contain ']'.
      std::size_t close = line.rfind(']');
      if (close == std::string::npos) {
        current = nullptr;
        continue;
      }
      std::string name = line.substr(1, close - 1);
      // A header "[-...]" removes the key with everything under it instead of opening it.
      bool remove = !name.empty() && name[0] == '-';
      if (remove) name.erase(0, 1);
      std::size_t slash = name.find('\\');
      std::string root = name.substr(0, slash);
      std::string path = slash == std::string::npos ? std::string() : NormalizeKey(name.substr(slash + 1));
      current = nullptr;
      // Sections under another root are skipped, and with current cleared their value lines are
      // skipped too.
      if (Fold(root) != rootFold) continue;
      std::string folded = Fold(path);
      if (remove) {
        for (auto it = keys.begin(); it != keys.end();) {
          bool under = !folded.empty() && (it->first == folded || it->first.rfind(folded + "\\", 0) == 0);
          it = under ? keys.erase(it) : std::next(it);
        }
        continue;
      }
      // Parents exist with their children.
      std::string acc;
      std::size_t p = 0;
      // For A\B\C the entries A, A\B and A\B\C are made; an entry keeps the spelling it was first
      // given.
      while (!path.empty()) {
        std::size_t q = path.find('\\', p);
        acc = path.substr(0, q);
        auto& k = keys[Fold(acc)];
        if (k.path.empty()) k.path = acc;
        if (q == std::string::npos) break;
        p = q + 1;
      }
      current = &keys[folded];
      continue;
    }
    if (!current) continue;
    RegValue v;
    std::size_t pos = 0;
    if (line[0] == '@') {
      pos = 1;
    } else if (line[0] == '"') {
      if (!ReadQuoted(line, pos, v.name)) continue;
    } else {
      continue;
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos >= line.size() || line[pos] != '=') continue;
    std::string data = Trim(std::string_view(line).substr(pos + 1));
    auto& vals = current->values;
    auto found = vals.end();
    // The loop keeps the last match, so with duplicate names the later one is replaced or removed.
    for (auto it = vals.begin(); it != vals.end(); ++it) {
      if (SameName(it->name, v.name)) found = it;
    }
    if (data == "-") {
      if (found != vals.end()) vals.erase(found);
      continue;
    }
    // Lines whose data cannot be read are dropped and leave any earlier value untouched.
    if (!ParseData(data, v)) continue;
    if (found != vals.end()) {
      // The stored spelling of the name is kept when a value is replaced.
      v.name = found->name;
      *found = std::move(v);
    } else {
      vals.push_back(std::move(v));
    }
  }
  return keys;
}

RegFile::RegFile(std::string path, std::string rootName, unsigned fileMode)
    : path_(std::move(path)), root_(std::move(rootName)), mode_(fileMode) {}

// RefreshLocked compares this signature to tell whether the file changed; a missing file gives
// exists false.
RegFile::Signature RegFile::Stat() const {
  Signature s;
  struct stat st{};
  if (stat(path_.c_str(), &st) != 0) return s;
  s.exists = true;
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.size = st.st_size;
  s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return s;
}

// Called with mu_ held. A missing file parses as empty text, leaving only the root entry.
bool RegFile::LoadLocked() {
  Signature sig = Stat();
  std::string raw;
  if (sig.exists) {
    std::ifstream f(path_, std::ios::binary);
    // An existing file that cannot be opened returns false and leaves keys_, sig_ and loaded_ as
    // they were.
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    raw = ss.str();
  }
  keys_ = Parse(Decode(raw), root_);
  sig_ = sig;
  loaded_ = true;
  return true;
}

void RegFile::RefreshLocked() {
  // Nothing is read while Stat() equals the signature of the last load or save.
  if (loaded_ && Stat() == sig_) return;
  // Read under the shared lock of the file's writers (a program of the same user may be
  // changing it); a file never written has no lock file, and nothing to wait for.
  int lfd = open((path_ + ".lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (lfd >= 0) {
    while (flock(lfd, LOCK_SH) != 0 && errno == EINTR) {
    }
  }
  // A failed load keeps the previous keys, so readers answer from them.
  LoadLocked();
  if (lfd >= 0) close(lfd);  // releases the lock
}

bool RegFile::SaveLocked() {
  std::string tmp = path_ + ".tmp" + std::to_string(getpid());
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode_);
  if (fd < 0) return false;
  std::string text = Serialize(keys_, root_);
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t w = write(fd, text.data() + done, text.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
  // The data reaches disk before the rename, and rename replaces the file in one step, so a reader
  // sees the old text or the new one whole.
  bool ok = done == text.size() && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path_.c_str()) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  // Recording the new signature keeps the next RefreshLocked from reading back what was just
  // written.
  sig_ = Stat();
  return true;
}

template <class Fn>
bool RegFile::Modify(Fn fn) {
  // mu_ serialises threads using this object; the exclusive flock serialises processes, and
  // readers' shared flock waits for it.
  std::lock_guard<std::mutex> guard(mu_);
  std::size_t slash = path_.find_last_of('/');
  // Missing folders get 0755 when the file mode grants group or other read (0044), else 0700, e.g.
  // 0600 gives 0700.
  if (slash != std::string::npos && slash > 0 && !MakeDirs(path_.substr(0, slash), (mode_ & 0044) ? 0755 : 0700)) return false;
  std::string lockPath = path_ + ".lock";
  int lfd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lfd < 0) return false;
  while (flock(lfd, LOCK_EX) != 0 && errno == EINTR) {
  }
  // Always reloaded, not refreshed, so the change applies to the file as it stands under the lock.
  bool ok = LoadLocked();
  if (ok) {
    // The copy restores keys_ when saving fails, so memory does not run ahead of the file.
    Keys before = keys_;
    int r = fn(keys_);  // <0 failed, 0 nothing changed, >0 changed
    if (r < 0) {
      ok = false;
    } else if (r > 0 && !SaveLocked()) {
      keys_ = std::move(before);
      ok = false;
    }
  }
  close(lfd);  // releases the lock
  return ok;
}

bool RegFile::KeyExists(std::string_view key) {
  std::lock_guard<std::mutex> guard(mu_);
  RefreshLocked();
  return keys_.count(Fold(NormalizeKey(key))) > 0;
}

std::vector<std::string> RegFile::KeyNames(std::string_view key) {
  std::lock_guard<std::mutex> guard(mu_);
  RefreshLocked();
  std::vector<std::string> out;
  std::string folded = Fold(NormalizeKey(key));
  if (!keys_.count(folded)) return out;
  std::string prefix = folded.empty() ? std::string() : folded + "\\";
  for (const auto& [f, k] : keys_) {
    // Only direct children pass: the key itself and entries with another backslash past the prefix
    // are skipped.
    if (f.empty() || f.size() <= prefix.size() || f.compare(0, prefix.size(), prefix) != 0) continue;
    if (f.find('\\', prefix.size()) != std::string::npos) continue;
    std::size_t cut = k.path.find_last_of('\\');
    // A child's name is its last segment, in the spelling stored in its entry.
    out.push_back(cut == std::string::npos ? k.path : k.path.substr(cut + 1));
  }
  return out;
}

std::vector<std::string> RegFile::ValueNames(std::string_view key) {
  std::lock_guard<std::mutex> guard(mu_);
  RefreshLocked();
  std::vector<std::string> out;
  auto it = keys_.find(Fold(NormalizeKey(key)));
  if (it == keys_.end()) return out;
  for (const RegValue& v : it->second.values) out.push_back(v.name);
  return out;
}

std::optional<RegValue> RegFile::GetValue(std::string_view key, std::string_view name) {
  std::lock_guard<std::mutex> guard(mu_);
  RefreshLocked();
  auto it = keys_.find(Fold(NormalizeKey(key)));
  if (it == keys_.end()) return std::nullopt;
  for (const RegValue& v : it->second.values) {
    if (SameName(v.name, name)) return v;
  }
  return std::nullopt;
}

namespace {

// Adds the key and its missing parents; true when something was added.
bool AddKey(RegFile::Keys& keys, const std::string& path) {
  bool added = false;
  std::size_t p = 0;
  while (!path.empty()) {
    std::size_t q = path.find('\\', p);
    std::string part = path.substr(0, q);
    // try_emplace leaves existing entries and their spelling alone.
    auto [it, inserted] = keys.try_emplace(RegFile::Fold(part));
    if (inserted) {
      it->second.path = part;
      added = true;
    }
    if (q == std::string::npos) break;
    p = q + 1;
  }
  return added;
}

}  // namespace

bool RegFile::CreateKey(std::string_view key) {
  std::string path = NormalizeKey(key);
  // Returns 1 only when something was added, so an existing key causes no rewrite.
  return Modify([&](Keys& keys) { return AddKey(keys, path) ? 1 : 0; });
}

bool RegFile::SetValue(std::string_view key, const RegValue& value) {
  std::string path = NormalizeKey(key);
  return Modify([&](Keys& keys) {
    // The key is created as needed, and the file is rewritten even when the value is unchanged.
    AddKey(keys, path);
    auto& vals = keys[Fold(path)].values;
    for (RegValue& v : vals) {
      if (SameName(v.name, value.name)) {
        std::string keep = v.name;
        v = value;
        v.name = keep;
        return 1;
      }
    }
    vals.push_back(value);
    return 1;
  });
}

bool RegFile::DeleteValue(std::string_view key, std::string_view name) {
  std::string folded = Fold(NormalizeKey(key));
  return Modify([&](Keys& keys) {
    auto it = keys.find(folded);
    // A missing key or value makes the call fail without saving.
    if (it == keys.end()) return -1;
    auto& vals = it->second.values;
    for (auto v = vals.begin(); v != vals.end(); ++v) {
      if (SameName(v->name, name)) {
        vals.erase(v);
        return 1;
      }
    }
    return -1;
  });
}

bool RegFile::DeleteKey(std::string_view key) {
  std::string folded = Fold(NormalizeKey(key));
  // The root cannot be deleted.
  if (folded.empty()) return false;
  return Modify([&](Keys& keys) {
    if (!keys.count(folded)) return -1;
    // The trailing backslash keeps a sibling such as AB from going with A.
    std::string prefix = folded + "\\";
    for (auto it = keys.begin(); it != keys.end();) {
      bool under = it->first == folded || it->first.rfind(prefix, 0) == 0;
      it = under ? keys.erase(it) : std::next(it);
    }
    return 1;
  });
}

}  // namespace win
