// The numbers under which a till knows its receipts, as the printouts of returns and of
// invoices made from receipts print them.
//
// Texts of a till document: 16 the receipt text, "system number;..." (the system number is
// its first field); 253 the till's unique number; 87 the flight data of a receipt sold to an
// air traveller, "carrier;flight;airport;gate;date;boarding card". The source receipts of a
// return (kind 8) are the receipts (kind 21) it settles, else its previous document when that
// is a receipt; a receipt's fiscal number is its Param1.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXDokument;

AnsiString GetNumerSystemowyParagonu(const AnsiString& tekstParagonu);

class TORXPozycjeParagonow {
public:
  // The till's unique number of the first source receipt that has one.
  static AnsiString UstalNrUnikatoweDlaZwrotuDoParagonu(TDmORXDokument* zwrot);
  // The source receipts' system numbers, fiscal numbers, and fiscal numbers with their dates
  // ("number z date"), each list joined by ", ".
  static void UstalNrPargonowIInneDaneDoWyruku(TDmORXDokument* zwrot, AnsiString& nrSystemowe, AnsiString& nrFiskalne,
                                               AnsiString& nrZDatami);
};

// Splits flight data (text 87) into its six fields; false unless it holds six.
bool DekodujDaneLotu(const AnsiString& tekst, AnsiString& p1, AnsiString& p2, AnsiString& p3, AnsiString& p4,
                     AnsiString& p5, AnsiString& p6);
