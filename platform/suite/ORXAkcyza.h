// The excise of a document's positions. A position carries one excise value per excise
// group of its goods (PozDokAkcyza, groups in GrupaAkcyzowa); a set (goods made of goods of
// several groups) carries a value for each of them. The values are kept to four decimal
// places, as stored.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TDmORXPozycjeDok;
struct TORXWartoscWGrupieAkcyzowej;

// One excise value of a position: its group (id, code, name) and the value.
struct TORXWartoscAkcyzy {
  int GrupaId = 0;
  AnsiString Kod, Nazwa;
  double Wartosc = 0;
};

namespace orxakcyza {

// The group id of the group that collects the positions of sets.
constexpr int kGrupaZestawow = -1;

// Gathers the excise of the positions by group into `lista` (emptied first), in the order in
// which the positions first name the groups: a group's value is the sum of its values and
// its count the number of positions with a value in it. With `zestawyOsobno` a position whose
// values lie in more than one group counts once, with its whole excise, in the group of sets
// (id kGrupaZestawow, no code or name); without it each of its values counts in its own group.
// The current position is kept. Answers the number of groups.
int SpiszGrupy(std::vector<TORXWartoscWGrupieAkcyzowej>& lista, TDmORXPozycjeDok* pozycje, bool zestawyOsobno);

}  // namespace orxakcyza
