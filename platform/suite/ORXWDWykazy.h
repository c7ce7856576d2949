// The suite's lists and configuration object: the database connection the queries are bound
// to, the libraries object, the suite's numbered configuration parameters and the shared goods
// buffer. A report may own a private one on a second connection (the Prywatny flag).
//
// Numbered parameters live in the configuration set "Parametry" (one parameter per number,
// named by the number in decimal). A number the set lacks reads as "0".
#pragma once

#include <map>
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXBuforyStanowMag.h"

class TORXBazaDanych;
class TORXBiblioteki;
class TORXBuforTowarow;
class TMacSetOfIntegers;
class TMacIntegerIndex;
class TDmORXDrukarka;

// The installation's switches: named values of the configuration group "Instalacja" (see
// db/Konfiguracja.md). A missing or unreadable value is off; no date means no closed period.
struct TPrzelacznikiInstalacji {
  bool KontrolaWgFIFO = false;         // stock is issued by the FIFO queue
  bool PracaZPartiami = false;         // the installation works with lots
  bool StacjaPaliw = false;            // the database holds fuel-station entries
  bool OpakowaniaDRS = false;          // DRS deposit packaging is in use
  bool UkrycPoziomCenKalkorn = false;  // the FIFO (kalkorn) price level is not offered
  bool UkrywaniePasmaWersji = false;   // printouts may hide their version line
  AnsiString NazwaPoziomuCenMag;       // the warehouse price level's own name; empty: the default
  TDateTime DataKoncaOkresu;           // end of the current accounting period; 0: none closed
  bool Gastronomia = false;            // the installation serves gastronomy (its own print layouts)
  bool WyborJezykaWydruku = false;     // document printouts may be made in another language
  bool DaneLotu = false;               // receipts carry the flight data of air travellers
  bool WagiTowarow = false;            // goods weights are shown beside quantities
  bool WystawcaWgMagazynuSklepu = false;  // the issuer: the shop keeping the document's warehouse
  bool WystawcaWgMagazynu = false;        // the issuer: the shop whose warehouse it is (parameter 813)
  bool ObslugaKSeF = false;               // invoices are sent to KSeF (the printouts show its data)
  bool StanMagCentrZCentrali = false;     // a chain shop's central stock comes from the head office
                                          // with the goods data, not from the central warehouses
};

class TDmORXWDWykazy {
public:
  // (owner, libraries, connection, shared goods buffer): none of them is owned; without a
  // goods buffer the module creates and owns its own.
  TDmORXWDWykazy(void* owner, TORXBiblioteki* biblioteki, TORXBazaDanych* baza, TORXBuforTowarow* bufor = nullptr);
  // (owner, flags, connection, options): the connection alone, as the data-buffer code builds it.
  TDmORXWDWykazy(void* owner, int, TORXBazaDanych* baza, int = 0)
      : TDmORXWDWykazy(owner, static_cast<TORXBiblioteki*>(nullptr), baza, nullptr) {}
  virtual ~TDmORXWDWykazy();
  TDmORXWDWykazy(const TDmORXWDWykazy&) = delete;
  TDmORXWDWykazy& operator=(const TDmORXWDWykazy&) = delete;

  TORXBazaDanych* GetBazaDanych() const { return baza_; }
  TORXBiblioteki* GetBiblioteki() const { return biblioteki_; }
  TORXBuforTowarow* GetBuforTowarow();
  // The shared goods buffer, loaded first unless it is loaded: for the readers that place it
  // on goods items, so that none depends on its caller having loaded it.
  TORXBuforTowarow* GetBuforTowarowWczytany();
  // Installation switches (configuration set "Instalacja"; an absent value is off): whether
  // this installation may hide the printouts' version line (from Przelaczniki()).
  bool CzyMoznaUkrycPasmoWersja();
  // The printer module, created on first use; the same object on every call.
  TDmORXDrukarka* GetDmDrukarka();

  // Reads the numbered parameters (set "Parametry") and notes the time of the read.
  void WczytajKonfiguracje();
  // The numbered parameter n; a missing one is added with "0" (utworz) or gives null.
  TMCfgParam* Parametr(int n, bool utworz = true);
  // Whether this suite works for a network of shops (it keeps shops); `sklepId` the first
  // shop, `centralaId` -1: the head office is this suite.
  bool CzySklepWSieci(int& sklepId, int& centralaId, bool);
  // When WczytajKonfiguracje last read the parameters (0: never).
  TDateTime GetParametryZKiedy() const { return parametryZKiedy_; }
  // True when the parameters were stored in the database after the given time.
  static bool SprawdzWBazieCzyZmienionoKonfiguracje(TORXBazaDanych* baza, TDateTime odKiedy);

  // The installation's switches, read from the database once per connection (on first use).
  const TPrzelacznikiInstalacji& Przelaczniki();
  bool CzyKontrolaWgFIFO() { return Przelaczniki().KontrolaWgFIFO; }
  bool CzyPracaZPartiami() { return Przelaczniki().PracaZPartiami; }
  bool CzySaWpisyDlaStacjiPaliw() { return Przelaczniki().StacjaPaliw; }
  TDateTime WczytajZBazyBiezacaDateKoncaOkresu() { return Przelaczniki().DataKoncaOkresu; }

  // The VAT-rate codes that goods had before the first rate-change document (type 100) dated
  // after `data`, goods id -> code, into `stawki` (not emptied first): the issue-side position
  // of the earliest such document of a goods item, the lowest warehouse first. magId above 0
  // limits the documents to that warehouse. Returns how many goods were added.
  int WczytajWczesniejszeStawkiTowarow(TMacIntegerIndex& stawki, TDateTime data, int magId);

  // Loads every goods item into the shared goods buffer.
  void WczytajWszystkieTowaryDoBufora(bool tylkoAktywne, int opcja);
  // The ids of a set as a comma-separated SQL list, in the set's order.
  static AnsiString SpiszIdsyDoSQL(TMacSetOfIntegers* ids, int, int, bool, int, int);

  // Set only on a report's private module (second connection).
  bool Prywatny = false;

  // The warehouse-stock buffers, created on first use.
  TORXBuforyStanowMag* GetBuforyStanowMag();

  // True when the connection's user is limited to certain shops (rows of UzytkownikSklep);
  // then `sklepy` also gets the ids of those that are shops (table Sklep), in id order. A user
  // without rows, or no suite user, works with every shop.
  bool CzyUzytkownikOgraniczonyDoSklepow(TMacSetOfIntegers* sklepy);

private:
  TORXBazaDanych* baza_;
  TORXBiblioteki* biblioteki_;
  TORXBuforTowarow* bufor_;
  std::unique_ptr<TORXBuforTowarow> wlasnyBufor_;
  std::unique_ptr<TDmORXDrukarka> drukarka_;
  TMConfig parametry_;
  TDateTime parametryZKiedy_;
  std::unique_ptr<TPrzelacznikiInstalacji> przelaczniki_;
  std::unique_ptr<TORXBuforyStanowMag> buforyStanow_;
};

// The FIFO price control of the lists module's installation: 1 when on, else 0.
int CzyKontrolaJakKalkorn(TDmORXWDWykazy* wykazy);
