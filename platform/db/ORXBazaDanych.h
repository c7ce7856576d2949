// TORXBazaDanych: a connection to the suite's database, SQLite (embedded default) or
// PostgreSQL. Connections are named in the connections file (see Connections.h); a named
// connection is opened with or without the login window, then the suite user is looked up
// (Uzytkownik.Identyfikator) for the rights and warehouses.
//
// Both engines report database kind 3 (GetRodzajBazy). The program number the connection
// was created with (GetNumerProgramu) is a separate value: rights switch on 5 and 39.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/db/ORXException.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TKMQuery;
class TMConfig;
class TForm;
namespace orxdb {
class Connection;
struct ConnectionDef;
}  // namespace orxdb

// The rights of the logged-in user (Uprawnienie.Rodzaj). A copy shares the set it was made
// from, which never changes (a refresh of the connection's rights makes a new one): asking
// for the rights costs no copy of them.
class TORXUprawnienia {
public:
  TORXUprawnienia() = default;
  explicit TORXUprawnienia(std::set<int> rights)
      : rights_(std::make_shared<const std::set<int>>(std::move(rights))) {}
  explicit TORXUprawnienia(std::shared_ptr<const std::set<int>> rights) : rights_(std::move(rights)) {}
  bool Contains(int right) const { return rights_ && rights_->count(right) != 0; }
  int GetCount() const { return rights_ ? static_cast<int>(rights_->size()) : 0; }
  const std::set<int>& GetValues() const;

private:
  std::shared_ptr<const std::set<int>> rights_;
};

class TORXBazaDanych {
public:
  enum { RodzajBazy = 3 };
  enum TSilnik { silnikSQLite = 1, silnikPostgreSQL = 2 };

  // programNumber: the module's number (4 for this module); programName: its name or version
  // text; the last argument is unused.
  explicit TORXBazaDanych(int programNumber = 0, const AnsiString& programName = AnsiString(), int opcje = 0);
  ~TORXBazaDanych();
  TORXBazaDanych(const TORXBazaDanych&) = delete;
  TORXBazaDanych& operator=(const TORXBazaDanych&) = delete;

  // ---- connecting
  // The default connection of the workstation (from the connections file), "" when none.
  static AnsiString WczytajDomyslnePolaczenie();
  // All connection names of the connections file, in file order.
  static std::vector<AnsiString> WczytajNazwyPolaczen();
  // With okno = true: shows the login window (LoginPrompt.h) offering the connections with
  // `nazwa` preselected; a cancelled window leaves the object unconnected. With okno = false:
  // as PolaczBezOkna(nazwa, uzytkownik). `rodzaj` is unused. Failures raise EORXExceptionBase.
  void Polacz(const AnsiString& nazwa, int rodzaj, const AnsiString& uzytkownik, const AnsiString& haslo,
              bool okno);
  // Opens the named connection as the named suite user, without a window.
  void PolaczBezOkna(const AnsiString& nazwaBazy, const AnsiString& uzytkownik, bool opcja = true);
  // Opens an engine and address directly (tests, tools): a SQLite file path (a missing file is
  // created), or a libpq connection string. An empty user connects without looking a suite
  // user up.
  void PolaczZAdresem(TSilnik silnik, const AnsiString& adres, const AnsiString& uzytkownik = AnsiString(),
                      const AnsiString& nazwaBazy = AnsiString(), const AnsiString& haslo = AnsiString());
  // A second connection: opens the main connection's database with its login.
  void PolaczBezSesji(const AnsiString& nazwaProgramu);
  void OdziedziczSesjeZTegoPolaczenia(TORXBazaDanych* glowne);
  // What a second connection like this one needs (its definition, the suite user and the
  // password), taken at once, so that the second one can be opened in another thread while
  // this one is in use there. Raises without an open connection.
  class TSesja {
  private:
    friend class TORXBazaDanych;
    std::shared_ptr<const orxdb::ConnectionDef> def_;
    AnsiString uzytkownik_, haslo_, kodInstalacji_;
  };
  TSesja GetSesja() const;
  void OdziedziczSesje(const TSesja& sesja);
  // Lets `inny` run statements on this object's engine connection (no login of its own), so
  // that a helper thread can use it through `inny` while this object is given another
  // connection (ZamienPolaczenie). One connection serves one thread at a time.
  void UdostepnijPolaczenie(TORXBazaDanych& inny) const;
  // Swaps the engine connections of this object and `inny`, both open with one login: the
  // user, rights and warehouses each object knows stay its own.
  void ZamienPolaczenie(TORXBazaDanych& inny);
  // Asks the engine to stop the statement running on this connection; callable from another
  // thread. The statement ends with an error; with nothing running the request is ignored.
  void PrzerwijPolecenie();
  void Odlacz();
  bool GetPolaczenieAktywne() const;

  // ---- what the connection knows
  const AnsiString& GetNazwaBazy() const { return nazwaBazy_; }        // connection name used
  const AnsiString& GetNazwaUzytkownika() const { return uzytkownik_; } // suite user identifier
  int GetUzId() const { return uzId_; }                                 // 0 when no suite user
  AnsiString GetNazwaStacji() const;                                    // workstation (host) name
  int GetNumerProgramu() const { return programNumber_; }
  const AnsiString& GetNazwaProgramu() const { return programName_; }
  int GetRodzajBazy() const { return RodzajBazy; }
  TSilnik GetSilnik() const;  // raises without a connection
  AnsiString GetKodInstalacji() const { return kodInstalacji_; }
  void SetKodInstalacji(const AnsiString& kod) { kodInstalacji_ = kod; }

  // ---- queries and statements
  void PowiazQuery(TKMQuery* query);
  // Runs a statement that returns no rows; answers the rows changed.
  int ExecSQL(const AnsiString& sql);
  // The dialect's text for "expr plus n days" (PostgreSQL: (expr + n); SQLite: date(expr, '+n day')).
  AnsiString DateAdd(const AnsiString& wyrazenie, const AnsiString& ile, bool opcja) const;
  // A text as an SQL literal in quotes, quotes doubled.
  static AnsiString QuotedStr(const AnsiString& text);

  // ---- transactions (nesting is an error)
  void StartTransakcji();
  void KoniecTransakcji();
  void WycofTransakcji();
  bool GetWTransakcji() const;

  // ---- configuration sets (table Konfig): read whole, written whole in one transaction.
  // A missing set reads as empty; read parameters have status 0.
  void WczytajKonfiguracje(TMConfig* config, const AnsiString& nazwa, bool opcja = true);
  void ZapiszKonfiguracje(TMConfig* config, const AnsiString& nazwa);

  // ---- the user's rights and warehouses (read when the user logs in)
  std::unique_ptr<TORXUprawnienia> GetUprawnienia() const;
  int GetIleMagazynowUzytkownika() const { return static_cast<int>(magazyny_.size()); }
  int GetMagazynyUzytkownika(int i) const;  // raises out of range
  // Reads the rights and warehouses of the current user again.
  void OdswiezUprawnienia();

  // ---- folders and language
  // The suite's binaries folder, ending with "/": KV_BIN_DIR, else the executable's folder.
  AnsiString WczytajSciezkeDoBinariow() const;
  // The folder holding the data subfolder `podkatalog` ("Raporty", "Dokumenty"), ending with
  // "/": a folder set here or in KV_BIN_DIR, else the suite's resource rule (KatalogZasobow)
  // from the executable's folder.
  AnsiString WczytajSciezkeDoZasobow(const AnsiString& podkatalog) const;
  void UstawSciezkeDoBinariow(const AnsiString& folder);
  // The current language code (a folder name), may be empty: KV_LANG unless set here.
  AnsiString LangUsed() const;
  void UstawJezyk(const AnsiString& jezyk);
  void PrzygotujZasobyJezykoweDlaWydruku(const AnsiString& jezyk) {}
  bool TestPrzedZapisemLocalMachine(bool) const { return true; }

  // ---- window look
  // Windows and distances are scaled by M/D once the program sets a factor other than 1
  // (the screen's pixels per inch over 96, say); until then nothing is scaled. One setting for
  // the whole program.
  static void UstawSkalowanieOkien(int mnoznik, int dzielnik);
  static int SkalujOdleglosc(int n);
  static bool CzySkalowanieOkien(int& mnoznik, int& dzielnik);
  static void ZastosujNowyWygladKontrolek(TForm*, int) {}
  static void OdswiezKontrolkiPoResize(TForm*) {}
  static void WylaczAutoSizeLabelkomRownanymDoPrawej() {}
  static void WlaczAutoSizeLabelkomRownanymDoPrawej() {}

  // The engine connection (layer-internal; the query objects use it).
  std::shared_ptr<orxdb::Connection> GetConnection() const;  // raises without a connection

private:
  void Otworz(const orxdb::ConnectionDef& def, const AnsiString& uzytkownik, const AnsiString& haslo);
  void ZalogujUzytkownika(const AnsiString& uzytkownik);

  int programNumber_;
  AnsiString programName_;
  std::shared_ptr<orxdb::Connection> conn_;
  std::unique_ptr<orxdb::ConnectionDef> def_;
  AnsiString haslo_;  // kept only for OdziedziczSesjeZTegoPolaczenia; never logged
  AnsiString nazwaBazy_;
  AnsiString uzytkownik_;
  int uzId_ = 0;
  std::shared_ptr<const std::set<int>> prawa_;
  std::vector<int> magazyny_;
  AnsiString kodInstalacji_;
  AnsiString binDir_;
  AnsiString jezyk_;
  bool jezykUstawiony_ = false;
};
