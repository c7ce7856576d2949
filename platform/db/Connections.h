// The connections file: named connections that BAZA= names and the login window lists.
//
// Location: $KV_CONNECTIONS, else $XDG_CONFIG_HOME/kestrovan/connections.ini, else
// ~/.config/kestrovan/connections.ini. UTF-8 text, one section per connection:
//
//   # comment
//   default = Sklep demo          ; optional: the workstation's default connection
//   [Sklep demo]
//   engine = sqlite                ; sqlite | postgresql
//   path = /var/lib/kestrovan/demo.db   (relative paths are relative to the file's folder)
//   [Centrala]
//   engine = postgresql
//   conninfo = host=127.0.0.1 port=5432 dbname=sklep user=kv
//   password = ...                 ; optional, only accepted when the file is private (0600)
//
// Without `default` the first connection is the default. PostgreSQL passwords belong in
// libpq's own places (PGPASSFILE or ~/.pgpass); a password in this file is refused unless
// no one but the owner can read the file. Passwords are never logged or shown.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/AnsiString.h"

namespace orxdb {

struct ConnectionDef {
  AnsiString Name;
  int Engine = 0;            // TORXBazaDanych::TSilnik
  std::string Address;       // SQLite path or libpq connection string
  std::string Password;      // from the file, may be empty
};

class ConnectionsFile {
public:
  // Reads the file at the path (a missing file reads as empty); raises EORXExceptionBase on
  // a malformed file or a password in a file others can read.
  static ConnectionsFile Load(const std::string& path);
  static ConnectionsFile LoadDefault() { return Load(DefaultPath()); }
  static std::string DefaultPath();

  const std::vector<ConnectionDef>& All() const { return defs_; }
  const ConnectionDef* Find(const AnsiString& name) const;  // case-insensitive; null when absent
  AnsiString DefaultName() const;

private:
  std::vector<ConnectionDef> defs_;
  AnsiString default_;
};

}  // namespace orxdb
