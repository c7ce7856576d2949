// The goods types that keep no stock, as the document model answers them: services (2),
// prepayments (3) and unit fees (5). Every other type changes the stock.
#pragma once

#include "platform/rtl/AnsiString.h"

bool CzyTypTowaruZmieniaStan(int typTowaru);
// Their codes as an SQL list, "2,3,5".
AnsiString TypyTowaruNieZmieniajaceStanuSQL();
