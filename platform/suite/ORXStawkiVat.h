// VAT-rate names and the tax of a net amount, as the document model gives them to reports.
// A rate code is in hundredths of a per cent (2300 = 23 %); negative codes are exempt.
#pragma once

#include <cstdint>

#include "platform/rtl/AnsiString.h"

// The rate's name: "23", "5.5", "0", "ZW" for exempt goods; zProcentem appends " %" to a
// numeric rate ("23 %").
AnsiString NazwaStawkiVat(int16_t stawka, bool zProcentem);

// Tax of a net amount at a rate code, rounded to 2 places (0 for the zero rate and exempt goods).
double PodatekZNetto(int16_t stawka, long double netto);
