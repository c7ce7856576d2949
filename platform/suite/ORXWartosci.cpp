/*
 * Net-to-gross conversions multiply or divide by one plus the rate fraction, and rounding is left
 * to TxfTools::Round.
 */
#include "platform/suite/ORXWartosci.h"

#include "platform/brk/NumberTools.h"

namespace orx {

double StawkaJakoUlamek(int stawka) { return stawka > 0 ? stawka / 10000.0 : 0.0; }

double Zaokraglij(double v, int miejsca) { return static_cast<double>(TxfTools::Round(v, miejsca)); }

}  // namespace orx

// A rate of 2300 gives the factor 1.23, so a net of 100 becomes 123; codes 0 and below leave the
// amount unchanged.
double NettoDoBrutto(int16_t stawka, double netto) { return netto * (1.0 + orx::StawkaJakoUlamek(stawka)); }

double BruttoDoNetto(int16_t stawka, double brutto) { return brutto / (1.0 + orx::StawkaJakoUlamek(stawka)); }
