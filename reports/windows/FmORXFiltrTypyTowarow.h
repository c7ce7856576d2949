// TFmORXFiltrTypyTowarow: the goods-type filter dropped below an edit: the kinds of ordinary
// goods and the further goods groups the filter offers, each ticked when it passes, with
// "Wszystkie", "Żadne", OK (Enter) and "Anuluj" (Esc). Shows through the multi-choice window.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "reports/utils/FiltrTypowTowarow.h"

class TFmORXFiltrTypyTowarow {
public:
  // Drops the filter at (x, y) of the screen, `szerokosc` wide; `pokazany`, `wiersz` and
  // `wysokosc` are kept by the caller between calls. True when the user accepted (the state
  // is then changed).
  static bool Pokaz(TStanFiltruTypowTowarow* stan, bool& pokazany, int& wiersz, int& wysokosc, int x, int y,
                    int szerokosc);
  // One line for the edit: "<wszystkie>", the names of what passes, or a count when the
  // names would not fit; `pelny` says that the line stands for more than it shows.
  static AnsiString SkroconyOpisUstawien(const TStanFiltruTypowTowarow* stan, bool& pelny);
  // The items the filter offers (kinds of group 0 first, then groups 1-6) and their names.
  struct TPozycja {
    bool Grupa;  // false: a kind of ordinary goods
    int Nr;
  };
  static std::vector<TPozycja> Pozycje(const TStanFiltruTypowTowarow& stan);
  static AnsiString Nazwa(const TPozycja& p);
  static bool Przechodzi(const TStanFiltruTypowTowarow& stan, const TPozycja& p);
};
