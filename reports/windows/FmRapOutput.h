// TFmRapOutput: the viewer of a finished report, known only through IOrxRapOutput and
// IOrxRapChart: the list grid and the totals grid ask the report for every cell they paint;
// notes, compare lists and check lists above the grid; highlight conditions on values and
// texts; the chart beside the table; the commands of the status bar. The window never owns
// the report, its highlight filter or its lists.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include <QImage>

#include "platform/dizod/LkSkladniki.h"
#include "reports/base/RapDescRec.h"
#include "reports/windows/FmRapBase.h"
#include "reports/windows/PanelWykresu.h"

class IOrxRapOutput;
class QPainter;
class QRect;
class ParamRapBuf;
class TMPrintField;
struct FiltrWyroznienRec;
class TComboBox;
class TEdit;
class TLabel;
class TMEditor;
class TPanel;
class TScrollBox;
class TSpeedButton;
class TMemo;
class TPopupMenu;
class TSplitter;

class TFmRapOutput : public TFmRapBase {
public:
  explicit TFmRapOutput(TComponent* owner);
  ~TFmRapOutput() override;

  // A text of the window's section of the language file; POLSKI when the file has none.
  static AnsiString Tekst(const char* id, const char* polski);

  // Attaches a report (or a new one in place of the former) and refreshes the window.
  void UstawRaport(IOrxRapOutput* raport);
  FiltrWyroznienRec* PobierzFiltrWyroznien() const { return FiltrWyroznien; }
  // Shows the highlight filter in the highlight controls (not the column lists).
  void UstawKontrolkiWyroznien();
  // The option key: the report's option texts 0-9, each pass after the first adding "_",
  // one "_" more at the end; "" when the report has none of options 0-9.
  void PobierzKluczOpcji(AnsiString& klucz);

  // Recomputes everything that follows the report and the user's choices.
  void ReformatujOkno(bool pelny);

  // ---- form events
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender);
  void FormResize(TObject* Sender);
  void TimerTimer(TObject* Sender);

  // ---- overrides of the window family
  void OdswiezPasekStatusu() override;
  void PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void OdczytajKontrolke(TWinControl* kontrolka) override;
  void WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) override;
  void OdswiezKontrolke(TWinControl* kontrolka) override;
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;
  void SortujWgSekcji(TMHeader* naglowek, TMSection* sekcja, TMouseButton przycisk, TShiftState shift) override;
  void WczytajUstawieniaKolumn(TMHeader* naglowek) override;
  void ZapiszUstawieniaKolumn() override;
  bool CzyGrupowacWgPrzedrostka() override;

  // ---- table
  void GrListaGetText(TObject* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrPodsumGetText(TObject* Sender, int ACol, int ARow, AnsiString& Txt);
  // A click with the right button remembers the cell's text and offers "Kopiuj".
  void GrListaCellClick(TMTextGrid* grid, int ACol, int ARow, bool prawy);
  void KopiujClick(TObject* Sender);
  void GrListaGetTreeNodeState(TObject* Sender, int ARow, int& ATreeLevel, bool& AHasChildren, bool& AIsExpanded);
  void GrListaExpandOrCollapseTreeBranch(TObject* Sender, int ARow, int& ASelRow, bool AExpand);
  // The picture of column 0 of a row ("" none), 16 x 16.
  void GrListaGetGraphicNames(TObject* Sender, int& AGraphic1Width, int& AGraphic1Height, AnsiString& AGraphic1Name,
                              int ACol, int ARow);
  void GrListaSelectCell(TObject* Sender);
  bool GrListaTreeBranches(int ARow, void* ATreeBranches, int ATreeBranchesAllocated, int ATreeLevel);
  // A paint handler of a tree slot for a grid that binds it (the list grid draws its own):
  // the grid's cell first, then the lines and the marker, distances scaled to the screen.
  void GrListaPaintTreeStructure(TObject* Sender, QPainter* CDest, QRect& RDest, int ARow, bool ABranchUp,
                                 bool ABranchDown, bool ABranchRight, bool AHasChildren, bool AIsExpanded,
                                 bool AHighlighted, bool AFocused);
  void OdbudujDrzewo(bool zachowajPozycje);
  void ZapamietajWezel();
  void OdswiezIndeksDrzewa();
  void PrzejdzDoPoprzedniegoWyroznienia(bool tekstowe);
  void PrzejdzDoNastepnegoWyroznienia(bool tekstowe, bool odGory);

  // ---- cell colours (0x00BBGGRR)
  void GrListaGetColors(TObject* Sender, int ACol, int ARow, int& tlo, int& tekst, bool zaznaczona);
  static int KolorWyroznienia(int kolor, int& kolorTekstu, bool zaznaczona);

  // ---- highlights
  void WczytajWyroznieniaFiltry();
  void ZapiszWyroznieniaFiltry();
  bool CzyUkrywacPozostale() const;
  void SbPozostaleClick(TObject* Sender);
  void SbUkryjPozostaleClick(TObject* Sender);

  // ---- notes and lists
  void CbListaChange(TComboBox* lista);
  void SbCheckListaClick(int nr);

  // ---- printing (the report prints; modes 0 table, 1 table and chart, 2 chart)
  // "Drukuj": the print menu with the chart beside the table or print mode 2, else the
  // printout of the print mode at once.
  void Drukuj() override;
  // The items the print menu offers now.
  std::vector<AnsiString> PozycjeMenuDruku() const;
  // A print menu item by its name ("PMIGrid" ...).
  void DrukujPozycje(const AnsiString& pozycja);
  void PrzekazKomentarz();
  // Fills the printout's chart settings and the chart's picture.
  void DodajParametryWykresu(ParamRapBuf* parametry, TMPrintField* pole);

  // ---- exports (the report writes; komplet: every part of the report, else what is shown)
  void EksportujTxt(bool komplet);
  void EksportujXls(bool komplet);
  void EksportujOO(bool komplet);
  void EksportujXlsKompletne(const AnsiString& plik);
  // An item of a menu opened at a status-bar button.
  struct TPozycjaMenu {
    AnsiString tekst;
    std::function<void()> akcja;
  };
  // The items the e-mail menu ("Export") offers by the spreadsheet export mode.
  std::vector<TPozycjaMenu> PozycjeMenuEksportu();

  // ---- test mode
  void WykonajTrybTestowy();

  // ---- chart beside the table
  // The widest the window grows to for the chart: the screen's work area, at most 1920.
  static int SzerokoscEkranuOkna();
  // The chart's width beside the table in the present window: its own width, as far as the
  // grid panel keeps a third of the client area.
  int SzerokoscWykresuObok() const;
  // Keeps the chart beside the table in view: when the window became too narrow for it, the
  // grid panel gives the chart that width back.
  void DopasujDoEkranu();
  void UstawWykres();
  void WykonajWykres() { Wykres.WykonajWykres(); }

  // ---- fields
  bool WyroznijBezPaska = true;
  int WysokoscWyroznij = 1;
  bool GoraBezPaska = true;
  int WysokoscGory = 1;
  bool PozycjeUwagZapisane = false;
  bool Zajety = false;
  std::array<int, 12> PozycjeUwag{};
  RapDescRec OpisLista11, OpisLista12, OpisLista21, OpisLista22;
  RapDescRec OpisCheckLista11, OpisCheckLista12;
  TLkSkladniki SkladnikiCheckLista11, SkladnikiCheckLista12;
  std::map<int, int> MapaWierszy;
  bool ZachowajSortowanie = false;
  AnsiString TekstKomorki;
  IOrxRapOutput* Raport = nullptr;
  FiltrWyroznienRec* FiltrWyroznien = nullptr;
  bool PokazWyroznienia = false;
  bool JestPanelGorny = false;
  int TrybDrukowania = 0;
  int TrybEksportuXls = 1, TrybEksportuTxt = 1, TrybEksportuOO = 1;
  AnsiString KluczOpcji;
  bool PokazWykresObok = false;
  int SzerokoscBezWykresu = -1;  // the window's width before the chart came beside the table
  AnsiString KolumnaSortowania;
  int KierunekSortowania = 0;
  // Whether a stored layout puts the columns in its order (off when the report answers
  // option 10); widths and visibility are restored either way.
  bool WczytajKolejnoscKolumn = true;
  // The chart's picture made for the last printout with chart.
  QImage MetaplikWykresu;

  // The chart beside the table with its settings panel; its fields under the chart names.
  TPanelWykresu Wykres;
  IOrxRapChart*& RaportWykres = Wykres.Raport;
  AnsiString& KluczWykresu = Wykres.KluczWykresu;
  int& RodzajWykresu = Wykres.RodzajWykresu;
  int& SzerokoscWykresuPola = Wykres.SzerokoscWykresuPola;
  TChart*& Chart = Wykres.Chart;
  TTimer*& Timer = Wykres.Timer;

  // ---- controls
  TScrollBox* SbTop = nullptr;
  TPanel *PanUwagi1 = nullptr, *PanUwagi2 = nullptr, *PanUwagiLista1 = nullptr, *PanUwagiLista2 = nullptr,
         *PanCheckLista1 = nullptr;
  TLabel *LblUwaga11 = nullptr, *Uwaga11 = nullptr, *LblUwaga12 = nullptr, *Uwaga12 = nullptr, *LblUwaga13 = nullptr,
         *Uwaga13 = nullptr, *LblUwaga21 = nullptr, *Uwaga21 = nullptr, *LblUwaga22 = nullptr, *Uwaga22 = nullptr,
         *LblUwaga23 = nullptr, *Uwaga23 = nullptr;
  TLabel *LblLista11 = nullptr, *LblLista12 = nullptr, *LblLista21 = nullptr, *LblLista22 = nullptr;
  TComboBox *CbLista11 = nullptr, *CbLista12 = nullptr, *CbLista21 = nullptr, *CbLista22 = nullptr;
  TLabel *LblCheckLista11 = nullptr, *LblCheckLista12 = nullptr;
  TEdit *EdCheckLista11 = nullptr, *EdCheckLista12 = nullptr;
  TSpeedButton *SbCheckLista11 = nullptr, *SbCheckLista12 = nullptr;
  TPanel* BvlLinia = nullptr;
  TScrollBox* SbWyroznij = nullptr;
  TPanel *PanWyroznij = nullptr, *PanWyroznijTekst = nullptr;
  TLabel *LblWyroznij = nullptr, *LblKolumna = nullptr, *LblPozostale = nullptr, *LblColor = nullptr,
         *LblWyroznijTekst = nullptr, *LblKolor2 = nullptr, *LblUkryjPozostale = nullptr;
  TComboBox *CbKolumnaFiltr = nullptr, *CbAkcja1 = nullptr, *CbAkcja2 = nullptr, *CbILub = nullptr,
            *CbColor = nullptr, *CbTekstILub = nullptr, *CbKolumnaFiltrTekst = nullptr, *CbColorTekst = nullptr;
  TMEditor *MEdWartosc1 = nullptr, *MEdWartosc2 = nullptr, *MEdTekst = nullptr;
  TSpeedButton *SbPozostale = nullptr, *SbUkryjPozostale = nullptr;
  TPanel* PanSkip = nullptr;
  TMTextGrid* GrPodsum = nullptr;
  TPanel* PanKomentarz = nullptr;
  TLabel* LblKomentarz = nullptr;
  TMemo* MEdKomentarz = nullptr;
  TSplitter* SpWykres = nullptr;
  TPanel* PanWykres = nullptr;
  // Menus: the cell copy, the print modes, the e-mail exports and the current-or-complete
  // choice of each file export.
  TPopupMenu *PopMen = nullptr, *PopMenDruk = nullptr, *PopMenExport = nullptr, *PopMenEkspOO = nullptr,
             *PopMenEkspTXT = nullptr, *PopMenEkspXLS = nullptr;

private:
  struct Lista;
  struct CheckLista;
  void UstawNotatki();
  void UstawListy(bool pelny);
  void UstawCheckListy(bool pelny);
  void UlozGore();
  void UstawKolumnyWyroznien();
  void UlozWyroznienia();
  void UstawPrzyciskiRaportu();
  void UstawWierszeGridow();
  void SortujDomyslnie();
  void PokazLubUkryjWykres();
  // The report row a list-grid row shows.
  int WierszRaportu(int wiersz) const;
  // The column keys of the highlight conditions among the active sections.
  void KluczeWyroznien(AnsiString& kluczWartosci, AnsiString& kluczTekstu) const;
  bool WierszWyrozniony(int wiersz, bool tekstowe, bool oba, const AnsiString& kw, const AnsiString& kt);
  bool MoznaSzukacWyroznien(bool tekstowe, bool oba) const;
  // Reads and shows the chosen items of one check list.
  void UstawOpisCheckListy(int nr);
  // The sort mark of the sections (their second image: 0 ascending, 1 descending, -1 none).
  void OznaczSortowanie(TMSection* sekcja, int kierunek);
  // Runs a report's printout or export with the grids silent; they repaint on every path.
  void WykonajZajety(const std::function<void()>& operacja);
  // Opens the menu at the status-bar button (at the mouse when the bar has no such button).
  void PokazMenu(const char* przycisk, TPopupMenu* menu);
  void UtworzMenuDruku();
  void UtworzMenuEksportu();
  // An export command by its mode: 0 the current data, 1 the complete data, 2 its menu of both.
  void Eksportuj(const char* przycisk, int tryb, TPopupMenu* menu, void (TFmRapOutput::*eksport)(bool));
  // The repaint of both grids.
  void OdswiezGridy();
  void PrzelaczWyroznieniePoZmianie(bool wartosci, bool tekstowe);
};

// The colours of the two highlight colour boxes, the standard sixteen.
extern const std::array<int, 16> kKoloryWyroznien;
