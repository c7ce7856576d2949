// TPanelWykresu: the chart of a report window with its panel of chart controls (Panel1):
// the seven positional series, the controls and the chart fields that both chart-bearing
// windows hold under the same names, the rebuild from the report's chart interface
// (WykonajWykres), the settings kept per report in the registry, the reactions to the
// controls, wheel zoom, middle-button drag and the rotation animation.
//
// The window that carries it makes it in its constructor, with the controls owned by the
// window; the differences between the windows are the options.
#pragma once

#include <array>
#include <functional>

#include "platform/chart/ChartControl.h"
#include "platform/rtl/AnsiString.h"

class IOrxRapChart;
class TCheckBox;
class TComboBox;
class TForm;
class TLabel;
class TPanel;
class TScrollBar;
class TTimer;
class TWinControl;

struct TZakresSuwaka {
  int Min, Max, Pozycja;
};

// What differs between the windows that carry the chart.
struct TOpcjeWykresu {
  const char* SekcjaJezyka;       // language section of the window's texts
  bool BudowaGdyCzyWykres;        // a rebuild asks the report's CzyWykres first
  std::array<const char*, 7> NazwySerii;  // form names of the series by position
  TZakresSuwaka Nachylenie, Zoom, Obrot;  // the constructor's ranges and positions
  const char* const* KolejnoscUstawien;   // stored values in reading and writing order, null-ended
};

// Options of the chart window.
const TOpcjeWykresu& OpcjeOknaWykresu();
// Options of the chart beside the table of the output window.
const TOpcjeWykresu& OpcjeWykresuObokTabeli();

class TPanelWykresu {
public:
  // Makes the chart and the panel below it on the form (both owned by the form).
  TPanelWykresu(TForm* forma, TWinControl* rodzic, const TOpcjeWykresu& opcje);
  TPanelWykresu(const TPanelWykresu&) = delete;
  TPanelWykresu& operator=(const TPanelWykresu&) = delete;

  // ---- chart building
  // Empties the chart's series and fills them again from the report per the controls.
  void WykonajWykres();
  static void CzyscSerieWykresu(TChart* wykres);
  static TChartSeries* WybierzSerieWykresu(int rodzaj, TChart* wykres);
  TColor KolorPunktu(int indeks) const;
  bool CzyKolejneX(int punkty);
  // Binds the report: its chart kind shown in CbRodzWykresu, CbPokaz filled with the
  // captions before "=" of its series lines and set on the first series with data, CbPokaz2
  // with the lines of that series.
  void PolaczZRaportem(IOrxRapChart* raport);
  // The first of the report's series with a value other than 0 (0 when none has one): a chart
  // opened on an empty series would show a legend beside nothing.
  int PierwszaSeriaZDanymi();
  // Connects the chart beside the output window's table to the report: false (and nothing
  // else done) without a report or when it has no chart; else bound, the settings read and
  // the window's controls refreshed.
  bool UstawWykres(IOrxRapChart* raport);
  // The choice of CbZbijPozostale that n points force when it shows "nie" (-1: none), and
  // the count the user is told of.
  static int WymuszoneZbijanie(int punkty, AnsiString* prog);

  // ---- settings under HKCU "SOFTWARE\BRELKO\ORXWin\" + KluczWykresu
  void WczytajUstawieniaWykresu();
  void ZapiszUstawieniaWykresu();

  // ---- controls
  // The reaction to a chart control; false when the control is not one of the panel's.
  bool ReagujNaKontrolke(TObject* kontrolka);
  // Refills CbPokaz2 for the chosen series and shows it only with items.
  void OdswiezKontrolke(TWinControl* kontrolka);
  void ChartMouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, int X, int Y, bool& Handled);
  void ChartMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ChartMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ChartMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void TimerTimer(TObject* Sender);

  const TOpcjeWykresu& Opcje;
  // The report shown (not owned); the output window's RaportWykres.
  IOrxRapChart* Raport = nullptr;
  AnsiString KluczWykresu;
  int RodzajWykresu = 0;
  bool PokazLegende = false;
  unsigned char StylEtykiet = 3;
  int ObrotBazowy = 334, NachylenieBazowe = 356;
  int ZakresObrotu = 12, KrokObrotu = 1;
  int MyszX = 0, MyszY = 0;
  bool Przeciaganie = false;
  // Width of the chart panel beside the output window's table.
  int SzerokoscWykresuPola = 690;
  std::array<TColor, 32> Kolory{};
  int LiczbaKolorow = 0;

  TChart* Chart = nullptr;
  TPanel* Panel1 = nullptr;
  TTimer* Timer = nullptr;
  TScrollBar *SbZoom = nullptr, *SbNachylenie = nullptr, *SbRotation = nullptr;
  TCheckBox *CBLegenda = nullptr, *CBSzarosc = nullptr, *CbJednoliteKolory = nullptr, *CbObramowanie = nullptr,
            *CbObramowanieDanych = nullptr, *CBAnimacja = nullptr, *Cb3D = nullptr, *CbLiniePion = nullptr,
            *CbLiniePoziom = nullptr;
  TComboBox *CbEtykieta = nullptr, *CbRodzWykresu = nullptr, *CbPokaz = nullptr, *CbPokaz2 = nullptr,
            *CbPomZer = nullptr, *CbZbijPozostale = nullptr;
  TLabel *LPokaz1 = nullptr, *LblPokaz2 = nullptr;

  // Lays the panel's columns of controls side by side as far as its width allows, the rest in
  // further rows below, and makes the panel as tall as they need; runs when its size changes.
  void UlozPanel();

private:
  bool ukladanie_ = false;
  AnsiString Tekst(const AnsiString& id, const AnsiString& polski) const;
  void Zbuduj(TForm* forma, TWinControl* rodzic);
  void DopiszOpisSerii(TChartSeries* seria) const;
  void Ubierz(const AnsiString& tytul, std::initializer_list<TChartSeries*> uzyte);
  // Dresses the series of a kind that shows values: outline, labels, legend.
  void UstawSerie(TChartSeries* seria, bool etykiety, bool legenda);
  // Filling per chart kind; n points of series s (and s2).
  void WypelnijKolo(int s, int s2, int n, double udzial, bool pomijajZera, const AnsiString& tytul);
  // Places the points one after another (bar and area): zeros left out, small points lumped
  // into a last point "< pozostałe >".
  void WypelnijKolejne(TChartSeries* seria, int s, int s2, int n, double udzial, bool pomijajZera);
  void WypelnijSlupkiDwochOkresow(int s, int n, double udzial, bool pomijajZera, const AnsiString& tytul);
  void WypelnijLinie(TChartSeries* seria, int s, int s2, int n);
  void WypelnijLinieDwochOkresow(int s, int n, bool pomijajZera, AnsiString& tytul);
  void PunktXY(int s, int s2, int i, double& x, double& y, AnsiString& etykietaX, AnsiString& etykietaY);
  // A language text shared by both windows (its Polish default).
  AnsiString TekstPozostale() const;
  TForm* forma_;
};
