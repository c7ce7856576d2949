// TORXNominaly: the denominations of a safe operation's envelope: per currency symbol, the
// count of each denomination (DokNominal; SklepDokNominal for a shop's copy).
#pragma once

#include <map>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

class TORXNominaly {
public:
  explicit TORXNominaly(TDmORXWDWykazy* wykazy) : wykazy_(wykazy) {}
  // Reads the envelope of document `dokId`: a local one when `sklepId` is below 0, else the
  // copy of shop `sklepId` whose id there is `dokId`. Replaces what was read before.
  void ZaladujZDokumentu(int dokId, int sklepId);
  // The currency symbols of the envelope in alphabetical order; "" past the last.
  AnsiString GetSymbolWaluty(int i) const;
  // The denominations of a currency, ascending, with their counts; null for a currency the
  // envelope does not hold. Owned by this object.
  std::map<double, int>* GetNominalyWaluty(const AnsiString& symbol);

private:
  TDmORXWDWykazy* wykazy_;
  std::map<AnsiString, std::map<double, int>> waluty_;
};
