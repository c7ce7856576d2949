/*
 * Turns a preset number into its display name and into first and last dates around a reference
 * day, and maps months to quarters. UstalDatyOkresu decodes the reference day once and then
 * applies the preset's rule; month and quarter ends come from KoniecMiesiacaOd, which steps day by
 * day instead of using month lengths.
 */
#include "reports/utils/Okresy.h"

#include <cmath>

#include "platform/brk/MLgTools.h"

namespace {

struct NazwaOkresu {
  const char* identyfikator;
  const char* domyslna;
};

// Indexed by TRodzajOkresu, so entries follow the enum's order 0..10.
constexpr NazwaOkresu kNazwyOkresow[] = {
    {"return", "okres według wskazanych dat"},
    {"return_00007", "dzisiaj"},
    {"return_00008", "wczoraj"},
    {"return_00005", "bieżący tydzień"},
    {"return_00006", "poprzedni tydzień"},
    {"return_00003", "bieżąca dekada"},
    {"return_00004", "poprzednia dekada"},
    {"return_00001", "bieżący miesiąc"},
    {"return_00002", "poprzedni miesiąc"},
    {"GetNazwareturn", "bieżący kwartał"},
    {"GetNazwareturn_00001", "poprzedni kwartał"},
};

// Floors the value, dropping the time of day.
double CalyDzien(TDateTime d) { return std::floor(d.Val); }

// Steps by whole days from x for as long as the next day lies in the given month.
TDateTime KoniecMiesiacaOd(TDateTime x, int miesiac) {
  // E.g. from 28 February of a leap year: 29 February is still month 2 and 1 March is not, so 29
  // February is returned.
  for (;;) {
    TDateTime nastepny(CalyDzien(x) + 1);
    unsigned short y, m, d;
    nastepny.DecodeDate(&y, &m, &d);
    if (m != miesiac) return x;
    x = nastepny;
  }
}

}  // namespace

AnsiString GetNazwaOkresu(int rodzaj) {
  // Out-of-range numbers get the name of preset 0.
  if (rodzaj < 0 || rodzaj > 10) rodzaj = 0;
  const NazwaOkresu& n = kNazwyOkresow[rodzaj];
  return TMLgTools::GetString("OrxRap_RapUtils", n.identyfikator, 0, n.domyslna);
}

bool CzyDatyRecznie(int rodzaj) { return rodzaj < 1 || rodzaj > 10; }

short KwartalMiesiaca(short miesiac) {
  if (miesiac < 1 || miesiac > 12) return -1;
  return static_cast<short>((miesiac - 1) / 3 + 1);
}

short PierwszyMiesiacKwartalu(short kwartal) {
  if (kwartal < 1 || kwartal > 4) return -1;
  return static_cast<short>(3 * kwartal - 2);
}

short OstatniMiesiacKwartalu(short kwartal) {
  if (kwartal < 1 || kwartal > 4) return -1;
  return static_cast<short>(3 * kwartal);
}

short PierwszyMiesiacKwartaluDaty(TDateTime data) {
  unsigned short y, m, d;
  data.DecodeDate(&y, &m, &d);
  return PierwszyMiesiacKwartalu(KwartalMiesiaca(static_cast<short>(m)));
}

short OstatniMiesiacKwartaluDaty(TDateTime data) {
  unsigned short y, m, d;
  data.DecodeDate(&y, &m, &d);
  return OstatniMiesiacKwartalu(KwartalMiesiaca(static_cast<short>(m)));
}

void UstalDatyOkresu(int rodzaj, TDateTime& od, TDateTime& doDaty, TDateTime dzien) {
  if (rodzaj < 1 || rodzaj > 10) return;
  // A reference day whose whole-day part is 0 stands for today, taken from Date().
  const TDateTime D = CalyDzien(dzien) == 0 ? Date() : dzien;
  unsigned short y, m, d;
  D.DecodeDate(&y, &m, &d);
  TDateTime nowyOd, nowyDo;
  auto tydzien = [&](int przesuniecie) {
    // With DayOfWeek giving 1 for Sunday, k counts days back to Monday: Monday 0 through Saturday
    // 5, and Sunday wraps to 6, so weeks run Monday to Sunday.
    int k = DayOfWeek(D) - 2;
    if (k < 0) k = 6;
    // przesuniecie 7 moves back one week, e.g. a Wednesday on the 10th gives k 2: current week
    // 8th..14th, previous 1st..7th.
    nowyOd = CalyDzien(D) - k - przesuniecie;
    nowyDo = nowyOd.Val + 6;
  };
  auto kwartal = [&](int rok, int q) {
    nowyOd = EncodeDate(rok, PierwszyMiesiacKwartalu(static_cast<short>(q)), 1);
    const int ostatni = OstatniMiesiacKwartalu(static_cast<short>(q));
    // Day 28 exists in every month, so the walk starts there and reaches the month's end, e.g.
    // quarter 1 ends on 31 March.
    nowyDo = KoniecMiesiacaOd(EncodeDate(rok, ostatni, 28), ostatni);
  };
  switch (rodzaj) {
    case okDzisiaj:
      // Unlike the other presets, both dates keep D's time of day.
      nowyOd = D;
      nowyDo = nowyOd;
      break;
    case okWczoraj:
      nowyOd = CalyDzien(D) - 1;
      nowyDo = nowyOd;
      break;
    case okBiezacyTydzien:
      tydzien(0);
      break;
    case okPoprzedniTydzien:
      tydzien(7);
      break;
    case okBiezacaDekada:
      // Decades are days 1..10, 11..20 and 21 to the month's end, e.g. 25 April gives 21..30
      // April.
      if (d < 11) {
        nowyOd = EncodeDate(y, m, 1);
        nowyDo = EncodeDate(y, m, 10);
      } else if (d < 21) {
        nowyOd = EncodeDate(y, m, 11);
        nowyDo = EncodeDate(y, m, 20);
      } else {
        nowyOd = EncodeDate(y, m, 21);
        nowyDo = KoniecMiesiacaOd(nowyOd, m);
      }
      break;
    case okPoprzedniaDekada:
      // In a first decade the previous one is the last decade of the previous month, e.g. 5
      // January 2024 gives 21..31 December 2023.
      if (d < 11) {
        const int py = m == 1 ? y - 1 : y;
        const int pm = m == 1 ? 12 : m - 1;
        nowyOd = EncodeDate(py, pm, 21);
        nowyDo = KoniecMiesiacaOd(nowyOd, pm);
      } else if (d < 21) {
        nowyOd = EncodeDate(y, m, 1);
        nowyDo = EncodeDate(y, m, 10);
      } else {
        nowyOd = EncodeDate(y, m, 11);
        nowyDo = EncodeDate(y, m, 20);
      }
      break;
    case okBiezacyMiesiac:
      nowyOd = EncodeDate(y, m, 1);
      // The walk starts from D itself, which is already in month m, and stops at its last day.
      nowyDo = KoniecMiesiacaOd(D, m);
      break;
    case okPoprzedniMiesiac: {
      const int py = m == 1 ? y - 1 : y;
      const int pm = m == 1 ? 12 : m - 1;
      nowyOd = EncodeDate(py, pm, 1);
      nowyDo = KoniecMiesiacaOd(nowyOd, pm);
      break;
    }
    case okBiezacyKwartal:
      kwartal(y, KwartalMiesiaca(static_cast<short>(m)));
      break;
    case okPoprzedniKwartal: {
      const int q = KwartalMiesiaca(static_cast<short>(m));
      // The first quarter's predecessor is the fourth quarter of the previous year.
      if (q == 1)
        kwartal(y - 1, 4);
      else
        kwartal(y, q - 1);
      break;
    }
  }
  // Assigned only after both new dates are computed, so aliased od and doDaty cannot disturb the
  // computation.
  od = nowyOd;
  doDaty = nowyDo;
}
