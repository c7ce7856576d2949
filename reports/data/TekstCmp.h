// Text order of the record buffers: the Polish collation of the utility package.
#pragma once

#include "platform/rtl/AnsiString.h"

// -1, 0 or 1.
int KvTekstCmp(const AnsiString& a, const AnsiString& b);
