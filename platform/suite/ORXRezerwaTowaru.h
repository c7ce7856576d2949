// The goods item's reserve field (Towar.Rezerwa1): its storage kind, pallet and layer figures,
// gross weight in grams and a text, kept as "kind;per pallet;text;gross weight;per layer"
// (fields may be missing; a missing or malformed number reads as 0).
#pragma once

#include "platform/rtl/AnsiString.h"

// Decodes the reserve field; false for a blank one (every output 0 or "").
bool DekodujRezerwa1(const AnsiString& rezerwa, int& skladowanie, double& ilePaleta, AnsiString& tekst,
                     int& wagaBrutto, double& ileWarstwa);
// The name of a storage kind ("" for an unknown kind).
AnsiString NazwaSkladowaniaTowaru(int skladowanie);
