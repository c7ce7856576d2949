// RejestrNazwArkuszy: unique sheet names of the spreadsheet exports: source name -> sheet name
// with a use count per name. Filled by the spreadsheet exports; emptied by the report.
#pragma once

#include <map>

#include "platform/rtl/AnsiString.h"

class RejestrNazwArkuszy {
public:
  void Czysc() {
    NazwyZrodlowe.clear();
    NazwyArkuszy.clear();
    Liczniki.clear();
  }
  int GetIlosc() const { return static_cast<int>(NazwyZrodlowe.size()); }

  std::map<AnsiString, AnsiString> NazwyZrodlowe;  // source name -> sheet name
  std::map<AnsiString, AnsiString> NazwyArkuszy;   // sheet name -> source name
  std::map<AnsiString, int> Liczniki;              // sheet name stem -> uses
};
