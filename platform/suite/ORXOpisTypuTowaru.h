// The description of a goods type, as the document model shows it in headers and lists.
#pragma once

#include "platform/rtl/AnsiString.h"

// The goods type's name: capitalised or not, "Towar" for ordinary goods when zTowarem, with
// the type's number in brackets when zNumerem. An unknown type gives its number.
AnsiString OpisTypuTowaru(int typTowaru, bool wielka, bool zTowarem, bool zNumerem);
