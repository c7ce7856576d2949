// TClipboard: the system clipboard as text. Clipboard() is the one object of the program.
#pragma once

#include "platform/rtl/AnsiString.h"

class TClipboard {
public:
  AnsiString GetAsText() const;
  void SetAsText(const AnsiString& text);
  bool HasText() const;
  void Clear();
};

TClipboard* Clipboard();
