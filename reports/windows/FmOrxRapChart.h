// TFmOrxRapChart: the chart of one report in a modal window of its own, with the chart
// control panel below the chart; prints the chart.
#pragma once

#include <memory>

#include "reports/base/OknoWykresu.h"
#include "reports/windows/FmORXRapDlgBase.h"
#include "reports/windows/PanelWykresu.h"

class QPrinter;

class TFmOrxRapChart : public TFmORXRapDlgBase, public IOknoWykresu {
public:
  explicit TFmOrxRapChart(TComponent* owner);
  ~TFmOrxRapChart() override;

  // Prepares the window for the report; false: the user declined the lumping of too many
  // points and the window is not to be shown.
  bool InicjujWykres(IOrxRapChart* raport) override;
  void WykonajWykres() override { Wykres.WykonajWykres(); }
  int PokazModalnie() override { return ShowModal(); }
  void Zwolnij() override { Free(); }

  void FormClose(TObject* Sender, TCloseAction& Action);
  void WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) override;
  void OdswiezKontrolke(TWinControl* kontrolka) override;
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;

  // Prints the chart on the window's printer ("Drukuj").
  void Drukuj();
  // The printer the window prints on (the system's default until changed).
  QPrinter* Drukarka();

  // A colour made warmer (q > 0) or cooler (q < 0) by q per cent.
  static TColor ZmienOdcien(TColor kolor, int procent);

  TPanelWykresu Wykres;
  IOrxRapChart*& Raport = Wykres.Raport;
  AnsiString& KluczWykresu = Wykres.KluczWykresu;

private:
  std::unique_ptr<QPrinter> drukarka_;
};

// The rectangle the chart prints into on a page of that size.
QRect ProstokatWydrukuWykresu(int szerokoscStrony, int wysokoscStrony, bool poziomo);

// Makes the report base open this window for IOrxRapChart::PokazWykres.
void RejestrujOknoWykresu();
