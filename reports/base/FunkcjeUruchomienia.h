// Small functions of a report run: a document id by its number, the shop-supervisor check
// and a text chosen by kind.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

// The id of the document numbered by the first word of `numer`: in the head office's
// documents for sklepId below 0, else in that shop's copies; -1 when there is none.
int ZnajdzDokIdPoNumerze(TDmORXWDWykazy* wykazy, const AnsiString& numer, int sklepId);
// False, after telling the user, when the user is limited to shops but has none assigned.
bool SprawdzSklepyOpiekuna(TDmORXWDWykazy* wykazy);
// a for kind 0, b for 1 (a when b is empty), c for 2, a for any other kind.
AnsiString WybierzTekstWgRodzaju(int rodzaj, const AnsiString& a, const AnsiString& b, const AnsiString& c);
