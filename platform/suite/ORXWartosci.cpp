#include "platform/suite/ORXWartosci.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orx {

double StawkaJakoUlamek(int stawka) { return stawka > 0 ? stawka / 10000.0 : 0.0; }

double Zaokraglij(double v, int miejsca) {
  if (!std::isfinite(v)) return v;
  // Scale, then read the scaled value back through its shortest decimal form, so that
  // 2.675 * 100 = 267.49999... counts as 267.5 and rounds away from zero.
  double m = std::pow(10.0, miejsca);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v * m);
  return std::round(std::strtod(buf, nullptr)) / m;
}

}  // namespace orx

double NettoDoBrutto(int16_t stawka, double netto) { return netto * (1.0 + orx::StawkaJakoUlamek(stawka)); }

double BruttoDoNetto(int16_t stawka, double brutto) { return brutto / (1.0 + orx::StawkaJakoUlamek(stawka)); }
