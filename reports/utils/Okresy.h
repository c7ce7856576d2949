// Date-period presets of report filters and the quarter functions they use.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

enum TRodzajOkresu : int {
  okWgDat = 0,
  okDzisiaj = 1,
  okWczoraj = 2,
  okBiezacyTydzien = 3,
  okPoprzedniTydzien = 4,
  okBiezacaDekada = 5,
  okPoprzedniaDekada = 6,
  okBiezacyMiesiac = 7,
  okPoprzedniMiesiac = 8,
  okBiezacyKwartal = 9,
  okPoprzedniKwartal = 10,
};

// Display name of a preset (language texts, Polish defaults); values outside 0..10 as 0.
AnsiString GetNazwaOkresu(int rodzaj);

// Whether the date controls are for hand entry (false for presets 1..10).
bool CzyDatyRecznie(int rodzaj);

// Enables the given controls (null ones skipped) for hand entry, disables them for a preset.
// Any control type with SetEnabled(bool) fits.
template <class A, class B, class C, class D>
void UstawDostepnoscDat(int rodzaj, A* etykietaOd, B* etykietaDo, C* dataOd, D* dataDo) {
  const bool wlaczone = CzyDatyRecznie(rodzaj);
  if (etykietaOd) etykietaOd->SetEnabled(wlaczone);
  if (etykietaDo) etykietaDo->SetEnabled(wlaczone);
  if (dataOd) dataOd->SetEnabled(wlaczone);
  if (dataDo) dataDo->SetEnabled(wlaczone);
}

// First and last day of a preset relative to dzien (whole-day part 0: today). od is
// written before doDaty, so passing one variable twice leaves it at the last day.
// Preset 0 and values outside 0..10 leave both untouched.
void UstalDatyOkresu(int rodzaj, TDateTime& od, TDateTime& doDaty, TDateTime dzien);

short KwartalMiesiaca(short miesiac);              // 1..4, -1 outside 1..12
short PierwszyMiesiacKwartalu(short kwartal);      // 1, 4, 7, 10; -1 outside 1..4
short OstatniMiesiacKwartalu(short kwartal);       // 3, 6, 9, 12; -1 outside 1..4
short PierwszyMiesiacKwartaluDaty(TDateTime data);
short OstatniMiesiacKwartaluDaty(TDateTime data);
