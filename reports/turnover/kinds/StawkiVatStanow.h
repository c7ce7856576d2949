// The VAT-rate rows of the stock kinds (5 and 9): one row per rate of the VAT dictionary, in
// its order, and a row marked with a star for a rate the dictionary lacks. A rate row holds
// the net total of its rate in StanWart and the VAT total in StanVAT.
#pragma once

#include "reports/data/ObrMagBuf.h"
#include "reports/data/Slowniki.h"

class TStawkiVatStanow {
public:
  // Rebuilds the rows from the dictionary, sorted by rate (key 9).
  TStawkiVatStanow(ObrMagBuf& wiersze, const StVatBuf& slownik);
  // The row of rate `kod`; when there is none, a row of rate `kodNowego` is added (named by
  // the rate with "*") and that one is given.
  ObrMagRec& Wiersz(int kod, int kodNowego);
  // The totals of the rows.
  void Sumuj(double& netto, double& vat) const;

private:
  ObrMagRec* Znajdz(int kod);
  ObrMagBuf& wiersze_;
};
