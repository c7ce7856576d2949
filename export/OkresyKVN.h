// The periods of the automatic exports: the latest complete Monday-to-Sunday week, and the
// monthly period from day D of one month to day D of the next (both days included).
#pragma once

#include "platform/rtl/DateTime.h"

namespace kvn {

struct TOkres {
  TDateTime Od, Do;
  int NrTygodnia = 0;  // ISO week of the weekly period's Sunday
};

// Weekly: due when at least 7 days passed since `ostatni` (the end of the last weekly period);
// the period is the week ending on the latest Sunday on or before `dzis`.
bool OkresTygodniowy(TDateTime dzis, TDateTime ostatni, TOkres& okres);

// Monthly with day `dzien` (1..28): the period ends on day `dzien` of this month when today is
// past it, else of the previous month; due when that end is later than `ostatni`. A day
// outside 1..28 names no valid end: never due.
bool OkresMiesieczny(TDateTime dzis, int dzien, TDateTime ostatni, TOkres& okres);

// The days between the last period that went out (ending on `ostatni`) and a due `okres`
// that no export covers: true, with them in `pominiety`, when such days exist. Nothing is
// skipped before the first export (`ostatni` 0). Monthly periods share their day D with the
// next one, weekly ones do not.
bool OkresPominiety(const TOkres& okres, TDateTime ostatni, bool tygodniowy, TOkres& pominiety);

}  // namespace kvn
