// Start at log-on: an XDG autostart entry ($XDG_CONFIG_HOME/autostart/<name>.desktop) standing
// for a string value under the current user's "...\CurrentVersion\Run" registry key. The value's
// data is a Windows command line; it becomes the entry's Exec line, quoted per the desktop-entry
// rules. The registry layer calls these when such a value is written or deleted.
#pragma once

#include <string>
#include <vector>

namespace win {

// Key path (below HKEY_CURRENT_USER) whose string values are start-at-log-on commands.
inline constexpr const char* kRunKeyPath = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The entry file for a value name: lower case, characters other than letters, digits, '-' and
// '_' replaced by '_' ("Kestrovan" -> ".../autostart/kestrovan.desktop").
std::string AutoStartFile(const std::string& valueName);

// Writes the entry; false when the file cannot be written.
bool WriteAutoStart(const std::string& valueName, const std::string& commandLine);
// Removes the entry; true when none is left.
bool RemoveAutoStart(const std::string& valueName);

// The Exec value of a desktop entry for argv (argument quoting, "%" doubled, then the
// string escapes of the file format).
std::string DesktopExecLine(const std::vector<std::string>& argv);

}  // namespace win
