// The special installations: three installation codes (10, 9 and 10 characters) set by the
// installation's configuration. CzyKodSpecjalny compares the connection's installation code
// with each exactly (case and blanks count), in that order.
#pragma once

#include <array>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

using TKodySpecjalne = std::array<AnsiString, 3>;

// The codes in force; until set, none (every installation is ordinary).
void UstawKodySpecjalne(const TKodySpecjalne& kody);
TKodySpecjalne KodySpecjalne();

bool CzyKodSpecjalny(TDmORXWDWykazy* wykazy);
