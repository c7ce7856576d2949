/*
 * Reads the envelope denominations of a document into a currency-to-denomination map and answers
 * lookups from it until the next load.
 */
#include "platform/suite/ORXNominaly.h"

#include "platform/suite/ORXZapytanie.h"

void TORXNominaly::ZaladujZDokumentu(int dokId, int sklepId) {
  waluty_.clear();
  auto q = sklepId >= 0
               ? orxsuite::Otworz(wykazy_, "select Waluta, Nominal, Ilosc from SklepDokNominal where SklepId = ? and SklepDokId = ?",
                                  {sklepId, dokId})
               : orxsuite::Otworz(wykazy_, "select Waluta, Nominal, Ilosc from DokNominal where DokId = ?", {dokId});
  for (; !q->Eof(); q->Next())
    waluty_[q->FieldByName("Waluta")->GetAsString().Trim()][q->FieldByName("Nominal")->GetAsFloat()] +=
        q->FieldByName("Ilosc")->GetAsInteger();
}

AnsiString TORXNominaly::GetSymbolWaluty(int i) const {
  if (i < 0) return AnsiString();
  // Walks the map in key order, so i 1 gives the second symbol; a negative i gives "".
  for (const auto& w : waluty_)
    if (i-- == 0) return w.first;
  return AnsiString();
}

std::map<double, int>* TORXNominaly::GetNominalyWaluty(const AnsiString& symbol) {
  auto it = waluty_.find(symbol);
  // The pointer points into the map and is invalid after the next ZaladujZDokumentu.
  return it == waluty_.end() ? nullptr : &it->second;
}
