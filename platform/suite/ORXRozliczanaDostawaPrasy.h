// TORXRozliczanaDostawaPrasy: a press delivery a press settlement (document kind 82) settles:
// one position of a press delivery (kind 81) with the delivery's number and date and the
// press issue the position delivered (its additional data, text 97). A local delivery is
// read from Dok and PozDok, a shop's delivery from SklepDok and SklepPozDok (its texts kept
// with the document the copy maps to).
#pragma once

#include <map>
#include <tuple>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;

struct TORXRozliczanaDostawaPrasy {
  AnsiString NrDostawy;
  TDateTime DataDostawy;
  int NrWydania = 0;
  AnsiString Dodatek;

  // The deliveries read so far, by shop id (-1: local), delivery document id and position
  // order number.
  using Lista = std::map<std::tuple<int, int, int>, TORXRozliczanaDostawaPrasy>;

  // The settled delivery from the list, or read and added to it; false (nothing added, the
  // outputs untouched) when the delivery document or its position does not exist. An issue
  // that its text does not give is number 0 without a supplement. Database errors pass on.
  static bool ZnajdzLubDodaj(Lista& lista, TDmORXWDWykazy* wykazy, int sklepId, int dokId, int kolejnosc,
                             AnsiString& nrDostawy, TDateTime& dataDostawy, int& nrWydania, AnsiString& dodatek);
};
