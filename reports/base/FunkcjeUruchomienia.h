// Small functions of a report run: a document id by its number, the shop-supervisor check,
// a text chosen by kind and a new report made from a copy of a window's parameters.
#pragma once

#include <functional>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;
class TMConfig;
class TOrxRapBase;

// The id of the document numbered by the first word of `numer`: in the head office's
// documents for sklepId below 0, else in that shop's copies; -1 when there is none.
int ZnajdzDokIdPoNumerze(TDmORXWDWykazy* wykazy, const AnsiString& numer, int sklepId);
// False, after telling the user, when the user is limited to shops but has none assigned.
bool SprawdzSklepyOpiekuna(TDmORXWDWykazy* wykazy);
// a for kind 0, b for 1 (a when b is empty), c for 2, a for any other kind.
AnsiString WybierzTekstWgRodzaju(int rodzaj, const AnsiString& a, const AnsiString& b, const AnsiString& c);
// The report `utworz` makes from a new parameter list: `lista` (a filter window's list) is
// pointed at it, it gets the schedule and window parameters copied from the old list, then
// `zapisz` writes the window's options into it. `lista` gets the old list back on return.
TOrxRapBase* UtworzZKopiiParametrow(TMConfig*& lista, const std::function<void()>& zapisz,
                                    const std::function<TOrxRapBase*(TMConfig*)>& utworz);
