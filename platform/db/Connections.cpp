/*
 * Parses the INI-style connections file line by line into named connection definitions, raising on
 * the first bad line with the file name and line number. A section header starts a new definition,
 * and the key lines after it fill that definition in. Before any section, only the default key is
 * allowed. After reading, every definition must have both an engine and an address. Find and
 * DefaultName then look things up in the parsed result.
 */
#include "platform/db/Connections.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/db/ORXBazaDanych.h"
#include "platform/db/ORXException.h"

namespace orxdb {
namespace {

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::string LowerAscii(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A value without its trailing "; comment" (only when the ';' follows a blank).
std::string StripComment(const std::string& v) {
  // Only a ';' with a blank before it starts a comment, so a value like a;b stays whole.
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i] == ';' && (v[i - 1] == ' ' || v[i - 1] == '\t')) return Trimmed(v.substr(0, i));
  return Trimmed(v);
}

[[noreturn]] void Bad(const std::string& path, int line, const std::string& what) {
  throw EORXExceptionBase(orxBladPlikuPolaczen,
                          AnsiString::Format("Błąd w pliku połączeń %s (wiersz %d): %s", path.c_str(), line, what.c_str()));
}

}  // namespace

std::string ConnectionsFile::DefaultPath() {
  // An empty KV_CONNECTIONS or XDG_CONFIG_HOME counts as unset.
  if (const char* p = std::getenv("KV_CONNECTIONS"); p && *p) return p;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/kestrovan/connections.ini";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.config/kestrovan/connections.ini";
}

ConnectionsFile ConnectionsFile::Load(const std::string& path) {
  ConnectionsFile f;
  std::ifstream in(path, std::ios::binary);
  if (!in) return f;  // no file: no connections
  struct stat sb;
  // The file counts as private only when stat succeeds and no group or other permission bit is
  // set; passwords are refused otherwise.
  bool privateFile = stat(path.c_str(), &sb) == 0 && (sb.st_mode & (S_IRWXG | S_IRWXO)) == 0;
  std::string folder;
  // folder keeps its trailing slash, so a relative path can be appended directly. It stays empty
  // for a bare file name, which leaves such paths relative to the working directory.
  if (size_t slash = path.rfind('/'); slash != std::string::npos) folder = path.substr(0, slash + 1);

  std::string line;
  int no = 0;
  ConnectionDef* cur = nullptr;
  while (std::getline(in, line)) {
    ++no;
    std::string t = Trimmed(line);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (t[0] == '[') {
      if (t.back() != ']') Bad(path, no, "niedomknięta nazwa połączenia");
      std::string name = Trimmed(t.substr(1, t.size() - 2));
      if (name.empty()) Bad(path, no, "pusta nazwa połączenia");
      // Duplicate names are checked case-insensitively and after trimming, the same way Find
      // matches.
      if (f.Find(AnsiString(name))) Bad(path, no, "powtórzona nazwa połączenia " + name);
      f.defs_.push_back(ConnectionDef());
      // cur points into defs_ and is reassigned right after each push_back, so a reallocation
      // never leaves it stale.
      cur = &f.defs_.back();
      cur->Name = AnsiString(name);
      continue;
    }
    size_t eq = t.find('=');
    if (eq == std::string::npos) Bad(path, no, "oczekiwano klucz = wartość");
    std::string key = LowerAscii(Trimmed(t.substr(0, eq)));
    // Password values are only trimmed, so a ';' inside a password is kept.
    std::string val = key == "password" ? Trimmed(t.substr(eq + 1)) : StripComment(t.substr(eq + 1));
    if (!cur) {
      if (key == "default") f.default_ = AnsiString(val);
      else Bad(path, no, "nieznany klucz " + key);
      continue;
    }
    if (key == "engine") {
      std::string e = LowerAscii(val);
      if (e == "sqlite" || e == "sqlite3") cur->Engine = TORXBazaDanych::silnikSQLite;
      else if (e == "postgresql" || e == "postgres" || e == "pg") cur->Engine = TORXBazaDanych::silnikPostgreSQL;
      else Bad(path, no, "nieznany silnik " + val);
    } else if (key == "path") {
      cur->Address = (!val.empty() && val[0] != '/') ? folder + val : val;
    } else if (key == "conninfo") {
      cur->Address = val;
    } else if (key == "password") {
      if (!privateFile)
        Bad(path, no, "hasło w pliku dostępnym dla innych użytkowników (ustaw prawa 600 lub użyj PGPASSFILE)");
      cur->Password = val;
    } else {
      Bad(path, no, "nieznany klucz " + key);
    }
  }
  // Engine 0 means no engine line was seen for that connection.
  for (const auto& d : f.defs_) {
    if (d.Engine == 0)
      throw EORXExceptionBase(orxBladPlikuPolaczen, AnsiString("Połączenie ") + d.Name + " nie ma podanego silnika (engine)");
    if (d.Address.empty())
      throw EORXExceptionBase(orxBladPlikuPolaczen, AnsiString("Połączenie ") + d.Name + " nie ma podanego adresu");
  }
  return f;
}

const ConnectionDef* ConnectionsFile::Find(const AnsiString& name) const {
  AnsiString n = name.Trim();
  for (const auto& d : defs_)
    if (d.Name.SameText(n)) return &d;
  return nullptr;
}

AnsiString ConnectionsFile::DefaultName() const {
  // Without a default key the first section is the default; an empty file gives an empty name.
  if (!default_.IsEmpty()) return default_;
  return defs_.empty() ? AnsiString() : defs_.front().Name;
}

}  // namespace orxdb
