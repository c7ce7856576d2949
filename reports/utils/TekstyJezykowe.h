// Language texts of the report utilities: one point through which every user-visible text
// of this folder is read (section, identifier, Polish default).
#pragma once

#include "platform/rtl/AnsiString.h"

inline constexpr const char* kSekcjaRapUtils = "OrxRap_RapUtils";

AnsiString TekstJezykowy(const char* sekcja, const char* identyfikator, const char* domyslny);
