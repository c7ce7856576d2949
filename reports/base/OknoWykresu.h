// The chart window as the report base opens it: the window layer above registers how its
// chart window is made, and IOrxRapChart::PokazWykres prepares, builds and shows it.
#pragma once

#include <functional>

class IOrxRapChart;

class IOknoWykresu {
public:
  virtual ~IOknoWykresu() = default;
  // Prepares the window for the report; false: the window is not to be shown.
  virtual bool InicjujWykres(IOrxRapChart* raport) = 0;
  // Fills the chart from the report.
  virtual void WykonajWykres() = 0;
  virtual int PokazModalnie() = 0;
  // Frees the window.
  virtual void Zwolnij() = 0;
};

// Makes a new chart window without owner.
using TFabrykaOknaWykresu = std::function<IOknoWykresu*()>;

void UstawFabrykeOknaWykresu(TFabrykaOknaWykresu fabryka);
// Opens the chart window of the report: made, prepared, built and shown modally when it was
// prepared; freed on every path. Without a registered window nothing opens.
void PokazOknoWykresu(IOrxRapChart* raport);
