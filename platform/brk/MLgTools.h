// TMLgTools: the language texts. GetString answers the built-in (Polish) default unless the
// language file overrides that section and identifier. The language file is the path in the
// environment variable KV_LANG_FILE: an INI-like UTF-8 text of "[section]" lines and
// "id=text" lines (the text is taken as written, trailing blanks included; ';' or '#' at the
// start of a line marks a comment). Sections and identifiers ignore case.
#pragma once

#include <atomic>

#include "platform/rtl/AnsiString.h"

class TMLgTools {
public:
  static AnsiString GetString(const AnsiString& section, const AnsiString& id, int language,
                              const AnsiString& defaultText);
  // Reads the language file again from KV_LANG_FILE (or drops it when the variable is unset).
  static void Reload();
  // Uses this language file instead (empty path: defaults only).
  static void SetLanguageFile(const AnsiString& path);

  // Printing in a chosen language is in progress (set and cleared by the print code).
  static inline std::atomic<bool> IsPrintingDocInLg{false};
};
