// A small report for the chart window tests: its series, points and periods are data the
// test sets; it records the series indexes it is asked for.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reports/base/OrxRapChart.h"

struct PunktTestowy {
  double x;
  const char* etykietaX;
  double y;
  const char* etykietaY = "";
  double y2 = 0;  // the second period
};

// Serves every chart question from its public fields and logs the series indexes asked for in
// Pytane and Pytane2.
class RaportWykresuTestowy : public IOrxRapChart {
public:
  ~RaportWykresuTestowy() override = default;

  int getChartType() override { return Typ; }
  bool CzyWykres() override { return Wykres; }
  bool CzyDwaOkresy(int) override { return DwaOkresy; }
  AnsiString getChartKey() override { return Klucz; }
  void getChartParams(TStringList* lista) override {
    for (const std::string& s : Serie) lista->Add(s);
  }
  // operator[] inserts an empty entry for an unknown series, so nothing is added to the list and
  // the call does not fail.
  void getChartParams2(int seria, TStringList* lista) override {
    for (const std::string& s : Serie2[seria]) lista->Add(s);
  }
  // Logs the series. The point count is the size of Punkty, or LiczbaPunktow when Punkty is empty.
  void getChartCaption(int seria, int& punkty, AnsiString& tytul) override {
    Pytane.push_back(seria);
    punkty = Punkty.empty() ? LiczbaPunktow : static_cast<int>(Punkty.size());
    tytul = Tytul;
  }
  void getChartCaption2(int, int seria2, int&, AnsiString&) override { Pytane2.push_back(seria2); }
  void getChartX(int, int punkt, double& x, AnsiString& etykieta) override {
    if (Punkty.empty()) {
      x = punkt, etykieta = "";
      return;
    }
    x = Punkty.at(punkt).x;
    etykieta = Punkty.at(punkt).etykietaX;
  }
  // A series in PusteSerie gives 0 at every point. With no Punkty, every other series gives 1;
  // otherwise y and its label come from Punkty.
  void getChartY(int seria, int punkt, double& y, AnsiString& etykieta) override {
    if (Punkty.empty() || PusteSerie.count(seria)) {
      y = PusteSerie.count(seria) ? 0 : 1, etykieta = "";
      return;
    }
    y = Punkty.at(punkt).y;
    etykieta = Punkty.at(punkt).etykietaY;
  }
  void getChartX2(int, int, int, double&, AnsiString&) override {}
  void getChartY2(int, int, int, double&, AnsiString&) override {}
  // Unlike X and Y there is no fallback here: Punkty must hold the point, or at throws.
  void getChartOkresy(int, int punkt, double& y1, double& y2, AnsiString& etykieta) override {
    y1 = Punkty.at(punkt).y;
    y2 = Punkty.at(punkt).y2;
    etykieta = Punkty.at(punkt).etykietaY;
  }
  void PokazWykres() override {}
  bool CzyStalyTypWykresu() override { return StalyTyp; }

  // Three entries for the window to read as series; the third has no "=" part.
  std::vector<std::string> Serie = {"Sprzedaż=1", "Marża=2", "Ilość"};
  std::map<int, std::vector<std::string>> Serie2;
  std::vector<PunktTestowy> Punkty;
  int LiczbaPunktow = 0;  // points of value 1 at x 0, 1, ... when Punkty is empty
  std::string Tytul = "Sprzedaż wg grup";
  std::string Klucz = "Okna\\Raporty\\Test\\Chart\\";
  int Typ = 0;
  bool StalyTyp = false, DwaOkresy = false, Wykres = true;
  std::vector<int> Pytane, Pytane2;
  std::set<int> PusteSerie;  // series whose every point is 0
};
