// Text helpers the reports share: appending a line to a file, a prefix test, the text of an
// elapsed time and two fixed reference dates.
#pragma once

#include <cstdint>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

// Appends tekst and CR LF at the end of the file (created when missing). File errors pass on.
void DopiszLinie(AnsiString tekst, AnsiString sciezka);

// True when tekst begins with prefiks (exact comparison; an empty prefix always matches);
// with usun a matching prefix is cut off tekst.
bool SprawdzPrefiks(AnsiString& tekst, AnsiString prefiks, bool usun);

// The time between two millisecond counts: "<days> dzień "/"<days> dni " when a day or more
// passed, then the hours and minutes ("hh:nn").
AnsiString UstalOpisCzasu(const uint32_t* start, const uint32_t* koniec);

// 5 May 2012 and 4 August 2012.
TDateTime DataProgu1();
TDateTime DataProgu2();
