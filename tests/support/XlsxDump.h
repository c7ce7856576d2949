// Reads an xlsx file back through python3-openpyxl (scripts/xlsx_dump.py) and returns its dump:
// "SHEET name" lines, cell lines "address<TAB>n|s<TAB>value[<TAB>bold][<TAB>bg=RRGGBB][<TAB>fg=RRGGBB]",
// "MERGED range" lines and a closing "ACTIVE name" line.
#pragma once

#include <string>

#include "tests/support/TestFiles.h"

namespace kvtest {

inline std::string XlsxDump(const std::string& path) {
  return CommandOutput("/usr/bin/python3 '" KV_SOURCE_DIR "/tests/support/scripts/xlsx_dump.py' '" + path + "' 2>&1");
}

}  // namespace kvtest
