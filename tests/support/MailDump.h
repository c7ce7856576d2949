// Reads a message kept by the loopback SMTP server back through Python's email parser
// (scripts/mail_dump.py): "ENVELOPE <MAIL FROM/RCPT TO line>", "FROM <name>\t<addr>",
// "TO <name>\t<addr>", "DATE <iso>", "MESSAGE-ID <id>", "SUBJECT <text>",
// "ATTACHMENT <file name>" and "DEFECTS <n>" lines.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TestFiles.h"

namespace kvtest {

inline std::string MailDump(const std::string& path) {
  return CommandOutput("/usr/bin/python3 '" KV_SOURCE_DIR "/tests/support/scripts/mail_dump.py' '" + path + "' 2>&1");
}

// The kept message whose text holds marker; empty when there is none.
inline std::string MailWith(const std::string& maildir, const std::string& marker) {
  for (auto& e : std::filesystem::recursive_directory_iterator(maildir))
    if (e.is_regular_file() && ReadAll(e.path()).find(marker) != std::string::npos) return e.path().string();
  return std::string();
}

}  // namespace kvtest
