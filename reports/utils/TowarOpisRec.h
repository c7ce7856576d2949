// TowarOpisRec: the description record of a goods item or group row of a report, as the row
// list needs it: its id, its name and its own map of parameter values (created by its owner).
// The turnover loading adds its further fields here.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/utils/MapaInt.h"

class TowarOpisRec {
public:
  TowarOpisRec() = default;
  ~TowarOpisRec() { delete Parametry; }
  TowarOpisRec(const TowarOpisRec&) = delete;
  TowarOpisRec& operator=(const TowarOpisRec&) = delete;

  int Id = -1;
  AnsiString Nazwa;
  TMapaInt* Parametry = nullptr;  // owned, null until the owner creates it
};
