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

// The blob of a key written in base64 (strictly: any other character fails).
bool KeyBlobFromBase64(const std::string& text, std::string& blob);

// "SHA256:" + the unpadded base64 of the blob's SHA-256.
std::string KeyFingerprint(const std::string& blob);

// Appends the server's key to the file (created when missing); false, with errno set, when it
// cannot be written.
bool AppendKnownHost(const std::string& file, const std::string& host, int port, const std::string& blob);

enum class KnownHostMatch { Known, Changed, Unknown };

// What the file says about the server's key: one of its entries for the host (plain, hashed
// "|1|salt|hash" or a pattern list with "*", "?" and "!") holds this key; entries for the
// host hold other keys only (also of another type), or a "@revoked" entry holds it; or the
// file names the host nowhere (a missing file names nobody). A file that cannot be read, or
// a line that is no entry, raises ENetError naming the file (and the line): a check that
// cannot see every entry checks nothing.
KnownHostMatch FindKnownHost(const std::string& file, const std::string& host, int port, const std::string& blob);

}  // namespace net
