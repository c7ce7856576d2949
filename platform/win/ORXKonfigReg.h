// TORXKonfigReg: the suite's registry access object, a TRegistry whose callers work under the
// suite's branch (kGalazORXWin). KonfigReg(true) starts at the local machine, KonfigReg(false)
// at the current user; callers then set the root and the access mask and open their key.
#pragma once

#include "platform/win/Registry.h"

// The suite's registry branch, below the root key.
inline constexpr const char* kGalazORXWin = "SOFTWARE\\BRELKO\\ORXWin";

class TORXKonfigReg : public TRegistry {
public:
  TORXKonfigReg() = default;
  // A new object the caller deletes; root as above, access read and write in the 32-bit view.
  static TORXKonfigReg* KonfigReg(bool maszyna);
};
