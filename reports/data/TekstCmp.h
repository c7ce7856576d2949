// Text order of the record buffers: the Polish collation of the utility package.
#pragma once

#include <string_view>

#include "platform/rtl/AnsiString.h"

// -1, 0 or 1.
int KvTekstCmp(const AnsiString& a, const AnsiString& b);

// -1, 0 or 1 in the order of the bytes (sort keys built to compare so).
int KvBajtyCmp(std::string_view a, std::string_view b);
