// Reads an xlsx file back through python3-openpyxl (scripts/xlsx_dump.py) and returns its dump:
// "SHEET name" lines, cell lines "address<TAB>n|s<TAB>value[<TAB>bold][<TAB>bg=RRGGBB][<TAB>fg=RRGGBB]",
// "MERGED range" lines and a closing "ACTIVE name" line.
#pragma once

#include <stdio.h>

#include <string>

namespace kvtest {

inline std::string XlsxDump(const std::string& path) {
  std::string cmd = "/usr/bin/python3 '" KV_SOURCE_DIR "/tests/support/scripts/xlsx_dump.py' '" + path + "' 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace kvtest
