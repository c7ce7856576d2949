// RapTowarRec: the goods attributes a report reads, one record per goods item of the report's
// goods buffer (TRapBuforTowarow). The columns the buffer was not asked for keep their defaults.
#pragma once

#include "platform/rtl/AnsiString.h"

struct RapTowarRec {
  int TowId = -1;
  AnsiString Nazwa, Skrot, Kod, Indeks1, Indeks2;
  int TypTowaru = -1;
  int SledzPartii = -1;
  int JMId = -1;
  AnsiString JM;
  int AsId = -1;
  AnsiString Asortyment;
  double CenaEw = 0, CenaDet = 0, CenaHurt = 0, CenaNoc = 0, CenaDod = 0;
  int Stawka = -1;
  double Marza = 0;
  int KatId = -1;
  AnsiString Kategoria;
  double IleWZgrzewce = 0, IleWCalosci = 0, Ilosc = 0;
  int CenaOtwarta = 0;
  int Producent = -1;
  AnsiString NazwaProducenta, ProducentSkrot;
  int TermWazn = 0;
  int Aktywny = 0;
  bool Nowosc = false;
  int StatusZam = 0;
  int ArtId = -1;
  AnsiString Artykul;
  AnsiString Opis1, Opis2, Opis3, Opis4;
  int Precyzja = 0;
  double StanWMagCentr = 0;
};
