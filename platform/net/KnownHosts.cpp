#include "platform/net/KnownHosts.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <vector>

namespace net {

namespace {

std::string Base64(const unsigned char* data, std::size_t len) {
  std::vector<unsigned char> out(4 * ((len + 2) / 3) + 1);
  int n = EVP_EncodeBlock(out.data(), data, static_cast<int>(len));
  return std::string(reinterpret_cast<const char*>(out.data()), n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace

std::string KnownHostName(const std::string& host, int port) {
  return port == 22 ? host : "[" + host + "]:" + std::to_string(port);
}

std::string KeyBlobType(const std::string& blob) {
  if (blob.size() < 4) return std::string();
  const auto* b = reinterpret_cast<const unsigned char*>(blob.data());
  std::size_t len = (std::size_t(b[0]) << 24) | (std::size_t(b[1]) << 16) | (std::size_t(b[2]) << 8) | b[3];
  if (len == 0 || len > blob.size() - 4) return std::string();
  return blob.substr(4, len);
}

std::string KeyFingerprint(const std::string& blob) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(blob.data(), blob.size(), digest, &len, EVP_sha256(), nullptr) != 1) return std::string();
  std::string b64 = Base64(digest, len);
  while (!b64.empty() && b64.back() == '=') b64.pop_back();
  return "SHA256:" + b64;
}

bool AppendKnownHost(const std::string& file, const std::string& host, int port, const std::string& blob) {
  std::string type = KeyBlobType(blob);
  if (type.empty()) return false;
  std::string line = KnownHostName(host, port) + " " + type + " " +
                     Base64(reinterpret_cast<const unsigned char*>(blob.data()), blob.size()) + "\n";
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  return close(fd) == 0 && ok;
}

}  // namespace net
