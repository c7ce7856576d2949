// Looks into a private key file (PEM or OpenSSH format) to tell whether it is protected by a
// pass phrase, so the caller can ask for one before logging in.
#pragma once

#include "platform/rtl/AnsiString.h"

namespace net {

// True for an encrypted key: a PEM key with "Proc-Type: 4,ENCRYPTED", a PKCS#8 "ENCRYPTED
// PRIVATE KEY", or an OpenSSH key whose cipher is not "none". False for a plain key and for a
// file that cannot be read or understood (the log-in then reports what is wrong).
bool IsEncryptedPrivateKey(const AnsiString& path);

}  // namespace net
