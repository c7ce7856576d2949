#include "reports/utils/Zaokraglenia.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

double ZaokraglijDo(double wartosc, int miejsca) {
  // Round the shortest decimal text of the value so that 0.005 goes up as written.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", wartosc);
  double v = std::strtod(buf, nullptr);
  const double skala = std::pow(10.0, miejsca);
  double przeskalowana = v * skala;
  std::snprintf(buf, sizeof buf, "%.12f", przeskalowana);
  przeskalowana = std::strtod(buf, nullptr);
  return std::round(przeskalowana) / skala;
}

double ProcentStawkiVat(int kod) { return kod > 0 ? kod / 100.0 : 0.0; }

double PodatekOdNetto(int kod, double netto) {
  return ZaokraglijDo(netto * ProcentStawkiVat(kod) / 100.0, 2);
}
