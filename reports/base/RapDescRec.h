// RapDescRec: the description of one named list of a report: name, caption, value lines
// ("text=key") and three positions (-1 none): a spare one, the chosen value and the value
// shown first.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"

struct RapDescRec {
  RapDescRec() { Czysc(); }
  void Czysc() {
    Nazwa = AnsiString();
    DescCaption = AnsiString();
    DescValues.Clear();
    DescWidth = -1;
    DescItemIndex = -1;
    DescPierwszy = -1;
  }

  AnsiString Nazwa;
  AnsiString DescCaption;
  TStringList DescValues;
  int DescWidth;
  int DescItemIndex;
  int DescPierwszy;
};
