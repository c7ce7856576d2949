// The short names of the suite's document kinds as lists and printouts show them.
#pragma once

#include "platform/rtl/AnsiString.h"

// The short name of a document kind; "" for a kind without one.
AnsiString SkrotTypuDokumentu(int typDok);
