// Price texts of the document model: a net price, and a net price grossed up at a VAT code,
// each written to two decimals.
#pragma once

#include "platform/rtl/AnsiString.h"

AnsiString TekstCenyNetto(double cena);
AnsiString TekstCenyBrutto(double cenaNetto, int stawka);
