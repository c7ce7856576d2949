// TOrxRapBase: the base of every report object. It answers the common operations of its two
// interfaces, adds the operations every report may override, keeps the state all reports
// share, owns a loading thread (with a second connection when a factory gives the report a
// private lists module) and routes progress texts and abort questions to a sink or a window.
//
// The printout bands, print, preview and PDF of every report are here (the print engine's
// bands, the printer module). Operations whose base behaviour needs the output windows or the
// office and mail layers (spreadsheet, text and office exports, e-mail) are present in their
// order and do nothing here; those layers override them. The chart window opens through the
// window that the window layer registers (OknoWykresu.h).
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/ListaParTekstow.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/base/RapBOMagazynu.h"
#include "reports/base/RejestrNazwArkuszy.h"
#include "reports/data/ParamRapBuf.h"
#include "reports/support/DfPrintRec.h"

class TFmORXProgress;
class TMPrintBand;
class TMPrintDocument;
class TMPrintPage;
class TMPrintField;
class TMPrinter;
class TDmORXDrukarka;
struct TMPrintRecordDescription;
class QPainter;
class QRect;
class QFont;
class TObject;
class TMThread;
class TCriticalSection;
class TComponent;
class TForm;
class TORXKonfigXls;
class TORXFormyPlatnosci;
class TORXRapListaBO;
class TRapBuforTowarow;
class TMacSetOfIntegers;
class IRapPostep;

// Unit texts of the report framework (language section "OrxRap_rapbase"), read on first use
// and kept until the program ends.
const AnsiString& ORX_RAP_BRAK_DANYCH();  // "Brak danych do raportu"
const AnsiString& ORX_RAP_UWAGA();        // "Uwaga"
const AnsiString& ORX_RAP_INFORMACJA();   // "Informacja"
const AnsiString& ORX_RAP_BLAD();         // "Błąd"
const AnsiString& ORX_RAP_TAK();          // "Tak"
const AnsiString& ORX_RAP_NIE();          // "Nie"

using TZmianaKonfiguracjiEvent = std::function<void(TMConfig* konfiguracja)>;

class TOrxRapBase : public IOrxRapOutput {
public:
  explicit TOrxRapBase(TDmORXWDWykazy* wykazy);
  ~TOrxRapBase() override;
  TOrxRapBase(const TOrxRapBase&) = delete;
  TOrxRapBase& operator=(const TOrxRapBase&) = delete;

  // ---- IOrxRapChart
  int getChartType() override { return 0; }
  bool CzyDwaOkresy(int) override { return false; }
  void getChartParams2(int, TStringList*) override {}
  void getChartCaption2(int, int, int&, AnsiString&) override {}
  void getChartX(int seria, int punkt, double& x, AnsiString& etykieta) override;
  void getChartX2(int, int, int, double&, AnsiString&) override {}
  void getChartY2(int, int, int, double&, AnsiString&) override {}
  void getChartOkresy(int, int, double&, double&, AnsiString&) override {}
  void PokazWykres() override;
  bool CzyStalyTypWykresu() override { return false; }

  // Turns the position of a series in the getChartParams list into the key after the first
  // "=" of its line; a line without "=" leaves the position. Raises EListError for a
  // position outside the list and EConvertError for a key that is no integer.
  void MapujSerieWykresu(int& seria);

  // ---- IOrxRapOutput
  void OdczytajParametrListy(const AnsiString&, void*) override {}
  // Keeps a check list's choices: in the report configuration when there is one, else in
  // the registry under the table key's "CheckListyParam".
  void ZapiszParametrListy(const AnsiString& lista, const AnsiString& wartosc) override;
  void UstawWartoscListy(const AnsiString& lista, const AnsiString& wartosc) override;
  // Makes every value line's key usable (see NormalizujKluczeListy).
  void PrzygotujOpis(RapDescRec* opis) override;
  // The report's description of the list, its keys made usable and, when the installation
  // sorts lists and the report lets this one be sorted, its lines sorted.
  bool getListaWartosci(const AnsiString& lista, RapDescRec* opis) override;
  // Whether the installation's list sorting applies to the list.
  virtual bool CzySortowacListe(const AnsiString&) { return true; }
  // The chosen line of the prepared list (0 when none is); -1 for a list not described.
  int getIndeksWybranego(const AnsiString& lista);
  bool CzyListaDostepna(const AnsiString&) override { return true; }
  int getDomyslnyKierunekSortowania() override { return 1; }
  bool CzyKonfigurowalneKolumny() override { return true; }
  void Drukuj(int tryb) override;
  void DrukujZWykresem(const AnsiString& klucz, int tryb) override;
  bool CzyDrukowanie() override { return true; }
  void EksportTxt(const AnsiString& plik, bool komplet) override;
  bool CzyEksportTxt() override { return true; }
  void EksportXls(const AnsiString& plik, bool komplet) override;
  bool CzyEksportXls() override { return true; }
  void EksportOO(const AnsiString& plik, bool komplet) override { EksportOODoPliku(plik, komplet); }
  bool CzyEksportOO() override { return true; }
  bool CzyWierszDoEksportu(int) override { return true; }
  void EksportTabeli(const AnsiString&) override { ZapiszTabeleDoPliku(AnsiString()); }
  bool CzyEksportTabeli() override { return false; }
  void EksportPdf() override;
  void WyslijPdfEmail() override;
  void WyslijXlsEmail(bool komplet) override;
  TDmOrxMail* GetDmMail() override;  // created on first use
  bool CzyEksportPdf() override { return false; }
  int getWartoscDodatkowa() override { return 0; }
  void UstawWartoscDodatkowa(int, void*) override {}
  bool CzyWartoscDodatkowa(const AnsiString&) override { return false; }
  TORXAsIdxList* GetIndeksDrzewa() override { return IndeksWidocznych; }
  TDmORXListaAsortymentow* GetDrzewoAsortymentow() override { return DrzewoAsortymentow; }
  void OdbudujIndeksDrzewa() override;
  bool CzyAsortymentZDanymi(TORXAsTreeNode*) override { return true; }
  void PrzebudujDrzewo() override;
  bool CzyTrybDrzewa() override { return false; }
  TStringList* getListaLiniiDrzewa() override { return nullptr; }
  void RozwinGalaz(int, bool) override {}
  void getStanWezla(int, int&, int&, int&) override {}
  bool getGalezieWezla(int, void*, int, int) override { return false; }
  TMConfig* GetKonfiguracjaHarmonogramu() override;
  void ZglosZmianeKonfiguracji(int) override;
  bool getOpcjaTekst(int, AnsiString& tekst) override;
  void getOpcjeTekst(AnsiString& tekst) override;
  TDmORXWDWykazy* GetDmWykazy() override { return DmWykazy; }
  FiltrWyroznienRec* getFiltrWyroznien(const AnsiString& klucz) override;
  bool CzyWyroznic(FiltrWyroznienRec* filtr, bool tekstowy, int wiersz, const AnsiString& kolumna) override;
  void WyliczWyroznienia(FiltrWyroznienRec* filtr, std::map<int, int>& wiersze) override;
  bool CzyPrawoKonfiguracjiKolumn() override;
  int getObiektKomorki(int, const AnsiString&, int&, TMacSetOfCoords* ids, AnsiString& tekst) override;
  int ObslugaKomorkiA(int, const AnsiString&, int, int, int, int, void*) override { return 0; }
  int ObslugaKomorkiB(int, const AnsiString&, int) override { return 0; }
  void UstawKomentarz(const AnsiString& tekst) override { Komentarz = tekst; }

  // ---- own operations
  virtual bool CzySaDane() { return false; }
  virtual void CzyscDane() {}
  virtual void WczytajDane(TFmORXProgress*) {}
  virtual bool PoWczytaniu() { return true; }
  virtual bool PokazOknoFiltru() { return false; }
  virtual int WczytajBuforTowarow() { return 1; }
  virtual bool CzyWczytacBuforTowarow() { return true; }
  virtual void PrzygotujWydruk() {}
  virtual void BudujWydruk(TMPrintDocument*, TFmORXProgress*) {}
  virtual void BaseBWartosci(TMPrintDocument* doc, int& przebiegi);
  virtual void getWartoscRamki(AnsiString& tekst, int, int) { tekst = AnsiString(); }
  virtual void getSumaRamki(AnsiString& tekst, int) { tekst = AnsiString(); }
  virtual void BaseBNrStrony(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  virtual int DrukujRaport();
  virtual void GetTXTLiczbaPoziomow(int& ile) { ile = 0; }
  virtual AnsiString GetTXTTytul(int) { return AnsiString(); }
  virtual AnsiString GetTXTOpis(int) { return AnsiString(); }
  virtual void TXTUstawKomplet(int) {}
  virtual int GetTXTLiczbaPozycji(int) { return 1; }
  virtual void TXTWybierzPozycje(int, int) {}
  virtual bool TXTCzyWyroznienia(int komplet);
  virtual AnsiString GetTXTPozycja(int, int) { return AnsiString(); }
  virtual bool getKolejnoscList(TStringList*) { return false; }
  virtual void EksportXlsOle(TFmORXProgress* okno);
  virtual void EksportXlsDoPliku(TFmORXProgress* okno);
  virtual void EksportOODoPliku(const AnsiString& plik, bool komplet);
  virtual void EksportTxtDoPliku(TFmORXProgress* okno);
  virtual bool ZapiszTabeleDoPliku(const AnsiString& plik);
  virtual int EksportujDoPdf(const AnsiString& plik);
  virtual int EksportujDoPdfZalacznik(const AnsiString& plik, AnsiString& sciezka, const AnsiString& katalog);
  virtual int EksportujDoPdfPliku(const AnsiString& plik, AnsiString& sciezka);
  virtual void getLinieDrzewa(AnsiString& tekst, int wiersz, bool kody);
  virtual void PrzygotujDoWydruku() {}
  virtual void PrzywrocPoWydruku() {}
  virtual int getMaxIdWZapytaniu() { return 255; }
  // A new report of the model's kind with the model's options; the base has none to make.
  virtual TOrxRapBase* UtworzNowyRaport(TOrxRapBase*, bool& obslugiwany, bool) {
    obslugiwany = false;
    return nullptr;
  }
  // Appends to `cel` copies of the schedule and window parameters of `zrodlo`, the last first
  // (either may be null: nothing happens).
  static void KopiujParametryKonfiguracji(TMConfig* zrodlo, TMConfig* cel);
  // Appends the names of the window parameters ("KonfKol", "PNarzZCentr", "PKonfUzNS",
  // "RaportZZakladki", "PrzyciskZSekcji"); nothing without a list.
  static void DodajNazwyParametrowOkna(TStringList* lista);
  // Deletes every parameter whose name holds no schedule or window parameter name.
  static void ZostawParametrySpecjalne(TMConfig* konfiguracja);
  // A name equal to "PNarzZCentr" or "PKonfUzNS", or holding a schedule parameter name.
  static bool CzyParametrSpecjalny(const AnsiString& nazwa);
  // Tells the report again the list choices remembered (after a printout or export).
  void PrzywrocWyborList();
  // Item `pozycja` of a described list passed to ZmianaListy by its key (its number when the
  // item has no key), under `innaNazwa` when that is given; nothing for a list without items.
  void WybierzZListy(const AnsiString& lista, int pozycja, const AnsiString& innaNazwa = AnsiString());
  // An item's text (before "="), a list's caption and its number of items; empty or 0 for a
  // list the report does not describe.
  AnsiString getTekstZListy(const AnsiString& lista, int pozycja);
  AnsiString getNaglowekListy(const AnsiString& lista);
  int getLiczbaPozycjiListy(const AnsiString& lista);
  // Asks for the four standard lists (the answers are discarded).
  void WczytajOpisyList();
  // The items chosen (role at least 1) in a check list's stored choices; ids unchanged when
  // nothing is stored.
  void OdczytajParametrCheckListy(const AnsiString& lista, TMacSetOfIntegers* ids);
  // Output windows group columns by their key prefix unless a report says otherwise.
  bool CzyGrupowacWgPrzedrostka() override { return true; }

  // ---- auxiliary objects, created on first use
  TORXRapListaBO* GetRejestrBO();
  TRapBuforTowarow* GetBuforTowarow();
  TDmORXWDWykazy* GetDmWykazyBiezace();

  void UstawKonfiguracje(TMConfig* zrodlo);
  void UstawPrawoMarzy();
  bool CzyJestOknoFiltru() const { return OknoFiltru != nullptr; }
  bool CzyEksportTrwa() const { return EksportXlsTrwa || EksportTxtTrwa || EksportOOTrwa; }
  void CzyscDrzewoAsortymentow();

  // ---- assortment tree (the report keeps one data row per node of the full tree, in order)
  int UtworzDrzewoAsortymentow();
  bool ZwinGalezieBezDanych(TORXAsTreeNode* wezel);
  bool CzyGalazZDanymi(TORXAsTreeNode* wezel);
  static int KluczWezla(const TORXAsTreeNode* wezel);
  void DodajWezlyWKolejnosci(TORXAsTreeNode* wezel, TMacIntegerIndex* kolejnosc);
  void OdbudujIndeksAsortymentow(TMacIntegerIndex* kolejnosc, bool wgDrzewa);
  int ZnajdzWezelAsortymentu(int klucz) const;
  int PrzeliczWidoczneWezly();
  int getWierszDrzewa(int punkt, AnsiString& nazwa) const;
  int getWierszDanych(int linia) const { return Odczytaj(WidocznyNaWezel, linia); }
  int getIndeksWezla(int wiersz) const { return Odczytaj(WierszNaWezel, wiersz); }
  int getLiniaWiersza(int wiersz) const { return Odczytaj(WierszNaWidoczny, wiersz); }
  int PozycjaWIndeksieDrzewa(int wiersz) const { return Odczytaj(WierszNaWidoczny, wiersz); }
  void CzyscRejestrArkuszy() { RejestrArkuszy.Czysc(); }

  // ---- exports (OrxRapBaseEksport.cpp)
  // Cuts the name to 31 characters and, when the list holds it, replaces its tail by the
  // smallest number that gives a name the list does not hold; false when there is none.
  static bool UnikalnaNazwaArkusza(AnsiString& nazwa, TStringList* nazwy);
  TORXKonfigXls* GetKonfigXls();
  // The suite's payment forms, read from the database on the first call; the same object after.
  TORXFormyPlatnosci* GetFormyPlatnosci();
  void SortujDomyslnie();
  // The office spreadsheet program: the stored program (folder made current, name given),
  // the user's choice of it, and storing the choice.
  AnsiString PobierzProgramOO(AnsiString& program);
  int WybierzProgramOO();
  void ZapiszSciezkeOO(const AnsiString& sciezka);
  // The report parameter file (PlikParametrowRaportu.h) through the file dialogs.
  static bool ExportParametrow(TMConfig* konfiguracja, const AnsiString& nazwaRaportu,
                               const std::function<void()>& przedZapisem,
                               const std::function<void(int, TMConfig*)>& zapiszParametry);
  static bool ImportParametrow(TMConfig* konfiguracja, const AnsiString& nazwaRaportu);

  // ---- scheduled run (OrxRapBaseHarmonogram.cpp)
  bool PrzygotujRaport();
  bool EksportDoPlikuHarmonogramu();
  bool OdczytajUstawieniaHarmonogramu(AnsiString& nazwa, int& rodzaj, bool& dynamiczny, AnsiString& plik,
                                      bool& wysylajEmail, AnsiString& adres, int& edId);

  // ---- schedule entry
  void UstawHarmonogram(TMConfig* konfiguracja, TZapiszLogEvent onZapisz, IRapPostep* postep);
  IRapPostep* GetOdbiorcaPostepu() const { return Postep; }
  void UstawBezRemanentu() { BezRemanentu = true; }
  // The report only edits a schedule's parameters (its filter acceptance reads it).
  void UstawEdycjeHarmonogramu() { EdycjaHarmonogramu = true; }
  bool EdycjaHarmonogramu = false;
  // The closure of a run with the dynamic column layout: the header takes the widths,
  // visibility and order of the layout stored in the schedule's configuration.
  void UstawKolumnyZKonfiguracji(TMMaster* naglowek);
  // The warehouses of the given shops (of every shop when `sklepy` is empty).
  void GetMagazynySklepow(TMacSetOfIntegers* sklepy, TMacSetOfIntegers* magazyny);

  // ---- progress and abort: to the sink when there is one, else to the window. On the loading
  // thread CzyPrzerwac also answers true once the thread is asked to end.
  void UstawTekst1(TFmORXProgress* okno, AnsiString tekst);
  void UstawTekst2(TFmORXProgress* okno, AnsiString tekst);
  void UstawTekst3(TFmORXProgress* okno, AnsiString tekst);
  void UstawProgress(TFmORXProgress* okno, int pozycja);
  bool CzyPrzerwac(TFmORXProgress* okno);

  // ---- loading thread
  void ThreadWczytajDane(TMThread* watek);
  void UstawWatekZajety(bool zajety);
  bool CzyWatekZajety();
  bool CzyWatekDziala() const { return WatekDziala; }
  bool UruchomWatek();
  void ZglosBladWatku();
  // Asks the loading thread to end and waits for it. Derived destructors call it before they
  // free their data, which a running load may still use.
  void ZakonczWatek();
  // Opens a second connection with the main module's login and returns a private module.
  static TDmORXWDWykazy* UtworzWlasneWykazy(TDmORXWDWykazy* glowne);
  void ZwolnijWlasneWykazy();

  // ---- opening balances and stocktakings in the database
  // The latest active complete stocktaking of the warehouse on or before doDaty (no bound
  // when doDaty has no whole day): its DokId, or -1 with date 0, order -1 and no number.
  int ZnajdzRemanentMagazynu(int magId, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok, TDateTime doDaty);
  // A shop's latest stocktaking: the latest date, that day's lowest order and the number and
  // SklepDokId of its latest document; -1 when none.
  int ZnajdzRemanentSklepu(int sklepId, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok);
  // A shop's latest opening balance, by the same rule (tylkoOstatni: only the latest document).
  void ZnajdzBOSklepu(int sklepId, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok, bool tylkoOstatni);
  // Per warehouse of the set (all when empty) its last BO and, unless tylkoBO, its last
  // stocktaking (holding goods towId when above 0; complete ones only otherwise or when
  // tylkoCalosciowe), up to doDaty when it has a whole day.
  std::unique_ptr<TListaBOMagazynow> ZnajdzBOIRemanentyMagazynow(TMacSetOfIntegers* magazyny, TDmORXWDWykazy* wykazy,
                                                                 TDateTime doDaty, bool tylkoBO, int towId,
                                                                 bool tylkoCalosciowe);
  // The same over one shop's documents: per warehouse (wgMagazynow) or one entry for the shop.
  std::unique_ptr<TListaBOMagazynow> ZnajdzBOIRemanentySklepu(int sklepId, TDateTime doDaty, bool wgMagazynow,
                                                              bool tylkoBO, int towId);
  // The warehouse's entry, added with zeros when missing.
  static RapBOMagazynuRec* ZnajdzWpisMagazynu(int magId, TListaBOMagazynow* lista);
  static void GetBOIRemanentMagazynu(TListaBOMagazynow* lista, int magId, TDateTime& dataBO, int& kolejnyBO,
                                     TDateTime& dataRem, int& kolejnyRem);
  static void GetBOMagazynu(TListaBOMagazynow* lista, int magId, TDateTime& dataBO, int& kolejnyBO);
  // The latest BO over the list (the lowest order on the latest day); kolejny is not reset.
  static void NajpozniejszeBO(const TListaBOMagazynow* lista, TDateTime& data, int& kolejny);
  void ZnajdzNajpozniejszeBO(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* magazyny, TDateTime& data, int& kolejny);

  // ---- list choices and printout parameters
  void DodajParametrRaportu(const AnsiString& nazwa, const AnsiString& wartosc);
  // The same; a value over 40 characters with `dlugaOsobno` takes a row of its own.
  void DodajParametrRaportu(const AnsiString& nazwa, const AnsiString& wartosc, bool dlugaOsobno);
  // Replaces the value of the first parameter of that name, or adds it.
  void UstawParametrRaportu(const AnsiString& nazwa, const AnsiString& wartosc, bool lista);
  // Removes the first parameter of that name: its row, or the row's second pair.
  void UsunParametrRaportu(const AnsiString& nazwa);

  // ---- printout bands: version line, chart placement, company, page images
  void UstawPasmoWersji();
  // The chart placement band, laid out at the size used without a printer (50 mm by 30 mm);
  // DopasujPasmoWykresu sizes it to the system printer's page once a printout is prepared.
  void UstawPasmoWykresu();
  void DopasujPasmoWykresu();
  void BaseBFirma(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void DodajPasmaStrony(TMPrintDocument* doc, TMPrintPage* strona, int liczba, const AnsiString& tekst, int& gora,
                        int& dol);
  void UstawOrientacjeDrukarki(TObject* sender);
  static AnsiString NazwaPlikuZCzasem(const AnsiString& nazwa);
  bool CzyKontrolaWgFIFO();
  // ---- parameter, chart-settings, filter and comment bands
  void BaseBParametryRaportu(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BaseBParametry(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BaseBFiltr(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void BaseBKomentarz(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  FiltrWyroznienRec* GetAktualnyFiltrWyroznien();
  // ---- value columns, passes and framed rows
  void BudujKolumnyWartosci(DfPrintBuf* definicje, TMPrintBand* pasmo, bool ramkaKolumny);
  void BudujKolumnyDwochWartosci(DfPrintBuf* definicje, TMPrintBand* pasmo);
  void WypelnijWierszRamki(int ile, TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  void WypelnijWierszRamkiCiaglej(int ile, TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis);
  // ---- print, preview and PDF
  AnsiString KatalogWydruku(const AnsiString& plik);
  AnsiString TrescEmaila();
  // The report's description for a message: the description band's name, date, kind and
  // remarks, and the printout parameters.
  void OpisDoWiadomosci(AnsiString& tekst) { tekst = TrescEmaila(); }
  // The table as shown, with the chart when a window supplies its picture; mode 1 writes it
  // into the PDF file katalog + nazwa + ".pdf", any other mode prints it.
  bool DrukujTabeleIWykres(const AnsiString& tekst, int tryb, const AnsiString& katalog, const AnsiString& nazwa);
  // The preview's "send by e-mail": mails the PDF the preview wrote, with the header's text.
  void WyslijPdfZPodgladu(TMPrinter* drukarka, const AnsiString& pdf);
  void UprawnieniaWydruku(bool& a, bool& b, bool& c, bool& d);
  // Print mode 0 table, 1 table and chart, 2 chart; any other leaves the switches.
  void UstawTrybWydruku(int tryb);
  // ---- grid printout: the table as the output window shows it, part by part
  bool DrukujDynamicznie(const AnsiString& klucz, bool doPliku, const AnsiString& katalog, const AnsiString& plik);
  // ---- split levels and tree-line codes
  bool CzyPodzialNaCzesci();
  bool CzyTylkoWyroznione();
  static AnsiString NaglowekCzesci(const AnsiString& t0, const AnsiString& t1, const AnsiString& t2);
  AnsiString getKodyLiniiDrzewa(int wiersz);
  static AnsiString getZnakiLiniiDrzewa(const AnsiString& kody);
  static AnsiString KropkaNaPrzecinek(const AnsiString& tekst);
  // ---- the tree field of printouts (a band's owner-draw closure)
  void RysujPoleDrzewa(TMPrintBand* sender, TMPrintField* pole, QPainter* plotno, const QRect& prostokat, int dpiX,
                       int dpiY, int rodzaj, const QRect* obcinanie);
  static void UstawCzcionkeDrukarki(QFont& czcionka, int dpiY, TMPrintField* pole);

  // ---- fields, in declaration order
  AnsiString NazwaPlikuEksportu;
  bool EksportKomplet = false;
  TORXKonfigXls* KonfigXls = nullptr;  // created on first use, owned
  TDmOrxMail* DmMail = nullptr;        // created on first use, owned
  std::atomic<bool> WatekDziala{false};  // written by the loading thread
  std::map<AnsiString, AnsiString> WyborList;
  bool Harmonogram = false;
  bool BezRemanentu = false;
  bool SortujListy = false;
  std::map<AnsiString, AnsiString> ListyPomocnicze;
  IRapPostep* Postep = nullptr;
  TZapiszLogEvent OnZapisz;
  TDmORXWDWykazy* DmWykazy;
  TORXFormyPlatnosci* FormyPlatnosci = nullptr;  // the office layer's
  AnsiString PlikProjektuWydruku;
  AnsiString IdWydruku;
  AnsiString TytulOkna;
  AnsiString TytulWydruku;
  AnsiString SekcjaNaglowka, SekcjaStopki;
  AnsiString SekcjaNaglowka2, SekcjaStopki2;
  AnsiString NazwaRaportu;
  bool XlsDoEmail = false;
  bool XlsHarmonogram = false;
  AnsiString PlikXlsDoEmail;
  TMPrintBand* PasmoNaglowek = nullptr;
  TMPrintBand* PasmoStopka = nullptr;
  TMPrintBand* PasmoLinia = nullptr;
  TMPrintBand* PasmoZapasowe = nullptr;
  TMPrintBand* PasmoWartosci = nullptr;
  TMPrintBand* PasmoFirma = nullptr;
  TMPrintBand* PasmoWersja = nullptr;
  TMPrintBand* PasmoWykres = nullptr;
  TMPrintBand* PasmoParametry = nullptr;
  TMPrintBand* PasmoParametryWykresu = nullptr;
  TMPrintBand* PasmoFiltr = nullptr;
  TMPrintBand* PasmoKomentarz = nullptr;
  DfPrintBuf KolumnyWydruku;
  AnsiString FolderWydruku;
  bool Poziomo = false;
  bool JestFirma = false, JestParametry = false;
  bool JestFiltr = false, JestKomentarz = false;
  bool BezParametrow = false;
  bool DrukujTabele = false, DrukujWykres = false;
  ParamRapBuf ParametryRaportu;
  ParamRapBuf ParametryWykresu;
  TMConfig* Konfiguracja = nullptr;
  bool PrawoMarzy = false;
  AnsiString Komentarz;
  AnsiString KatalogEksportu;
  TZmianaKonfiguracjiEvent OnZmianaKonfiguracji;
  std::map<AnsiString, FiltrWyroznienRec*> FiltryWyroznien;
  FiltrWyroznienRec* BiezacyFiltr = nullptr;
  TRapBuforTowarow* BuforTowarowRaportu = nullptr;
  TDmORXWDWykazy* DmWykazyGlowne = nullptr;
  TCriticalSection* SekcjaKrytyczna = nullptr;
  bool WatekZajety = false;
  bool WlasnaKonfiguracja = false;
  TMThread* Watek = nullptr;
  std::atomic<std::thread::id> IdWatku{};  // the loading thread while its body runs
  TForm* OknoFiltru = nullptr;
  TDmORXListaAsortymentow* DrzewoAsortymentow = nullptr;
  TORXAsIdxList* IndeksWidocznych = nullptr;
  TORXAsIdxList* IndeksWezlow = nullptr;
  TMacIntegerIndex WidocznyNaWezel{100};
  TMacIntegerIndex WierszNaWezel{100};
  TMacIntegerIndex WierszNaWidoczny{100};
  TMacIntegerIndex KluczNaWezel{100};
  TMacIntegerIndex PunktNaWezel{100};
  bool TrybDrzewa = false;
  bool PdfDoEmail = false;
  bool EksportXlsTrwa = false, EksportTxtTrwa = false, EksportOOTrwa = false;
  TORXRapListaBO* RejestrBO = nullptr;
  int PoziomDrzewa = 0;
  bool DrugiKolor = false;
  TMacIntegerIndex KolejnoscWezlow{100};
  RejestrNazwArkuszy RejestrArkuszy;
  ListaParTekstow ParyTekstow;
  // Second-period columns (kind 0 first period, 1 second period, 2 change, 3 change in percent,
  // 4 both periods): the suffix of a column key and the prefix of a caption; other kinds give
  // empty texts. ZmianaProcentowa: the change of a against b in percent, to 2 places (100 when
  // only b is zero, 0 when both are).
  static AnsiString getKluczOkresu2(int rodzaj);
  static AnsiString getPrefix(int rodzaj);
  static double ZmianaProcentowa(double a, double b);
  // While set (a printout, a PDF by e-mail, a scheduled export) cell texts and objects take
  // rows as data rows, not as the assortment tree's display rows.
  bool BezDrzewa = false;

private:
  // The template folder, the printer-setup event and the print definitions of a PDF export.
  TDmORXDrukarka* PrzygotujWydrukPdf();
  void ZwolnijObiektyEksportu();
  static int Odczytaj(const TMacIntegerIndex& indeks, int numer);
};
