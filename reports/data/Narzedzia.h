// The utility functions the data buffers use: rounding, VAT rate, language texts.
#pragma once

#include "platform/rtl/AnsiString.h"

// Half away from zero at the given number of decimal places.
double KvRound(double v, int miejsca);
// The VAT rate of a code in per cent (0 for the zero rate and exempt goods).
double KvVatNaL(int stawka);
// The language text of section/id, else the default.
AnsiString KvTekstJezyka(const char* sekcja, const char* id, const char* domyslny);
