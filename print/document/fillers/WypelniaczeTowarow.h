// The goods-item macro set of the price-list and packaging fillers, added under a prefix in
// parts, so that each filler keeps its own order: the names (name ... descriptions 4), the
// shop code, the CKU and CN codes, the notes, the unit. The goods item is the one the goods
// buffer is locked on; "Kody(" and "Notatki" read the filler's TowId.
#pragma once

#include <vector>

#include "print/document/fillers/ORXWypelniaczePasm.h"

enum class TCzescMakrTowaru { nazwy, kodSklepu, kody, notatki, jm };

void DodajMakraTowaru(std::vector<TMakroPasma>& t, const char* przedrostek, TCzescMakrTowaru czesc);
