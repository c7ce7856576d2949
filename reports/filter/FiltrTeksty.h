// Language texts of the filter window (section "OrxRap_robrmagl"): the table of design texts
// that the constructor passes through the language service, and the yes/no items.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

inline constexpr const char* kSekcjaFiltra = "OrxRap_robrmagl";

struct TTekstFiltra {
  enum Rodzaj { Tytul, Pozycje, Przycisk, Podpowiedz };
  const char* id;
  const char* kontrolka;  // component name; "" for the window; a button name for Przycisk
  Rodzaj rodzaj;
};

// The 70 look-ups of the constructor, in their order.
const std::vector<TTekstFiltra>& TekstyFiltra();

// The language text of the window's section.
AnsiString TekstFiltra(const char* id, const char* domyslny);

// "nie" and "tak" of the report framework (section "OrxRap_rapbase").
AnsiString TekstNie();
AnsiString TekstTak();
