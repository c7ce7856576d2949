// The value lines of a report's list ("text=key"): their split, the keys made usable, and the
// order of the lines when the installation sorts lists.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"

struct RapDescRec;

// The text and the key of a line. The key follows the last "=": keys are the report's own
// (ids, positions) and hold none, while a text (a supplier's or a parameter's name) may.
// A line without "=" is all text, with an empty key.
void PodzielLinieListy(const AnsiString& linia, AnsiString& tekst, AnsiString& klucz);

// Every line's key made usable: a key that is no integer goes into the line's text (its "="
// turned into "-"), and when the integer keys are not distinct, one per line, every line
// without a key gets its position as key.
void NormalizujKluczeListy(TStringList& linie);

// Whether the text of every line is an integer.
bool CzyNazwyLiczbowe(const TStringList& linie);
// The lines' texts compared as integers (a text that is no integer counts as 0).
int PorownajNazwyLiczbowo(const AnsiString& a, const AnsiString& b);

// Sorts the lines (by number when every text is one, else by text) keeping the chosen line
// chosen and moving the line shown first to the top.
void SortujLinieListy(RapDescRec& opis);
