// Registry key of the filter window of each report kind, below the suite's branch. Kept exactly
// as stored settings are found under them (kind 19 "Raportu", kind 38 without the last "\").
#pragma once

#include "platform/rtl/AnsiString.h"

// Empty for kinds 15, 46, 49, 1002 and values without a window.
AnsiString KluczOknaFiltra(int rodzaj);
