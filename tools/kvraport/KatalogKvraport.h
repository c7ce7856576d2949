// The reports kvraport runs: every turnover kind with a run entry and the goods-sales report
// (also by warehouses), each found by kind number, by key or by one of its names.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/AnsiString.h"

struct TRaportKvraport {
  int Rodzaj = -1;             // the turnover kind; -1 for the goods-sales report
  bool SprzedazWgMagazynow = false;
  AnsiString Klucz;            // the --report key
  std::vector<AnsiString> Nazwy;  // the internal name and the window's title or caption
  AnsiString Opis() const;     // "--kind N" or "--report KEY", for messages
};

// Every report kvraport runs, the turnover kinds first.
const std::vector<TRaportKvraport>& RaportyKvraport();
// The report of a turnover kind; null when the kind has no run entry.
const TRaportKvraport* RaportRodzaju(int rodzaj);
// The reports whose key or one of whose names is nazwa (case ignored).
std::vector<const TRaportKvraport*> RaportyONazwie(const AnsiString& nazwa);
// "2, 3, 4, ..." of the kinds with a run entry.
AnsiString ListaRodzajow();
