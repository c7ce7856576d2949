// Texts of values as the document printouts print them.
//   TekstKwoty(1234.5, false) "1234.50"      TekstKwoty(1234.5, true) "1 234,50"
//   TekstIlosci(2.5, 3, ...)  "2.500"        TekstIlosci(2.5, 0, ...) "2.5" (up to 3 places)
//   TekstKursu(4.32105, ...)  "4.3211"       (four places)
// With the format switch the thousands are grouped with blanks and the point is a comma.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

AnsiString TekstKwoty(long double kwota, bool zFormatem);
AnsiString TekstIlosci(long double ilosc, int miejsc, bool opcja, bool zFormatem);
AnsiString TekstKursu(long double kurs, bool opcja);
// The amount of a typed text (either form above), rounded to 2; EConvertError when it is none.
double AkceptujTekstKwoty(const AnsiString& tekst);
// The quantity of a typed text (comma or point, blanks between thousands), rounded to `miejsc`
// places; EConvertError when it is none. An empty text is 0 unless `wymagana`, when it raises.
double AkceptujTekstIlosci(const AnsiString& tekst, int miejsc, bool wymagana);
// The fields of a text the document keeps as "a;b;c", each trimmed; none for a blank text.
std::vector<AnsiString> PolaTekstu(const AnsiString& tekst);
// The number a field of such a text holds (point or comma); 0 for an empty field or one that
// holds no number.
double LiczbaPola(const AnsiString& pole);
