/*
 * Maps a start-at-log-on value name to a desktop-entry file in the user's autostart folder, and
 * writes or deletes that file. Writing splits the Windows command line into arguments, quotes each
 * one for the entry's Exec key, and writes a temporary file that is then renamed onto the final
 * path.
 */
#include "platform/win/AutoStart.h"

#include <cstdio>
#include <fstream>

#include "platform/win/CommandLine.h"
#include "platform/win/Folders.h"

namespace win {

namespace {

std::string AutoStartDir() { return UserConfigHome() + "/autostart"; }

// E.g. "My App!" becomes "my_app_"; a name with no characters becomes "_".
std::string FileName(const std::string& valueName) {
  std::string out;
  for (unsigned char c : valueName) {
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '_';
    }
  }
  return out.empty() ? std::string("_") : out;
}

// Escapes of a desktop-entry string value.
std::string EscapeValue(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string EscapeName(const std::string& s) {
  std::string out = EscapeValue(s);
  // An empty name gets a fixed default, so the Name key is never blank.
  return out.empty() ? std::string("Kestrovan") : out;
}

}  // namespace

std::string AutoStartFile(const std::string& valueName) {
  return AutoStartDir() + "/" + FileName(valueName) + ".desktop";
}

std::string DesktopExecLine(const std::vector<std::string>& argv) {
  // Characters that force an argument into double quotes.
  static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string line;
  for (const std::string& a : argv) {
    if (!line.empty()) line += ' ';
    std::string arg;
    for (char c : a) {
      // A "%" begins a field code in an Exec value, so a literal one is doubled.
      if (c == '%') {
        arg += "%%";
      } else {
        arg += c;
      }
    }
    // Plain arguments go in bare; an empty argument is written as "".
    if (!arg.empty() && arg.find_first_of(reserved) == std::string::npos) {
      line += arg;
      continue;
    }
    line += '"';
    for (char c : arg) {
      // Inside quotes these four get a backslash, e.g. a"b becomes "a\"b", and EscapeValue then
      // doubles that backslash in the file.
      if (c == '"' || c == '`' || c == '$' || c == '\\') line += '\\';
      line += c;
    }
    line += '"';
  }
  // A second layer: the string escapes of the file format apply over the Exec quoting.
  return EscapeValue(line);
}

bool WriteAutoStart(const std::string& valueName, const std::string& commandLine) {
  // Creates the folder readable by the user alone.
  if (!MakeDirs(AutoStartDir(), 0700)) return false;
  std::string path = AutoStartFile(valueName);
  std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Name=" << EscapeName(valueName) << "\n"
      << "Exec=" << DesktopExecLine(SplitCommandLine(commandLine)) << "\n"
      << "Terminal=false\n"
      << "X-GNOME-Autostart-enabled=true\n";
    f.flush();
    if (!f) {
      std::remove(tmp.c_str());
      return false;
    }
  }
  // On POSIX, rename replaces an existing entry in one step.
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

bool RemoveAutoStart(const std::string& valueName) {
  std::string path = AutoStartFile(valueName);
  // If removal fails, the entry counts as gone unless it can still be opened for reading.
  if (std::remove(path.c_str()) == 0) return true;
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f) {
    std::fclose(f);
    return false;
  }
  return true;
}

}  // namespace win
