// TORXRapSprzedazTowarow: the goods-sales report. For one period, or two side by side, it reads
// the sales of documents and receipts into rows of a grouping mode (goods items, assortments,
// categories, producers, users, days, weeks, months, parameter values, warehouses ...), one row
// list per section (the whole report, a warehouse or a counterparty), completes, totals and
// orders them, and adds stock levels and goods parameters.
//
// The report's data and SQL live here: the class and its row lists (RapSprzedazTowarow.cpp),
// the SQL texts (RapSprzedazTowarowSql.cpp), the row of a key (RapSprzedazTowarowKlucze.cpp),
// the position passes (RapSprzedazTowarowPozycje.cpp), receipts (RapSprzedazTowarowParagony.cpp),
// completion (RapSprzedazTowarowKompletowanie.cpp), summaries (RapSprzedazTowarowPodsumowanie.cpp),
// stocks and goods parameters (RapSprzedazTowarowStany.cpp). The answers to the output window:
// lists and titles (RapSprzedazTowarowListy.cpp), columns, cells and totals
// (RapSprzedazTowarowTabela.cpp), sorting (RapSprzedazTowarowSortowanie.cpp), the chart
// (RapSprzedazTowarowWykres.cpp), the parts of printouts and exports
// (RapSprzedazTowarowCzesci.cpp) and the printout (RapSprzedazTowarowWydruk.cpp).
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/base/OrxRapBase.h"
#include "reports/data/NormNaglDok.h"
#include "reports/filter/FiltrObrMagOpcje.h"
#include "reports/sales/SprzListaWierszy.h"
#include "reports/utils/FiltrTypowTowarow.h"
#include "reports/utils/KlasyfikacjaDok.h"
#include "reports/utils/RapListaIndeksowana.h"
#include "reports/utils/RapMapaDwupoziomowa.h"

class TDmPomBuf;
class ObrMagTowBuf;
class TDmORXListaTowarow;
class TMPrintBand;
class TMPrintField;
class TMPrintDocument;
class TMPrintPage;
struct TMPrintRecordDescription;
class NormalnaPozDok;
class TKMQuery;
class TFmRapFiltrObrMag;
class TORXRapTekstyDok;
class TFmRapOutput;

// The grouping modes of the report (the values of TWyborTowarow).
enum : int {
  wtTowary = 0, wtWszystkieTowary = 1, wtAsortymenty = 2, wtKategorie = 3, wtProducenci = 4, wtDokument = 5,
  wtUzytkownicy = 6, wtDostawy = 7, wtDni = 8, wtTygodnie = 9, wtMiesiace = 10, wtParametry = 11, wtInne12 = 12,
  wtPromocje = 13, wtDostawcy = 14, wtArtykuly = 15, wtInne16 = 16, wtMagazyny = 17,
};

class TORXRapSprzedazTowarow : public TOrxRapBase {
public:
  explicit TORXRapSprzedazTowarow(TDmORXWDWykazy* wykazy);
  ~TORXRapSprzedazTowarow() override;

  // ---- base operations replaced
  bool CzySaDane() override;
  void CzyscDane() override;
  void WczytajDane(TFmORXProgress* okno) override;
  bool CzyWczytacBuforTowarow() override { return false; }

  // ---- own virtual operations, in their order
  virtual void UstawSqlPozycji(TDmPomBuf* dm);
  virtual AnsiString WarunekDatySql(bool czyOd, TDateTime data, TDateTime dataGranicy, int kolejnyGranicy);
  virtual TSprzListaWierszy* ZnajdzListeWierszy(int klucz);
  virtual bool CzyWierszNiezerowy(int wiersz);
  virtual void CzyscWiersze();
  virtual bool CzyUwzglednicHarmonogram(const AnsiString& opcje);
  virtual int GetWartoscDostawcy(int) { return 1; }
  virtual AnsiString GetSqlTestuDanych();
  virtual AnsiString GetSqlSumVat(bool paragonyWlasne, bool sprzedazNaKasach);
  virtual AnsiString GetSqlParagonow();
  virtual int GetWartoscDomyslna() { return 0; }
  virtual bool CzySumowacWgKlucza() { return SumujWgKlucza; }
  virtual double GetStanMagazynowy(int towId, TMacSetOfIntegers* magazyny);
  virtual void SumujWartosciVat();
  virtual void NowyMagazyn(int) {}
  virtual AnsiString GetSqlIlosciParagonow();

  // ---- preparation before a run (the run entries' common step)
  static void Przygotuj(TORXRapSprzedazTowarow* raport);
  void UstawTytuly();

  // The document-text selection of the report, made on the first call; freed with the report.
  TORXRapTekstyDok* GetTekstyDok();
  std::unique_ptr<TORXRapTekstyDok> TekstyDok;

  // ---- the filter window's options (RapSprzedazTowarowOpcje.cpp): 1 accepted, 4 refused
  int AkceptujParametry(TFmRapFiltrObrMag* okno);
  int PoliczTowary();
  void PrzygotujBuforTowarow(TDmORXWDWykazy* wykazy);
  // The printout's parameter description from the window's visible panels.
  void WczytajParametryWydruku(TFmRapFiltrObrMag* okno);

  // ---- the filter loop and the run entries (RapSprzedazTowarowUruchomienie.cpp)
  // The filter window until its options are accepted (true) or it is cancelled (false).
  bool PokazFiltr(TFmRapFiltrObrMag* filtr);
  bool PokazOknoFiltru() override;
  void PodlaczOkno(TFmRapOutput* okno);
  TOrxRapBase* UtworzNowyRaport(TOrxRapBase* wzor, bool& obslugiwany, bool tylkoSprawdz) override;
  // The report on its own connection with its options accepted (null when cancelled); the
  // report frees its filter window.
  static std::unique_ptr<TORXRapSprzedazTowarow> UtworzRaport(TDmORXWDWykazy* wykazyGlowne, TMConfig* konfiguracja,
                                                              TZmianaKonfiguracjiEvent onZmianaKonfiguracji, int magId,
                                                              bool wgMagazynow);
  static bool EdytujParametry(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, int magId, bool wgMagazynow);
  static bool WykonajZHarmonogramu(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, TZapiszLogEvent onZapisz,
                                   IRapPostep* odbiorcaPostepu, int magId, bool wgMagazynow);
  static bool PokazRaportTowarow(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* towary);
  static bool PokazRaport(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, TZmianaKonfiguracjiEvent onZmianaKonfiguracji,
                          int magId, bool wgMagazynow);
  static bool ZatwierdzFiltrHarmonogramu(TORXRapSprzedazTowarow* raport, TFmRapFiltrObrMag* filtr);

  // ---- the data run
  void UstawTypyDokumentow();
  void SprzWczytajDane(TFmORXProgress* okno, const AnsiString& tekst);
  int LiczbaPrzebiegowPozycji();
  int DodajPozycjeSprzedazy(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  int KlasyfikujPozycje(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  int KlasyfikujPozycjeFaktury(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  void WczytajParagony(TFmORXProgress* okno, const AnsiString& tekst);
  void WczytajSumyVat();
  bool CzySaDokumentySprzedazy();
  void KompletujDane(TFmORXProgress* okno, const AnsiString& tekst);
  void PodsumujDane(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno, const AnsiString& tekst);
  void UstawBiezacaListe(int indeks);
  void UsunZeroweWiersze(TFmORXProgress* okno, const AnsiString& tekst);
  void WczytajNazwyGrup(TFmORXProgress* okno);
  static double WyliczRabatProc(double wartosc, double rabat);
  void WczytajStanyList(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno, const AnsiString& tekst);
  void WczytajStanyWgMagazynow(TFmORXProgress* okno);
  // The central stock of every goods row's description (with the goods' stock on): sent with
  // the goods data, or summed over the central warehouses; without either nothing changes.
  void WczytajStanyCentrali(TFmORXProgress* okno);
  int LiczbaPozycjiDokumentow();
  void WczytajParametryTowarow(TFmORXProgress* okno);
  void WczytajPoprzednieStawkiVat(TFmORXProgress* okno);
  // The report's dates against the default opening-balance register of its warehouses,
  // without asking; the refusal's text goes to komunikat.
  bool SprawdzDatyBO(AnsiString& komunikat);

  // ---- rows of keys
  SprzWierszRec* PobierzWiersz(int id, TDateTime data, int klucz, const AnsiString& nazwa);
  int GetKluczWiersza(int id, TDateTime data);
  SprzWierszRec* UtworzWiersz(int id, TDateTime data, const AnsiString& nazwa, bool zNazwa);
  bool CzyNiezerowy(const SprzWierszRec* wiersz) const;

  // The period (0 or 1) of a movement's date; -1 when it falls into neither.
  int OkresDaty(TDateTime data) const;

  // ---- members, in order
  std::vector<std::pair<TMPrintField*, AnsiString>> PolaKolumnWydruku1, PolaKolumnWydruku2;
  int TowIdOd = -1, TowIdDo = -1;
  TMPrintBand* PasmoWydruku1 = nullptr;
  TMPrintBand* PasmoWydruku2 = nullptr;
  TMPrintBand* PasmoWydruku3 = nullptr;
  std::unique_ptr<TDmORXListaTowarow> DmListaTowarow;
  std::unique_ptr<TDmPomBuf> DmPomBuf;
  int KolejnyWDniuBO = -1;
  TMacSetOfIntegers TypyDokSprzedazy{100}, TypyDokFaktur{100};
  AnsiString TekstKontrahentow, TekstMagazynow, TekstAsortymentow, TekstDokumentow;
  NormNaglDokRec NaglowekDok;
  int RodzajWykresu = 0;
  int ZapamietanaLista = 0;
  int RodzajDaty = 0;
  bool CzyKontrolaFIFO = false;
  bool CzyPracaZPartiami = false;
  bool TowaryWSql = false;
  int TrybPoprzednichStawekVat = 0;
  TMacIntegerIndex PoprzednieStawkiVat{100};
  bool OdbudujDrzewo = false;
  bool CzyCentralaSieci = false;
  bool SumujWgKlucza = false;
  bool CzyWierszeTowarowe = false;
  int NrOkresu = 0;
  TRapListaIndeksowana ListaOpisowTowarow;
  TRapMapaDwupoziomowa MapaParametrow;
  std::map<int, AnsiString> NazwyParametrow;
  TRapListaIndeksowana ListaOpisowGrup;
  std::map<int, TSprzListaWierszy*> IndeksList;
  std::map<int, int> BuforKluczyGrup;
  std::unique_ptr<std::vector<TSprzListaWierszy*>> ListyWierszy;  // owns the lists
  std::map<int, AnsiString> NazwyMagazynow;
  TSumyOkresow* BiezaceSumy = nullptr;
  TWyborTowarow Wybor = 0;
  bool WybTowGrupowanie = false;
  int CenyZak = 0;
  TDateTime DataPocz, DataKon, Data2Pocz, Data2Kon;
  TDateTime DataZmianyStawekVat;
  TDateTime DataOstatniegoBO;
  TDateTime DataCzasPocz, DataCzasKon;
  bool PominZerowe = false, PominUsunieteTow = false, Okres2 = false, CzyParagonyWlasne = false,
       CzySprzedazNaKasach = false;
  bool WgMagazynow = false;
  bool KodSpecjalny = false;
  bool AktualneCeny = false;
  bool CzyParagony = true, RozbijWgKontrahentow = false, KorektyPartiiWgDatyDok = false;
  const TStanFiltruTypowTowarow* FiltrTypowTowarow = nullptr;  // not owned; null: no goods-type filter
  int RodzajWydruku = 0;
  bool WczytajStany = false, WczytajStanyMagazynow = false, PominUslugi = false;
  TRodzajeDokSprzedazy DokSprzedazy;
  int MarzaNetBrt = 0, MarzaWStu = 0;
  int IndeksBiezacejListy = 0;
  bool WszystkieTowary = false;
  TMacSetOfIntegers Producent{100}, Kontrahent{100}, Asortyment{100}, Kategoria{100}, Artykuly{100}, Magazyn{100},
      Dokument{100}, Uzytkownik{100}, Towary{100}, Dostawcy{100}, TowaryDostawcow{100}, TowaryHarmonogramu{100};
  bool ZbiorTowarowZWywolania = false;
  TSprzListaWierszy* BiezacaLista = nullptr;
  // Members the class table lacks: the supplier relation of grouping mode 14 (0 only the
  // chosen supplier delivers) and the one-shot flag of table sorting.
  int TrybDostawcy = 0;
  bool PominSortowanie = false;

  // ---- the FIFO road of the sales loading (RapSprzedazTowarowFifo.cpp)
  void WczytajSprzedazFifo(TFmORXProgress* okno);
  void PrzygotujTowaryFifo(TFmORXProgress* okno, ObrMagTowBuf& towary);
  int KlasyfikujZakupFifo(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  int KlasyfikujSprzedazFifo(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant);
  void PodsumujObroty(TFmORXProgress* okno, ObrMagTowBuf& towary);

  // ---- the assortment tree of grouping mode 2 (RapSprzedazTowarowPodsumowanie.cpp)
  void UtworzDrzewaList(std::vector<TSprzListaWierszy*>& listy);
  bool CzyAsortymentZDanymi(TORXAsTreeNode* wezel) override;
  void PodsumujDrzewo(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno);

  // ---- chart (RapSprzedazTowarowWykres.cpp)
  int getChartType() override { return RodzajWykresu; }
  bool CzyWykres() override { return true; }
  bool CzyDwaOkresy(int seria) override;
  AnsiString getChartKey() override;
  void getChartParams(TStringList* lista) override;
  void getChartCaption(int seria, int& punkty, AnsiString& tytul) override;
  void getChartX(int seria, int punkt, double& x, AnsiString& etykieta) override;
  void getChartY(int seria, int punkt, double& y, AnsiString& etykieta) override;
  void getChartOkresy(int seria, int punkt, double& okres1, double& okres2, AnsiString& etykieta) override;
  bool CzyStalyTypWykresu() override { return true; }

  // ---- description, lists and titles (RapSprzedazTowarowListy.cpp)
  bool getRapDesc(const AnsiString& lista, RapDescRec* opis) override;
  AnsiString getTableKey() override;
  AnsiString getRapTitle() override;
  void ZmianaListy(const AnsiString& lista, const AnsiString& wartosc) override;
  bool getOpcjaTekst(int opcja, AnsiString& tekst) override;

  // ---- columns, cells and totals (RapSprzedazTowarowTabela.cpp)
  void createColumns(TMMaster* naglowek) override;
  int getRowCount() override;
  int getColumnKind(const AnsiString& kolumna) override;
  void getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) override;
  void getCellColors(int, const AnsiString&, int&, int&, bool) override {}
  int getSummaryRowCount() override;
  void getSummaryText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) override;
  bool CzyWierszDoEksportu(int wiersz) override;
  int getObiektKomorki(int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids,
                       AnsiString& tekst) override;
  // The value of a value column for a period (0 or 1), rounded to 4 places; kwota: an amount
  // (else a quantity); ukryta: a purchase-side value the user may not see. False for a key
  // that is no value column.
  bool GetWartoscKolumny(const SprzWierszRec* w, const AnsiString& kolumna, int okres, double& wartosc, bool& kwota,
                         bool& ukryta) const;
  bool CzyWierszeTowarow() const;
  // The same for the totals of the current list (row 1: the deviations).
  bool WartoscPodsumowania(const AnsiString& kolumna, int wiersz, int okres, double& wartosc, bool& kwota,
                           bool& ukryta) const;

  // ---- sorting (RapSprzedazTowarowSortowanie.cpp)
  void Sortuj(const AnsiString& kolumna, int kierunek) override;
  bool CzySortowalna(const AnsiString& kolumna) override;
  bool CzyDomyslnaKolumnaSortowania(const AnsiString& kolumna) override;

  // ---- parts of printouts and exports (RapSprzedazTowarowCzesci.cpp)
  void GetTXTLiczbaPoziomow(int& ile) override;
  AnsiString GetTXTTytul(int czesc) override;
  void TXTUstawKomplet(int czesc) override;
  int GetTXTLiczbaPozycji(int poziom) override;
  void TXTWybierzPozycje(int poziom, int pozycja) override;
  AnsiString GetTXTPozycja(int poziom, int pozycja) override;
  void PrzygotujDoWydruku() override {}
  void PrzywrocPoWydruku() override;
  // A spreadsheet or text export of a counterparty split for all counterparties, not split
  // into parts by the configuration: one part joins every section's rows.
  bool CzyEksportWspolny();

  // ---- printout (RapSprzedazTowarowWydruk.cpp)
  void PrzygotujWydruk() override;
  void BudujWydruk(TMPrintDocument* doc, TFmORXProgress* okno) override;
  virtual void BNaglowekPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BLiniaPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BKontrahentPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BRozbVatPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void DodajPasmaStrony(TMPrintDocument* doc, TMPrintPage* strona, int liczba, const AnsiString& tekst, int& gora,
                        int& dol);
  // The fixed fields of the line band the last build found (null: the band lacks it).
  struct TPolaLinii {
    TMPrintField *Wykres, *LTowar, *Lp, *MagNazwa, *Asortyment, *Asort, *Producent, *Kat, *Nazwa, *Sww, *Opis1,
        *Opis2, *Opis3, *Opis4, *Kod, *IdTowaru, *Jm, *SpVatProc, *AktCenaEw, *AktCenaDet, *StanIlosc, *Stan,
        *StanWMagCentr;
  } PolaLinii{};
  bool ParametryNaKoncu = false;  // the parameter band after the table

private:
  // Rows of the table row (tree lines turned into rows unless rows are addressed directly).
  const SprzWierszRec* WierszTabeli(int wiersz) const;
  // The list's item count, an item's display text and key, and its caption.
  int LiczbaPozycjiListy(const AnsiString& lista);
  AnsiString TekstZListy(const AnsiString& lista, int pozycja);
  AnsiString NaglowekListy(const AnsiString& lista);
  void WybierzZListy(const AnsiString& lista, int pozycja);
  // Adds records of a band in one column with the page callback of this report.
  void DodajRekordy(TMPrintDocument* doc, int ile, TMPrintBand* pasmo);
  int LiczbaLiniiWydruku();
  int PozycjaWydruku1 = 0, PozycjaWydruku2 = 0;  // the build's two position variables

  // The default register's earliest boundary when its date check stored one, else (0, -1).
  void GranicaBO(TDateTime& data, int& kolejny);
  bool CzyGranicaBO();
  // The receipt flags of the chosen kinds: own receipts (type 21) and till sales (type 20).
  bool KlasyfikujParagon(int typDok) const;
  // The receipts' period (the second or the first): start, end, upper bound and type list.
  void OkresParagonow(bool drugi, TDateTime& s, TDateTime& e, AnsiString& koniec, AnsiString& typy);
  AnsiString FiltrTowarowParagonow();
  // The condition on the chosen document texts (a document holds one of them), as a fragment
  // that begins and ends a line; empty when no text is chosen.
  AnsiString WarunekTekstowDok();
  // The goods item's integer column of the report goods buffer.
  int PoleTowaru(int towId, int kolumna);
  // Whether the goods item passes the producer, category, article and assortment sets.
  bool TowarWZbiorach(int towId);
  void DodajSprzedaz(SprzWartosciRec& v, NormalnaPozDok* poz, int typ, double& zn, double& zv, double& sn,
                     double& sv);
  void DodajZwrot(SprzWartosciRec& v, NormalnaPozDok* poz, int typ, double& zn, double& zv, double& sn, double& sv);
  void WartoscZakupu(NormalnaPozDok* poz, int wariant, bool minus, double& n, double& v);
  void PodsumujWiersz(SprzWierszRec* w, TSprzListaWierszy* lista, int okresy);
  void UsunListe(TSprzListaWierszy* lista);
};
