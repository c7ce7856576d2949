/*
 * Implements queries over the engine cursors. TSQLLines holds the SQL text, and TKMQuery adds
 * bound parameters and opens a cursor through the connection after dialect adaptation.
 * TMCustomDataSet walks that cursor and hands out TMField objects that read its current row. Every
 * move bumps the data set's counter wiersz_, which each field compares with its own copy to know
 * when its cached kind, number and date are stale. A forward cursor cannot go back, so First and
 * FetchAll rerun the query once rows were passed. After FetchAll the cursor is a FetchedCursor,
 * and the data set moves freely and searches and sorts in memory.
 */
#include "platform/db/KMQuery.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/db/Dialect.h"
#include "platform/db/Engine.h"
#include "platform/db/FetchedCursor.h"
#include "platform/db/ORXBazaDanych.h"

// ---------------------------------------------------------------- TSQLLines

int TSQLLines::Add(const AnsiString& line) {
  lines_.push_back(line);
  return static_cast<int>(lines_.size()) - 1;
}

const AnsiString& TSQLLines::operator[](int i) const {
  if (i < 0 || i >= GetCount()) throw EListError(AnsiString::Format("Indeks linii SQL poza zakresem (%d)", i));
  return lines_[static_cast<size_t>(i)];
}

void TSQLLines::Delete(int i) {
  (void)(*this)[i];
  // The indexing call above raises EListError for an out-of-range index before erase can touch the
  // vector.
  lines_.erase(lines_.begin() + i);
}

AnsiString TSQLLines::GetText() const {
  // Each line, the last included, is followed by '\n': ["a","b"] gives "a\nb\n".
  std::string out;
  for (const auto& l : lines_) {
    out += l.str();
    out += '\n';
  }
  return AnsiString(std::move(out));
}

void TSQLLines::SetText(const AnsiString& text) {
  lines_.clear();
  const std::string& s = text.str();
  std::string cur;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\r' || c == '\n') {
      lines_.emplace_back(cur);
      cur.clear();
      // A CR followed by LF is one break. "a\r\nb" gives ["a","b"], while "a\n\nb" gives
      // ["a","","b"].
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  // A final line with no break is kept, and a trailing break adds no empty line.
  if (!cur.empty()) lines_.emplace_back(cur);
}

// ---------------------------------------------------------------- value conversion

namespace {

std::string_view TrimView(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

bool ParseDouble(std::string_view t, double& out) {
  t = TrimView(t);
  if (t.empty()) return false;
  // A leading '+' is dropped here because from_chars does not accept it. The whole trimmed text
  // must be consumed for success.
  if (t.front() == '+') t.remove_prefix(1);
  auto r = std::from_chars(t.data(), t.data() + t.size(), out);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

double TextToDouble(std::string_view t) {
  double d = 0;
  // Only the empty string gives 0. Text of blanks alone is trimmed to empty by ParseDouble, which
  // then fails, so it raises.
  if (t.empty()) return 0;
  if (!ParseDouble(t, d)) throw EConvertError(AnsiString("'" + std::string(t) + "' nie jest liczbą"));
  return d;
}

long long TextToInt(std::string_view t) {
  std::string_view s = TrimView(t);
  if (s.empty()) return 0;
  long long v = 0;
  std::string_view u = s.front() == '+' ? s.substr(1) : s;
  auto r = std::from_chars(u.data(), u.data() + u.size(), v);
  if (r.ec == std::errc() && r.ptr == u.data() + u.size()) return v;
  // Text that is not a plain integer goes through the double parse and is cut toward zero: "2.9"
  // gives 2, and "-2.9" gives -2.
  return static_cast<long long>(std::trunc(TextToDouble(s)));
}

// Reads n digits from pos. A non-digit or too short a text clears ok but does not stop; the caller
// checks ok after reading all parts.
int Digits(std::string_view t, size_t pos, size_t n, bool& ok) {
  int v = 0;
  if (pos + n > t.size()) {
    ok = false;
    return 0;
  }
  for (size_t i = pos; i < pos + n; ++i) {
    if (t[i] < '0' || t[i] > '9') ok = false;
    v = v * 10 + (t[i] - '0');
  }
  return v;
}

TDateTime TextToDateTime(std::string_view t) {
  t = TrimView(t);
  if (t.empty()) return TDateTime(0.0);
  // Only the date shape YYYY-MM-DD is checked here. Any text that fails it or fails TryEncodeDate
  // is tried as a plain day number, such as "45000.5".
  bool ok = t.size() >= 10 && t[4] == '-' && t[7] == '-';
  int y = Digits(t, 0, 4, ok), m = Digits(t, 5, 2, ok), d = Digits(t, 8, 2, ok);
  TDateTime day;
  if (!ok || !TryEncodeDate(y, m, d, day)) {
    double v = 0;
    if (ParseDouble(t, v)) return TDateTime(v);
    throw EConvertError(AnsiString("'" + std::string(t) + "' nie jest datą"));
  }
  if (t.size() == 10) return day;
  if (t.size() < 19 || (t[10] != ' ' && t[10] != 'T') || t[13] != ':' || t[16] != ':')
    throw EConvertError(AnsiString("'" + std::string(t) + "' nie jest datą"));
  int h = Digits(t, 11, 2, ok), mi = Digits(t, 14, 2, ok), s = Digits(t, 17, 2, ok);
  double frac = 0;
  if (t.size() > 19 && t[19] == '.') {
    size_t e = 20;
    while (e < t.size() && t[e] >= '0' && t[e] <= '9') ++e;
    // The fraction starts with its '.', so "0" in front turns ".25" into "0.25". Text after the
    // seconds and their fraction digits is not examined.
    ParseDouble(std::string("0") + std::string(t.substr(19, e - 19)), frac);
  }
  if (!ok) throw EConvertError(AnsiString("'" + std::string(t) + "' nie jest datą"));
  // The time becomes a fraction of a day: 12:30:00 adds (43200+1800)/86400 = 0.5208333.
  return TDateTime(day.Val + (h * 3600.0 + mi * 60.0 + s + frac) / 86400.0);
}

// "2.500000" -> "2.5", "100.0" -> "100": a prefix of the text, or "0".
std::string_view TrimNumberText(std::string_view s) {
  bool dot = false;
  for (char c : s) {
    // Exponent forms are returned as they stand, since zeros before the 'e' belong to the
    // mantissa.
    if (c == 'e' || c == 'E') return s;
    if (c == '.') dot = true;
  }
  if (!dot) return s;
  while (!s.empty() && s.back() == '0') s.remove_suffix(1);
  if (!s.empty() && s.back() == '.') s.remove_suffix(1);
  if (s.empty() || s == "-") s = "0";
  return s;
}

std::string Lower(const AnsiString& s) {
  const std::string& b = s.str();
  bool ascii = true;
  for (unsigned char c : b)
    if (c >= 0x80) ascii = false;
  // Plain ASCII is lowered byte by byte. Any byte at or above 0x80 leaves the work to
  // AnsiString::LowerCase.
  if (!ascii) return s.LowerCase().str();
  std::string out(b);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

// ---------------------------------------------------------------- TMField

void TMField::BrakWiersza() const {
  throw EORXExceptionBase(orxBladZapytania, AnsiString("Brak bieżącego wiersza dla kolumny ") + name_);
}

orxdb::Cursor& TMField::Biezaca() const {
  orxdb::Cursor& c = cur();
  // A fresh field's stamp is 0, while Open has already bumped the data set's stamp, so the first
  // read always goes to the engine.
  if (wiersz_ != ds_->wiersz_) {
    rodzaj_ = static_cast<int>(c.Number(index_, int_, float_));
    wiersz_ = ds_->wiersz_;
  }
  return c;
}

bool TMField::GetIsNull() const {
  Biezaca();
  return static_cast<orxdb::ValueKind>(rodzaj_) == orxdb::ValueKind::Null;
}

long long TMField::GetAsLargeInt() const {
  auto& c = Biezaca();
  switch (static_cast<orxdb::ValueKind>(rodzaj_)) {
    case orxdb::ValueKind::Null: return 0;
    case orxdb::ValueKind::Int: return int_;
    // A float is cut toward zero, and text is parsed by TextToInt, which raises EConvertError when
    // it is not a number.
    case orxdb::ValueKind::Float: return static_cast<long long>(std::trunc(float_));
    case orxdb::ValueKind::Text: return TextToInt(c.Text(index_));
  }
  return 0;
}

int TMField::GetAsInteger() const { return static_cast<int>(GetAsLargeInt()); }

double TMField::GetAsFloat() const {
  auto& c = Biezaca();
  switch (static_cast<orxdb::ValueKind>(rodzaj_)) {
    case orxdb::ValueKind::Null: return 0.0;
    case orxdb::ValueKind::Int: return static_cast<double>(int_);
    case orxdb::ValueKind::Float: return float_;
    case orxdb::ValueKind::Text: return TextToDouble(c.Text(index_));
  }
  return 0.0;
}

long double TMField::GetAsExtended() const {
  auto& c = cur();
  // strtold keeps more precision than double. Only text fully consumed is used; otherwise
  // GetAsFloat decides, and it raises on text that is not a number.
  if (c.Kind(index_) == orxdb::ValueKind::Text || c.Kind(index_) == orxdb::ValueKind::Float) {
    // Parse the text form where there is one, to keep every digit of a numeric value.
    std::string t(TrimView(c.Text(index_)));
    if (t.empty()) return 0.0L;
    char* end = nullptr;
    long double v = std::strtold(t.c_str(), &end);
    if (end && *end == '\0') return v;
  }
  return GetAsFloat();
}

AnsiString TMField::GetAsString() const {
  auto& c = cur();
  switch (c.Kind(index_)) {
    case orxdb::ValueKind::Null: return AnsiString();
    case orxdb::ValueKind::Int: return IntToStr(c.Int(index_));
    // The engine's text of a float, with trailing fraction zeros removed, not a reformatting of
    // the double.
    case orxdb::ValueKind::Float: return AnsiString(TrimNumberText(c.Text(index_)));
    case orxdb::ValueKind::Text: return AnsiString(c.Text(index_));
  }
  return AnsiString();
}

TMFieldValue TMField::GetValue() const {
  auto& c = cur();
  TMFieldValue v;
  switch (c.Kind(index_)) {
    case orxdb::ValueKind::Null: break;
    case orxdb::ValueKind::Int: {
      long long i = c.Int(index_);
      // Formatted into the field's own buffer, so v.text stays valid until this field's next
      // GetValue.
      auto r = std::to_chars(intText_, intText_ + sizeof intText_, i);  // as IntToStr
      v.kind = TMFieldValue::Int;
      v.number = static_cast<double>(i);
      v.text = std::string_view(intText_, static_cast<size_t>(r.ptr - intText_));
      break;
    }
    case orxdb::ValueKind::Float:
      v.kind = TMFieldValue::Float;
      v.number = c.Float(index_);
      v.text = TrimNumberText(c.Text(index_));
      break;
    case orxdb::ValueKind::Text:
      v.kind = TMFieldValue::Text;
      v.text = c.Text(index_);
      break;
  }
  return v;
}

TDateTime TMField::GetAsDateTime() const {
  auto& c = cur();
  switch (c.Kind(index_)) {
    case orxdb::ValueKind::Null: return TDateTime(0.0);
    // Numbers are taken as day numbers of TDateTime.
    case orxdb::ValueKind::Int: return TDateTime(static_cast<double>(c.Int(index_)));
    case orxdb::ValueKind::Float: return TDateTime(c.Float(index_));
    case orxdb::ValueKind::Text: {
      // Rows in date order repeat a day: its text is parsed once.
      const std::string_view t = c.Text(index_);
      // Only the last text is cached per field, so rows that alternate between two days parse each
      // time.
      if (t != dataTekst_) {
        data_ = TextToDateTime(t);
        dataTekst_.assign(t);
      }
      return data_;
    }
  }
  return TDateTime(0.0);
}

// ---------------------------------------------------------------- TMCustomDataSet

TMCustomDataSet::TMCustomDataSet() = default;
TMCustomDataSet::~TMCustomDataSet() = default;

void TMCustomDataSet::Open() {
  if (active_) Close();
  // The cursor is opened before the fields are cleared, so a failing OpenCursor leaves the
  // previous column objects in place.
  std::unique_ptr<orxdb::Cursor> c = OpenCursor();
  fields_.clear();
  byName_.clear();
  int n = c->ColumnCount();
  fields_.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    AnsiString name(c->ColumnName(i));
    // emplace keeps an existing key, so the second column of a name never replaces the first.
    byName_.emplace(Lower(name), i);  // the first column of a name wins
    fields_.push_back(std::unique_ptr<TMField>(new TMField(this, i, name)));
  }
  cursor_ = std::move(c);
  // Invalidates any values the fields cached from a former result.
  ++wiersz_;
  fetched_ = nullptr;
  active_ = true;
  rowNo_ = 0;
  // Moves onto the first row; an empty result is at Eof at once.
  eof_ = !cursor_->Next();
  bof_ = true;
}

void TMCustomDataSet::Close() {
  ++wiersz_;
  fetched_ = nullptr;
  cursor_.reset();
  fields_.clear();
  byName_.clear();
  active_ = false;
  eof_ = true;
  rowNo_ = 0;
}

void TMCustomDataSet::First() {
  if (!active_) throw EORXExceptionBase(orxBladZapytania, "Zapytanie nie jest otwarte");
  if (fetched_) {
    StanNa(0);
    bof_ = true;
    return;
  }
  // Still on the first row of the current run, so nothing is rerun.
  if (rowNo_ == 0 && cursor_) return;
  // Forward-only: run the query again, keeping the column objects.
  cursor_.reset();
  std::unique_ptr<orxdb::Cursor> c = OpenCursor();
  cursor_ = std::move(c);
  ++wiersz_;
  rowNo_ = 0;
  eof_ = !cursor_->Next();
}

void TMCustomDataSet::Next() {
  if (!active_) throw EORXExceptionBase(orxBladZapytania, "Zapytanie nie jest otwarte");
  // At the end Next does nothing, so a loop that calls it once more stays at Eof.
  if (eof_) return;
  if (fetched_) {
    StanNa(rowNo_ + 1);
    return;
  }
  ++rowNo_;
  ++wiersz_;
  eof_ = !cursor_->Next();
  bof_ = false;
}

// ---- the whole result in memory

orxdb::FetchedCursor& TMCustomDataSet::Pobrane() {
  if (!active_) throw EORXExceptionBase(orxBladZapytania, "Zapytanie nie jest otwarte");
  if (!fetched_) throw EORXExceptionBase(orxBladZapytania, "Wynik zapytania nie jest pobrany w całości");
  return *fetched_;
}

void TMCustomDataSet::StanNa(int row) {
  orxdb::FetchedCursor& f = *fetched_;
  const int n = f.Count();
  // Out of range rows are clamped to 0..n, where n is one past the last. With n=3, row 3 gives Eof
  // at position 3, and row -1 gives Bof at position 0.
  bof_ = row < 0 || n == 0;
  eof_ = row >= n || n == 0;
  row = row < 0 ? 0 : row > n ? n : row;
  f.SetPosition(row);
  rowNo_ = row;
  ++wiersz_;
}

void TMCustomDataSet::FetchAll() {
  if (!active_) throw EORXExceptionBase(orxBladZapytania, "Zapytanie nie jest otwarte");
  if (fetched_) return;
  // The rows already passed are gone from a forward cursor: the query runs again.
  const int wiersz = rowNo_;
  if (wiersz > 0) {
    cursor_.reset();
    cursor_ = OpenCursor();
    ++wiersz_;
    eof_ = !cursor_->Next();
  }
  // The current row is taken too unless the cursor is already at its end. cursor_ then owns the
  // copy, while fetched_ is only an alias to it.
  auto f = std::make_unique<orxdb::FetchedCursor>(*cursor_, !eof_);
  fetched_ = f.get();
  cursor_ = std::move(f);
  StanNa(wiersz);
  bof_ = wiersz == 0;
}

int TMCustomDataSet::GetRecordCount() const {
  if (fetched_) return fetched_->Count();
  // Without FetchAll this counts rows passed plus the current one: rowNo_ 2 and not at Eof gives
  // 3.
  return active_ ? rowNo_ + (eof_ ? 0 : 1) : 0;
}

void TMCustomDataSet::Prior() {
  Pobrane();
  if (rowNo_ == 0) {
    bof_ = true;
    return;
  }
  StanNa(rowNo_ - 1);
  bof_ = false;
}

void TMCustomDataSet::Last() {
  const int n = Pobrane().Count();
  // An empty result gives StanNa(-1), which leaves both Bof and Eof set.
  StanNa(n - 1);
  bof_ = n == 0;
}

void TMCustomDataSet::SetRecNo(int recNo) {
  if (recNo < 1 || recNo > Pobrane().Count())
    throw EORXExceptionBase(orxBladZapytania, AnsiString::Format("Numer wiersza poza zakresem (%d)", recNo));
  StanNa(recNo - 1);
}

int TMCustomDataSet::QuickFind() {
  const int n = Pobrane().Count();
  if (!OnCompareCurrentValue) throw EORXExceptionBase(orxBladZapytania, "Brak zdarzenia porównania wierszy");
  const int byl = rowNo_;
  const bool bylBof = bof_;
  // The event answering mcmpCacheGreater means the key lies above this row, so the upper half is
  // searched. The row found is any equal row, not necessarily the first.
  int lo = 0, hi = n - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    StanNa(mid);
    TMDSCompareResult w = mcmpCacheEqualsCurrent;
    OnCompareCurrentValue(this, w);
    if (w == mcmpCacheEqualsCurrent) return 0;
    if (w == mcmpCacheGreater) lo = mid + 1;
    else hi = mid - 1;
  }
  // On a miss the former row and Bof flag are restored, since each probe moved the position.
  StanNa(byl);
  bof_ = bylBof;
  return -1;
}

void TMCustomDataSet::QuickSort() {
  if (!fetched_) FetchAll();
  const int n = fetched_->Count();
  if (!OnCompareCurrentValue || !OnCacheCurrentValue)
    throw EORXExceptionBase(orxBladZapytania, "Brak zdarzeń porównania wierszy");
  std::vector<int> kolejnosc(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) kolejnosc[static_cast<size_t>(i)] = i;
  // a before b when b, compared with a's key, is the greater.
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [this](int a, int b) {
    StanNa(a);
    OnCacheCurrentValue(this);
    StanNa(b);
    TMDSCompareResult w = mcmpCacheEqualsCurrent;
    OnCompareCurrentValue(this, w);
    return w == mcmpCurrentGreater;
  });
  fetched_->Reorder(kolejnosc);
  StanNa(0);
}

TMField* TMCustomDataSet::GetField(int i) const {
  if (i < 0 || i >= GetFieldCount())
    throw EORXExceptionBase(orxBladZapytania, AnsiString::Format("Numer kolumny poza zakresem (%d)", i));
  return fields_[static_cast<size_t>(i)].get();
}

TMField* TMCustomDataSet::FindField(const AnsiString& name) const {
  // Lookup uses the same lowering as Open, so names match regardless of case.
  auto it = byName_.find(Lower(name));
  return it == byName_.end() ? nullptr : fields_[static_cast<size_t>(it->second)].get();
}

TMField* TMCustomDataSet::FieldByName(const AnsiString& name) const {
  TMField* f = FindField(name);
  if (!f) throw EORXExceptionBase(orxBrakKolumny, AnsiString("Brak kolumny ") + name + " w wyniku zapytania");
  return f;
}

// ---------------------------------------------------------------- TKMQuery

TKMQuery::TKMQuery(void*) {}
// Closing releases the cursor and the field objects.
TKMQuery::~TKMQuery() { Close(); }

void TKMQuery::AddParam(const AnsiString& text) {
  TSQLParam p;
  p.kind = TSQLParam::Text;
  p.s = text.str();
  params_.push_back(std::move(p));
}

void TKMQuery::AddParam(long long v) {
  TSQLParam p;
  p.kind = TSQLParam::Int;
  p.i = v;
  params_.push_back(std::move(p));
}

void TKMQuery::AddParam(double v) {
  TSQLParam p;
  p.kind = TSQLParam::Float;
  p.f = v;
  params_.push_back(std::move(p));
}

void TKMQuery::AddParamDate(TDateTime day) {
  double whole = std::floor(day.Val);
  // A whole day is sent as a date alone. Otherwise the time goes to seconds, so a fraction of a
  // second is not sent.
  AnsiString s = day.Val == whole ? FormatDateTime("yyyy-mm-dd", day) : FormatDateTime("yyyy-mm-dd hh:nn:ss", day);
  AddParam(s);
}

void TKMQuery::AddParamNull() { params_.push_back(TSQLParam()); }

namespace {
orxdb::DialectEngine DialectOf(const orxdb::Connection& c) {
  return c.Engine() == TORXBazaDanych::silnikPostgreSQL ? orxdb::DialectEngine::PostgreSQL
                                                        : orxdb::DialectEngine::SQLite;
}
}  // namespace

std::unique_ptr<orxdb::Cursor> TKMQuery::OpenCursor() {
  if (!db_) throw EORXExceptionBase(orxBladZapytania, "Zapytanie nie jest powiązane z bazą danych");
  auto conn = db_->GetConnection();
  // The SQL is adapted again on every open. Whole wins over Rows, and Stream is used when neither
  // is set.
  return conn->Query(orxdb::AdaptSql(sql_.GetText().str(), DialectOf(*conn)), params_,
                     wholeResult_ ? orxdb::Fetch::Whole : rowByRow_ ? orxdb::Fetch::Rows : orxdb::Fetch::Stream);
}

int TKMQuery::ExecSQL() {
  if (!db_) throw EORXExceptionBase(orxBladZapytania, "Zapytanie nie jest powiązane z bazą danych");
  auto conn = db_->GetConnection();
  // The parameters stay after the call, so a rerun with new values needs ClearParams first.
  return conn->Exec(orxdb::AdaptSql(sql_.GetText().str(), DialectOf(*conn)), params_);
}
