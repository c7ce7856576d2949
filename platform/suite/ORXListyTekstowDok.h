// TORXListyTekstowDok: the captions the installation gives to the ten free texts of a
// document kind (meanings 71-80), kept in the configuration table: group "TekstyDok",
// name "<kind>.<n>" (n 1-10), the caption as the value. A text without a caption has "".
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TORXListyTekstowDok {
public:
  TORXListyTekstowDok(TDmORXWDWykazy* wykazy, int typDok) : wykazy_(wykazy), typDok_(typDok) {}
  void Odczytaj();
  // Caption of free text i + 1 (i 0-9).
  AnsiString NazwaOpisu(int i) const { return i >= 0 && i < 10 ? nazwy_[i] : AnsiString(); }

private:
  TDmORXWDWykazy* wykazy_;
  int typDok_;
  AnsiString nazwy_[10];
};
