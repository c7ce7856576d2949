// Roles and order of a component selection stored in a configuration set: the roles text
// "PN:role;PN:role..." as a long text under nazwa (nazwa_0, nazwa_1 ...), the order text
// "PN:order;..." under nazwa_KOL (nazwa_KOL_0 ...), P the selection's name prefix and N the
// component's name. Chunks of 255 characters, cut without regard to entry borders.
#pragma once

#include "platform/rtl/AnsiString.h"

class TMConfig;
class TLkSkladniki;

void ZapiszSkladniki(TMConfig* config, AnsiString nazwa, TLkSkladniki* skladniki);
// Applies stored roles and order; a component without an entry, or with a role outside
// 0..getIloscPozycji(), gets its default role (order -1 without an entry). False (selection
// untouched) without a configuration or without nazwa_0.
bool WczytajSkladniki(TMConfig* config, AnsiString nazwa, TLkSkladniki* skladniki);
