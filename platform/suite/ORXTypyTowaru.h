// The goods types that move no stock (services and prepaid goods), as the document model
// tells them apart: a test for one type and the list for an SQL "in (...)".
#pragma once

#include "platform/rtl/AnsiString.h"

bool CzyTypTowaruZmieniaStan(int typTowaru);
// "2, 3": the types CzyTypTowaruZmieniaStan answers false for.
AnsiString TypyTowaruNieZmieniajaceStanuSQL();
