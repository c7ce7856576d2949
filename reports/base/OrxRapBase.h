// TOrxRapBase: the base of every report object. It answers the common operations of its two
// interfaces (operations 0 to 79), adds operations 80 to 117, keeps the state all reports
// share, owns a loading thread (with a second connection when a factory gives the report a
// private lists module) and routes progress texts and abort questions to a sink or a window.
//
// Operations whose base behaviour needs the print engine, the output windows or the office and
// mail layers (print, preview, PDF, spreadsheet, text and office exports) are present in their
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
#include "reports/base/RejestrNazwArkuszy.h"
#include "reports/data/ParamRapBuf.h"
#include "reports/support/DfPrintRec.h"

class TFmORXProgress;
class TMPrintBand;
class TMPrintDocument;
class TMThread;
class TCriticalSection;
class TComponent;
class TForm;
class TORXKonfigXls;
class TORXFormyPlatnosci;
class TORXRapListaBO;
class TRapBuforTowarow;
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
  ~TOrxRapBase() override;  // operations 114 and 115
  TOrxRapBase(const TOrxRapBase&) = delete;
  TOrxRapBase& operator=(const TOrxRapBase&) = delete;

  // ---- IOrxRapChart (0-14)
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

  // ---- IOrxRapOutput (15-79)
  void OdczytajParametrListy(const AnsiString&, void*) override {}
  void ZapiszParametrListy(const AnsiString&, const AnsiString&) override {}
  void UstawWartoscListy(const AnsiString& lista, const AnsiString& wartosc) override;
  void PrzygotujOpis(RapDescRec*) override {}
  bool getListaWartosci(const AnsiString& lista, RapDescRec* opis) override;
  bool CzyListaDostepna(const AnsiString&) override { return true; }
  int getDomyslnyKierunekSortowania() override { return 1; }
  bool CzyKonfigurowalneKolumny() override { return true; }
  void Drukuj(int) override {}
  void DrukujZWykresem(const AnsiString&, int) override {}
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

  // ---- own operations (80-117)
  virtual bool CzySaDane() { return false; }                                   // 80
  virtual void CzyscDane() {}                                                  // 81
  virtual void WczytajDane(TFmORXProgress*) {}                                 // 82
  virtual bool PoWczytaniu() { return true; }                                  // 83
  virtual bool PokazOknoFiltru() { return false; }                             // 84
  virtual int WczytajBuforTowarow() { return 1; }                              // 85
  virtual bool CzyWczytacBuforTowarow() { return true; }                       // 86
  virtual void PrzygotujWydruk() {}                                            // 87
  virtual void BudujWydruk(TMPrintDocument*, TFmORXProgress*) {}               // 88
  virtual void BaseBWartosci(TMPrintDocument*, int& przebiegi) { przebiegi = 0; }  // 89
  virtual void getWartoscRamki(AnsiString& tekst, int, int) { tekst = AnsiString(); }  // 90
  virtual void getSumaRamki(AnsiString& tekst, int) { tekst = AnsiString(); }  // 91
  virtual void BaseBNrStrony(TMPrintBand*) {}                                  // 92
  virtual void DrukujRaport() {}                                               // 93
  virtual void GetTXTLiczbaPoziomow(int& ile) { ile = 0; }                     // 94
  virtual AnsiString GetTXTTytul(int) { return AnsiString(); }                 // 95
  virtual AnsiString GetTXTOpis(int) { return AnsiString(); }                  // 96
  virtual void TXTUstawKomplet(int) {}                                         // 97
  virtual int GetTXTLiczbaPozycji(int) { return 1; }                           // 98
  virtual void TXTWybierzPozycje(int, int) {}                                  // 99
  virtual bool TXTCzyWyroznienia(int zestaw);                                  // 100
  virtual AnsiString GetTXTPozycja(int, int) { return AnsiString(); }          // 101
  virtual bool getKolejnoscList(TStringList*) { return false; }                // 102
  virtual void EksportXlsOle(TFmORXProgress* okno);                            // 103
  virtual void EksportXlsDoPliku(TFmORXProgress* okno);                        // 104
  virtual void EksportOODoPliku(const AnsiString& plik, bool komplet);         // 105
  virtual void EksportTxtDoPliku(TFmORXProgress* okno);                        // 106
  virtual bool ZapiszTabeleDoPliku(const AnsiString& plik);                    // 107
  virtual void EksportujDoPdf(const AnsiString&) {}                            // 108
  virtual void EksportujDoPdfZalacznik(const AnsiString&, AnsiString& sciezka, const AnsiString&) {
    sciezka = AnsiString();
  }                                                                            // 109
  virtual void EksportujDoPdfPliku(const AnsiString&, AnsiString& sciezka) { sciezka = AnsiString(); }  // 110
  virtual void getLinieDrzewa(AnsiString& tekst, int wiersz, bool kody);      // 111
  virtual void PrzygotujDoWydruku() {}                                         // 112
  virtual void PrzywrocPoWydruku() {}                                          // 113
  virtual int getMaxIdWZapytaniu() { return 255; }                             // 116
  virtual void UtworzNowyRaport(TComponent*, bool& obslugiwany, bool) { obslugiwany = false; }  // 117
  // Output windows group columns by their key prefix unless a report says otherwise.
  virtual bool CzyGrupowacWgPrzedrostka() { return true; }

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
  bool CzyPodzialNaCzesci();
  AnsiString getKodyLiniiDrzewa(int wiersz);
  static AnsiString getZnakiLiniiDrzewa(const AnsiString& kod);
  static AnsiString KropkaNaPrzecinek(const AnsiString& tekst);
  // Cuts the name to 31 characters and, when the list holds it, replaces its tail by the
  // smallest number that gives a name the list does not hold; false when there is none.
  static bool UnikalnaNazwaArkusza(AnsiString& nazwa, TStringList* nazwy);
  TORXKonfigXls* GetKonfigXls();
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

  // ---- list choices and printout parameters
  void DodajParametrRaportu(const AnsiString& nazwa, const AnsiString& wartosc);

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

private:
  void ZwolnijObiektyEksportu();
  static int Odczytaj(const TMacIntegerIndex& indeks, int numer);
};
