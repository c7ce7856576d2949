// The SQLite engine: a file per database, statements stepped row by row.
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>

#include "platform/db/Engine.h"
#include "platform/db/KMQuery.h"
#include "platform/db/LimitCzasu.h"
#include "platform/db/ORXBazaDanych.h"

namespace orxdb {
namespace {

// concat(a, b, ...): the texts joined, nulls skipped (as PostgreSQL's concat).
void ConcatFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // The result starts empty, so with no arguments, or with every one null, concat gives an empty
  // text and not null.
  std::string out;
  for (int i = 0; i < argc; ++i) {
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) continue;
    const unsigned char* t = sqlite3_value_text(argv[i]);
    // The byte count is read after sqlite3_value_text, so the length matches the text that call
    // produced.
    if (t) out.append(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_value_bytes(argv[i])));
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because out is destroyed when
  // the function returns.
  sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// Reads UTF-8 by the lead byte alone. Below 0x80 is one byte, below 0xE0 two, below 0xF0 three,
// and four otherwise. A two-byte character keeps 5 bits of the lead and 6 of the next byte, 11
// bits in all. A sequence cut short by the end keeps the bits it has, and i then passes the end.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out += cp;
    i += static_cast<size_t>(n);
  }
  return out;
}

// Pattern and text both go through AnsiString::LowerCase before decoding, so matching compares
// lowercased code points; a null value gives an empty string.
std::u32string Folded(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  if (!t) return {};
  AnsiString s(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_value_bytes(v)));
  return Decode(s.LowerCase().str());
}

// "%" any run, "_" one character, `esc` takes the next character literally.
bool LikeMatch(const std::u32string& p, const std::u32string& s, char32_t esc) {
  // starP and starS hold the pattern position after the last "%" and the text position it began
  // absorbing from. While starP is npos no "%" has been seen, so a mismatch fails at once.
  size_t pi = 0, si = 0, starP = std::u32string::npos, starS = 0;
  while (si < s.size()) {
    if (pi < p.size() && p[pi] == U'%') {
      starP = ++pi;
      starS = si;
      continue;
    }
    if (pi < p.size()) {
      char32_t pc = p[pi];
      bool literal = false;
      if (esc && pc == esc && pi + 1 < p.size()) {
        pc = p[pi + 1];
        literal = true;
      }
      // An escaped "_" or "%" compares as a plain character. An escape character that is the
      // pattern's last character escapes nothing and compares as itself.
      if ((!literal && pc == U'_') || pc == s[si]) {
        pi += literal ? 2 : 1;
        ++si;
        continue;
      }
    }
    // On a mismatch the last "%" takes one more text character and matching resumes after it.
    // "a%c" against "abbc" fails at both "b"s, retries from text positions 2 and 3, and ends with
    // both strings used up.
    if (starP == std::u32string::npos) return false;
    pi = starP;
    si = ++starS;
  }
  while (pi < p.size() && p[pi] == U'%') ++pi;
  return pi == p.size();
}

// like(pattern, text[, escape]): case-insensitive for every letter (Polish ones included),
// as PostgreSQL's ilike, which the dialect step uses there.
void LikeFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // Returning without setting a result gives SQL NULL when any operand is null.
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return;  // null
  char32_t esc = 0;
  if (argc == 3) {
    // The escape is counted in code points, so a character of several bytes is accepted as a
    // single escape.
    std::u32string e = Decode(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])));
    if (e.size() != 1) {
      sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
      return;
    }
    esc = e[0];
  }
  // argv[0] is the pattern, because SQLite turns "X LIKE Y" into like(Y, X).
  sqlite3_result_int(ctx, LikeMatch(Folded(argv[0]), Folded(argv[1]), esc) ? 1 : 0);
}

class SqliteConnection;

class SqliteCursor final : public Cursor {
public:
  // The cursor holds a shared reference to its connection, so the sqlite3 handle stays open for as
  // long as the statement exists.
  SqliteCursor(std::shared_ptr<SqliteConnection> conn, sqlite3_stmt* st) : conn_(std::move(conn)), st_(st) {}
  ~SqliteCursor() override { sqlite3_finalize(st_); }
  bool Next() override;
  int ColumnCount() const override { return sqlite3_column_count(st_); }
  std::string ColumnName(int i) const override {
    const char* n = sqlite3_column_name(st_, i);
    return n ? n : "";
  }
  bool IsNull(int i) const override { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
  // Blobs fall to the default and are reported as text.
  ValueKind Kind(int i) const override {
    switch (sqlite3_column_type(st_, i)) {
      case SQLITE_NULL: return ValueKind::Null;
      case SQLITE_INTEGER: return ValueKind::Int;
      case SQLITE_FLOAT: return ValueKind::Float;
      default: return ValueKind::Text;
    }
  }
  long long Int(int i) const override { return sqlite3_column_int64(st_, i); }
  double Float(int i) const override { return sqlite3_column_double(st_, i); }
  // One column call instead of two. The column's value object is read only for its own kind
  // (no conversion, no allocation) and only by the thread that steps the statement.
  ValueKind Number(int i, long long& n, double& d) const override {
    sqlite3_value* v = sqlite3_column_value(st_, i);
    switch (sqlite3_value_type(v)) {
      case SQLITE_NULL: return ValueKind::Null;
      case SQLITE_INTEGER: n = sqlite3_value_int64(v); return ValueKind::Int;
      case SQLITE_FLOAT: d = sqlite3_value_double(v); return ValueKind::Float;
      default: return ValueKind::Text;
    }
  }
  // The view points into SQLite's buffer and holds only until the next Next. column_text is called
  // before column_bytes so the length counts the converted text.
  std::string_view Text(int i) const override {
    const unsigned char* t = sqlite3_column_text(st_, i);
    if (!t) return {};
    return std::string_view(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st_, i)));
  }

private:
  std::shared_ptr<SqliteConnection> conn_;
  sqlite3_stmt* st_;
  // Set once a step returns anything but a row, so a finished or failed statement is not stepped
  // again.
  bool done_ = false;
};

class SqliteConnection : public Connection, public std::enable_shared_from_this<SqliteConnection> {
public:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  ~SqliteConnection() override { sqlite3_close_v2(db_); }

  int Engine() const override { return TORXBazaDanych::silnikSQLite; }

  // Extended result codes are on, so the low byte is the primary code. Limits are milliseconds
  // rounded up to whole seconds for the message: 2500 ms shows as 3 s. Other errors carry `what`,
  // with SQLite's text as the detail.
  [[noreturn]] void Fail(const char* what, int code = orxBladSQL) const {
    const AnsiString msg(sqlite3_errmsg(db_));
    switch (sqlite3_errcode(db_) & 0xff) {
      case SQLITE_BUSY:
        throw EORXExceptionBase(code, "Przekroczono czas oczekiwania na blokadę w bazie danych (" +
                                          AnsiString((LimitBlokady() + 999) / 1000) + " s)", msg);
      case SQLITE_INTERRUPT:
        throw EORXExceptionBase(code, "Przekroczono limit czasu polecenia SQL (" +
                                          AnsiString((LimitPolecenia() + 999) / 1000) + " s)", msg);
      default: throw EORXExceptionBase(code, what, msg);
    }
  }

  // One step of a statement begins: the statement bound counts from here.
  void Krok() { ++kroki_; }

  // SQLite's progress callback: interrupts a step that has run past the statement bound.
  static int Postep(void* self) {
    auto* c = static_cast<SqliteConnection*>(self);
    const auto teraz = std::chrono::steady_clock::now();
    // The first callback after a Krok sees a changed count and starts the clock. A step too short
    // to reach a callback is therefore never timed.
    if (c->kroki_ != c->widziane_) {
      c->widziane_ = c->kroki_;
      c->poczatek_ = teraz;
      return 0;
    }
    // Nonzero makes SQLite end the step with SQLITE_INTERRUPT, which Fail reports as the statement
    // time limit.
    return teraz - c->poczatek_ > std::chrono::milliseconds(LimitPolecenia()) ? 1 : 0;
  }

  // Prepares only the first statement of sql, and tail, when given, receives where the rest
  // begins. Empty or comment-only SQL yields no statement, which is returned as nullptr with
  // nothing bound.
  sqlite3_stmt* Prepare(const std::string& sql, const std::vector<TSQLParam>& params, const char** tail) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &st, tail) != SQLITE_OK) {
      sqlite3_finalize(st);
      Fail("Błąd w zapytaniu SQL");
    }
    if (!st) return nullptr;
    // The statement's placeholder count must equal params.size() exactly. On a mismatch or a bind
    // error the statement is finalized before the throw.
    int want = sqlite3_bind_parameter_count(st);
    if (want != static_cast<int>(params.size())) {
      sqlite3_finalize(st);
      throw EORXExceptionBase(orxBladZapytania, AnsiString::Format("Zapytanie ma %d parametrów, podano %d", want,
                                                                   static_cast<int>(params.size())));
    }
    for (int i = 0; i < want; ++i) {
      const TSQLParam& p = params[static_cast<size_t>(i)];
      int rc = SQLITE_OK;
      switch (p.kind) {
        // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT copies text, so p.s need
        // not outlive the statement.
        case TSQLParam::Null: rc = sqlite3_bind_null(st, i + 1); break;
        case TSQLParam::Int: rc = sqlite3_bind_int64(st, i + 1, p.i); break;
        case TSQLParam::Float: rc = sqlite3_bind_double(st, i + 1, p.f); break;
        case TSQLParam::Text:
          rc = sqlite3_bind_text(st, i + 1, p.s.data(), static_cast<int>(p.s.size()), SQLITE_TRANSIENT);
          break;
      }
      if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        Fail("Błąd parametru zapytania");
      }
    }
    return st;
  }

  std::unique_ptr<Cursor> Query(const std::string& sql, const std::vector<TSQLParam>& params, Fetch) override {
    // Without a tail pointer, anything after the first statement is ignored.
    sqlite3_stmt* st = Prepare(sql, params, nullptr);
    if (!st) throw EORXExceptionBase(orxBladZapytania, "Puste zapytanie SQL");
    // shared_from_this needs the connection to be owned by a shared_ptr, which OpenSqlite's
    // make_shared provides.
    return std::make_unique<SqliteCursor>(shared_from_this(), st);
  }

  int Exec(const std::string& sql, const std::vector<TSQLParam>& params) override {
    const char* tail = sql.c_str();
    const char* end = sql.c_str() + sql.size();
    int changes = 0;
    bool first = true;
    // Runs each statement of sql in turn. Only the first gets params, so a placeholder in a later
    // statement fails the count check.
    while (tail < end) {
      std::string rest(tail, end);
      const char* t2 = nullptr;
      sqlite3_stmt* st = Prepare(rest, first ? params : std::vector<TSQLParam>(), &t2);
      // t2 points into the copy rest, so its offset there advances tail in sql: with "A; B" the
      // first pass leaves tail at " B".
      tail += (t2 - rest.c_str());
      first = false;
      // Only whitespace or comments remain.
      if (!st) break;
      int rc;
      Krok();
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) Krok();
      sqlite3_finalize(st);
      if (rc != SQLITE_DONE) Fail("Błąd wykonania polecenia SQL");
      // Only the last statement's count is kept, so "delete ...; update ..." returns the update's
      // changes.
      changes = sqlite3_changes(db_);
    }
    return changes;
  }

  void Simple(const char* sql) {
    char* err = nullptr;
    // sqlite3_exec's message must be released with sqlite3_free, so it is copied first.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      AnsiString msg(err ? err : "");
      sqlite3_free(err);
      throw EORXExceptionBase(orxBladTransakcji, "Błąd transakcji", msg);
    }
  }
  void Begin() override { Simple("BEGIN"); }
  void Commit() override { Simple("COMMIT"); }
  void Rollback() override { Simple("ROLLBACK"); }
  // A zero autocommit flag means BEGIN has run without a COMMIT or ROLLBACK yet.
  bool InTransaction() const override { return sqlite3_get_autocommit(db_) == 0; }
  bool Alive() override { return db_ != nullptr; }
  // Ends the running step with SQLITE_INTERRUPT, which Fail reports as the statement time limit.
  void Cancel() override { sqlite3_interrupt(db_); }

  sqlite3* db_;
  unsigned long long kroki_ = 0;           // steps begun
  // It starts unequal to kroki_, so the first progress callback always starts a clock.
  unsigned long long widziane_ = ~0ull;    // the step the progress callback last saw
  std::chrono::steady_clock::time_point poczatek_;
};

bool SqliteCursor::Next() {
  if (done_) return false;
  // Each Next is a new step, so the time bound restarts for every row fetched.
  conn_->Krok();
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  done_ = true;
  // done_ is already set, so after this throw the cursor stays finished.
  if (rc != SQLITE_DONE) conn_->Fail("Błąd odczytu wyniku zapytania");
  return false;
}

}  // namespace

namespace {
// Page cache lines are taken one at a time as pages are read. SQLite's default first takes a
// block of 20 lines per cache (the database's and every temporary table's) and writes a header
// into each, which touches about 90 KiB nobody may read: a run on a small shop pays for that
// memory at every query that sorts.
void UstawPamiecStron() {
  // A static local makes sqlite3_config run once per process, however many databases are opened.
  static const int wynik = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
  (void)wynik;  // SQLITE_MISUSE once SQLite started: the default stays, which works as well
}
}  // namespace

std::shared_ptr<Connection> OpenSqlite(const std::string& path, bool create) {
  UstawPamiecStron();
  struct stat sb;
  // Without create, a missing file is reported as not found before SQLite is asked to open it.
  if (!create && stat(path.c_str(), &sb) != 0)
    throw EORXExceptionBase(orxBladPolaczenia, AnsiString("Nie znaleziono bazy danych ") + AnsiString(path));
  sqlite3* db = nullptr;
  // NOMUTEX gives the connection no mutex of its own, so one connection may be used by only one
  // thread at a time.
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    AnsiString msg(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // A failed open can still leave a handle that must be closed; closing a null handle does
    // nothing.
    sqlite3_close_v2(db);
    throw EORXExceptionBase(orxBladPolaczenia, AnsiString("Nie można otworzyć bazy danych ") + AnsiString(path), msg);
  }
  auto conn = std::make_shared<SqliteConnection>(db);
  // A locked database is retried for LimitBlokady milliseconds before a step returns SQLITE_BUSY.
  sqlite3_busy_timeout(db, LimitBlokady());
  // Every 100000 virtual machine instructions SQLite calls Postep with conn.get(). The handle
  // closes in that connection's destructor, so the callback cannot outlive it.
  sqlite3_progress_handler(db, 100000, &SqliteConnection::Postep, conn.get());
  // This is why Fail masks the code with 0xff.
  sqlite3_extended_result_codes(db, 1);
  sqlite3_create_function_v2(db, "concat", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, ConcatFn, nullptr,
                             nullptr, nullptr);
  // Registering like for two and for three arguments replaces the LIKE operator, both with and
  // without ESCAPE.
  sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFn, nullptr, nullptr,
                             nullptr);
  sqlite3_create_function_v2(db, "like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFn, nullptr, nullptr,
                             nullptr);
  // A file that is not a database fails here rather than on the first query.
  char* err = nullptr;
  if (sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
    AnsiString msg(err ? err : "");
    sqlite3_free(err);
    throw EORXExceptionBase(orxBladPolaczenia, AnsiString("Nie można otworzyć bazy danych ") + AnsiString(path), msg);
  }
  return conn;
}

}  // namespace orxdb
