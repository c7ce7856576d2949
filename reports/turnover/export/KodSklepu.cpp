#include "reports/turnover/export/KodSklepu.h"

bool KodSklepuPoprawny(const AnsiString& kod) {
  // The code begins the file names, so it must not lead them out of the export folder.
  const std::string& s = kod.str();
  if (s.find("..") != std::string::npos) return false;
  for (unsigned char c : s)
    if (c == '/' || c == '\\' || RozdzielaPola(c)) return false;
  return true;
}
