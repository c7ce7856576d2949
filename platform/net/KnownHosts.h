// The SSH known-hosts file as OpenSSH writes it: one "<host> <key type> <base64 key>" line per
// server, the host written "[host]:port" for a port other than 22, and the key's SHA256
// fingerprint as ssh-keygen shows it ("SHA256:" and unpadded base64).
#pragma once

#include <string>

namespace net {

// "host" for port 22, else "[host]:port".
std::string KnownHostName(const std::string& host, int port);

// The key type named inside an SSH public-key blob ("ssh-ed25519", "ecdsa-sha2-nistp256", ...);
// empty when the blob is malformed.
std::string KeyBlobType(const std::string& blob);

// "SHA256:" + the unpadded base64 of the blob's SHA-256.
std::string KeyFingerprint(const std::string& blob);

// Appends the server's key to the file (created when missing); false when it cannot be written.
bool AppendKnownHost(const std::string& file, const std::string& host, int port, const std::string& blob);

}  // namespace net
