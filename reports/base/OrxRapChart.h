// IOrxRapChart: what the chart window asks of a report.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"

// A report implements all fifteen abstract methods below; the only members with bodies are the
// protected constructor and destructor.
class IOrxRapChart {
public:
  virtual int getChartType() = 0;
  virtual bool CzyWykres() = 0;
  virtual bool CzyDwaOkresy(int seria) = 0;
  virtual AnsiString getChartKey() = 0;
  virtual void getChartParams(TStringList* lista) = 0;
  virtual void getChartParams2(int seria, TStringList* lista) = 0;
  // Results come back through the reference parameters, not the return value; the X, Y and period
  // getters below work the same way.
  virtual void getChartCaption(int seria, int& punkty, AnsiString& tytul) = 0;
  virtual void getChartCaption2(int seria, int seria2, int& punkty, AnsiString& tytul) = 0;
  virtual void getChartX(int seria, int punkt, double& x, AnsiString& etykieta) = 0;
  virtual void getChartY(int seria, int punkt, double& y, AnsiString& etykieta) = 0;
  virtual void getChartX2(int seria, int seria2, int punkt, double& x, AnsiString& etykieta) = 0;
  virtual void getChartY2(int seria, int seria2, int punkt, double& y, AnsiString& etykieta) = 0;
  virtual void getChartOkresy(int seria, int punkt, double& okres1, double& okres2, AnsiString& etykieta) = 0;
  virtual void PokazWykres() = 0;
  virtual bool CzyStalyTypWykresu() = 0;

protected:
  IOrxRapChart() = default;
  // Protected as well as virtual, so code holding only an IOrxRapChart pointer cannot delete the
  // report through it.
  virtual ~IOrxRapChart() = default;
};
