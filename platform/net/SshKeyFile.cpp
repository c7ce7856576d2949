#include "platform/net/SshKeyFile.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace net {

namespace {

std::string DecodeBase64(const std::string& in) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : in) {
    int v = value(c);
    if (v < 0) continue;  // line breaks, padding
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

// The cipher name of an "openssh-key-v1" blob, or "" when the blob is not one.
std::string OpenSshCipher(const std::string& blob) {
  static const std::string magic("openssh-key-v1\0", 15);
  if (blob.compare(0, magic.size(), magic) != 0 || blob.size() < magic.size() + 4) return "";
  const auto* p = reinterpret_cast<const unsigned char*>(blob.data()) + magic.size();
  std::uint32_t len = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
  if (magic.size() + 4 + len > blob.size()) return "";
  return blob.substr(magic.size() + 4, len);
}

}  // namespace

bool IsEncryptedPrivateKey(const AnsiString& path) {
  std::ifstream in(path.str(), std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  if (text.find("-----BEGIN ENCRYPTED PRIVATE KEY-----") != std::string::npos) return true;
  if (text.find("Proc-Type: 4,ENCRYPTED") != std::string::npos) return true;
  const std::string begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
  const std::size_t b = text.find(begin);
  if (b == std::string::npos) return false;
  const std::size_t e = text.find("-----END", b + begin.size());
  std::string cipher = OpenSshCipher(DecodeBase64(text.substr(b + begin.size(), e - b - begin.size())));
  return !cipher.empty() && cipher != "none";
}

}  // namespace net
