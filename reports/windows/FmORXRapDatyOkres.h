// TFmORXRapDatyOkres: the dialog that asks for one period, a first and a last day.
#pragma once

#include "reports/windows/FmORXRapDlgBase.h"

class TLabel;
class TORXDateTimePicker;

class TFmORXRapDatyOkres : public TFmORXRapDlgBase {
public:
  explicit TFmORXRapDatyOkres(TComponent* owner);
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;

  TLabel* LOpisOkresOd = nullptr;
  TLabel* LOpisOkresDo = nullptr;
  TORXDateTimePicker* DTPDataOd = nullptr;
  TORXDateTimePicker* DTPDataDo = nullptr;
};

// Asks for a period. Days are whole day numbers, -1 not given (the dialog then offers today
// minus 30 days and today); true when confirmed, and only then are both days replaced.
bool WybierzDatyOkresu(int& od, int& do_);
