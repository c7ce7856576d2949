// A report table's column layout and its stored text "name:width:pos:1|0;..." in
// ascending position order.
#pragma once

#include <map>

#include "platform/rtl/AnsiString.h"

struct KolumnaKonfRec {
  AnsiString Nazwa;
  int Szerokosc = 0;
  int Pozycja = 0;
  bool Widoczna = false;
};

using TUkladKolumn = std::map<AnsiString, KolumnaKonfRec>;

// Empties the map and fills it from the text; entries with fewer than four fields are
// skipped, unreadable numbers fall back to width 50 and position 0.
void WczytajKolumny(TUkladKolumn& kolumny, AnsiString tekst);
// The layout text; of several columns at one position only the last by name is written.
void ZapiszKolumny(const TUkladKolumn& kolumny, AnsiString& tekst);

// Name of the long text that holds a window's layout: "KonfKol" or "KonfKol_" + suffix.
AnsiString NazwaUkladuKolumn(const AnsiString& przyrostek);
