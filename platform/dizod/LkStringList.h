// TLkStringList: the utility package's string list (a TStringList with a few extras).
#pragma once

#include "platform/rtl/StringList.h"

class TLkStringList : public TStringList {
public:
  // The names of all lines (the part before '='), each followed by CR LF.
  AnsiString NamesAsText() const {
    AnsiString out;
    for (int i = 0; i < Count(); ++i) out += Names(i) + "\r\n";
    return out;
  }
};
