// The engine interface under TORXBazaDanych and TKMQuery: one implementation per engine
// (SqliteEngine.cpp, PgEngine.cpp). SQL reaching Prepare/Exec has passed the dialect step.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/ORXException.h"

struct TSQLParam;

namespace orxdb {

enum class ValueKind { Null, Int, Float, Text };

// A forward-only result. Next() moves to the following row (false at the end); the first
// call stands on the first row. Values read the current row.
class Cursor {
public:
  virtual ~Cursor() = default;
  virtual bool Next() = 0;
  virtual int ColumnCount() const = 0;
  virtual std::string ColumnName(int i) const = 0;
  virtual bool IsNull(int i) const = 0;
  // How the value is best read: Int and Float columns have numbers; Text has text.
  virtual ValueKind Kind(int i) const = 0;
  virtual long long Int(int i) const = 0;
  virtual double Float(int i) const = 0;
  virtual std::string_view Text(int i) const = 0;  // valid until Next()
  // Kind with the number of an Int (into n) or Float (into d) value in one read: a loop over
  // many rows pays one engine call per column where it can.
  virtual ValueKind Number(int i, long long& n, double& d) const {
    const ValueKind k = Kind(i);
    if (k == ValueKind::Int) n = Int(i);
    else if (k == ValueKind::Float) d = Float(i);
    return k;
  }
};

// How a query's rows come: streamed in batches (a result of any size), the whole result at
// once (a small result of a heavy query: PostgreSQL never plans a cursor's query in parallel,
// a plain query it may), or a plain query's rows one by one as the server sends them (read
// while the server still works; another statement on the connection meanwhile first takes in
// the rest of them).
enum class Fetch { Stream, Whole, Rows };

class Connection {
public:
  virtual ~Connection() = default;
  virtual int Engine() const = 0;  // TORXBazaDanych::TSilnik
  virtual std::unique_ptr<Cursor> Query(const std::string& sql, const std::vector<TSQLParam>& params, Fetch fetch) = 0;
  // A statement without rows; answers the rows changed.
  virtual int Exec(const std::string& sql, const std::vector<TSQLParam>& params) = 0;
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;
  virtual bool Alive() = 0;
  // Asks the engine to stop the statement running now; callable from any thread. The statement
  // ends with an error; with nothing running the request is ignored.
  virtual void Cancel() = 0;
};

// Opens a SQLite file; create=false refuses a missing file.
std::shared_ptr<Connection> OpenSqlite(const std::string& path, bool create);
// Opens a PostgreSQL database from a libpq connection string; password may be empty
// (then libpq's own means apply: PGPASSWORD, PGPASSFILE, ~/.pgpass).
std::shared_ptr<Connection> OpenPostgres(const std::string& conninfo, const std::string& password);

}  // namespace orxdb
