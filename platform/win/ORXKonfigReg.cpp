/*
 * Creates a caller-owned TORXKonfigReg rooted by maszyna, with read-write access in the 32-bit
 * view.
 */
#include "platform/win/ORXKonfigReg.h"

TORXKonfigReg* TORXKonfigReg::KonfigReg(bool maszyna) {
  auto* reg = new TORXKonfigReg();
  reg->SetRootKey(maszyna ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
  reg->SetAccess(KEY_READ | KEY_WRITE | KEY_WOW64_32KEY);
  return reg;
}
