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
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/dizod/LkStringList.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/base/OrxRapBase.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/KontrBuf.h"
#include "reports/data/NormNaglDok.h"
#include "reports/data/ObrMagBuf.h"
#include "reports/data/ObrMagTowBuf.h"
#include "reports/data/Slowniki.h"
#include "reports/data/UzytkBuf.h"
#include "reports/turnover/DaneRodzajow.h"
#include "reports/turnover/DaneSprzZakKontr.h"
#include "reports/turnover/HistoriaStanu.h"
#include "reports/turnover/KartaMag.h"
#include "reports/turnover/ListaTowarowRaportu.h"
#include "reports/turnover/OpakZaleg.h"
#include "reports/turnover/SprzZakKontr.h"
#include "reports/filter/FiltrObrMagOpcje.h"
#include "reports/utils/FiltrTypowTowarow.h"

class IntfPozDok;
class NormalnaPozDok;
class TDmORXTowar;
class TDmORXListaTowarow;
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
  TDmORXListaTowarow* ListaTypowTowarow = nullptr;
  bool TypyOgraniczone = false;  // the goods-type settings exclude some goods
  AnsiString EdKontrahent, EdMagazyn, EdAsortyment;
  int CbKodNaWydruku = 0, CbWylWart = 0, CbCenyZak = 0;
  bool PanCenaIlWartWidoczny = false;
  bool JedenTowar = false;      // kind 12: the goods item chosen as one element
  int ElementTowaruId = -1;     // that element's id, -1 when new (unsaved)
  int LiczbaKontrahentow = 0;   // the window's counterparty list
  AnsiString OpisJedynegoKontrahenta;
  int WyborLimituRankingu = 0;  // kinds 14 and 16: the second limit choice
  TStanFiltruTypowTowarow StanTypowTowarow;  // the goods-type settings that TypyOgraniczone reports
  TFmRapFiltrObrMag* Okno = nullptr;         // the window whose controls make the parameter lines
};

// The modal goods list: marks goods in the set; false when the user cancels.
using TWyborTowarowEvent = std::function<bool(TListaTowarowRaportu& lista, TMacSetOfIntegers& zaznaczone)>;

class TRapObrMag : public TOrxRapBase {
public:
  explicit TRapObrMag(TDmORXWDWykazy* wykazy);
  ~TRapObrMag() override;

  // ---- chart and table: every answer goes to the kind's row of the table in
  // RapObrMagTabela.cpp; a kind without its own operation gets the default named there
  bool CzyWykres() override;
  int getChartType() override;
  AnsiString getChartKey() override { return AnsiString(); }
  void getChartParams(TStringList* lista) override;
  void getChartCaption(int seria, int& punkty, AnsiString& tytul) override;
  void getChartX(int seria, int punkt, double& x, AnsiString& etykieta) override;
  void getChartY(int seria, int punkt, double& y, AnsiString& etykieta) override;
  bool CzyStalyTypWykresu() override;
  bool getRapDesc(const AnsiString& lista, RapDescRec* opis) override;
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
  bool CzyTowaryWSql();
  virtual bool CzyTowaryWSqlEksport() { return TowaryWSql; }
  void UstawSqlEksportu(TDmPomBuf* modul);
  int DodajPozycjeEksportu(TDmPomBuf* modul, IntfPozDok* poz, int* indeks, int* wariant);
  // The goods ids of pass `przebieg` and the warehouses, as " AND ..." conditions (may be empty).
  AnsiString FiltrTowarowIMagazynow(int przebieg);
  // Kind 3 summed by the server: one grouped query per pass (PostgreSQL).
  void SumujEksportWBazie(TFmORXProgress* okno);
  // Its SQL for one pass; zwartyKlucz: the last counterparty by a packed key (see below).
  AnsiString SqlSumEksportu(int przebieg, bool zwartyKlucz);
  // Whether every document's date, sequence and id fit the packed key.
  bool ZwartyKluczEksportu();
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

  // ---- scheduled run (RapObrMagHarmonogram.cpp)
  // Runs a report of the kind from the configuration without windows; true on success. The
  // log closure receives every step and problem; exceptions of the load pass on.
  static bool WykonajHarmonogram(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, const TZapiszLogEvent& log,
                                 IRapPostep* postep, int rodzaj);
  bool PrzygotujHarmonogram(TFmRapFiltrObrMag* okno);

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
  TDmORXListaTowarow* ListaTypowTowarow = nullptr;  // the filter window's, not owned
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

  // ---- what the turnover table reads beyond the kinds' holders
  // The report sums of kinds 3 and 4 (the kind-5 loading keeps its totals in some of them).
  double SumaIlosc = 0, SumaWartZakNet = 0, SumaWartZakBrt = 0, SumaWartSprzNet = 0, SumaWartSprzBrt = 0;
  double SumaMarzaProc = 0, SumaMarzaKwota = 0, SumaIloscPocz = 0, SumaIloscPrzych = 0, SumaIloscRozch = 0;
  double SumaIloscKon = 0, SumaWartPrzec = 0, SumaRabatNetto = 0, SumaWartPocz = 0, SumaWartKon = 0;
  double SumaWartPrzych = 0, SumaWartRozch = 0, SumaPrzecenPrzych = 0, SumaPrzecenKon = 0, SumaRabatBrutto = 0;
  // Kind 4: the deviation totals row, and the deviation of the documents' VAT breakdown.
  bool LiczOdchylenia = false;
  double OdchylenieNetto = 0, OdchylenieVAT = 0;
  // Kind 4: the current prices of the goods card are shown.
  bool AktualneCeny = false;
  // Kinds 2, 4 and 9: the VAT column shows the rates met in the row's positions.
  bool StawkiZPozycji = false;
  // Kinds 14 and 16: the chart kind (1 bar).
  int RodzajWykresuRankingu = 1;
  // Kind 12: the filter's "Sortuj po dacie rosnąco".
  bool SortujPoDacieRosnaco = false;
  // Kind 13: the position of the counterparty shown in BilansOpak.
  int KontrahentBilansuOpak = 0;
  // Kind 5: stock split into a column per warehouse, rows per delivery, deviation columns
  // (0 none, 1 from the minimum, 2 from the maximum, 3 both), and the total weight.
  bool RozbijNaMagazyny = false, RozbijWgDostaw = false;
  int OdchyleniaStanow = 0;
  double SumaWagi = 0;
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
  // The goods list's filters and, for a list choice, its window.
  bool WybierzTowaryListy(TFiltrObrMagOpcje* opcje);
};

// Whole days from 1 January of the date's year (0 for 1 January).
int DzienRoku(TDateTime data);

// The ".dat" line of one row in the program's text (before the OEM conversion).
AnsiString LiniaPlikuDat(const ObrMagRec& w);
// The ".inf" line of the shop code and period.
AnsiString LiniaPlikuInf(const AnsiString& kodSklepu, TDateTime od, TDateTime do_);
// Whether a shop code may name the export files and begin the ".inf" line: no "/", "\", "..",
// comma or control character.
bool KodSklepuPoprawny(const AnsiString& kod);
