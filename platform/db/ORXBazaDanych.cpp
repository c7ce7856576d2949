/*
 * Implements TORXBazaDanych. A connection is reached by name from the connections file (with or
 * without the login window), by direct engine and address, or by copying another object's session.
 * Every route ends in Otworz, which opens the engine connection, records the definition, password
 * and name, and then logs the suite user in; a failed login undoes all of it through Odlacz.
 * Queries are TKMQuery objects bound with PowiazQuery, while transactions and cancellation go
 * straight to the shared orxdb::Connection. Configuration sets are read and rewritten whole in
 * table Konfig, and the window scale is file-level state shared by every instance.
 */
#include "platform/db/ORXBazaDanych.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/brk/MConfig.h"
#include "platform/db/Connections.h"
#include "platform/db/Dialect.h"
#include "platform/db/Engine.h"
#include "platform/db/KMQuery.h"
#include "platform/db/LoginPrompt.h"
#include "platform/rtl/Zasoby.h"

// The third argument is ignored; nothing is connected until one of the Polacz calls or
// OdziedziczSesje.
TORXBazaDanych::TORXBazaDanych(int programNumber, const AnsiString& programName, int)
    : programNumber_(programNumber), programName_(programName) {}

// Odlacz may roll back an open transaction, and that may throw; the destructor swallows any
// failure so that no exception escapes it.
TORXBazaDanych::~TORXBazaDanych() {
  try {
    Odlacz();
  } catch (...) {
  }
}

// ---------------------------------------------------------------- connecting

AnsiString TORXBazaDanych::WczytajDomyslnePolaczenie() {
  // The connections file is loaded again on each call; nothing is cached.
  return orxdb::ConnectionsFile::LoadDefault().DefaultName();
}

std::vector<AnsiString> TORXBazaDanych::WczytajNazwyPolaczen() {
  std::vector<AnsiString> names;
  auto file = orxdb::ConnectionsFile::LoadDefault();
  for (const auto& d : file.All()) names.push_back(d.Name);
  return names;
}

void TORXBazaDanych::Polacz(const AnsiString& nazwa, int, const AnsiString& uzytkownik, const AnsiString& haslo,
                            bool okno) {
  // The windowless path disconnects first, so a failed name lookup or an empty user still leaves
  // the object unconnected.
  if (!okno) {
    Odlacz();
    auto file = orxdb::ConnectionsFile::LoadDefault();
    const orxdb::ConnectionDef* def = file.Find(nazwa);
    if (!def)
      throw EORXExceptionBase(orxBladNazwyPolaczenia, AnsiString("Nie znaleziono połączenia \"") + nazwa +
                                                          "\" w pliku połączeń " + AnsiString(file.DefaultPath()));
    // A user name made only of spaces is refused before any database is opened.
    if (uzytkownik.Trim().IsEmpty()) throw EORXExceptionBase(orxBladLogowania, "Nie podano nazwy użytkownika");
    Otworz(*def, uzytkownik, haslo);
    return;
  }
  // The window path needs an installed prompt; without one it raises before touching the current
  // connection.
  ILoginPrompt* prompt = orxdb::GetLoginPrompt();
  if (!prompt)
    throw EORXExceptionBase(orxBladLogowania,
                            "Brak okna logowania: podaj nazwę bazy i użytkownika (Baza=... Ident=...)");
  auto file = orxdb::ConnectionsFile::LoadDefault();
  std::vector<AnsiString> names;
  for (const auto& d : file.All()) names.push_back(d.Name);
  TDaneLogowania dane;
  // An empty name preselects the file's default. On cancel this returns before Odlacz, so any
  // connection the object already had stays open.
  if (!prompt->Zapytaj(names, nazwa.IsEmpty() ? file.DefaultName() : nazwa, uzytkownik, dane)) return;
  Odlacz();
  // The chosen name is looked up in the file loaded before the window was shown.
  const orxdb::ConnectionDef* def = file.Find(dane.Polaczenie);
  if (!def)
    throw EORXExceptionBase(orxBladNazwyPolaczenia,
                            AnsiString("Nie znaleziono połączenia \"") + dane.Polaczenie + "\" w pliku połączeń");
  if (dane.Uzytkownik.Trim().IsEmpty()) throw EORXExceptionBase(orxBladLogowania, "Nie podano nazwy użytkownika");
  // An empty password from the window makes Otworz use the definition's own password.
  Otworz(*def, dane.Uzytkownik, dane.Haslo);
}

void TORXBazaDanych::PolaczBezOkna(const AnsiString& nazwaBazy, const AnsiString& uzytkownik, bool) {
  // The 3 is the ignored kind argument; the empty password falls back to the definition's password
  // in Otworz.
  Polacz(nazwaBazy, 3, uzytkownik, AnsiString(), false);
}

void TORXBazaDanych::PolaczZAdresem(TSilnik silnik, const AnsiString& adres, const AnsiString& uzytkownik,
                                    const AnsiString& nazwaBazy, const AnsiString& haslo) {
  Odlacz();
  orxdb::ConnectionDef def;
  // With no name given, the address serves as the name, so GetNazwaBazy shows it.
  def.Name = nazwaBazy.IsEmpty() ? adres : nazwaBazy;
  def.Engine = silnik;
  def.Address = adres.str();
  // This open only creates a missing file; its connection is not kept, and Otworz opens the file
  // again without creation.
  if (silnik == silnikSQLite) orxdb::OpenSqlite(def.Address, true);  // creates a missing file
  Otworz(def, uzytkownik, haslo);
}

void TORXBazaDanych::PolaczBezSesji(const AnsiString& nazwaProgramu) {
  // Only records the program name when none is set; no connection is opened here.
  if (!nazwaProgramu.IsEmpty() && programName_.IsEmpty()) programName_ = nazwaProgramu;
}

void TORXBazaDanych::OdziedziczSesjeZTegoPolaczenia(TORXBazaDanych* glowne) {
  // A null main object raises the same error as a closed one.
  if (!glowne) throw EORXExceptionBase(orxBrakPolaczenia, "Główne połączenie z bazą danych nie jest otwarte");
  OdziedziczSesje(glowne->GetSesja());
}

TORXBazaDanych::TSesja TORXBazaDanych::GetSesja() const {
  // Needs both a recorded definition and a live engine connection.
  if (!def_ || !GetPolaczenieAktywne())
    throw EORXExceptionBase(orxBrakPolaczenia, "Główne połączenie z bazą danych nie jest otwarte");
  TSesja s;
  // The definition is copied, so the session stays valid after the source object disconnects.
  s.def_ = std::make_shared<const orxdb::ConnectionDef>(*def_);
  s.uzytkownik_ = uzytkownik_;
  s.haslo_ = haslo_;
  s.kodInstalacji_ = kodInstalacji_;
  return s;
}

void TORXBazaDanych::OdziedziczSesje(const TSesja& sesja) {
  if (!sesja.def_) throw EORXExceptionBase(orxBrakPolaczenia, "Główne połączenie z bazą danych nie jest otwarte");
  // The stored password goes through Otworz, where an empty one again means the definition's
  // password.
  Odlacz();
  Otworz(*sesja.def_, sesja.uzytkownik_, sesja.haslo_);
  // The installation code is set only after Otworz succeeds; Odlacz never clears it.
  kodInstalacji_ = sesja.kodInstalacji_;
}

void TORXBazaDanych::UdostepnijPolaczenie(TORXBazaDanych& inny) const {
  // inny drops its own connection and login, then shares this engine connection. The user, rights
  // and password are not copied, so inny is left with UzId 0.
  inny.Odlacz();
  // GetConnection raises when this object is unconnected, before inny's definition is touched.
  inny.conn_ = GetConnection();
  inny.def_ = std::make_unique<orxdb::ConnectionDef>(*def_);
  inny.nazwaBazy_ = nazwaBazy_;
}

// Only the engine connections change hands; definitions, names, users and rights stay where they
// were.
void TORXBazaDanych::ZamienPolaczenie(TORXBazaDanych& inny) { std::swap(conn_, inny.conn_); }

void TORXBazaDanych::PrzerwijPolecenie() {
  // The local copy keeps the connection alive for the duration of Cancel().
  if (std::shared_ptr<orxdb::Connection> c = conn_) c->Cancel();
}

void TORXBazaDanych::Otworz(const orxdb::ConnectionDef& def, const AnsiString& uzytkownik, const AnsiString& haslo) {
  std::shared_ptr<orxdb::Connection> c;
  if (def.Engine == silnikSQLite) {
    // Opened without creation, so a missing SQLite file fails here.
    c = orxdb::OpenSqlite(def.Address, false);
  } else if (def.Engine == silnikPostgreSQL) {
    // A non-empty password passed in overrides the one stored in the definition.
    c = orxdb::OpenPostgres(def.Address, haslo.IsEmpty() ? def.Password : haslo.str());
  } else {
    throw EORXExceptionBase(orxBladPolaczenia, AnsiString("Nieznany silnik bazy danych połączenia ") + def.Name);
  }
  // Fields are replaced only after the engine open succeeded; callers disconnect beforehand.
  conn_ = std::move(c);
  def_ = std::make_unique<orxdb::ConnectionDef>(def);
  haslo_ = haslo;
  nazwaBazy_ = def.Name;
  // Any login failure disconnects again, so no half-logged-in object remains.
  try {
    // A blank user connects with no suite user: uzId_ stays 0 and rights stay empty.
    if (!uzytkownik.Trim().IsEmpty()) ZalogujUzytkownika(uzytkownik.Trim());
  } catch (...) {
    Odlacz();
    throw;
  }
}

void TORXBazaDanych::ZalogujUzytkownika(const AnsiString& uzytkownik) {
  TKMQuery q;
  PowiazQuery(&q);
  // Matching is case-insensitive on both sides, and the name goes in as a parameter.
  q.GetSQL()->Add("select UzId, Identyfikator from Uzytkownik where lower(Identyfikator) = lower(?)");
  q.AddParam(uzytkownik);
  try {
    q.Open();
  } catch (const EORXExceptionBase& e) {
    // An engine failure becomes a login error that keeps the engine's text.
    throw EORXExceptionBase(orxBladLogowania, "Nie można sprawdzić użytkownika", e.Message);
  }
  if (q.Eof())
    throw EORXExceptionBase(orxBladLogowania, AnsiString("Odmowa logowania: nieznany użytkownik \"") + uzytkownik + "\"");
  uzId_ = q.FieldByName("UzId")->GetAsInteger();
  // The stored identifier is the database's spelling: a typed "ADMIN" can be stored as "admin".
  uzytkownik_ = q.FieldByName("Identyfikator")->GetAsString();
  q.Close();
  OdswiezUprawnienia();
}

const std::set<int>& TORXUprawnienia::GetValues() const {
  static const std::set<int> brak;
  // A function-local empty set keeps the returned reference valid when no rights were read.
  return rights_ ? *rights_ : brak;
}

void TORXBazaDanych::OdswiezUprawnienia() {
  // Old values go first, so a failure part-way leaves none of them behind.
  prawa_.reset();
  magazyny_.clear();
  if (uzId_ == 0) return;
  TKMQuery q;
  PowiazQuery(&q);
  // uzId_ is an int, so the concatenated text is only digits.
  q.GetSQL()->Add("select Rodzaj from Uprawnienie where UzId = " + IntToStr(uzId_));
  q.Open();
  std::set<int> prawa;
  for (TMField* f = q.FieldByName("Rodzaj"); !q.Eof(); q.Next()) prawa.insert(f->GetAsInteger());
  // A new shared set: TORXUprawnienia objects handed out earlier keep the set they had.
  prawa_ = std::make_shared<const std::set<int>>(std::move(prawa));
  q.Close();
  q.GetSQL()->Clear();
  // Sorted by MagId, so GetMagazynyUzytkownika(0) is the lowest warehouse id.
  q.GetSQL()->Add("select MagId from UzytkownikMagazyn where UzId = " + IntToStr(uzId_) + " order by MagId");
  q.Open();
  for (TMField* f = q.FieldByName("MagId"); !q.Eof(); q.Next()) magazyny_.push_back(f->GetAsInteger());
  q.Close();
}

void TORXBazaDanych::Odlacz() {
  // Only a transaction the engine reports as open is rolled back. A rollback failure is ignored so
  // that disconnecting always finishes.
  if (conn_ && conn_->InTransaction()) {
    try {
      conn_->Rollback();
    } catch (...) {
    }
  }
  // Drops this reference; the engine connection closes only when its last holder, including one
  // set up by UdostepnijPolaczenie, lets go.
  conn_.reset();
  def_.reset();
  // The connection name, installation code and program name are kept.
  haslo_ = AnsiString();
  uzytkownik_ = AnsiString();
  uzId_ = 0;
  prawa_.reset();
  magazyny_.clear();
}

bool TORXBazaDanych::GetPolaczenieAktywne() const { return conn_ && conn_->Alive(); }

std::shared_ptr<orxdb::Connection> TORXBazaDanych::GetConnection() const {
  if (!conn_) throw EORXExceptionBase(orxBrakPolaczenia, "Brak połączenia z bazą danych");
  return conn_;
}

TORXBazaDanych::TSilnik TORXBazaDanych::GetSilnik() const {
  return static_cast<TSilnik>(GetConnection()->Engine());
}

AnsiString TORXBazaDanych::GetNazwaStacji() const {
  char buf[HOST_NAME_MAX + 1] = {0};
  // Passing size - 1 keeps the final zero byte from the initializer, so even a cut-off name stays
  // terminated.
  if (gethostname(buf, sizeof buf - 1) != 0) return AnsiString();
  return AnsiString(buf);
}

// ---------------------------------------------------------------- queries

void TORXBazaDanych::PowiazQuery(TKMQuery* query) {
  if (query) query->SetBaza(this);
}

int TORXBazaDanych::ExecSQL(const AnsiString& sql) {
  TKMQuery q;
  PowiazQuery(&q);
  q.GetSQL()->Add(sql);
  return q.ExecSQL();
}

AnsiString TORXBazaDanych::DateAdd(const AnsiString& wyrazenie, const AnsiString& ile, bool) const {
  // PostgreSQL adds the days directly: "(d + 5)".
  if (conn_ && conn_->Engine() == silnikPostgreSQL) return "(" + wyrazenie + " + " + ile + ")";
  char* end = nullptr;
  std::string n = ile.Trim().str();
  long v = std::strtol(n.c_str(), &end, 10);
  // A whole-number literal goes in as a fixed modifier: a trimmed " -3 " gives "date(d, '-3
  // day')".
  if (!n.empty() && end && *end == '\0')
    return "date(" + wyrazenie + AnsiString::Format(", '%+ld day')", v);
  // Anything else, such as a column, builds the modifier when the query runs: "date(d, printf('%+d
  // days', x.Dni))".
  return "date(" + wyrazenie + ", printf('%+d days', " + ile + "))";
}

AnsiString TORXBazaDanych::QuotedStr(const AnsiString& text) {
  // Only quotes are doubled, so O'Brien becomes 'O''Brien'.
  std::string out = "'";
  for (char c : text.str()) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
  return AnsiString(out);
}

// ---------------------------------------------------------------- transactions

void TORXBazaDanych::StartTransakcji() { GetConnection()->Begin(); }
// Commit and rollback raise without a connection, through GetConnection.
void TORXBazaDanych::KoniecTransakcji() { GetConnection()->Commit(); }
void TORXBazaDanych::WycofTransakcji() { GetConnection()->Rollback(); }
// Unlike the three calls above, this never raises; unconnected answers false.
bool TORXBazaDanych::GetWTransakcji() const { return conn_ && conn_->InTransaction(); }

// ---------------------------------------------------------------- configuration sets

void TORXBazaDanych::WczytajKonfiguracje(TMConfig* config, const AnsiString& nazwa, bool) {
  // A null config is ignored without error.
  if (!config) return;
  // Cleared first, so a group with no rows reads as an empty config.
  config->Clear();
  try {
    TKMQuery q;
    PowiazQuery(&q);
    // Kolejnosc holds the saved index, so a reload keeps the order of the save.
    q.GetSQL()->Add("select ParNazwa, ParWartosc from Konfig where ParGrupa = ? order by Kolejnosc, ParNazwa");
    q.AddParam(nazwa);
    q.Open();
    TMField* n = q.FieldByName("ParNazwa");
    TMField* v = q.FieldByName("ParWartosc");
    for (; !q.Eof(); q.Next()) {
      TMCfgParam* p = config->GetParams()->Add(n->GetAsString(), v->GetAsString());
      p->SetStatus(TMCfgParam::StatusNormal);
    }
  } catch (const EORXExceptionBase& e) {
    // On failure the config is left empty, not half filled.
    config->Clear();
    throw EORXExceptionBase(orxBladKonfiguracji, AnsiString("Nie udało się wczytać konfiguracji \"") + nazwa + "\"",
                            e.Message);
  }
}

void TORXBazaDanych::ZapiszKonfiguracje(TMConfig* config, const AnsiString& nazwa) {
  if (!config) return;
  auto fail = [&](const AnsiString& why) {
    throw EORXExceptionBase(orxBladKonfiguracji, AnsiString("Nie udało się zapisać konfiguracji \"") + nazwa + "\"", why);
  };
  // Every check runs before the first write, so an invalid set leaves the table untouched.
  if (nazwa.Trim().IsEmpty()) fail("pusta nazwa zestawu");
  // Check everything before the first write.
  for (int i = 0; i < config->GetCount(); ++i) {
    const TMCfgParam* p = config->GetParam(i);
    if (p->GetName().IsEmpty()) fail(AnsiString::Format("parametr %d nie ma nazwy", i));
    if (p->GetValue().Length() > 255) fail(AnsiString("wartość parametru ") + p->GetName() + " dłuższa niż 255 znaków");
    // Names are compared without regard to case against all earlier ones, so "Druk" and "DRUK"
    // clash.
    for (int j = 0; j < i; ++j)
      if (config->GetParam(j)->GetName().SameText(p->GetName()))
        fail(AnsiString("powtórzony parametr ") + p->GetName());
  }
  auto conn = GetConnection();
  // A transaction the caller already opened is joined; its commit or rollback is left to the
  // caller.
  bool own = !conn->InTransaction();
  try {
    if (own) conn->Begin();
    TKMQuery del;
    PowiazQuery(&del);
    // The whole group is replaced: delete, then insert every parameter.
    del.GetSQL()->Add("delete from Konfig where ParGrupa = ?");
    del.AddParam(nazwa);
    del.ExecSQL();
    // One timestamp marks all rows of this save.
    AnsiString now = FormatDateTime("yyyy-mm-dd hh:nn:ss", Now());
    for (int i = 0; i < config->GetCount(); ++i) {
      const TMCfgParam* p = config->GetParam(i);
      TKMQuery ins;
      PowiazQuery(&ins);
      ins.GetSQL()->Add("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc, Zmiana) values (?, ?, ?, ?, ?)");
      ins.AddParam(nazwa);
      ins.AddParam(p->GetName());
      ins.AddParam(p->GetValue());
      ins.AddParam(i);
      ins.AddParam(now);
      ins.ExecSQL();
    }
    if (own) conn->Commit();
  } catch (const EORXExceptionBase& e) {
    // Only a transaction begun here is rolled back, and a rollback failure is swallowed so that
    // the original error is reported.
    if (own && conn->InTransaction()) {
      try {
        conn->Rollback();
      } catch (...) {
      }
    }
    // fail always throws, so the status loop below runs only after success.
    fail(e.Message);
  }
  // Statuses are reset only once the save has gone through.
  for (int i = 0; i < config->GetCount(); ++i) config->GetParam(i)->SetStatus(TMCfgParam::StatusNormal);
}

// ---------------------------------------------------------------- rights and warehouses

std::unique_ptr<TORXUprawnienia> TORXBazaDanych::GetUprawnienia() const {
  // Shares the cached set without copying it; with no user it holds no rights.
  return std::make_unique<TORXUprawnienia>(prawa_);
}

int TORXBazaDanych::GetMagazynyUzytkownika(int i) const {
  // With two warehouses, i = 2 raises EListError.
  if (i < 0 || i >= GetIleMagazynowUzytkownika())
    throw EListError(AnsiString::Format("Numer magazynu użytkownika poza zakresem (%d)", i));
  return magazyny_[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- folders and language

AnsiString TORXBazaDanych::WczytajSciezkeDoBinariow() const {
  // Precedence: the folder set with UstawSciezkeDoBinariow, then KV_BIN_DIR, then the executable's
  // own folder.
  std::string dir = binDir_.str();
  if (dir.empty()) {
    if (const char* e = std::getenv("KV_BIN_DIR"); e && *e) dir = e;
  }
  if (dir.empty()) {
    char buf[PATH_MAX];
    // readlink writes no terminator; only its returned length n is used.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
      std::string exe(buf, static_cast<size_t>(n));
      // Cuts after the last slash: /opt/kv/bin/prog gives /opt/kv/bin/.
      dir = exe.substr(0, exe.rfind('/') + 1);
    }
  }
  // When every source fails, the result is "", with no slash added.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return AnsiString(dir);
}

AnsiString TORXBazaDanych::WczytajSciezkeDoZasobow(const AnsiString& podkatalog) const {
  const char* e = std::getenv("KV_BIN_DIR");
  // An explicit folder is used as it is, and podkatalog is not consulted.
  if (!binDir_.IsEmpty() || (e && *e)) return WczytajSciezkeDoBinariow();
  return KatalogZasobow(WczytajSciezkeDoBinariow(), podkatalog);
}

void TORXBazaDanych::UstawSciezkeDoBinariow(const AnsiString& folder) { binDir_ = folder; }

AnsiString TORXBazaDanych::LangUsed() const {
  // A language set here wins even when empty; only otherwise is KV_LANG read.
  if (jezykUstawiony_) return jezyk_;
  const char* e = std::getenv("KV_LANG");
  return AnsiString(e ? e : "");
}

void TORXBazaDanych::UstawJezyk(const AnsiString& jezyk) {
  jezyk_ = jezyk;
  jezykUstawiony_ = true;
}

// ---------------------------------------------------------------- window scaling

namespace {
// File-level state: every instance and the static methods share one scale.
int skalaM = 1, skalaD = 1;
}  // namespace

void TORXBazaDanych::UstawSkalowanieOkien(int mnoznik, int dzielnik) {
  // A non-positive factor resets both to 1/1, meaning no scaling.
  if (mnoznik <= 0 || dzielnik <= 0) mnoznik = dzielnik = 1;
  skalaM = mnoznik;
  skalaD = dzielnik;
}

int TORXBazaDanych::SkalujOdleglosc(int n) {
  // The long long product avoids overflow. With 144/96, 100 gives 150 and 7 gives 1008 / 96 = 10,
  // truncated.
  return static_cast<int>(static_cast<long long>(n) * skalaM / skalaD);
}

bool TORXBazaDanych::CzySkalowanieOkien(int& mnoznik, int& dzielnik) {
  mnoznik = skalaM;
  dzielnik = skalaD;
  // A scale like 2/2 is stored but reports as no scaling.
  return skalaM != skalaD;
}
