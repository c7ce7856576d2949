// Adding a column section to a report table's header.
#pragma once

#include "platform/rtl/AnsiString.h"

class TMMaster;

// Adds a section: name (the column key), title, cell alignment, title alignment and width,
// set in that order (alignments 0 left, 1 right, 2 centred).
void DodajSekcjeKolumny(TMMaster* naglowek, AnsiString nazwa, AnsiString tytul, int szerokosc, int wyrownanieTytulu,
                        int wyrownanie);
// The same, then whether the section may be clicked.
void DodajSekcjeKolumnyKlikalnej(TMMaster* naglowek, AnsiString nazwa, AnsiString tytul, int szerokosc,
                                 int wyrownanieTytulu, int wyrownanie, bool klikalna);
