// TKMQuery: a query on a TORXBazaDanych connection (bind it with PowiazQuery). The SQL is a
// list of lines; Open runs it and stands on the first row of a forward-only cursor.
//
//   TKMQuery* q = new TKMQuery(nullptr);
//   db->PowiazQuery(q);
//   q->GetSQL()->Add("select TowId, Nazwa from Towar");
//   q->Open();
//   TMField* nazwa = q->FieldByName("Nazwa");    // stays valid until Close, reads the current row
//   for (q->First(); !q->Eof(); q->Next()) use(nazwa->GetAsString());
//   q->Close();
//
// Column names compare without regard to case; with two columns of one name the first wins.
// Typed getters on null give 0, 0.0, "" and day 0; GetIsNull tells null apart.
// Values from users or files go in as bound parameters: "?" in the text, AddParam in order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/ORXException.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TORXBazaDanych;
class TMCustomDataSet;
namespace orxdb {
class Cursor;
class Connection;
class FetchedCursor;
}  // namespace orxdb

// The SQL text of a query as a list of lines.
class TSQLLines {
public:
  int Add(const AnsiString& line);  // index of the new line
  void Clear() { lines_.clear(); }
  int GetCount() const { return static_cast<int>(lines_.size()); }
  int Count() const { return GetCount(); }
  const AnsiString& operator[](int i) const;  // raises EListError out of range
  const AnsiString& Get(int i) const { return (*this)[i]; }
  void Delete(int i);
  // The lines joined with "\n"; SetText splits at CR LF, LF or CR.
  AnsiString GetText() const;
  void SetText(const AnsiString& text);

private:
  std::vector<AnsiString> lines_;
};

// The current value of a column read at once (TMField::GetValue): what the typed getters give,
// without building a string.
struct TMFieldValue {
  enum Kind { Null, Int, Float, Text } kind = Null;  // Int and Float: the engine gave a number
  double number = 0;      // Int and Float: as GetAsFloat; Null and Text: 0 (parse with the getters)
  std::string_view text;  // as GetAsString; valid until the next row or the field's next GetValue
};

// A column of the current result. Reads the current row of its data set.
class TMField {
public:
  const AnsiString& GetFieldName() const { return name_; }
  int GetIndex() const { return index_; }

  bool GetIsNull() const;
  bool IsNull() const { return GetIsNull(); }
  int GetAsInteger() const;         // a fraction is cut off; null -> 0
  long long GetAsLargeInt() const;
  double GetAsFloat() const;        // null -> 0.0
  long double GetAsExtended() const;
  AnsiString GetAsString() const;   // null -> ""
  TDateTime GetAsDateTime() const;  // 'YYYY-MM-DD[ HH:MM:SS[.fff]]' or a day number; null -> 0
  bool GetAsBoolean() const { return GetAsInteger() != 0; }
  // Kind, number and text of the current value in one read, for loops over many values.
  TMFieldValue GetValue() const;

private:
  friend class TMCustomDataSet;
  TMField(TMCustomDataSet* ds, int index, AnsiString name) : ds_(ds), index_(index), name_(std::move(name)) {}
  orxdb::Cursor& cur() const;  // raises when the data set has no current row
  [[noreturn]] void BrakWiersza() const;
  // The kind of the current value, with its number for Int and Float, read from the engine
  // once per row: a loop that asks a column several times per row pays one engine read.
  orxdb::Cursor& Biezaca() const;

  TMCustomDataSet* ds_;
  int index_;
  AnsiString name_;
  mutable char intText_[24];  // GetValue's text of an integer
  mutable unsigned long long wiersz_ = 0;  // the data set's row the values below are of
  mutable int rodzaj_ = 0;                 // orxdb::ValueKind
  mutable long long int_ = 0;              // Int: the value
  mutable double float_ = 0;               // Float: the value
  mutable std::string dataTekst_;          // the last text GetAsDateTime parsed, and its day
  mutable TDateTime data_;
};

// How a row compares with the key a compare event holds: the key is greater, equal, or the
// current row is greater.
enum TMDSCompareResult { mcmpCacheGreater = 0, mcmpCacheEqualsCurrent = 1, mcmpCurrentGreater = 2 };
using TMDSCompareEvent = std::function<void(TMCustomDataSet* Sender, TMDSCompareResult& result)>;
using TMDSCacheEvent = std::function<void(TMCustomDataSet* Sender)>;

// The data-set side of a query: open, walk forward, read columns, close. FetchAll reads the
// whole result into memory; from then on the data set also moves back and to any row, and is
// searched (QuickFind) and sorted (QuickSort) in memory through its compare and cache events.
class TMCustomDataSet {
public:
  TMCustomDataSet();
  virtual ~TMCustomDataSet();

  void Open();
  void Close();
  // Stands on the first row; after Next() moved on, the query runs again.
  void First();
  void Next();
  bool Eof() const { return eof_; }
  bool GetEof() const { return eof_; }
  bool GetActive() const { return active_; }
  bool IsEmpty() const { return active_ && eof_ && rowNo_ == 0; }
  int GetRecNo() const { return rowNo_ + 1; }  // 1-based number of the current row

  int GetFieldCount() const { return static_cast<int>(fields_.size()); }
  TMField* GetField(int i) const;                      // raises out of range
  TMField* FieldByName(const AnsiString& name) const;  // raises EORXExceptionBase when missing
  TMField* FindField(const AnsiString& name) const;    // null when missing

  // ---- the whole result in memory
  // Reads every row of the result; the data set stays on its row.
  void FetchAll();
  bool GetFetchedAll() const { return fetched_ != nullptr; }
  // Rows of a fetched result; before FetchAll the rows read so far.
  int GetRecordCount() const;
  // Moving in a fetched result (raise before FetchAll).
  void Prior();
  void Last();
  bool Bof() const { return bof_; }
  void SetRecNo(int recNo);  // 1-based; out of range raises
  // The compare event compares the key it keeps with the current row; the cache event makes
  // the current row the key.
  TMDSCompareEvent OnCompareCurrentValue;
  TMDSCacheEvent OnCacheCurrentValue;
  // Bisection over the fetched rows, which must be in ascending order of the compare event:
  // 0 and standing on a row equal to the key, or -1 and standing where it stood.
  int QuickFind();
  // Orders the fetched rows ascending (equal rows keep their order) and stands on the first.
  void QuickSort();

  void SetForwardOnly(bool v) { forwardOnly_ = v; }
  bool GetForwardOnly() const { return forwardOnly_; }
  void SetCachedUpdates(bool v) { cachedUpdates_ = v; }
  bool GetCachedUpdates() const { return cachedUpdates_; }

protected:
  // The open cursor for the derived query; null when nothing could be opened.
  virtual std::unique_ptr<orxdb::Cursor> OpenCursor() = 0;

private:
  friend class TMField;
  // A fetched result: stands on a row (or after the last / before the first).
  void StanNa(int row);
  orxdb::FetchedCursor& Pobrane();
  std::unique_ptr<orxdb::Cursor> cursor_;
  // Changes whenever the current row may change (open, close, every move): the fields' read
  // values hold while it stays.
  unsigned long long wiersz_ = 0;
  orxdb::FetchedCursor* fetched_ = nullptr;  // cursor_ once FetchAll ran
  bool bof_ = true;
  std::vector<std::unique_ptr<TMField>> fields_;
  std::unordered_map<std::string, int> byName_;  // lower-case name -> first index
  bool active_ = false;
  bool eof_ = true;
  int rowNo_ = 0;
  bool forwardOnly_ = true;
  bool cachedUpdates_ = false;
};

inline orxdb::Cursor& TMField::cur() const {
  if (!ds_->cursor_ || ds_->eof_) [[unlikely]] BrakWiersza();
  return *ds_->cursor_;
}

// A bound parameter of a query.
struct TSQLParam {
  enum Kind { Null, Int, Float, Text } kind = Null;
  long long i = 0;
  double f = 0;
  std::string s;
};

class TKMQuery : public TMCustomDataSet {
public:
  explicit TKMQuery(void* owner = nullptr);
  ~TKMQuery() override;

  TSQLLines* GetSQL() { return &sql_; }
  const TSQLLines* GetSQL() const { return &sql_; }

  // Read the whole result at once instead of in batches: for a small result of a heavy query
  // (see orxdb::Fetch). Off by default.
  void SetCalyWynik(bool v) { wholeResult_ = v; }
  // A plain query whose rows are read one by one as the server sends them (orxdb::Fetch::Rows).
  void SetWierszeNaBiezaco(bool v) { rowByRow_ = v; }

  // Positional parameters for the "?" marks of the text, in order.
  void ClearParams() { params_.clear(); }
  void AddParam(const AnsiString& text);
  void AddParam(const char* text) { AddParam(AnsiString(text)); }
  void AddParam(int v) { AddParam(static_cast<long long>(v)); }
  void AddParam(long long v);
  void AddParam(double v);
  void AddParamDate(TDateTime day);  // as 'YYYY-MM-DD' (with the time when it has one)
  void AddParamNull();

  // Runs a statement that returns no rows; answers the number of rows changed.
  int ExecSQL();

  // Set by TORXBazaDanych::PowiazQuery.
  void SetBaza(TORXBazaDanych* db) { db_ = db; }
  TORXBazaDanych* GetBaza() const { return db_; }

protected:
  std::unique_ptr<orxdb::Cursor> OpenCursor() override;

private:
  TORXBazaDanych* db_ = nullptr;
  TSQLLines sql_;
  std::vector<TSQLParam> params_;
  bool wholeResult_ = false;
  bool rowByRow_ = false;
};
