// TORXHistoryczneDaneKontrahenta: the issuer's data as they stood on a day (KontrHist): a
// shop's (its id) or the company's (-1), each record valid from its day on.
#pragma once

#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;
class TDmORXKontrahent;

class TORXHistoryczneDaneKontrahenta {
public:
  // The day whose data a document prints: a purchase invoice's (kinds 31, 32) entry date when
  // it has one, else the document's date.
  static TDateTime UstalDateDoSzukaniaDanychHistorycznychKontrahenta(int typDok, TDateTime data, TDateTime dataDod);
  // The record valid on `data` (kierunek 0: the latest one from that moment or before) or
  // the first one after it (kierunek 1); -1 when none.
  static int WyszukajDaneHistoryczneKontrahenta(TDmORXWDWykazy* wykazy, int sklepId, TDateTime data, int kierunek);
  static int WyszukajDaneHistoryczneKontrahenta(TDmORXWDWykazy* wykazy, int sklepId, TDateTime data) {
    return WyszukajDaneHistoryczneKontrahenta(wykazy, sklepId, data, 0);
  }
  // Puts the record's name, address, NIP, bank and account into the counterparty.
  static void UstawWKontrahencieDaneHistoryczne(TDmORXKontrahent* kontrahent, int histId, int sklepId);
};
