// TRapObrMag: the warehouse-turnover report, one class for every turnover kind. The kind is
// stored in RodzajRaportu after construction and UstawRodzaj builds what it needs.
//
// The recipient export (kind 3) runs:
//   TRapObrMag rap(wykazy);
//   rap.RodzajRaportu = 3; rap.UstawRodzaj();
//   if (rap.AkceptujParametry(&opcje) == kOpcjeOdrzucone) ...  // refused: nothing to write
//   rap.PrzygotujBO(&opcje.Magazyny, opcje.DataPocz, opcje.DataKon, opcje.CenaIlWart,
//                   opcje.RemZamykaOkres, false, nullptr);
//   rap.WczytajDane(nullptr);                             // or a progress window
//   AnsiString blad = rap.ZapiszPlikiEksportu(bezPytan);
//   if (blad.IsEmpty() && rap.PlikiZapisane) pack rap.NazwaPlikuInf and rap.NazwaPlikuDat
#pragma once

#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/dizod/LkStringList.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/base/OrxRapBase.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/KontrBuf.h"
#include "reports/turnover/export/WierszeEksportu.h"
#include "reports/data/NormNaglDok.h"
#include "reports/data/ObrMagBuf.h"
#include "reports/data/ObrMagTowBuf.h"
#include "reports/data/Slowniki.h"
#include "reports/data/UzytkBuf.h"
#include "reports/turnover/core/DaneRodzajow.h"
#include "reports/turnover/kinds/DaneSprzZakKontr.h"
#include "reports/turnover/kinds/HistoriaStanu.h"
#include "reports/turnover/kinds/KartaMag.h"
#include "reports/turnover/core/ListaTowarowRaportu.h"
#include "reports/turnover/kinds/OpakZaleg.h"
#include "reports/turnover/kinds/SprzZakKontr.h"
#include "reports/filter/FiltrObrMagOpcje.h"
#include "reports/utils/FiltrTypowTowarow.h"

class IntfPozDok;
class NormalnaPozDok;
class TDmORXTowar;
class TKMQuery;
class TFmRapFiltrObrMag;
class TMPrintBand;
class TMPrintPage;
class TSumyOkresow;
class TORXAsTreeNode;
class TRapObrMag;

// One step of a kind's own gathering (loading or summary), run by the report's dispatch.
using TKrokGromadzenia = void (*)(TRapObrMag& raport, TFmORXProgress* okno);

// The per-kind steps the dispatch calls; each kind's loading fills its steps.
enum class TKrokRodzaju {
  SpiszTowaryDostawcow, WczytajObrotyMag, PodsumujObrotyMag,
  WczytajSprzedazKas, WczytajSumyVat, PodsumujSprzedazKas,
  WczytajStanyIlWart,
  WczytajZaleg, PodsumujZaleg,
  IndeksujWierszeStanow, WczytajStanyNaDzien, PodsumujStanyNaDzien,
  UtworzWierszeHistorii, WczytajHistorieStanu, PodsumujHistorieStanu,
  WczytajOpakZaleg, PodsumujOpakZaleg,
  BudujKarteMag,
  UtworzBilansKontrahentow, WczytajPozycjeOpakowan, PodsumujBilansOpakowan,
  WczytajRanking, PodsumujRanking, WyliczUdzialyRankingu,
  Ilosc
};

// The answers of AkceptujParametry: the options were taken, or refused (nothing is built).
inline constexpr int kOpcjePrzyjete = 1;
inline constexpr int kOpcjeOdrzucone = 4;

// What AkceptujParametry reads of the filter window beyond its option record.
struct TWidokFiltruObrMag {
  bool PanTypyTowarowWidoczny = false;
  const TStanFiltruTypowTowarow* ListaTypowTowarow = nullptr;  // the window's goods-type settings
  AnsiString EdKontrahent, EdMagazyn, EdAsortyment;
  int CbKodNaWydruku = 0, CbWylWart = 0, CbCenyZak = 0;
  bool PanCenaIlWartWidoczny = false;
  bool JedenTowar = false;      // kind 12: the goods item chosen as one element
  int ElementTowaruId = -1;     // that element's id, -1 when new (unsaved)
  int LiczbaKontrahentow = 0;   // the window's counterparty list
  AnsiString OpisJedynegoKontrahenta;
  int WyborLimituRankingu = 0;  // kinds 14 and 16: the second limit choice
  TFmRapFiltrObrMag* Okno = nullptr;  // the window whose controls make the parameter lines
};

// The modal goods list: marks goods in the set; false when the user cancels.
using TWyborTowarowEvent = std::function<bool(TListaTowarowRaportu& lista, TMacSetOfIntegers& zaznaczone)>;

class TFmRapOutput;

class TRapObrMag : public TOrxRapBase {
public:
  explicit TRapObrMag(TDmORXWDWykazy* wykazy);
  ~TRapObrMag() override;

  // ---- chart and table: every answer goes to the kind's row of the table in
  // RapObrMagTabela.cpp; a kind without its own operation gets the default named there
  bool CzyWykres() override;
  int getChartType() override;
  AnsiString getChartKey() override;
  void getChartParams(TStringList* lista) override;
  void getChartCaption(int seria, int& punkty, AnsiString& tytul) override;
  void getChartX(int seria, int punkt, double& x, AnsiString& etykieta) override;
  void getChartY(int seria, int punkt, double& y, AnsiString& etykieta) override;
  bool CzyStalyTypWykresu() override;
  bool getRapDesc(const AnsiString& lista, RapDescRec* opis) override;
  // Chart kinds (0 pie, 1 bar, 2 area) of kinds 4, 5 and 9, set by the option acceptance,
  // and of the rankings (kinds 14 and 16), drawn as bars.
  int RodzajWykresuSprzedazy = 0, RodzajWykresuStanow = 0, RodzajWykresuStanowNaDzien = 0;
  int RodzajWykresuRankingu = 1;
  int GetRodzajWykresuRankingu() const { return RodzajWykresuRankingu; }
  // Attaches the report to an output window (the window shows it; neither owns the other).
  virtual void PodlaczOkno(TFmRapOutput* okno);
  AnsiString getTableKey() override;
  AnsiString getRapTitle() override;
  bool getOpcjaTekst(int opcja, AnsiString& tekst) override;
  void createColumns(TMMaster* naglowek) override;
  int getRowCount() override;
  int getSummaryRowCount() override;
  int getColumnKind(const AnsiString& kolumna) override;
  int getObiektKomorki(int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids,
                       AnsiString& tekst) override;
  void getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) override;
  TCzytnikKomorek CzytnikKolumny(const AnsiString& kolumna) override;
  void getCellColors(int wiersz, const AnsiString& kolumna, int& tlo, int& kolorTekstu, bool zaznaczona) override;
  void getSummaryText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) override;
  void ZmianaListy(const AnsiString& lista, const AnsiString& wartosc) override;
  void Sortuj(const AnsiString& kolumna, int kierunek) override;
  bool CzySortowalna(const AnsiString& kolumna) override;
  bool CzyDomyslnaKolumnaSortowania(const AnsiString& kolumna) override;
  int getDomyslnyKierunekSortowania() override;
  // The list reaction of kind 2: it has no lists.
  virtual void WybranoZListy(const AnsiString&, const AnsiString&) {}
  // A stored parameter value as the parameter description prints it: a number 0..9 through
  // the row of the parameter in `tabela` (rows of the name and ten texts, ended by a null
  // name), a year-month-day date as day.month.year, anything else unchanged. A value without
  // "," or "-" that is no integer raises EConvertError.
  static AnsiString TlumaczWartoscParametru(const AnsiString& nazwa, const AnsiString& wartosc,
                                            const char* const (*tabela)[11]);

  // ---- kind set-up and data lifetime
  void UstawRodzaj();
  void CzyscDane() override;
  bool CzySaDane() override;
  // Frees the stock cards of kind 12, the last first.
  void CzyscKartyMagazynowe();

  // ---- options
  // 1 accepted, 4 refused. The filter window passes itself (it is the option record).
  virtual int AkceptujParametry(TFiltrObrMagOpcje* opcje, const TWidokFiltruObrMag* widok = nullptr);
  // The same with the filter window (visible or hidden): its options and the controls read.
  int AkceptujParametry(TFmRapFiltrObrMag* okno);
  virtual bool PrzygotujBO(TMacSetOfIntegers* magazyny, TDateTime od, TDateTime do_, int poziomCen,
                           bool remZamykaOkres, bool bezPytan, AnsiString* komunikat);
  bool PrzygotujBuforTowarow(TDmORXWDWykazy* wykazy);
  // Options from name=value lines (kinds 12, 14 and 16); errors are exceptions with a text.
  virtual bool PrzygotujZTekstu(const AnsiString& tekst);
  virtual bool WczytajParametry();
  // The next id of a comma-separated list (its state belongs to the operation, not a report).
  static bool PobierzElementListy(const AnsiString& lista, AnsiString& element);
  int WczytajBuforTowarow() override;
  int LiczbaTowarow();

  // ---- loading
  void WczytajDane(TFmORXProgress* okno) override;
  void WczytajSlowniki(TFmORXProgress* okno, bool zParametrami);
  void WczytajEksport(TFmORXProgress* okno);
  void PodsumujEksport(TFmORXProgress* okno);
  void GrupujWiersze(TFmORXProgress* okno, ObrMagBuf& wiersze, ObrMagBuf& wierszeGrup);
  virtual int LiczbaPrzebiegow();
  // The passes for a goods list of n goods (-1: none) by the kind's threshold; sets TowaryWSql.
  int LiczbaPrzebiegowDla(int n);
  bool CzyTowaryWSql();
  virtual bool CzyTowaryWSqlEksport() { return TowaryWSql; }
  void UstawSqlEksportu(TDmPomBuf* modul);
  // The compact way: goods, positions (read here on SQLite, summed by the server on
  // PostgreSQL) and the name order.
  void PrzebiegEksportuZwarty(TFmORXProgress* okno);
  void WczytajEksportZwarty(TFmORXProgress* okno);
  int DodajPozycjeEksportu(TDmPomBuf* modul, IntfPozDok* poz, int* indeks, int* wariant);
  // The goods ids of pass `przebieg` and the warehouses, as " AND ..." conditions (may be empty).
  AnsiString FiltrTowarowIMagazynow(int przebieg);
  // Kind 3 summed by the server: one grouped query per pass (PostgreSQL).
  void SumujEksportWBazie(TFmORXProgress* okno);
  // The rows of one pass's sums (open in q): each goods id with its periods' quantities in
  // thousandths and last counterparty (0: none); `co1000` (may be empty) every 1000 rows. A
  // goods item whose sums may have left the range where doubles add whole numbers exactly is
  // not given to `dodaj` but put in `pozaZakresem`.
  static void CzytajSumyEksportu(TKMQuery& q, std::size_t okresow,
                                 const std::function<void(int, const TWierszeEksportu::Ilosci*)>& dodaj,
                                 const std::function<void(int)>& co1000, std::vector<int>* pozaZakresem);
  // Its SQL for one pass (RapObrMagSumyEksportu.cpp); with `dokladnieTowary` (a condition on
  // the goods, TowaryPrzebiegu's) only those goods, summed exactly (no range to watch).
  AnsiString SqlSumEksportu(int przebieg, const AnsiString& dokladnieTowary = AnsiString());
  // The goods of pass `przebieg` left out by CzytajSumyEksportu, summed exactly.
  void SumujEksportDokladnie(const std::vector<int>& towary, int przebieg,
                             const std::function<void(int, const TWierszeEksportu::Ilosci*)>& dodaj);
  // The conditions (" AND ...") of the documents whose positions the export counts: from the
  // start point on, not of the left-out types (both engines).
  AnsiString WarunkiDokumentowEksportu();
  // The turnover row of a goods id (the first of equal ids), or null.
  ObrMagRec* WierszTowaru(int towId);

  // ---- stock and row tests (the stock steps of kinds 4, 5, 8 and 11)
  virtual AnsiString UstawSqlStanow(ObrMagBuf* wiersze);
  void WczytajStanyTowarow(TFmORXProgress* okno, ObrMagBuf* wiersze);
  virtual bool CzyWierszNiezerowy(int wiersz);
  // Kind 4: one group row per till, week, month or day of the period (by Wybor).
  void UtworzWierszeGrup();

  // ---- parts of printouts and exports (RapObrMagPodzial.cpp)
  void GetTXTLiczbaPoziomow(int& ile) override;
  AnsiString GetTXTTytul(int zestaw) override;
  void TXTUstawKomplet(int komplet) override;
  int GetTXTLiczbaPozycji(int poziom) override;
  void TXTWybierzPozycje(int poziom, int pozycja) override;
  AnsiString GetTXTPozycja(int poziom, int pozycja) override;
  void PrzygotujDoWydruku() override;
  void PrzywrocPoWydruku() override;
  // Kind 12: card `karta` becomes the one shown (EListError outside the cards) and the
  // goods item is read unless it is read already.
  void WybierzKarteMag(int karta);
  void UstawTowarKarty();
  KartaMagTow* KartaMagWydruku = nullptr;  // the card shown when an output began

  // ---- scheduled run (RapObrMagHarmonogram.cpp)
  // Runs a report of the kind from the configuration without windows; true on success. The
  // log closure receives every step and problem; exceptions of the load pass on.
  static bool WykonajHarmonogram(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, const TZapiszLogEvent& log,
                                 IRapPostep* postep, int rodzaj);
  // Whether that run reads goods from the suite's shared goods buffer, which its caller loads
  // first. The goods turnover (2) and the recipient export (3) read their goods by queries of
  // their own: the export's compact way in its goods query, its other way in the report's goods
  // buffer, which reads the database while the shared one is not loaded; a goods-type filter
  // loads the shared buffer itself when it needs it.
  static bool CzytaBuforTowarow(int rodzaj) { return rodzaj != 2 && rodzaj != 3; }
  bool PrzygotujHarmonogram(TFmRapFiltrObrMag* okno);

  // ---- run entries and factories (RapObrMagUruchomienie.cpp). The entries own the report and
  // the windows they make and free them before they return; the factories hand the accepted
  // report over with its filter window (the report frees the window with itself).
  // The report of the kind on a connection of its own, its options accepted in the filter
  // window (for one goods item when kontekstowy); null when cancelled or failed.
  static std::unique_ptr<TRapObrMag> UtworzRaport(TDmORXWDWykazy* wykazy, int rodzaj, TMConfig* konfiguracja,
                                                  TZmianaKonfiguracjiEvent zdarzenie, bool kontekstowy,
                                                  int towId);
  // The options of a scheduled report edited in the filter window; true when accepted.
  static bool KonfigurujRaport(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, int rodzaj);
  // The filter window, the gathering and the output window, again and again until the filter
  // window is cancelled; false after a failure.
  static bool WykonajRaportRodzaju(TDmORXWDWykazy* wykazy, int rodzaj, TMConfig* konfiguracja,
                                   TZmianaKonfiguracjiEvent zdarzenie);
  // The stock card of one goods item, accepted in its filter window; null when cancelled.
  static std::unique_ptr<TRapObrMag> UtworzKarteTowaru(TDmORXWDWykazy* wykazy, int towId, int kontrId,
                                                       bool komentarze);
  // The stock card of one goods item run once with its windows.
  static bool WykonajKarteTowaru(TDmORXWDWykazy* wykazy, int towId, int kontrId, bool komentarze);
  // The report prepared from a parameter text (name=value lines), not gathered; null when the
  // text was refused.
  static std::unique_ptr<TRapObrMag> WykonajDlaParametrow(TDmORXWDWykazy* wykazy, int rodzaj,
                                                          const AnsiString& tekst);
  // The report of a parameter text gathered and shown in the output window.
  static bool WykonajRaport(TDmORXWDWykazy* wykazy, int rodzaj, const AnsiString& tekst);
  // A new report of the model's kind with a copy of its filter window's options.
  TOrxRapBase* UtworzNowyRaport(TOrxRapBase* wzor, bool& obslugiwany, bool tylkoPytanie) override;

  // ---- the recipient's files
  // The empty text on success and when the user declined to replace a file (then
  // PlikiZapisane stays false); otherwise the error text.
  AnsiString ZapiszPlikiEksportu(bool bezPytan);

  // ---- kind and choice
  TRodzajRaportu RodzajRaportu = 0;
  TWyborTowarow Wybor = 0;
  bool WybTowGrupowanie = false;

  // ---- recipient export
  AnsiString KodSklepu;
  AnsiString KatalogEksportu;  // hides TOrxRapBase::KatalogEksportu (the scheduled-export folder)
  bool PominZerowe = false;
  AnsiString NazwaPlikuInf, NazwaPlikuDat;
  bool PlikiZapisane = false;  // both files written completely by the last ZapiszPlikiEksportu
  // How kind 3 adds up its positions: the reader values every position here, or the server
  // sums the quantities and picks the last counterparty (the rows' values then stay 0; no
  // output of this kind shows them). Automatyczne: the server on PostgreSQL, where sending
  // every position costs several times the sums, and on SQLite the reader with quantities
  // only (IlosciEksportu).
  enum class TSumowanieEksportu { Automatyczne, Czytnikiem, WBazie };
  TSumowanieEksportu SumowanieEksportu = TSumowanieEksportu::Automatyczne;
  // While set (by the automatic loading on SQLite) the positions query selects only what the
  // accumulation reads and no position is valued: the rows' values stay 0.
  bool IlosciEksportu = false;
  // Set by the runs that only write the recipient's files (the export program, kind 3 from
  // the command line or a schedule): unless the reader values the positions, the rows are
  // then compact (WierszeEksportu) instead of turnover rows, and the report's copy of the
  // goods is not made.
  bool TylkoPliki = false;
  bool EksportZwarty() const;
  // Set when the options leave the goods to the goods list and the compact export reads them
  // with the list's condition: TowaryRaportu stays empty until the goods are read.
  bool TowaryListyPrzyOdczycie = false;
  // The goods list read into TowaryRaportu.
  void WczytajListeTowarow();
  std::unique_ptr<TWierszeEksportu> WierszeEksportu;
  // Further periods gathered in the same pass as the report's own (compact rows only; the
  // start point is the same), and the one the files are written for (0: the report's own).
  std::vector<std::pair<TDateTime, TDateTime>> DodatkoweOkresyEksportu;
  int OkresPlikow = 0;
  // Adds a period when the report may run for it (its dates checked against the opening
  // balances, without messages); false otherwise.
  bool DodajOkresEksportu(TDateTime od, TDateTime do_);
  // Makes a gathered period the one the files are written for (DataPocz and DataKon with it);
  // false when no such period was gathered.
  bool WybierzOkresEksportu(TDateTime od, TDateTime do_);

  // ---- period, start points
  TDateTime DataPocz, DataKon;
  TDateTime DataOstBO;
  int KolejnyOstBO = -1;
  TDateTime DataStartu2;
  int KolejnyStartu2 = -1;
  TDateTime DataStartuFifo;
  int KolejnyStartuFifo = -1;
  TDateTime DataZmianyStawekVat;

  // ---- options
  int CenaObrMag = 0, CenaIlWart = 0, CenyZak = 0, KodNaWydruku = 0, MarzaNetBrt = 0, MarzaWStu = 0;
  int Param1 = 0, Param3 = 0;
  AnsiString Param2;
  bool WyliczWartPocz = false, WylWart = false, PominUsunieteTow = false;
  bool RemZamykaOkres = false, RemZamykaOkresPelny = false;
  bool MarzaWgStarejWersji = false;
  bool CzyStanMin = false, CzyStanMax = false;
  double StanMin = 0, StanMax = 0;
  bool UwzglTypDok66 = false;

  // ---- document kinds and id sets
  TRodzajeDokSprzedazy DokSprzedazy;
  TRodzajeDokZakupu DokZakupu;
  TMacSetOfIntegers Producent{100}, Kontrahent{100}, Asortyment{100}, Kategoria{100}, Magazyn{100}, Kasa{100},
      Dokument{100}, Dostawcy{100}, Artykuly{100}, Uzytkownik{100}, TowaryDostawcow{100}, ZbiorDodatkowy{100};
  TMacSetOfIntegers TowaryRaportu{100}, TowaryWybrane{100}, AsortymentyListy{100}, TowaryZListy{100};

  // ---- descriptions
  AnsiString OpisKontrahenta, OpisMagazynu, OpisAsortymentu, NumeryDokumentow, OpisJednegoKontrahenta;
  NormNaglDokRec NaglowekDok;
  TLkStringList Parametry;

  // ---- dictionaries and rows
  AsBuf BufAsortymentow;
  ArtBuf BufArtykulow;
  KatBuf BufKategorii;
  KontrBuf BufProducentow;
  KontrBuf BufKontrahentow;
  UzytkBuf BufUzytkownikow;
  MagBuf BufMagazynow;
  KasaBuf BufKas;
  StVatBuf BufStawekVat;
  TMacIntegerIndex PoprzednieStawki{100};
  TMacIntegerIndex PoprzStawkiVat{100};
  int TrybPoprzStawekVat = 0;
  ObrMagTowBuf BufTowarow;
  ObrMagBuf BufObrotow;
  ObrMagBuf BufGrupSprzedazy;
  ObrMagBuf StawkiVatStanow;
  std::unordered_map<int, ObrMagRec*> IndeksWierszy;  // goods id -> row while the reader runs
  bool IndeksWierszyAktywny = false;

  // ---- working objects
  std::unique_ptr<TDmPomBuf> DmPomBuf;
  std::unique_ptr<TListaTowarowRaportu> ListaTowarow;
  std::unique_ptr<TDmORXTowar> ElementTowaru;
  const TStanFiltruTypowTowarow* ListaTypowTowarow = nullptr;  // the filter window's goods-type settings, not owned
  std::unique_ptr<TKMQuery> Zapytanie;
  TWyborTowarowEvent WybierzTowary;  // the modal goods list; unset: a list choice is refused

  // ---- sorting and environment
  AnsiString KolumnaSortowania;
  int KierunekSortowania = -1;
  bool KontrolaWgFIFO = false, PracaZPartiami = false, StacjaPaliw = false;
  bool TowaryWSql = false, TowaryZBuforaWspolnego = false, ZTekstuParametrow = false;

  // ---- per-kind flags of the option step
  bool WierszeTowarowe = false, WszystkieTowary = false;
  bool StanyRozbicieNaDostawy = false, NaDzienMarzaWgWersji = false;
  bool ObrotyWylWart = false, ObrotyKodNaWydruku = false, StartOdKolejkiFifo = false;
  int PodzialCzasu = 0;
  bool SprzKasParam1 = false, SprzKasRemZamyka = false;
  int StanyCenaObrMag = 0;
  bool StanyParam1 = false;
  int StanyRodzajKodu = 0;
  bool ZalegParam1 = false, ZalegParam3 = false, ZalegKodNaWydruku = false, ZalegWylWart = false;
  bool NaDzienParam1 = false, NaDzienCenaObrMag = false;
  int NaDzienRodzajKodu = 0;
  int DniZalegania = 0;
  bool KartaParam3 = false, KartaWylWart = false, KartaWZParagonowe = false, KartaCenaIlWart = false;
  bool KartaCenyZak = false;
  // The stock card prints every card one after another (the collective printout): when asked
  // for, and in a scheduled run, where no user picks one card.
  bool KartaZbiorcza() const { return KartaCenaIlWart || Harmonogram; }
  int RankingAktywny = 0;
  int RankingLimit = 0;
  bool RankingLimitOpcja = false;

  // ---- kind-12 options
  bool KartaPrzedBO = false, KartaZakup = false, KartaSprzedaz = false, KartaWgDni = false;
  bool KartaPozycjeRabatowe = false, KartaMinKolumn = false, KartaKomentarzePozycji = false;
  bool KartaDaneFaktur = false, KartaParam0 = false;
  int KartaNazwaKontrahenta = 0;
  int ParamNazwaSklepu = 0;

  // ---- per-kind holders: UstawRodzaj creates the kind's own, CzyscDane frees them all
  std::unique_ptr<DaneObrotowMag> DaneObrotow;    // kind 2
  std::unique_ptr<DaneStanowIlWart> DaneIlWart;   // kind 5
  std::unique_ptr<DaneTowZaleg> DaneZaleg;        // kind 8
  std::unique_ptr<DaneStanowNaDzien> DaneStanow;  // kind 9
  std::unique_ptr<DaneRankingu> Ranking;          // kinds 14 and 16
  std::unique_ptr<DaneSprzZakKontr> DaneSprzZak;  // the ranking's SQL step, while it builds the SQL
  std::unique_ptr<TSumyOkresow> SumyOkresow;      // kind 4
  std::unique_ptr<OpakZalegBuf> BilansOpak;       // kind 13
  int BiezacyKontr = -1, BiezacyKontrBilansu = -1;  // kind 13's two counterparty keys
  OpakZalegBuf OpakZalegObrot, OpakZalegInne;     // kind 11
  int SekcjaOpakZaleg = 0, KontrOpakZaleg = 0;
  SprzZakKontrBuf GrupyDostawcow;                 // kind 9 by suppliers
  int WybranyDostawca = 0;
  std::unique_ptr<HistStanuBuf> HistoriaStanow;   // kind 10, made by the constructor
  std::unique_ptr<HistStanuRec> HistoriaStanuRob;
  std::vector<std::unique_ptr<KartaMagTow>> KartyMagazynowe;  // kind 12, one per goods item
  KartaMagTow* KartaMagAktualna = nullptr;
  bool UsunZeroweZaleg = false;                   // kind 8's summary drops empty rows
  bool DlaGeneratoraOpakowan = false;             // kind 13 run for the packaging documents
  TMacSetOfIntegers TypyDokSprzedazy{100}, TypyDokWewn{100};
  double SumaNettoStawek = 0, SumaVatStawek = 0;
  // print bands the printouts fill: five made by the constructor, the sixth by kind 4
  std::unique_ptr<TMPrintBand> PasmoVatStanow, PasmoKontrahent, PasmoDwaRozbicia, PasmoRapExt, PasmoKartaTowar;
  std::unique_ptr<TMPrintBand> PasmoKartaPodsum;

  // ---- the run of every kind
  // The kind's step, or an exception naming it when that kind's loading is not in this build.
  void WykonajKrok(TKrokRodzaju krok, TFmORXProgress* okno);
  // The kinds' branches of WczytajDane.
  void PrzebiegObrotow(TFmORXProgress* okno);
  void PrzebiegEksportu(TFmORXProgress* okno);
  void PrzebiegSprzedazyKas(TFmORXProgress* okno);
  void PrzebiegStanowIlWart(TFmORXProgress* okno);
  void PrzebiegZaleg(TFmORXProgress* okno);
  void PrzebiegStanowNaDzien(TFmORXProgress* okno);
  void PrzebiegHistorii(TFmORXProgress* okno);
  void PrzebiegOpakZaleg(TFmORXProgress* okno);
  void PrzebiegKartyMag(TFmORXProgress* okno);
  void PrzebiegBilansuOpakowan(TFmORXProgress* okno);
  void PrzebiegRankingu(TFmORXProgress* okno);
  // Kind 9 by suppliers: one group per supplier of the counterparties, then the unknown one.
  void UtworzGrupyDostawcow();
  // The rows regrouped by the assortment tree (sums carried up to the root).
  void GrupujWgDrzewa(ObrMagBuf& wiersze);
  // Kind 9: each row added to its supplier's group (the unknown supplier's when none).
  void RozdzielNaDostawcow(ObrMagBuf& wiersze);

  // ---- goods lists of the loading passes
  virtual bool CzyTowaryWSqlObroty() { return TowaryWSql; }
  virtual bool CzyTowaryWSqlSprzedaz() { return TowaryWSql; }
  virtual bool CzyTowaryWSqlStanyIlWart() { return TowaryWSql; }
  virtual bool CzyTowaryWSqlZaleg() { return TowaryWSql; }
  virtual bool CzyTowaryWSqlStanyNaDzien() { return TowaryWSql; }
  virtual bool CzyTowaryWSqlHistoria() { return TowaryWSql; }
  virtual bool CzyTowaryWSqlOpakowania() { return TowaryWSql; }
  virtual bool CzyTowaryWSqlRanking() { return TowaryWSql; }

  // ---- start points and earlier VAT rates
  // The latest opening balance over the chosen warehouses into DataOstBO and KolejnyOstBO.
  void UstalOstatnieBO();
  // The latest complete stocktaking on or before the date into DataStartu2 and KolejnyStartu2.
  void UstalBODlaDaty(TDateTime data);
  virtual void UstawSqlPoprzStawekVat(TKMQuery* zapytanie);
  void WczytajPoprzStawkiVatSql(TFmORXProgress* okno);
  virtual void WczytajPoprzednieStawkiVat(TFmORXProgress* okno);
  virtual bool GetBO(int magId, TDateTime& data, int& kolejny);
  virtual bool GetRemanent(int magId, TDateTime& data, int& kolejny);
  virtual void UstawSqlOstatniegoDokFifo(TKMQuery* zapytanie);
  // The print closure that puts the report base's page-frame band (its footer band) at the foot
  // of a page.
  void DrukujStopkeRamki(TObject* sender, TMPrintPage* strona, int, AnsiString, int& x, int& y);
  virtual bool CzyDokMaTekst(int dokId);
  void UstawStawkiVatStanow(const ObrMagBuf& zrodlo);
  // Kind 9 for one day without a window: hands each goods item in stock to the closures.
  using TWartoscTowaruEvent = std::function<void(int towId, double wartosc)>;
  using TStawkaTowaruEvent = std::function<void(int towId, short stawka)>;
  using TKodVatTowaruEvent = std::function<bool(int towId, int& kod)>;
  static void UtworzRaportStanowNaDzien(TDmORXWDWykazy* wykazy, TDateTime dzien, int magId, bool remZamykaOkres,
                                        int cenaIlWart, bool przelacznik, TWartoscTowaruEvent wartosc,
                                        TMacSetOfIntegers* towary, TFmORXProgress* okno, TWartoscTowaruEvent cena,
                                        TStawkaTowaruEvent dodatkowy, TKodVatTowaruEvent kodVat);
  bool PrzelacznikDniaStanow = false;  // the caller's kind-9 switch of the one-day run
  bool RaportJednegoDnia = false;      // kind 9 runs for UtworzRaportStanowNaDzien

  // ---- document-type classifiers (classes 0 to 4)
  int KlasyfikujTypDok(int typDok, bool rozliczony, int opcja1, int ilosc, int opcja2, int opcja4) const;
  int KlasyfikujPozycjeSprzedazy(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  int KlasyfikujPozycjeWewn(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  int KlasyfikujSprzedazKas(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  int KlasyfikujPozycjeZakupu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  void UstawTypyDokSprzedazy();

  // ---- stocks and row tests
  void WczytajStanyTowarowProste(TFmORXProgress* okno, ObrMagBuf* wiersze);
  void WczytajStanyMagCentralnego(TFmORXProgress* okno);
  double StanWMagazynach(int towId, TMacSetOfIntegers& magazyny);
  virtual bool CzyWierszZalegNiezerowy(int wiersz);
  bool CzyAsortymentZDanymi(TORXAsTreeNode* wezel) override;

  // ---- goods parameters and parameter lines
  void WczytajParametryTowaru(TDmORXWDWykazy* wykazy, ObrMagRec& wiersz, TFmORXProgress* okno);
  void DodajParametryRaportu(TFmRapFiltrObrMag* okno);
  // The name=value text of a kind-12 or kind-14 report chosen in the window; "0" when cancelled.
  AnsiString PobierzParametryZFiltru(TFmRapFiltrObrMag* okno, int rodzaj, const AnsiString& kontekst);
  // The modal filter loop: false at the first cancel.
  bool PokazOknoParametrow(TFmRapFiltrObrMag* okno);
  bool PokazOknoFiltru() override;
  // The window's modal run (1 = OK); unset: the window's own.
  std::function<int(TFmRapFiltrObrMag* okno)> PokazOknoModalnie;

  // ---- stock quantities and values (kind 5), stock on a day (kind 9), FIFO valuation of
  // stock and the supplier and producer rankings (kinds 14 and 16)
  // Kind 5 totals.
  double SumaStanIlosc = 0, SumaStanWart = 0, SumaStanVAT = 0, SumaMarzaKwota = 0, SumaWartZakNet = 0,
         SumaMarzaProc = 0, SumaWaga = 0;
  bool OdKolejkiFifo = false;         // kind 5: FIFO values as the price rounded times the stock
  TDateTime DataStartu;               // start point of the warehouse being read
  int KolejnyStartu = -1;
  TDateTime DataFifo;                 // the FIFO valuation reads positions up to this day
  int TowIdFifo = -1;                 // one goods item for the FIFO queries, -1 none
  int NrPrzebiegu = 0;                // pass of the FIFO valuation
  TMacSetOfCoords ZastosowaneRemanenty{200};  // (goods id, document id) of closing stocktakings met
  // Kind 5.
  void WczytajStanyIlWart(TFmORXProgress* okno);
  // FIFO valuation of the stock rows of kinds 5 and 9.
  // IndeksWierszy over the rows (a later row of the same goods id wins).
  void IndeksujWiersze(const ObrMagGrupBuf& wiersze);
  void IndeksujTowaryStanow();
  ObrMagRec* ZnajdzWierszTowaru(int towId);
  void UstawSqlPozycjiFifo(TObject* sender, TKMQuery* zapytanie);
  void UstawSqlPozycjiTowaru(TObject* sender, TKMQuery* zapytanie);
  void WyliczWartosciFifo(TFmORXProgress* okno, ObrMagBuf* wiersze);
  // Kind 9.
  void IndeksujWierszeStanow();
  void WczytajStanyNaDzien(TFmORXProgress* okno, const AnsiString& tekst);
  void PodsumujStanyNaDzien(TFmORXProgress* okno);
  void UstawSqlStanowNaDzien(TDmPomBuf* modul);
  AnsiString WarunekStanowNaDzien(TDmPomBuf* modul, const AnsiString& kolumnaDaty);
  int DodajPozycjeStanow(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant);
  int DodajPozycjeStanowPartie(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant);
  void DodajWartosciSprzedazyStanow(NormalnaPozDok* poz, ObrMagMagRec& czesc);
  int DodajCenyStanow(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant);
  static int KlasaTypuPozycji(int typDok, int typPoz);
  int KlasaPozycjiStanow(TDmPomBuf* modul, NormalnaPozDok* poz);
  // Kinds 14 and 16.
  void WczytajRanking(TFmORXProgress* okno);
  void PodsumujRanking(TFmORXProgress* okno);
  void WyliczUdzialyRankingu(TFmORXProgress* okno);
  virtual void UstawSqlPozycji(TDmPomBuf* modul);
  virtual void UstawSqlRankingu(TDmPomBuf* modul);
  int KlasyfikujSprzedazRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  int KlasyfikujSprzedazZwyklaRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  int KlasyfikujWewnRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  int KlasyfikujZakupRankingu(TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant);
  // ---- what the turnover table reads beyond the kinds' holders
  // The report sums of kinds 3 and 4 (the kind-5 loading keeps its totals in some of them).
  // (SumaIlosc, the purchase, sale, margin and discount totals are kind 4's and 5's members.)
  double SumaIloscPocz = 0, SumaIloscPrzych = 0, SumaIloscRozch = 0;
  double SumaIloscKon = 0, SumaWartPrzec = 0, SumaWartPocz = 0, SumaWartKon = 0;
  double SumaWartPrzych = 0, SumaWartRozch = 0, SumaPrzecenPrzych = 0, SumaPrzecenKon = 0;
  // Kind 4: the deviation totals row, and the deviation of the documents' VAT breakdown.
  bool LiczOdchylenia = false;
  // (its totals OdchylenieNetto and OdchylenieVat are the till-sales loading's.)
  // Kind 4: the current prices of the goods card are shown.
  bool AktualneCeny = false;
  // Kinds 2, 4 and 9: the VAT column shows the rates met in the row's positions.
  bool StawkiZPozycji = false;
  // Kind 12: the filter's "Sortuj po dacie rosnąco".
  bool SortujPoDacieRosnaco = false;
  // Kind 13: the position of the counterparty shown in BilansOpak.
  int KontrahentBilansuOpak = 0;
  // Kind 5: stock split into a column per warehouse, rows per delivery, deviation columns
  // (0 none, 1 from the minimum, 2 from the maximum, 3 both).
  bool RozbijNaMagazyny = false, RozbijWgDostaw = false;
  int OdchyleniaStanow = 0;
  // Kind 8: rows per delivery, values at gross retail (1) or net purchase prices (0), and the
  // stock and percentage columns.
  bool TowZalegRozbicieNaDostawy = false;
  int TowZalegRodzajCen = 1;
  bool TowZalegPokazStan = false, TowZalegPokazProcent = false;
  // Kind 12: set when another card is chosen; the next sort request only clears it.
  bool PominSortowanie = false;

private:
  AnsiString OpisMagazynow();
  // The start point over the chosen warehouses by a per-warehouse lookup (< 0: none).
  using TPunktStartuMagazynu = std::function<int(int magId, TDateTime& data, int& kolejny)>;
  void UstalStart(const TPunktStartuMagazynu& szukaj, TDateTime& data, int& kolejny);
  int Odmow(const AnsiString& tekst, const AnsiString& tytul, int flagi);
  bool Pytaj(const AnsiString& tekst, const AnsiString& tytul, int flagi);
  // The closing steps of the option step: the parameter lines and the report goods buffer.
  void ZakonczAkceptacje(const TWidokFiltruObrMag& okno);
  // The goods list's filters and, for a list choice, its window; `caly`: the whole list of the
  // kind's goods types, no window.
  bool WybierzTowaryListy(TFiltrObrMagOpcje* opcje, bool caly = false);
public:
  // ---- slow-moving goods, stock history, outstanding packaging, stock card and packaging
  // balance (kinds 8, 10, 11, 12, 13): RapObrMagZaleg.cpp, RapObrMagHistoria.cpp,
  // RapObrMagOpakZaleg.cpp, RapObrMagKartaSql.cpp, RapObrMagKartaWiersze.cpp,
  // RapObrMagKarta.cpp, RapObrMagBilansOpak.cpp, RapObrMagGeneratorOpak.cpp,
  // RapObrMagNaprawaOpak.cpp.
  // The earliest boundary of the default BO register when a check of the dates set it (date 0
  // and -1 otherwise), and the two SQL lines that end the reading before it on the last day
  // (empty when the boundary is not on DataKon).
  void GranicaRejestru(TDateTime& data, int& kolejny);
  std::vector<AnsiString> LinieGranicy(TDateTime data, int kolejny);
  // " AND PD.TowId IN (...)" (or another column) with the goods of a loading pass: the ids of
  // rows pass x chunk up to the lesser of (pass + 1) x chunk and the number of rows.
  AnsiString TowaryPrzebiegu(int przebieg, int wierszy, const std::function<int(int wiersz)>& towId,
                             const char* kolumna = "PD.TowId");
  // Ids joined by "," (or by `separator`).
  static AnsiString ListaId(const TMacSetOfIntegers& ids, const char* separator = ",");
  // Whether a position lies before a start point (date, then day sequence).
  static bool PrzedStartem(IntfPozDok* poz, TDateTime data, int kolejny);
  // The same for a position's day (whole days) and sequence in the day, read once by the caller.
  static bool PrzedStartem(double dzien, int kolejnyWDniu, TDateTime data, int kolejny);
  // The sign that turns a position's effective quantity and values into the document's own
  // direction: -1 for an issue position (types 4 and 7, which hold their quantity in
  // IloscMinus), else 1.
  static int ZnakPozycji(IntfPozDok* poz);

  // kind 8
  void WczytajZaleg(TFmORXProgress* okno);
  void PodsumujZaleg(TFmORXProgress* okno);
  virtual void UstawSqlTowZalegajacych(TDmPomBuf* modul);
  int KlasyfikujPozycjeZaleg(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  int DodajPozycjeZaleg(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  AnsiString TekstGrupyTowZaleg(int wiersz, const AnsiString& tekst);

  // kind 10
  void UtworzWierszeHistorii();
  void WczytajHistorieStanu(TFmORXProgress* okno);
  void PodsumujHistorieStanu(TFmORXProgress* okno);
  virtual void UstawSqlHistoriiStanu(TDmPomBuf* modul);
  int KlasyfikujPozycjeHistorii(TDmPomBuf* modul, IntfPozDok* poz);
  int DodajPozycjeHistorii(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  void HistoriaGrupuj(TFmORXProgress* okno);

  // kind 11
  void WczytajOpakZaleg(TFmORXProgress* okno);
  void PodsumujOpakZaleg(TFmORXProgress* okno);
  void UstawSqlOpakZaleg(TDmPomBuf* modul);
  int KlasyfikujPrzychodOpak(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  int KlasyfikujRozchodOpak(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);

  // kind 13
  void UtworzBilansKontrahentow(TFmORXProgress* okno);
  void WczytajPozycjeOpakowan(TFmORXProgress* okno, bool linia3);
  void PodsumujBilansOpakowan(TFmORXProgress* okno);
  void UstawSqlBilansuOpakowan(TDmPomBuf* modul);
  int DodajPozycjeBilansuOpakowan(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  int CzyPrzychodBilansuOpak(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  int CzyRozchodBilansuOpak(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  // Keeps in BufObrotow the packaging goods (types 1 and 6), VAT-exempt only when asked.
  void FiltrujTowaryBilansu(void* nieUzywany, bool tylkoZwolnione);
  // The price of a kind (1 retail, 6 warehouse) and the VAT code of a goods item; false: the
  // generator's default.
  using TPobierzCeneEvent = std::function<bool(int rodzajCeny, int towId, double& cena)>;
  using TPobierzStawkeEvent = std::function<bool(int towId, short& stawka)>;
  // Stores the packaging exchange balance of a warehouse over a range as documents of type
  // 30, in one transaction: a failure leaves the database as it was.
  static void ZapiszBilansWymianyOpakowan(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, int magId, TDateTime od,
                                          int kolejnyOd, TDateTime do_, int kolejnyDo, TPobierzCeneEvent ceny,
                                          TPobierzStawkeEvent stawki);
  int KolejnyPocz = -1, KolejnyKon = -1;  // a range inside days (the generator's)
  bool WszystkieOpakowania = false;       // every packaging goods item of the positions

  // kind 12
  void BudujKarteMag(TFmORXProgress* okno);
  void WczytajKarteMag(TFmORXProgress* okno);
  void KorygujPozycjePowiazane(KartaMagTow* karta);
  void UstawSqlPozycjiPowiazanej(TObject* sender, TKMQuery* zapytanie);
  void WyliczStanPoczKartyMag(TFmORXProgress* okno);
  void UtworzDniKartyMag();
  virtual void UstawSqlKartyMag(TDmPomBuf* modul);
  int DodajPozycjeKartyMag(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  int DodajPozycjeKartyMagPrzych(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  int DodajPozycjeKartyMagRozch(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  int DodajPozycjeKartyMagObroty(TDmPomBuf* modul, IntfPozDok* poz, int* klasa, int* wariant);
  KartaMagRec* PozycjaPowiazana = nullptr;
  bool DokNieliczone = false, WartZakupuWPrzychodach = false, RemanentyCzesciowe = false;
  // The goods type of the card's goods item (ElementTowaru holds only its id).
  int TypTowaruKarty = 0;
  // The goods linked to the suppliers chosen in TowaryDostawcow (kinds 2 and 12).
  void SpiszTowaryDostawcow();
  TMacSetOfIntegers TowaryWybranychDostawcow{100};

  // the stock card's fixed test run and the one-off packaging repair; the repair writes each
  // warehouse's document and marker in one transaction
  // The fixed test run: goods 26 from 01.01.2005 to 29.06.2006 at net sale prices with opening
  // values, loaded and handed to the caller to show (this build has no static run entry with
  // an output window).
  static std::unique_ptr<TRapObrMag> TestKartyMagazynowej(TDmORXWDWykazy* wykazy);
  // A closing row of the warehouse turnover that the repair corrects.
  struct WierszKorektyOpak {
    int TowId = 0, Stawka = 0;
    double IloscKon = 0, WartKon = 0;
  };
  // The closing rows of kind 2 of the prepared report (its MagId the warehouse); unset: the
  // report's own loading.
  using TObrotyMagazynuEvent = std::function<std::vector<WierszKorektyOpak>(TRapObrMag& raport)>;
  // Writes a correction document per warehouse 2 to 7 not yet marked in Konfig and marks it;
  // answers the number of documents (after the message box).
  static int NaprawKorektyOpakowan(TDmORXWDWykazy* wykazy, TObrotyMagazynuEvent obroty = {});
  DaneStanowNaDzien* GetDaneStanow() { return DaneStanow.get(); }
  KartaMagTow* GetKartaMag() { return KartaMagAktualna; }

public:
  // ---- turnover (kind 2): positions query, accumulation and summary
  void WczytajObrotyMag(TFmORXProgress* okno);
  void PodsumujObrotyMag(TFmORXProgress* okno);
  bool CzyPozycjeDataDod() const { return Param3 == 2; }
  virtual void UstawSqlObrotow(TDmPomBuf* modul);
  // The conditions every selection of the turnover query shares, as one text.
  AnsiString WarunkiSqlObrotow(TDmPomBuf* modul, const AnsiString& kolumnaDaty, const AnsiString& kolumnaKolejnego,
                               TDateTime dataGranicy, int kolejnyGranicy);
  int ObrMagZaliczPozycje(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant);
  // The document of the position ObrMagZaliczPozycje took last: the document's columns, which
  // the turnover query gives alike in each of its positions, read at its first position, and
  // whether its positions count (not before their warehouse's start point). DokId 0: none.
  struct DokumentObrotow {
    int DokId = 0, TypDok = 0, MagId = 0, KolejnyWDniu = 0, Opcja1 = 0, PoziomCen = 1;
    double Dzien = 0;
    bool Liczony = false;
  };
  DokumentObrotow OstatniDokumentObrotow;
  bool CzyRabatPozycji(int typDok, int opcja1, double ilosc, int* klasa) const;
  bool CzyLiczycWCenieMag(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant);
  bool CzyTowarWRaporcie(int towId);
  void ZnajdzOstatniDokKolejkiFifo();
  // Kind 2's "rozchodowe na przychód" options of stocktakings and packaging turnover.
  bool RemanentyNaPrzychod = false, OpakowaniaNaPrzychod = false;
  // The row of a goods item's positions (found or made), or null when it is not in the report.
  ObrMagMiniRec* WierszObrotow(int towId);
  // How kind 2 adds up its positions: the server sums them on PostgreSQL (Automatyczne and
  // WBazie), where every position sent to the client costs more than the sums, at sale and
  // purchase values (CenaObrMag 0 and 1; warehouse values need the reader's per-position
  // rules); otherwise, and with Czytnikiem, the reader adds them.
  TSumowanieEksportu SumowanieObrotow = TSumowanieEksportu::Automatyczne;
  bool CzySumyObrotowWBazie();
  // Kind 2 summed by the server: its SQL for one pass (the positions query grouped by goods;
  // with `dokladnieTowary`, a condition on X.TowId from TowaryPrzebiegu: only those goods,
  // their integers summed as such, no bound), the VAT codes of the listed goods in the order
  // they first appear, and the loading.
  AnsiString SqlSumObrotow(int przebieg, const AnsiString& dokladnieTowary = AnsiString());
  AnsiString SqlStawekObrotow(int przebieg, const AnsiString& towary);
  void SumujObrotyWBazie(TFmORXProgress* okno);
  // Starts kind 2's server sums before the goods are read (PrzygotujBuforTowarow): in a helper
  // thread on the report's connection, the report's object lent a second one meanwhile, on the
  // passes' queries as they stand. SumujObrotyWBazie takes them when its queries are the same,
  // else stops them. Nothing starts inside a transaction or off PostgreSQL.
  void ZacznijSumyObrotow();
  std::shared_ptr<struct SumyObrotowObok> SumyObok;

  // ---- sales on tills (kind 4)
  void WczytajSprzedazKas(TFmORXProgress* okno);
  int PoliczPozycjeDok();
  void UstawTypyDokSprzedazyKas();
  void UstawSqlSprzedazyKas(TDmPomBuf* modul);
  int DodajPozycjeSprzedazyKas(TDmPomBuf* modul, NormalnaPozDok* poz, int* klasa, int* wariant);
  // The receipts' VAT split of the period; 1 when there is no query (nothing read), else 0.
  int WczytajSumyVat(double& netto, double& vat, bool tylkoParagony);
  virtual AnsiString UstawSqlSumVat();
  void PodsumujSprzedazKas(TFmORXProgress* okno);
  // The stored sales of the goods records added to their rows; the records emptied.
  void SumujSprzedazeKas();
  int TowIdOd = -1, TowIdDo = -1;  // the goods-id interval of the FIFO loading, -1 none
  double NettoDokumentow = 0, VatDokumentow = 0, OdchylenieNetto = 0, OdchylenieVat = 0;
  // Kind 4 totals; the margin, purchase and stock totals are kind 5's members above.
  double SumaIlosc = 0, SumaWartZakBrt = 0, SumaWartSprzNet = 0, SumaWartSprzBrt = 0;
  double SumaRabatNetto = 0, SumaRabatBrutto = 0;

  // ---- printout (RapObrMagWydruk*.cpp): the print project, the build and the band handlers
  void PrzygotujWydruk() override;
  // The window's and the printout's titles of the report's kind (also the exports' titles).
  void UstawTytulyRodzaju();
  void BudujWydruk(TMPrintDocument* doc, TFmORXProgress* okno) override;
  void BaseBNrStrony(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis) override;
  // Page-begin closures: header images on the first page, the footer on every page; the
  // second also writes a provisional page number.
  void PoczatekStrony(TMPrintDocument* doc, TMPrintPage* strona, int liczba, const AnsiString& tekst, int& gora,
                      int& dol);
  void PoczatekStronyZNumerem(TMPrintDocument* doc, TMPrintPage* strona, int liczba, const AnsiString& tekst,
                              int& gora, int& dol);
  // Kind 4 by goods with the VAT-rate breakdown band.
  bool CzySprzedazWgTowarow();
  void PrzeliczSumyOkresow();
  // Holds the line fields the handlers write (none where the band lacks one).
  void ZnajdzPolaWydruku(TMPrintBand* pasmo);
  TMPrintField* PoleWydruku(const char* nazwa) const;
  // Switches off the line band's columns whose table column is not shown.
  void UkryjKolumnyPozaTabela(TMPrintBand* pasmo);
  // Splits the value columns of KolumnyWydruku into groups that fit the page; the count.
  int UkladKolumnWartosci(TMPrintDocument* doc, TMPrintBand* pasmo);
  void StanyIlWartUstawWydruk();
  void getWartoscRamki(AnsiString& tekst, int wiersz, int kolumna) override;
  void getSumaRamki(AnsiString& tekst, int kolumna) override;
  void HistoriaUstawWydruk();
  // the kinds' builds
  void WspolnyBudujWydruk(TMPrintDocument* doc);
  void StanyIlWartBudujWydruk(TMPrintDocument* doc);
  void StanyNaDzienBudujWydruk(TMPrintDocument* doc);
  void HistoriaBudujWydruk(TMPrintDocument* doc);
  void OpakZalegBudujWydruk(TMPrintDocument* doc);
  void TowZalegBudujWydruk(TMPrintDocument* doc);
  void BilansOpakBudujWydruk(TMPrintDocument* doc);
  void KartaMagBudujWydruk(TMPrintDocument* doc);
  void RankingBudujWydruk(TMPrintDocument* doc);
  // band handlers
  void BNaglowekPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BLiniaTowarowPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BLiniaRapObrotowPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void TowZalegDostawyDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  // Kind 5's line bands, plain and by deliveries, and kind 9's: one scheme (LiniaStanow).
  void LiniaStanyIlWartDrukuj(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void LiniaStanyIlWartWgDostawDrukuj(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void LiniaStanow(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis, bool wgDostaw);
  void StanyNaDzienDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void VatStanyDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void KontrahentDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BSpNaKasPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void StanyIlWartDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void HistoriaDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void OpakZalegDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void WymOpakDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void KartaMagDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void KartaMagTowarDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void KartaMagPodsumDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void RankingDrukujLinie(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  // The opening stock of the current card as the header lines print it (language text ids of
  // the caller: not computed, no stock, the value and the discount parts).
  AnsiString OpisStanuPoczatkowegoKarty(const char* idBrak, const char* idBezStanu, const char* idWartosc,
                                        const char* idRabat);
  // The stock card's header notes and list of cards; false for another list.
  bool getKartaOpis(const AnsiString& nazwa, RapDescRec* opis);
  // Kind 12 with configuration parameter 810 = 1: the card whose goods name sorts first.
  bool PoWczytaniu() override;
  // The parameter band after the data (configuration parameter 759 = 1).
  bool ParametryNaKoncu = false;
  // An owner's addition to the header band; empty unless set.
  std::function<void(TMPrintBand*, TMPrintDocument*, TMPrintRecordDescription*)> OnNaglowek;
  std::vector<std::pair<AnsiString, TMPrintField*>> PolaWydruku;
  TMPrintField* PoleWykresu = nullptr;
  AnsiString OpakZalegStrumien;       // the caption of the kind-11 stream being printed
  int PozycjeWydruku[2] = {0, 0};     // the build's two position slots, for the whole document
  std::vector<AnsiString> KolumnyTabeliWydruku;  // the table's columns when the build began
  bool CzyKolumnaTabeli(const AnsiString& klucz) const;
  // Closed-period dates per group of shops (whole day, -1 none, with the shop numbers); the
  // printout of kinds 2 and 9 lists them under FIFO control or lots in programs 5 and 39.
  std::map<int, std::vector<int>> DatyZamknieciaSklepow;
  void DodajDateOkresuZamknietego(const char* id);
};

// The key of a sale's day (its whole day number), week (ISO year x 100 + week) or month
// (year x 100 + month) by the goods choice 8, 9 or 10; the kind-4 group rows carry it.
int KluczOkresuSprzedazy(int wybor, TDateTime data);
// The FIFO loading of kind 4: the number of goods intervals for a count of positions in the
// database and of goods, and the interval size (10 000 goods up to 5 million positions, half
// that up to 10 million, and so on).
int PrzedzialyTowarow(int pozycji, int towarow, int& rozmiar);

// Whole days from 1 January of the date's year (0 for 1 January).
int DzienRoku(TDateTime data);

// The ".dat" line of one row in the program's text (before the OEM conversion).
AnsiString LiniaPlikuDat(const ObrMagRec& w);
// A quantity of a ".dat" line from whole thousandths, as the line writes a quantity summed in
// a double (two decimals of the value rounded to 3 places).
AnsiString IloscPlikuDat(int64_t tysieczne);
// The ".inf" line of the shop code and period.
AnsiString LiniaPlikuInf(const AnsiString& kodSklepu, TDateTime od, TDateTime do_);

// The order of a report result's export: parameters as name=value lines, the target folder,
// the kind of export (0 PDF file, 1 text file, 2 printout) and the number in the file name.
struct ZlecenieRaportu {
  AnsiString Parametry;
  AnsiString Katalog;
  int RodzajEksportu = 0;
  int Numer = 0;
};
// Runs the report of the kind from the order's parameters without windows and exports its
// result; exceptions pass on after the report is freed.
bool WykonajEksportRaportu(TDmORXWDWykazy* wykazy, int rodzaj, const ZlecenieRaportu& zlecenie, IRapPostep* postep);
// Writes the gathered report's result as the order asks, under the base name.
bool EksportujWynikRaportu(TRapObrMag* raport, const ZlecenieRaportu& zlecenie, const AnsiString& nazwa);
