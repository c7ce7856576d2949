// TFmRapFiltrObrMag: the filter window of the turnover reports, the recipient export and the
// goods-sales report. One class serves every report kind: the constructor builds the form,
// translates its texts, sets up what every kind shares, lays the panels out for the kind
// and presets its choices. The options (TFiltrObrMagOpcje) are members of the window.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/filter/FiltrObrMagOpcje.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXListaAsortymentow.h"
#include "platform/suite/ORXListaKas.h"
#include "platform/suite/ORXListaKontrahentow.h"
#include "platform/suite/ORXListaTowarow.h"
#include "platform/suite/ORXListaUzytkownikow.h"
#include "platform/suite/ORXListySlownikowe.h"
#include "reports/windows/FmORXRapDlgBase.h"
#include "reports/windows/MEditor.h"
#include "reports/windows/OkresDat.h"
#include "reports/utils/FiltrTypowTowarow.h"

class TDmORXWDWykazy;
class TORXRapTekstyDok;

// The report message closure (level, text): the same type as the reports' TZapiszLogEvent.
using TZdarzenieKomunikatu = std::function<void(int poziom, const AnsiString& tekst)>;
// Run on "OK" with the parameter list.
using TZdarzenieOK = std::function<void(TMConfig* lista)>;
// Run at the end of OdswiezKontrolke with the refreshed control.
using TZdarzenieOdswiezenia = std::function<void(TWinControl* kontrolka)>;

class TFmRapFiltrObrMag : public TFmORXRapDlgBase, public TFiltrObrMagOpcje {
public:
  // (owner, right that opens the report, lists object, report kind, parameter list or null,
  //  OK event, OK enabled, fixed warehouse or -1, without warehouse grouping, message event)
  TFmRapFiltrObrMag(TComponent* owner, int prawo, TDmORXWDWykazy* wykazy, int rodzaj, TMConfig* listaParametrow,
                    TZdarzenieOK zdarzenieOK, bool okWlaczony, int magazynZadany, bool bezGrupowaniaWgMagazynow,
                    TZdarzenieKomunikatu zdarzenieKomunikatu);
  ~TFmRapFiltrObrMag() override;

  // Recipient settings (set "OrxWinKestrovan") and the saved filter of this window; the save
  // answers false when the recipient settings could not be stored (the failure is shown).
  void WczytajDaneOdbiorcy();
  bool ZapiszDaneOdbiorcy();
  // Confirms the window without showing it (runs nobody watches); false when its checks
  // refused the options (the window has said why).
  bool ZatwierdzAutomatycznie();

  // Options into the parameter list; one value by its long key; reading one value back.
  virtual void ZapiszParametry();
  void ZapiszParametr(const AnsiString& klucz, const AnsiString& wartosc);
  bool OdczytajParametr(const AnsiString& klucz, AnsiString& wartosc);

  // Saved-filter registry operations (the filter behaviour overrides them).
  virtual void OdczytajParametry(class TORXKonfigReg* reg);
  virtual void ZapiszFiltr(class TORXKonfigReg* reg);

  // HKCU path of the saved filter of this window and database.
  AnsiString KluczZapisanegoFiltra() const;

  // The goods choice of CbWybor through DozwoloneWybory (0 when PanWybor is hidden or none fits).
  int GetWybor() const;
  // Counterparty context of the kind: 1 producers, 2 suppliers, 3 customers, 4 any, 0 none.
  int GetRodzajKontrahentow(bool* flaga = nullptr, bool* jeden = nullptr) const;
  // The registry special option "SprzKasWyborLiczeniaVat" (HKLM); errors are shown.
  void WczytajOpcjeSpecjalne();

  // Visible panels of the scroll box, from the top.
  std::vector<TORXPanel*> WidocznePanele() const;

  // --- form ---
  TScrollBox* ScrollBox = nullptr;
  TMConfig MCfg;

  TORXPanel* PanTop = nullptr;
  TORXSpeedButton* Info = nullptr;
  TORXPanel* PanWybor = nullptr;
  TLabel* LblWybor = nullptr;
  TORXComboBox* CbWybor = nullptr;
  TORXPanel* PanWyborTowarowGrupowanie = nullptr;
  TLabel* LblWyborTowarowGrupowanie = nullptr;
  TORXComboBox* CbWyborTowarowGrupowanie = nullptr;
  TORXPanel* PanTowar = nullptr;
  TLabel* LblTowar = nullptr;
  TORXSpeedButton* SbTowar = nullptr;
  TORXSpeedButton* SbUsTowar = nullptr;
  TORXEdit* EdTowar = nullptr;
  TORXPanel* PanAsortyment = nullptr;
  TLabel* LblAsortyment = nullptr;
  TORXSpeedButton* SbAsortyment = nullptr;
  TORXEdit* EdAsortyment = nullptr;
  TORXPanel* PanArtykul = nullptr;
  TLabel* LblArtykul = nullptr;
  TORXSpeedButton* SBArtykul = nullptr;
  TORXEdit* EdArtykul = nullptr;
  TORXPanel* PanKategorie = nullptr;
  TLabel* LblKategorie = nullptr;
  TORXSpeedButton* SbKategorie = nullptr;
  TORXEdit* EdKategoria = nullptr;
  TORXPanel* PanTowaryDostawcow = nullptr;
  TLabel* LblTowaryDostawcow = nullptr;
  TORXSpeedButton* SbTowDostawcow = nullptr;
  TORXSpeedButton* SbUsTowDostawcow = nullptr;
  TORXEdit* EdTowDostawcow = nullptr;
  TORXPanel* PanMain = nullptr;
  TLabel* LblProducenci = nullptr;
  TORXSpeedButton* SbProducent = nullptr;
  TORXSpeedButton* SbUsProducent = nullptr;
  TORXEdit* EdProducent = nullptr;
  TLabel* LblPominUsTow = nullptr;
  TORXComboBox* CbPominUsTow = nullptr;
  TORXPanel* PanTypyTowarow = nullptr;
  TLabel* LblTypyTowarow = nullptr;
  TORXSpeedButton* SbTypyTowarow = nullptr;
  TORXEdit* EdTypyTowarow = nullptr;
  TORXPanel* PanDaty = nullptr;
  TLabel* LblSposobDat = nullptr;
  TORXComboBox* CbDaty = nullptr;
  TLabel* LblOdDaty = nullptr;
  TORXDateTimePicker* DTPDataPocz = nullptr;
  TLabel* LblDoDaty = nullptr;
  TORXDateTimePicker* DTPDataKon = nullptr;
  TORXPanel* PanDaty2 = nullptr;
  TORXCheckBox* CbOkres2 = nullptr;
  TORXComboBox* CbDaty2 = nullptr;
  TLabel* LblOdDaty2 = nullptr;
  TORXDateTimePicker* DTPDataPocz2 = nullptr;
  TLabel* LblDoDaty2 = nullptr;
  TORXDateTimePicker* DTPDataKon2 = nullptr;
  TORXPanel* PanOkresyDat = nullptr;
  TLabel* LblOkresyDat = nullptr;
  TORXSpeedButton* SbOkresyDat = nullptr;
  TORXEdit* EdOkresyDat = nullptr;
  TORXPanel* PanCzas = nullptr;
  TLabel* LblCzas1 = nullptr;
  TORXDateTimePicker* DtpTime1 = nullptr;
  TLabel* LblCzas2 = nullptr;
  TORXDateTimePicker* DtpTime2 = nullptr;
  TORXPanel* PanKontrahent = nullptr;
  TLabel* LblDostawca = nullptr;
  TORXSpeedButton* SbKontrahent = nullptr;
  TORXSpeedButton* SbUsKontrahent = nullptr;
  TORXEdit* EdKontrahent = nullptr;
  TORXPanel* PanDostawca = nullptr;
  TLabel* LblDostawcy = nullptr;
  TORXSpeedButton* SbDostawcy = nullptr;
  TORXSpeedButton* SbUsDostawcow = nullptr;
  TORXEdit* EdDostawca = nullptr;
  TORXPanel* PanMagazyn = nullptr;
  TLabel* LblMagazyn = nullptr;
  TORXSpeedButton* SbMagazyn = nullptr;
  TORXEdit* EdMagazyn = nullptr;
  TORXPanel* PanKasy = nullptr;
  TLabel* LblKasa = nullptr;
  TORXSpeedButton* SbKasa = nullptr;
  TORXEdit* EdKasa = nullptr;
  TORXPanel* PanDokument = nullptr;
  TLabel* LblDokument = nullptr;
  TORXSpeedButton* SbDokument = nullptr;
  TORXSpeedButton* SbUsDokument = nullptr;
  TORXEdit* EdDokument = nullptr;
  TORXPanel* PanUzytkownik = nullptr;
  TLabel* LblUzytkownik = nullptr;
  TORXSpeedButton* SbUzytkownik = nullptr;
  TORXSpeedButton* SbUsUzytkownik = nullptr;
  TORXEdit* EdUzytkownik = nullptr;
  TORXPanel* PanDokZakupu = nullptr;
  TLabel* LblDokumenty = nullptr;
  TORXSpeedButton* SbDokZakupu = nullptr;
  TORXEdit* EdDokZakupu = nullptr;
  TORXPanel* PanDokSprzed = nullptr;
  TLabel* LblDokSprzed = nullptr;
  TORXSpeedButton* SbDokSprzed = nullptr;
  TORXEdit* EdDokSprzed = nullptr;
  TORXPanel* PanDokWewn = nullptr;
  TLabel* LblDokWewn = nullptr;
  TORXSpeedButton* SbDokWewn = nullptr;
  TORXEdit* EdDokWewn = nullptr;
  TORXPanel* PanSkladniki = nullptr;
  TLabel* LblSkladniki = nullptr;
  TORXSpeedButton* SbSkladniki = nullptr;
  TORXEdit* EdSkladniki = nullptr;
  TORXPanel* PanSkladniki2 = nullptr;
  TLabel* LblSkladniki2 = nullptr;
  TORXSpeedButton* SbSkladniki2 = nullptr;
  TORXEdit* EdSkladniki2 = nullptr;
  TORXPanel* PanStany = nullptr;
  TLabel* LblStanMin = nullptr;
  TMEditor* MEdStanMin = nullptr;
  TLabel* LblStanMax = nullptr;
  TMEditor* MEdStanMax = nullptr;
  TORXPanel* PanOpuscZerPoz = nullptr;
  TLabel* LblOpuscZerPoz = nullptr;
  TORXComboBox* CbPominZerowe = nullptr;
  TORXPanel* PanCenyZak = nullptr;
  TLabel* LblCenyZak = nullptr;
  TORXComboBox* CbCenyZak = nullptr;
  TORXPanel* PanCenaObrMag = nullptr;
  TLabel* LblCenaObrMag = nullptr;
  TORXComboBox* CbCenaObrMag = nullptr;
  TORXPanel* PanCenaIlWart = nullptr;
  TLabel* LblCenaIlWart = nullptr;
  TORXComboBox* CbCenaIlWart = nullptr;
  TORXPanel* PanMarzaNetBrt = nullptr;
  TLabel* LblMarzaNetBrt = nullptr;
  TORXComboBox* CbMarzaNetBrt = nullptr;
  TORXComboBox* CbMarzaWStu = nullptr;
  TORXPanel* PanWyliczWartPocz = nullptr;
  TLabel* LblWyliczWartPocz = nullptr;
  TORXComboBox* CbWyliczWartPocz = nullptr;
  TORXPanel* PanKestrovan = nullptr;
  TLabel* LKVNKodSklepu = nullptr;
  TORXEdit* EdKVNKodSklepu = nullptr;
  TLabel* LKVNKatalog = nullptr;
  TORXEdit* EdKVNKatalog = nullptr;
  TORXCheckBox* CbKVN = nullptr;
  TORXPanel* PanKodNaWydruku = nullptr;
  TLabel* LKodNaWydruku = nullptr;
  TORXComboBox* CbKodNaWydruku = nullptr;
  TORXPanel* PanWylWart = nullptr;
  TLabel* LblWylWart = nullptr;
  TORXComboBox* CbWylWart = nullptr;
  TORXSpeedButton* SBWylWartInfo = nullptr;
  TORXPanel* PanParam1 = nullptr;
  TLabel* LblParam1 = nullptr;
  TORXComboBox* CbParam1 = nullptr;
  TORXPanel* PanParam2 = nullptr;
  TLabel* LblParam2 = nullptr;
  TORXEdit* EdParam2 = nullptr;
  TORXPanel* PanParam3 = nullptr;
  TLabel* LblParam3 = nullptr;
  TORXComboBox* CbParam3 = nullptr;
  TORXPanel* PanParam4 = nullptr;
  TLabel* LblParam4 = nullptr;
  TORXEdit* EdParam4 = nullptr;
  TORXPanel* PanParam5 = nullptr;
  TLabel* LblParam5 = nullptr;
  TORXComboBox* CbParam5 = nullptr;
  TORXPanel* PanRemZamyka = nullptr;
  TLabel* LRemZamyka = nullptr;
  TORXComboBox* CbRemZamyka = nullptr;
  TORXPanel* PanNumer = nullptr;
  TLabel* LblNumer = nullptr;
  TMEditor* MEdNumer = nullptr;
  TORXPanel* PanPoziom = nullptr;
  TLabel* LblPoziom = nullptr;
  TORXComboBox* CbPoziom = nullptr;
  TORXPanel* PanNazwaSklepu = nullptr;
  TLabel* LblNazwaSklepu = nullptr;
  TORXComboBox* CbNazwaSklepu = nullptr;
  TORXPanel* PanParametryKontrahentow = nullptr;
  TLabel* LblParametryKontrahentow = nullptr;
  TORXSpeedButton* SbParametryKontrahentow = nullptr;
  TORXEdit* EdParametryKontrahentow = nullptr;
  TORXPanel* PanTekstDok = nullptr;
  TLabel* LblTekstDok = nullptr;
  TORXSpeedButton* SbTekstDok = nullptr;
  TORXEdit* EdTekstDok = nullptr;

  // --- members, in declaration order ---
  std::unique_ptr<TDmORXListaAsortymentow> ListaAsortymentow;
  std::unique_ptr<TDmORXListaArtykulow> ListaArtykulow;
  std::unique_ptr<TDmORXListaKategorii> ListaKategorii;
  std::unique_ptr<TDmORXListaMagazynow> ListaMagazynow;
  std::unique_ptr<TORXBackwardCompatibilityListaKontrahentow> ListaKontrahentow;
  std::unique_ptr<TORXBackwardCompatibilityListaKontrahentow> ListaDostawcow;
  std::unique_ptr<TORXBackwardCompatibilityListaKontrahentow> ListaTowDostawcow;
  std::unique_ptr<TORXBackwardCompatibilityListaKontrahentow> ListaProducentow;
  std::unique_ptr<TDmORXListaKas> ListaKas;
  std::unique_ptr<TDmORXListaUzytkownikow> ListaUzytkownikow;
  int TrybUzytkownikow = 2;
  std::unique_ptr<TDmORXListaTowarow> ListaWyboruTowaru;  // created at the first goods choice
  bool FiltrTypowFlaga = false;
  int FiltrTypowWartosc1 = -1;
  int FiltrTypowWartosc2 = -1;
  std::unique_ptr<TDmORXTowar> Towar;
  std::unique_ptr<TDmORXKthParam> KthParam;
  bool StacjaPaliw = false;
  bool PrawoCenZakupu = false;
  std::unique_ptr<std::deque<std::unique_ptr<TOkresDat>>> OkresyDat;
  TORXRapTekstyDok* TekstyDok = nullptr;  // not owned
  TZdarzenieKomunikatu ZdarzenieKomunikatu;
  bool TylkoOdczyt = false;
  bool ZHarmonogramu = false;
  TDateTime DataZleceniaHarmonogramu;
  int KonfUzNS = -1;
  bool BezGrupowaniaWgMagazynow = false;
  TDmORXWDWykazy* Wykazy = nullptr;  // not owned
  bool TowarKontekstowy = false;
  TZdarzenieOK ZdarzenieOK;
  TMConfig* ListaParametrow = nullptr;  // not owned
  int MagazynZadany = -1;
  bool PierwszePokazanie = true;
  bool WszyscyUzytkownicy = false;
  bool SprzKasWyborLiczeniaVat = false;
  AnsiString KluczOkna;
  TRodzajeDokSprzedazy DozwoloneDokSprzedazy;
  TRodzajeDokSprzedazy EdycjaDokSprzedazy;
  TRodzajeDokZakupu EdycjaDokZakupu;
  TRodzajeDokZakupu DozwoloneDokZakupu;
  TRodzajeDokWewn DozwoloneDokWewn;
  TRodzajeDokWewn EdycjaDokWewn;
  bool UzywajArtykulow = false;
  bool JedenTowar = false;
  AnsiString InfoORaporcie;
  bool PustyWyborDok = false;
  TZdarzenieOdswiezenia ZdarzenieOdswiezenia;
  bool KartaMagZKontekstu = false;
  bool DatyUstalone = false;  // the caller fixed the dates: the date controls stay disabled

  // --- behaviour ---
  // The window's own buttons: "OK" checks and takes the options over, "Anuluj", "Zapisz",
  // "sbInfo", "ExpParam" and "ImpParam"; others go to the base.
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;
  // Adapts the summary, label, enabled state and lock that depend on one control.
  void OdswiezKontrolke(TWinControl* kontrolka) override;
  // Whether "OK" checks and takes over anything at all.
  virtual bool CzySprawdzacPrzyOK() { return true; }
  // Loads the header of the one chosen document (Dokumenty holds exactly one id).
  virtual void WczytajDokument(class TORXKonfigReg* reg);
  // The default document kinds of the report kind, within the offered ones.
  TRodzajeDokSprzedazy DomyslneDokSprzedazy() const;
  TRodzajeDokZakupu DomyslneDokZakupu() const;
  TRodzajeDokWewn DomyslneDokWewn() const;
  // Hides the level panel outside kinds 14, 16 and 30, then fits the height.
  void UstawPanelPoziomu();
  // Life of the window: first showing restores the saved filter; placement kept per kind.
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender);
  // The height of the visible panels, at most the screen's with the window's frame (then the
  // panels scroll, with room for the scroll bar); the window stays whole on the screen.
  void DopasujWysokosc(bool wczytajPolozenie);
  bool MiejsceNaPasek = false;  // the width holds the vertical scroll bar
  // Labels and fields of the panels' rows: no label's text runs into the field beside it, and
  // a lone list of a row fills the field column from where its label's text ends.
  void UlozEtykietyIPola();
  void WczytajPolozenie(const AnsiString& klucz);
  void ZapiszPolozenie(const AnsiString& klucz);
  bool CzyWyborJednegoDokumentu() const;
  bool CzyJednaData() const;
  void UstawOkres2();
  void CbParam3Change(TObject* Sender);
  void UkryjUzytkownikow();
  static AnsiString NazwaSkladnika(int indeks);
  // Summary of a counterparty choice (the list holds the chosen counterparties): the one name,
  // "wybranych: n", "<nie wybrano>" or "<wszyscy>".
  void TekstWybranychKontrahentow(AnsiString& tekst, TORXBackwardCompatibilityListaKontrahentow* lista) const;
  // Whether the chosen ids are every counterparty of the list's kind (an empty set: true).
  bool CzyWszyscyKontrahenci(TORXBackwardCompatibilityListaKontrahentow* lista, TMacSetOfIntegers& wybrani) const;
  // Reads the chosen counterparties' details into the list and keeps in the set the ids found;
  // with wszyscyToNikt, a set that then holds every counterparty of the list's kind is cleared
  // (a choice of all is kept as no choice).
  void WczytajWybranychKontrahentow(TORXBackwardCompatibilityListaKontrahentow* lista, TMacSetOfIntegers& wybrani,
                                    bool wszyscyToNikt);

  // Goods-type filter of EdTypyTowarow; the reports read it when PanTypyTowarow is shown.
  TStanFiltruTypowTowarow StanTypowTowarow;

  // --- editors, Enter and the status bar ---
  void PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void OdczytajKontrolke(TWinControl* kontrolka) override;
  void WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) override;
  void ModyfikujPrzyciski(TMStatusButtonBar* pasek) override;

  // --- context reports ---
  // Fixes one goods item and locks the goods controls; nothing for a negative id.
  void UstawTowarKontekstowy(int towId);
  // Fills the options from "name=value" lines for kinds 0, 1, 12, 14, 16-19 and 23; raises
  // "Raport kontekstowy nie jest obsługiwany" for the others.
  bool UstawParametryKontekstowe(const AnsiString& parametry, int rodzaj);

  // --- choosers ---
  void SbAsortymentClick(TObject* Sender);
  void SbKategorieClick(TObject* Sender);
  void SBArtykulClick(TObject* Sender);
  void SbMagazynClick(TObject* Sender);
  void SbKasaClick(TObject* Sender);
  void SbUzytkownikClick(TObject* Sender);
  void SbKontrahentClick(TObject* Sender);
  void SbProducentClick(TObject* Sender);
  void SbDostawcyClick(TObject* Sender);
  void SbTowDostawcowClick(TObject* Sender);
  void SbUsKontrahentClick(TObject* Sender);
  void SbUsProducentClick(TObject* Sender);
  void SbUsDostawcowClick(TObject* Sender);
  void SbUsTowDostawcowClick(TObject* Sender);
  void SbUsUzytkownikClick(TObject* Sender);
  void SbUsTowarClick(TObject* Sender);
  void SbUsDokumentClick(TObject* Sender);
  // The Delete key clicks the clear button beside the edit.
  void EdKontrahentKeyUp(TObject* Sender, int& key, int shift);
  void EdDostawcaKeyUp(TObject* Sender, int& key, int shift);
  void EdTowDostawcowKeyUp(TObject* Sender, int& key, int shift);
  void EdUzytkownikKeyUp(TObject* Sender, int& key, int shift);
  void EdTowarKeyUp(TObject* Sender, int& key, int shift);
  void EdDokumentKeyUp(TObject* Sender, int& key, int shift);
  void SbTowarClick(TObject* Sender);
  void SbParametryKontrahentowClick(TObject* Sender);
  void SbDokumentClick(TObject* Sender);
  virtual void WybierzDokumenty();
  void SbSkladnikiClick(TObject* Sender);
  void SbSkladniki2Click(TObject* Sender);
  void SbOkresyDatClick(TObject* Sender);
  void SbTypyTowarowClick(TObject* Sender);
  void SbTekstDokClick(TObject* Sender);
  void CbDatyChange(TObject* Sender);
  void CbDaty2Change(TObject* Sender);
  void CbOkres2Click(TObject* Sender);
  void CbWyborChange(TObject* Sender);
  void CbMarzaNetBrtChange(TObject* Sender);
  void CbKVNClick(TObject* Sender);
  void InfoClick(TObject* Sender);
  void SBWylWartInfoClick(TObject* Sender);
  // A new element "<towar z nie wybranym artykułem>" at the head of an element list.
  void DodajPozycjeBezArtykulu(TDmORXListaElementow* lista, bool flaga);
  // The counterparty's name; "" when no row has the id.
  void PobierzNazweKontrahenta(AnsiString& nazwa, int kontrId);

  // --- document-kind choosers ---
  void SbDokZakupuClick(TObject* Sender);
  void SbDokSprzedClick(TObject* Sender);
  void SbDokWewnClick(TObject* Sender);
  void PobierzTypDokZakupu(bool& jest, bool& zaznaczony, AnsiString& nazwa, int indeks);
  void PobierzTypDokSprzedazy(bool& jest, bool& zaznaczony, AnsiString& nazwa, int indeks);
  void PobierzTypDokWewn(bool& jest, bool& zaznaczony, AnsiString& nazwa, int indeks);
  void ZaznaczTypDokZakupu(bool zaznacz, int indeks);
  void ZaznaczTypDokSprzedazy(bool zaznacz, int indeks);
  void ZaznaczTypDokWewn(bool zaznacz, int indeks);
  void PrzywrocDomyslneDokZakupu();
  void PrzywrocDomyslneDokSprzedazy();
  void PrzywrocDomyslneDokWewn();
  // Warehouse fixed by the creator (the constructor's argument); negative: none.
  int StalyMagazyn() const { return MagazynZadany; }

private:
  void BudujFormularz();
  // Binds the choosers and small handlers to their controls.
  void PodlaczWybory();
  void UstawTekstyJezykowe();
  void UstawienieOgolne(int rodzaj, TDmORXWDWykazy* wykazy, TMConfig* listaParametrow, const TZdarzenieOK& zdarzenieOK,
                        bool okWlaczony);
  void UkladRodzaju();
  void UkladRodzaju0();
  void UkladRodzaju1();
  void UkladRodzaju2();
  void UkladRodzaju3();
  void UkladRodzaju4();
  void UkladRodzaju5();
  void UkladRodzaju6();
  void UkladRodzaju7();
  void UkladRodzaju8();
  void UkladRodzaju9();
  void UkladRodzaju10();
  void UkladRodzaju11();
  void UkladRodzaju12();
  void UkladRodzaju13();
  void UkladRodzaju14();
  void UkladRodzaju16();
  void UkladRodzaju17();
  void UkladRodzaju18();
  void UkladRodzaju19();
  void UkladRankingu(bool producenci);
  void UkladRodzaju20();
  void UkladRodzaju21();
  void UkladRodzaju22();
  void UkladRodzaju23();
  void UkladRodzaju24();
  void UkladRodzaju25();
  void UkladRodzaju26();
  void UkladRodzaju27();
  void UkladEksportu(bool intrastat);
  void UkladRodzaju29();
  void UkladRodzaju30();
  void UkladRodzaju31();
  void UkladRodzaju32();
  void UkladRodzaju33();
  void UkladRodzaju34();
  void UkladRodzaju35();
  void UkladRodzaju36();
  void UkladRodzaju37();
  void UkladRodzaju38();
  void UkladRodzaju39();
  void UkladRodzaju40();
  void UkladRodzaju41();
  void UkladRodzaju42();
  void UkladRodzaju43();
  void UkladRodzaju44();
  void UkladRodzaju45();
  void UkladObrotowKlientow(bool pozycje);
  void UkladRodzaju46();
  void UkladRodzaju47();
  void UkladRodzaju48();
  void UkladRodzaju49();
  void UkladRodzaju50();
  void UkladRodzaju51();
  void UkladRodzaju52();
  void UkladRodzaju53();
  void UkladRodzaju54();
  void UkladRodzaju55();
  void UkladRodzaju56();
  void UkladRodzaju57();
  void UkladRodzaju58();
  void UkladRodzaju59();
  void UkladRodzaju60();
  void UkladGastronomii(bool rachunki);
  void UkryjWspolne(std::initializer_list<TControl*> poza);
  void TylkoPanele(std::initializer_list<TControl*> panele);
  void UstawSkladniki(const AnsiString& tytul, const char* prefiks, const AnsiString& pomin,
                      const AnsiString& uwzglednij, std::span<const char* const> kody,
                      const std::function<AnsiString(int)>& nazwa);
  // The report description of the "?" button, joined from language texts.
  void UstawInfo(std::span<const struct TTekstRodzaju> teksty);
  void UstawieniaKoncowe(int prawo);
  // A distance scaled like the windows.
  int S(int n) const;
};
