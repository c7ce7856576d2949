// The rows of the goods-sales report: the seventeen values of one row (or one list total) for
// one period, and a row with one value record per period.
#pragma once

#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"

class TowarOpisRec;
class TSprzListaWierszy;

struct SprzWartosciRec {
  SprzWartosciRec() { Czysc(); }
  void Czysc();
  // The first fifteen values to 0; the receipt pair stays.
  void CzyscOproczParagonow();
  double GetWartSprzVAT() const { return WartSprzBrt - WartSprzNet; }
  double GetWartZakVAT() const { return WartZakBrt - WartZakNet; }
  // The row's part of the report's margin in per cent; 0 for a base below 0.0001.
  double GetUdzialMarzy() const;
  // Adds a row's quantity, values, margin, discounts and receipt pair and takes its margin base.
  void DodajWiersz(const SprzWartosciRec& z);

  double Ilosc;
  double IloscPrzych;
  double WartZakNet;
  double WartZakBrt;
  double WartSprzNet;
  double WartSprzBrt;
  double MarzaKwota;
  double VatMarzaKwota;
  double MarzaProc;
  double PodstawaUdzialuMarzy;
  double RabatNetto;
  double RabatBrutto;
  double RabatVat;
  double RabatProcNetto;
  double RabatProcBrutto;
  double NettoParagonow;
  double VatParagonow;
};

class SprzWierszRec {
public:
  explicit SprzWierszRec(bool dwaOkresy);
  SprzWierszRec(const SprzWierszRec&) = delete;
  SprzWierszRec& operator=(const SprzWierszRec&) = delete;

  int Id = -1;
  int Pozycja = 0;
  int MagId = -1;
  TowarOpisRec* Opis = nullptr;  // owned by the report's description list
  TMacSetOfIntegers Stawki;
  AnsiString StawkaNazwa;
  bool DwaOkresy;
  std::vector<SprzWartosciRec> Wartosci;  // one per period
  double WartoscSortowania = 0;
  double StanIlosc = 0;
  TSprzListaWierszy* ListaZrodlowa = nullptr;  // not owned
};
