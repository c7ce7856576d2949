// IOrxRapChart: what the chart window asks of a report (operations 0 to 14 of a report).
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"

class IOrxRapChart {
public:
  virtual int getChartType() = 0;                                                        // 0
  virtual bool CzyWykres() = 0;                                                          // 1
  virtual bool CzyDwaOkresy(int seria) = 0;                                              // 2
  virtual AnsiString getChartKey() = 0;                                                  // 3
  virtual void getChartParams(TStringList* lista) = 0;                                   // 4
  virtual void getChartParams2(int seria, TStringList* lista) = 0;                       // 5
  virtual void getChartCaption(int seria, int& punkty, AnsiString& tytul) = 0;           // 6
  virtual void getChartCaption2(int seria, int seria2, int& punkty, AnsiString& tytul) = 0;  // 7
  virtual void getChartX(int seria, int punkt, double& x, AnsiString& etykieta) = 0;    // 8
  virtual void getChartY(int seria, int punkt, double& y, AnsiString& etykieta) = 0;    // 9
  virtual void getChartX2(int seria, int seria2, int punkt, double& x, AnsiString& etykieta) = 0;  // 10
  virtual void getChartY2(int seria, int seria2, int punkt, double& y, AnsiString& etykieta) = 0;  // 11
  virtual void getChartOkresy(int seria, int punkt, double& okres1, double& okres2, AnsiString& etykieta) = 0;  // 12
  virtual void PokazWykres() = 0;                                                        // 13
  virtual bool CzyStalyTypWykresu() = 0;                                                 // 14

protected:
  IOrxRapChart() = default;
  virtual ~IOrxRapChart() = default;
};
