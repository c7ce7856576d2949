/*
 * Loads the language file into a map keyed by upper-cased section and identifier, once on the
 * first GetString, and answers lookups under one mutex. Reload and SetLanguageFile replace the map
 * wholesale. A missing or empty file leaves the map empty, so every lookup returns its default.
 */
#include "platform/brk/MLgTools.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace {
std::mutex g_textsMutex;
bool g_loaded = false;
std::map<std::string, std::string> g_texts;  // "SECTION\nID" (upper case) -> text

std::string Key(const AnsiString& section, const AnsiString& id) {
  return section.Trim().UpperCase().str() + "\n" + id.Trim().UpperCase().str();
}

void LoadLocked(const AnsiString& path) {
  g_texts.clear();
  // Marked as loaded even when the path is empty or unreadable, so the file is not retried until
  // Reload or SetLanguageFile.
  g_loaded = true;
  if (path.IsEmpty()) return;
  std::ifstream f(path.str(), std::ios::binary);
  if (!f) return;  // a missing language file means the defaults
  std::string line;
  AnsiString section;
  while (std::getline(f, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    AnsiString trimmed = AnsiString(line).Trim();
    if (trimmed.IsEmpty() || trimmed.str()[0] == ';' || trimmed.str()[0] == '#') continue;
    if (trimmed.str().front() == '[' && trimmed.str().back() == ']') {
      // The brackets are stripped. A "[]" line gives an empty section, so the lines under it are
      // skipped.
      section = AnsiString(trimmed.str().substr(1, trimmed.Bytes() - 2));
      continue;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string::npos || section.IsEmpty()) continue;
    // The identifier is trimmed by Key, while the text after the first '=' is kept raw.
    g_texts[Key(section, AnsiString(line.substr(0, eq)))] = line.substr(eq + 1);
  }
}

AnsiString EnvPath() {
  const char* p = std::getenv("KV_LANG_FILE");
  return AnsiString(p ? p : "");
}
}  // namespace

AnsiString TMLgTools::GetString(const AnsiString& section, const AnsiString& id, int language,
                                const AnsiString& defaultText) {
  std::lock_guard<std::mutex> lock(g_textsMutex);
  if (!g_loaded) LoadLocked(EnvPath());
  if (g_texts.empty()) return defaultText;
  auto it = g_texts.find(Key(section, id));
  return it == g_texts.end() ? defaultText : AnsiString(it->second);
}

void TMLgTools::Reload() {
  std::lock_guard<std::mutex> lock(g_textsMutex);
  LoadLocked(EnvPath());
}

void TMLgTools::SetLanguageFile(const AnsiString& path) {
  std::lock_guard<std::mutex> lock(g_textsMutex);
  LoadLocked(path);
}
