/*
 * Reads and appends to an OpenSSH-style known-hosts file and computes key fingerprints.
 * FindKnownHost checks every line of the file. Each entry must be well formed, and its base64 key
 * must decode to a blob naming the same type as its second field. The host field is matched
 * against the "host" or "[host]:port" name, either as a plain pattern list or as a salted
 * HMAC-SHA1 hash. AppendKnownHost writes a new line in the same form that FindKnownHost later
 * reads back, and all base64 and hashing work goes through the crypto library table from Crypto().
 */
#include "platform/net/KnownHosts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/net/LibSsh.h"
#include "platform/net/NetError.h"
#include "platform/rtl/BladSystemu.h"

namespace net {

namespace {

// The extra byte leaves room for the NUL that EVP_EncodeBlock writes, and n excludes it. A 32-byte
// SHA-256 digest gets a 45-byte buffer and becomes 44 characters ending in one "=".
std::string Base64(const unsigned char* data, std::size_t len) {
  std::vector<unsigned char> out(4 * ((len + 2) / 3) + 1);
  int n = Crypto().EVP_EncodeBlock(out.data(), data, static_cast<int>(len));
  return std::string(reinterpret_cast<const char*>(out.data()), n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Strict base64: false for any character outside the alphabet or a wrong length.
bool StrictBase64(const std::string& in, std::string& out) {
  // Every 4 characters decode to 3 bytes, so 8 characters need 6 bytes plus one spare.
  if (in.empty() || in.size() % 4 != 0) return false;
  std::vector<unsigned char> buf(in.size() / 4 * 3 + 1);
  // The isalnum answer is only accepted below 0x80, so a locale that counts high bytes as letters
  // cannot let them through.
  for (char c : in)
    if (!(std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) && c != '+' &&
        c != '/' && c != '=')
      return false;
  int n = Crypto().EVP_DecodeBlock(buf.data(), reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts padding as zero bytes. For example, "QQ==" gives n = 3, and removing
  // the 2 pad characters leaves the single real byte 'A'.
  std::size_t pad = in.ends_with("==") ? 2 : in.ends_with("=") ? 1 : 0;
  out.assign(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(n) - pad);
  return true;
}

// Shell-style match with "*" and "?", as OpenSSH matches host patterns.
bool Glob(const char* p, const char* s) {
  // A '*' tries every split of the rest of s, from empty to all of it, while '?' takes exactly one
  // character. So "*.example.org" matches "a.example.org", but "?.example.org" does not match
  // ".example.org".
  for (; *p; ++p, ++s) {
    if (*p == '*') {
      for (const char* t = s;; ++t) {
        if (Glob(p + 1, t)) return true;
        if (!*t) return false;
      }
    }
    if (!*s || (*p != '?' && *p != *s)) return false;
  }
  // Pattern and name must end together; a leftover character in s means no match.
  return !*s;
}

// "|1|salt|hash": the HMAC-SHA1 of the name under the salt.
bool HashedNameMatches(const std::string& field, const std::string& name) {
  // The salt starts after the 3-character "|1|" prefix and runs to the next bar; the hash is
  // everything after that bar.
  const std::size_t bar = field.find('|', 3);
  if (bar == std::string::npos) return false;
  std::string salt, hash;
  if (!KeyBlobFromBase64(field.substr(3, bar - 3), salt) || !KeyBlobFromBase64(field.substr(bar + 1), hash)) return false;
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // The hashed name is the KnownHostName form, so a host on another port matches only if
  // "[host]:port" was hashed.
  Crypto().HMAC(Crypto().EVP_sha1(), salt.data(), static_cast<int>(salt.size()), reinterpret_cast<const unsigned char*>(name.data()),
       name.size(), mac, &len);
  return hash.size() == len && std::memcmp(hash.data(), mac, len) == 0;
}

// A comma-separated pattern list names the host when a pattern matches and no negated one does.
bool HostListMatches(const std::string& list, const std::string& name) {
  // A hashed field holds one hash and is never treated as a list.
  if (list.starts_with("|1|")) return HashedNameMatches(list, name);
  bool match = false;
  std::stringstream ss(list);
  std::string pat;
  // A matching negated pattern rejects the name at once, whatever its position. For example,
  // "*.example.org,!old.example.org" rejects old.example.org.
  while (std::getline(ss, pat, ',')) {
    const bool negated = !pat.empty() && pat[0] == '!';
    if (negated) pat.erase(0, 1);
    if (!Glob(pat.c_str(), name.c_str())) continue;
    if (negated) return false;
    match = true;
  }
  return match;
}

}  // namespace

bool KeyBlobFromBase64(const std::string& text, std::string& blob) { return StrictBase64(text, blob); }

std::string KnownHostName(const std::string& host, int port) {
  return port == 22 ? host : "[" + host + "]:" + std::to_string(port);
}

std::string KeyBlobType(const std::string& blob) {
  if (blob.size() < 4) return std::string();
  const auto* b = reinterpret_cast<const unsigned char*>(blob.data());
  // The blob opens with a 4-byte big-endian length of the type name: bytes 00 00 00 0B followed by
  // "ssh-ed25519" give 11 and that name.
  std::size_t len = (std::size_t(b[0]) << 24) | (std::size_t(b[1]) << 16) | (std::size_t(b[2]) << 8) | b[3];
  if (len == 0 || len > blob.size() - 4) return std::string();
  return blob.substr(4, len);
}

std::string KeyFingerprint(const std::string& blob) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (Crypto().EVP_Digest(blob.data(), blob.size(), digest, &len, Crypto().EVP_sha256(), nullptr) != 1) return std::string();
  // The "=" padding is stripped, so the 44-character base64 of a digest becomes 43 characters.
  std::string b64 = Base64(digest, len);
  while (!b64.empty() && b64.back() == '=') b64.pop_back();
  return "SHA256:" + b64;
}

bool AppendKnownHost(const std::string& file, const std::string& host, int port, const std::string& blob) {
  std::string type = KeyBlobType(blob);
  // A blob with no readable type is refused before the file is opened, so no broken line is
  // written.
  if (type.empty()) return false;
  std::string line = KnownHostName(host, port) + " " + type + " " +
                     Base64(reinterpret_cast<const unsigned char*>(blob.data()), blob.size()) + "\n";
  // O_APPEND adds the line at the end, and a newly created file gets owner-only mode 0600.
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // The whole line goes out in one write; a short write or a failed close both count as failure.
  bool ok = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  return close(fd) == 0 && ok;
}

}  // namespace net

namespace net {

KnownHostMatch FindKnownHost(const std::string& file, const std::string& host, int port, const std::string& blob) {
  const std::string opis = "Plik znanych serwerów sFTP " + file;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // A missing file means no host is known; any other open failure throws, since the check cannot
    // see the entries.
    if (errno == ENOENT) return KnownHostMatch::Unknown;
    throw ENetError(AnsiString("Nie można odczytać pliku znanych serwerów sFTP " + file) + PowodBleduSystemu(errno), 0);
  }
  const std::string name = KnownHostName(host, port);
  bool other = false, known = false, revoked = false;
  std::string line;
  int nr = 0;
  while (std::getline(in, line)) {
    ++nr;
    // A trailing CR from "\r\n" line ends is removed before the line is split into words.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::stringstream ss(line);
    std::vector<std::string> f;
    for (std::string w; ss >> w;) f.push_back(w);
    // Words read with >> are never empty, so f[0][0] is always a real character.
    if (f.empty() || f[0][0] == '#') continue;
    std::string marker;
    if (f[0][0] == '@') {
      marker = f[0];
      f.erase(f.begin());
    }
    std::string key;
    // Every entry is validated, including entries for other hosts, so one bad line refuses the
    // connection with its line number nr.
    if ((!marker.empty() && marker != "@revoked" && marker != "@cert-authority") || f.size() < 3 ||
        !KeyBlobFromBase64(f[2], key) || KeyBlobType(key) != f[1])
      throw ENetError(AnsiString(opis + ", wiersz " + std::to_string(nr) +
                                 ": wpis nieczytelny; sprawdzanie klucza serwera niemożliwe. Połączenie odrzucone."),
                      0);
    // Certificate-authority entries are checked for form but never take part in the match.
    if (marker == "@cert-authority" || !HostListMatches(f[0], name)) continue;
    // Scanning continues after a match, so every line is still validated and a later revoked entry
    // is still seen.
    if (marker == "@revoked") revoked = revoked || key == blob;
    else if (key == blob) known = true;
    else other = true;
  }
  if (in.bad()) throw ENetError(AnsiString("Nie można odczytać pliku znanych serwerów sFTP " + file) + PowodBleduSystemu(errno), 0);
  // A revoked key outranks any match, a matching key outranks other keys for the host, and other
  // keys alone mean the key changed.
  if (revoked) return KnownHostMatch::Changed;
  if (known) return KnownHostMatch::Known;
  return other ? KnownHostMatch::Changed : KnownHostMatch::Unknown;
}

}  // namespace net
