// TMExeVersion: the running program's description and version. Linux programs carry no
// version resource: the program sets them once at start (SetInfo); defaults "Kestrovan", "1.0.0.0".
#pragma once

#include "platform/rtl/AnsiString.h"

class TMExeVersion {
public:
  explicit TMExeVersion(void* owner = nullptr) {}
  AnsiString GetFileDescription() const;
  AnsiString GetFileVersion() const;
  static void SetInfo(const AnsiString& description, const AnsiString& version);
};
