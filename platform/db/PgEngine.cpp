// The PostgreSQL engine over libpq. Row queries run through a server-side cursor fetched in
// batches, so large results stream; while one batch is read the next one is already asked
// for, and any other statement on the connection first collects that answer. Outside an explicit transaction the first open cursor
// starts a transaction of its own, committed when the last cursor closes; an explicit
// transaction begun meanwhile becomes a savepoint inside it. The connection is non-blocking:
// every answer is awaited for a bounded time, and a server that stays silent past it has its
// link cut, so a frozen network never holds the program.
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <charconv>
#include <cstring>
#include <deque>

#include "platform/db/Dialect.h"
#include "platform/db/Engine.h"
#include "platform/db/KMQuery.h"
#include "platform/db/LibPq.h"
#include "platform/db/LimitCzasu.h"
#include "platform/db/ORXBazaDanych.h"

namespace orxdb {
namespace {

constexpr int kBatch = 2000;

struct Result {
  PGresult* r = nullptr;
  Result() = default;
  explicit Result(PGresult* x) : r(x) {}
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  Result(Result&& o) noexcept : r(o.r) { o.r = nullptr; }
  Result& operator=(Result&& o) noexcept {
    if (this != &o) {
      if (r) Pq().PQclear(r);
      r = o.r;
      o.r = nullptr;
    }
    return *this;
  }
  ~Result() {
    if (r) Pq().PQclear(r);
  }
};

void NoNotices(void*, const char*) {}

AnsiString Sekundy(int ms) { return AnsiString(std::to_string((ms + 999) / 1000)) + " s"; }

// SQLSTATE of the server's time-outs.
constexpr const char* kPrzerwane = "57014";  // query_canceled (statement_timeout)
constexpr const char* kBlokada = "55P03";    // lock_not_available (lock_timeout)

class PgCursor;

class PgConnection : public Connection, public std::enable_shared_from_this<PgConnection> {
public:
  explicit PgConnection(PGconn* c) : c_(c), cancel_(Pq().PQgetCancel(c)) {}
  ~PgConnection() override {
    if (cancel_) Pq().PQfreeCancel(cancel_);
    Pq().PQfinish(c_);
  }

  int Engine() const override { return TORXBazaDanych::silnikPostgreSQL; }

  [[noreturn]] void Fail(const char* what, const PGresult* r) {
    if (cut_)
      throw EORXExceptionBase(orxUtrataPolaczenia,
                              "Serwer bazy danych nie odpowiedział w ciągu " + Sekundy(LimitOdpowiedzi()) +
                                  " - przerwano połączenie");
    AnsiString msg(r ? Pq().PQresultErrorMessage(r) : Pq().PQerrorMessage(c_));
    if (msg.IsEmpty()) msg = AnsiString(Pq().PQerrorMessage(c_));
    if (Pq().PQstatus(c_) != CONNECTION_OK)
      throw EORXExceptionBase(orxUtrataPolaczenia, "Utracono połączenie z serwerem bazy danych", msg);
    const char* state = r ? Pq().PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    if (state && std::strcmp(state, kBlokada) == 0)
      throw EORXExceptionBase(orxBladSQL,
                              "Przekroczono czas oczekiwania na blokadę w bazie danych (" +
                                  Sekundy(LimitBlokady()) + ")", msg);
    if (state && std::strcmp(state, kPrzerwane) == 0)
      throw EORXExceptionBase(orxBladSQL,
                              "Przekroczono limit czasu polecenia SQL (" + Sekundy(LimitPolecenia()) + ")", msg);
    throw EORXExceptionBase(orxBladSQL, what, msg);
  }

  // Waits until an answer can be read without blocking (sending what is still queued). False
  // when the server stayed silent past the bound: the link is then cut and the connection bad.
  bool Await() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(LimitOdpowiedzi());
    for (;;) {
      int unsent = Pq().PQflush(c_);
      if (unsent < 0 || !Pq().PQconsumeInput(c_) || !Pq().PQisBusy(c_)) return true;  // errors come as results
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) {
        Cut();
        return false;
      }
      pollfd p{Pq().PQsocket(c_), static_cast<short>(POLLIN | (unsent ? POLLOUT : 0)), 0};
      if (poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) return true;
    }
  }

  void Cut() {
    cut_ = true;
    shutdown(Pq().PQsocket(c_), SHUT_RDWR);
    Pq().PQconsumeInput(c_);  // libpq sees the closed link: the connection goes bad
  }

  // The results of what was sent, as PQexec gives them: the first failed one, else the last.
  // Null when the link was cut or nothing could be sent.
  PGresult* Answer() {
    PGresult* kept = nullptr;
    for (;;) {
      if (!Await()) {
        if (kept) Pq().PQclear(kept);
        return nullptr;
      }
      PGresult* r = Pq().PQgetResult(c_);
      if (!r) return kept;
      if (kept && Pq().PQresultStatus(kept) == PGRES_FATAL_ERROR) {
        Pq().PQclear(r);
        continue;
      }
      if (kept) Pq().PQclear(kept);
      kept = r;
    }
  }

  // The next result of a query read row by row, awaited within the bound; null after the last
  // (or when the link was cut: then cut_ is set). A row already in libpq's buffer is taken
  // without reading the socket: each read moves the unread rest of the buffer to its start.
  PGresult* NextResult() {
    if (!Pq().PQisBusy(c_)) return Pq().PQgetResult(c_);
    return Await() ? Pq().PQgetResult(c_) : nullptr;
  }

  // PQexec with the bound; null when the connection is gone.
  PGresult* Exchange(const char* sql) {
    if (cut_ || Pq().PQstatus(c_) != CONNECTION_OK || Pq().PQsendQuery(c_, sql) != 1) return nullptr;
    return Answer();
  }

  // Collects the batch a cursor asked for ahead, so the connection is free for a statement.
  void Settle();

  // Sends a statement with its parameters as texts; false when it could not be sent.
  bool Send(const std::string& sql, const std::vector<TSQLParam>& params) {
    if (cut_ || Pq().PQstatus(c_) != CONNECTION_OK) return false;
    if (params.empty()) return Pq().PQsendQuery(c_, sql.c_str()) == 1;
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
      const TSQLParam& p = params[i];
      switch (p.kind) {
        case TSQLParam::Null: values[i] = nullptr; continue;
        case TSQLParam::Int: texts[i] = std::to_string(p.i); break;
        case TSQLParam::Float: {
          char buf[64];
          auto res = std::to_chars(buf, buf + sizeof buf, p.f);
          texts[i].assign(buf, res.ptr);
          break;
        }
        case TSQLParam::Text: texts[i] = p.s; break;
      }
      values[i] = texts[i].c_str();
    }
    return Pq().PQsendQueryParams(c_, sql.c_str(), static_cast<int>(params.size()), nullptr, values.data(), nullptr,
                                  nullptr, 0) == 1;
  }

  // Runs one statement; raises on failure.
  Result Run(const std::string& sql, const std::vector<TSQLParam>& params, const char* what) {
    Settle();
    PGresult* r = params.empty() ? Exchange(sql.c_str()) : Send(sql, params) ? Answer() : nullptr;
    Result res(r);
    ExecStatusType st = r ? Pq().PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
      AfterError();
      Fail(what, r);
    }
    return res;
  }

  // A failed statement inside our own read transaction ends that transaction.
  void AfterError() {
    if (implicit_ && !explicit_ && Pq().PQtransactionStatus(c_) == PQTRANS_INERROR) {
      Pq().PQclear(Exchange("ROLLBACK"));
      implicit_ = false;
      aborted_ = true;
    }
  }

  std::unique_ptr<Cursor> Query(const std::string& sql, const std::vector<TSQLParam>& params, Fetch fetch) override;

  int Exec(const std::string& sql, const std::vector<TSQLParam>& params) override {
    Result r = Run(sql, params, "Błąd wykonania polecenia SQL");
    const char* n = Pq().PQcmdTuples(r.r);
    return n && *n ? std::atoi(n) : 0;
  }

  void Simple(const char* sql) {
    Settle();
    Result r(Exchange(sql));
    if (!r.r || Pq().PQresultStatus(r.r) != PGRES_COMMAND_OK) Fail("Błąd transakcji", r.r);
  }

  void Begin() override {
    if (explicit_) throw EORXExceptionBase(orxBladTransakcji, "Transakcja została już rozpoczęta");
    if (implicit_) Simple("SAVEPOINT kv_tr");
    else Simple("BEGIN");
    explicit_ = true;
  }
  void Commit() override {
    if (!explicit_) throw EORXExceptionBase(orxBladTransakcji, "Brak rozpoczętej transakcji");
    explicit_ = false;
    if (implicit_) Simple("RELEASE SAVEPOINT kv_tr");
    else Simple("COMMIT");
  }
  void Rollback() override {
    if (!explicit_) throw EORXExceptionBase(orxBladTransakcji, "Brak rozpoczętej transakcji");
    explicit_ = false;
    if (implicit_) {
      Simple("ROLLBACK TO SAVEPOINT kv_tr");
      Simple("RELEASE SAVEPOINT kv_tr");
    } else {
      Simple("ROLLBACK");
    }
  }
  bool InTransaction() const override { return explicit_; }
  bool Alive() override { return Pq().PQstatus(c_) == CONNECTION_OK; }

  // The cancel request goes to the server on a link of its own (libpq's cancel object, made
  // with the connection, may be used from any thread).
  void Cancel() override {
    char blad[256];
    if (cancel_) Pq().PQcancel(cancel_, blad, sizeof blad);
  }

  // Cursor bookkeeping.
  void CursorOpened() {
    if (!explicit_ && !implicit_) {
      Simple("BEGIN");
      implicit_ = true;
      aborted_ = false;
    }
    ++cursors_;
  }
  void CursorClosed(const std::string& name) {
    Settle();
    if (Pq().PQstatus(c_) == CONNECTION_OK && Pq().PQtransactionStatus(c_) == PQTRANS_INTRANS) {
      Pq().PQclear(Exchange(("CLOSE " + name).c_str()));
    }
    if (--cursors_ == 0 && implicit_ && !explicit_) {
      implicit_ = false;
      if (Pq().PQstatus(c_) == CONNECTION_OK) {
        Pq().PQclear(Exchange(Pq().PQtransactionStatus(c_) == PQTRANS_INERROR ? "ROLLBACK" : "COMMIT"));
      }
    }
  }

  PGconn* c_;
  PGcancel* cancel_;  // null when libpq could not make it: Cancel() then asks nothing
  bool cut_ = false;  // the server stayed silent past the bound; the link is cut
  bool explicit_ = false;
  bool implicit_ = false;
  bool aborted_ = false;
  int cursors_ = 0;
  long long counter_ = 0;
  PgCursor* ahead_ = nullptr;  // the cursor whose next batch is on its way
  PgCursor* rows_ = nullptr;   // the cursor whose rows come one by one and are not all in
};

ValueKind KindOf(Oid t) {
  switch (t) {
    case 20: case 21: case 23: case 26: return ValueKind::Int;
    case 700: case 701: case 1700: return ValueKind::Float;
    default: return ValueKind::Text;
  }
}

// Rows of one PGresult, of a server cursor fetched batch by batch, or of a plain query whose
// rows come one result each (single-row mode).
class PgCursor final : public Cursor {
public:
  PgCursor(std::shared_ptr<PgConnection> conn, std::string name, Result first, bool rowByRow = false)
      : conn_(std::move(conn)), name_(std::move(name)), res_(std::move(first)), rowByRow_(rowByRow) {
    Describe();
    if (rowByRow_) {
      rowsDone_ = Pq().PQresultStatus(res_.r) != PGRES_SINGLE_TUPLE;
      if (rowsDone_) Drain();
      else conn_->rows_ = this;
    }
  }
  ~PgCursor() override {
    if (rowByRow_ && conn_->rows_ == this) {
      // Closed before its last row: what the server still sends goes. Outside a transaction
      // the server is asked to stop first (inside one the stop would end the transaction).
      if (!conn_->implicit_ && !conn_->explicit_) conn_->Cancel();
      Drain();
    }
    if (!name_.empty()) conn_->CursorClosed(name_);
  }

  bool Next() override {
    if (row_ + 1 < rows_) {
      ++row_;
      // Take in what has come of the batch asked ahead, so the server never waits on a full socket.
      if (asked_ && (row_ & 255) == 0) Pq().PQconsumeInput(conn_->c_);
      return true;
    }
    if (rowByRow_) return NextOfRows();
    if (name_.empty() || done_) {
      row_ = rows_;
      return false;
    }
    if (asked_) conn_->Settle();
    if (next_.r) {
      res_ = std::move(next_);
      if (Pq().PQresultStatus(res_.r) != PGRES_TUPLES_OK) {
        conn_->AfterError();
        conn_->Fail("Błąd odczytu wyniku zapytania", res_.r);
      }
    } else {
      res_ = conn_->Run(Fetch(), {}, "Błąd odczytu wyniku zapytania");
    }
    rows_ = Pq().PQntuples(res_.r);
    row_ = 0;
    if (rows_ < kBatch) done_ = true;
    if (rows_ == 0) return false;
    AskAhead();
    return true;
  }

  // Sends the FETCH of the following batch without waiting for it (one such per connection).
  void AskAhead() {
    if (name_.empty() || done_ || conn_->ahead_) return;
    if (Pq().PQsendQuery(conn_->c_, Fetch().c_str()) != 1) return;  // Next() then fetches and reports
    conn_->ahead_ = this;
    asked_ = true;
  }

  // Takes in the rest of a row-by-row query's results, so that the connection can serve
  // another statement; Next() then reads them from here.
  void TakeRest() {
    for (PGresult* r; (r = conn_->NextResult()) != nullptr;) rest_.emplace_back(r);
  }

  // Takes the answer of the FETCH sent ahead; a failure is kept for Next() to raise.
  void Collect() {
    asked_ = false;
    next_ = Result(conn_->Answer());
    if (!next_.r) next_ = Result(Pq().PQmakeEmptyPGresult(conn_->c_, PGRES_FATAL_ERROR));
  }
  int ColumnCount() const override { return static_cast<int>(kinds_.size()); }
  std::string ColumnName(int i) const override { return names_[static_cast<size_t>(i)]; }
  bool IsNull(int i) const override { return Pq().PQgetisnull(res_.r, row_, i) != 0; }
  ValueKind Kind(int i) const override { return IsNull(i) ? ValueKind::Null : kinds_[static_cast<size_t>(i)]; }
  long long Int(int i) const override {
    std::string_view t = Text(i);
    long long v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
  }
  double Float(int i) const override {
    std::string_view t = Text(i);
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
  }
  std::string_view Text(int i) const override {
    return std::string_view(Pq().PQgetvalue(res_.r, row_, i), static_cast<size_t>(Pq().PQgetlength(res_.r, row_, i)));
  }

  // A cursor that starts with an empty result fetches its first batch at the first Next().
  void StartBeforeFirstBatch() {
    rows_ = 0;
    row_ = -1;
  }

private:
  std::string Fetch() const { return "FETCH " + std::to_string(kBatch) + " FROM " + name_; }

  // The next row of a row-by-row query: its own result; after the last row the closing
  // result (no rows), then nothing; an error result raises.
  bool NextOfRows() {
    row_ = rows_;
    if (rowsDone_) return false;
    Result r;
    if (!rest_.empty()) {
      r = std::move(rest_.front());
      rest_.pop_front();
    } else if (conn_->rows_ == this) {
      r = Result(conn_->NextResult());
    }
    const ExecStatusType st = r.r ? Pq().PQresultStatus(r.r) : PGRES_FATAL_ERROR;
    if (st == PGRES_SINGLE_TUPLE) {
      res_ = std::move(r);
      rows_ = 1;
      row_ = 0;
      return true;
    }
    rowsDone_ = true;
    Drain();
    if (st == PGRES_TUPLES_OK) return false;
    conn_->AfterError();
    conn_->Fail("Błąd odczytu wyniku zapytania", r.r);
  }

  // Reads what is left of a row-by-row query's results and lets the connection go.
  void Drain() {
    rest_.clear();
    if (conn_->rows_ == this) conn_->rows_ = nullptr;
    while (Result(conn_->NextResult()).r) {
    }
  }

  void Describe() {
    int n = Pq().PQnfields(res_.r);
    kinds_.resize(static_cast<size_t>(n));
    names_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      kinds_[static_cast<size_t>(i)] = KindOf(Pq().PQftype(res_.r, i));
      names_[static_cast<size_t>(i)] = Pq().PQfname(res_.r, i);
    }
    rows_ = Pq().PQntuples(res_.r);
    row_ = -1;
    if (!name_.empty() && rows_ < kBatch) done_ = true;
  }

  std::shared_ptr<PgConnection> conn_;
  std::string name_;
  Result res_;
  std::vector<ValueKind> kinds_;
  std::vector<std::string> names_;
  int rows_ = 0;
  int row_ = -1;
  bool done_ = false;
  bool asked_ = false;  // a FETCH of this cursor is on its way
  Result next_;         // the batch after res_, when it has come
  bool rowByRow_ = false;
  bool rowsDone_ = false;      // the closing result has come (or an error)
  std::deque<Result> rest_;    // results taken in for another statement, not yet read
};

void PgConnection::Settle() {
  if (PgCursor* c = ahead_) {
    ahead_ = nullptr;
    c->Collect();
  }
  if (PgCursor* c = rows_) {
    rows_ = nullptr;
    c->TakeRest();
  }
}

std::unique_ptr<Cursor> PgConnection::Query(const std::string& sql, const std::vector<TSQLParam>& params,
                                            Fetch fetch) {
  std::string kw = FirstKeyword(sql);
  const bool rowsOnly = kw == "select" || kw == "with" || kw == "values";
  if (fetch == Fetch::Rows && rowsOnly) {
    Settle();
    if (!Send(sql, params) || Pq().PQsetSingleRowMode(c_) != 1) {
      Result r(Answer());
      AfterError();
      Fail("Błąd w zapytaniu SQL", r.r);
    }
    Result first(NextResult());
    const ExecStatusType st = first.r ? Pq().PQresultStatus(first.r) : PGRES_FATAL_ERROR;
    if (st != PGRES_SINGLE_TUPLE && st != PGRES_TUPLES_OK) {
      while (Result(NextResult()).r) {
      }
      AfterError();
      Fail("Błąd w zapytaniu SQL", first.r);
    }
    return std::make_unique<PgCursor>(shared_from_this(), std::string(), std::move(first), true);
  }
  if (fetch == Fetch::Whole || !rowsOnly) {
    Result r = Run(sql, params, "Błąd w zapytaniu SQL");
    return std::make_unique<PgCursor>(shared_from_this(), std::string(), std::move(r));
  }
  std::string name = "kv_c" + std::to_string(++counter_);
  CursorOpened();
  try {
    Run("DECLARE " + name + " NO SCROLL CURSOR FOR " + sql, params, "Błąd w zapytaniu SQL");
    Result first = Run("FETCH " + std::to_string(kBatch) + " FROM " + name, {}, "Błąd w zapytaniu SQL");
    auto cursor = std::make_unique<PgCursor>(shared_from_this(), name, std::move(first));
    cursor->AskAhead();
    return cursor;
  } catch (...) {
    Settle();
    if (--cursors_ == 0 && implicit_ && !explicit_) {
      implicit_ = false;
      Pq().PQclear(Exchange("ROLLBACK"));
    }
    throw;
  }
}

}  // namespace

std::shared_ptr<Connection> OpenPostgres(const std::string& conninfo, const std::string& password) {
  std::vector<const char*> keys{"dbname", "client_encoding", "connect_timeout"};
  std::vector<const char*> vals{conninfo.c_str(), "UTF8", "10"};
  if (!password.empty()) {
    keys.push_back("password");
    vals.push_back(password.c_str());
  }
  keys.push_back(nullptr);
  vals.push_back(nullptr);
  // The client library is opened here, at the first PostgreSQL connection; without it the
  // connection fails as any other would, with the loader's reason.
  const LibPq* pq = nullptr;
  try {
    pq = &Pq();
  } catch (const EBrakBiblioteki& e) {
    throw EORXExceptionBase(orxBladPolaczenia, "Nie można połączyć się z serwerem bazy danych", e.Message);
  }
  PGconn* c = pq->PQconnectdbParams(keys.data(), vals.data(), 1);
  if (!c) throw EORXExceptionBase(orxBladPolaczenia, "Brak pamięci na połączenie z bazą danych");
  if (Pq().PQstatus(c) != CONNECTION_OK) {
    AnsiString msg(Pq().PQerrorMessage(c));
    Pq().PQfinish(c);
    throw EORXExceptionBase(orxBladPolaczenia, "Nie można połączyć się z serwerem bazy danych", msg);
  }
  Pq().PQsetNoticeProcessor(c, NoNotices, nullptr);
  Pq().PQsetnonblocking(c, 1);
  auto conn = std::make_shared<PgConnection>(c);
  conn->Simple("SET DateStyle TO ISO, YMD");
  conn->Simple("SET extra_float_digits TO 3");
  conn->Simple(("SET statement_timeout TO " + std::to_string(LimitPolecenia())).c_str());
  conn->Simple(("SET lock_timeout TO " + std::to_string(LimitBlokady())).c_str());
  return conn;
}

}  // namespace orxdb
