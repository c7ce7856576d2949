// The goods texts a report row shows beside its figures, read from the goods record the row
// points at (no copy per row): the record's own texts, its VAT rate as a name without " %",
// and its category only when the category id is above 0.
#pragma once

#include <string_view>

#include "reports/utils/RapTowarRec.h"

enum class TTekstTowaru { Nazwa, Kod, JM, Stawka, Asortyment, Kategoria, Opis1, Opis2, Opis3, Opis4, Indeks1, Indeks2 };

// The text; it lives as long as the record (a rate name as long as the process).
std::string_view TekstTowaru(const RapTowarRec& t, TTekstTowaru co);
