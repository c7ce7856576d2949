// TORXDodatkiDoWynagrodzenia: the pay supplements of a payroll list (document kind 124), kept
// per employee (the counterparty a payment of the list pays) in DodatekWynagr, in their order.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXDokument;

class TORXDodatkiDoWynagrodzenia {
public:
  // The supplements the settled document grants the printed document's counterparty (every
  // supplement of the list when the printed document has none), one per line ("\n" between
  // them): their names, or their amounts ("1234.50") when `kwoty`; "" without supplements.
  static AnsiString TekstDodatkowDoWydruku(TDmORXDokument* rozliczany, TDmORXDokument* drukowany, bool kwoty);
};
