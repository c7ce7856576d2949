/*
 * Computes the automatic export periods on whole day numbers, so the time of day never moves a
 * period.
 */
#include "export/OkresyKVN.h"

#include <cmath>

#include "platform/brk/DateTools.h"

namespace kvn {

namespace {
int NrDnia(TDateTime d) { return static_cast<int>(std::floor(d.Val)); }
}  // namespace

bool OkresTygodniowy(TDateTime dzis, TDateTime ostatni, TOkres& okres) {
  int dzien = NrDnia(dzis);
  if (dzien - NrDnia(ostatni) < 7) return false;
  while (TdtTools::DayOfWeekPl(TDateTime(dzien)) != 7) --dzien;
  bool innyRok = false;
  okres.NrTygodnia = TdtTools::WeekOfYearPl(TDateTime(dzien), innyRok);
  okres.Od = TDateTime(dzien - 6);
  okres.Do = TDateTime(dzien);
  return true;
}

bool OkresMiesieczny(TDateTime dzis, int dzien, TDateTime ostatni, TOkres& okres) {
  if (dzien < 1 || dzien > 28) return false;
  unsigned short r = 0, m = 0, d = 0;
  DecodeDate(TDateTime(NrDnia(dzis)), r, m, d);
  TDateTime koniec = EncodeDate(r, m, dzien);
  // When today is on or before day dzien, this month's end is not reached: on the 10th with dzien
  // 15 the period ends on the previous month's 15th.
  if (d <= dzien) koniec = IncMonth(koniec, -1);
  if (NrDnia(koniec) <= NrDnia(ostatni)) return false;
  okres.Od = IncMonth(koniec, -1);
  okres.Do = koniec;
  okres.NrTygodnia = 0;
  return true;
}

bool OkresPominiety(const TOkres& okres, TDateTime ostatni, bool tygodniowy, TOkres& pominiety) {
  int koniec = NrDnia(ostatni);
  if (koniec <= 0) return false;
  int od = tygodniowy ? koniec + 1 : koniec;
  int do_ = tygodniowy ? NrDnia(okres.Od) - 1 : NrDnia(okres.Od);
  // Weekly bounds leave out both shared ends, monthly ones keep them. A monthly last end of 15
  // March before a period from 15 April reports 15 March to 15 April.
  if (tygodniowy ? do_ < od : do_ <= od) return false;
  pominiety.Od = TDateTime(od);
  pominiety.Do = TDateTime(do_);
  pominiety.NrTygodnia = 0;
  return true;
}

}  // namespace kvn
