/*
 * Compares names through the runtime's collation and cuts the extension from a file name.
 */
#include "platform/dizod/DizodText.h"

#include "platform/rtl/Collate.h"

int LkStrCmp(const AnsiString& a, const AnsiString& b) { return rtl::CollateCompare(a, b, false); }

AnsiString LkGetFileExt(const AnsiString& fileName) {
  const std::string& t = fileName.str();
  std::size_t dot = t.rfind('.');
  std::size_t slash = t.find_last_of("/\\");
  // A dot before the last separator belongs to a folder, so "dir.v/file" gives "". For "a.tar.gz"
  // the last dot gives "gz", and "a." gives "".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return AnsiString();
  return AnsiString(t.substr(dot + 1));
}
