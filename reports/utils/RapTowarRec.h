// RapTowarRec: the goods attributes a report reads, one record per goods item of the report's
// goods buffer (TRapBuforTowarow). The columns the buffer was not asked for keep their defaults.
// The texts are shared blocks (TTekstWspolny): copying a record copies none of them.
#pragma once

#include "reports/utils/TekstWspolny.h"

struct RapTowarRec {
  int TowId = -1;
  int TypTowaru = -1;
  int SledzPartii = -1;
  int JMId = -1;
  int AsId = -1;
  int Stawka = -1;
  int KatId = -1;
  int CenaOtwarta = 0;
  int Producent = -1;
  int TermWazn = 0;
  int Aktywny = 0;
  int StatusZam = 0;
  int ArtId = -1;
  int Precyzja = 0;
  bool Nowosc = false;
  double CenaEw = 0, CenaDet = 0, CenaHurt = 0, CenaNoc = 0, CenaDod = 0;
  double Marza = 0;
  double IleWZgrzewce = 0, IleWCalosci = 0, Ilosc = 0;
  double StanWMagCentr = 0;
  TTekstWspolny Nazwa, Skrot, Kod, Indeks1, Indeks2;
  TTekstWspolny JM, Asortyment, Kategoria;
  TTekstWspolny NazwaProducenta, ProducentSkrot;
  TTekstWspolny Artykul;
  TTekstWspolny Opis1, Opis2, Opis3, Opis4;
};
