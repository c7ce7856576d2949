// TORXOplataCukrowa: the beverage fees of a document: the sugar fee of sweetened drinks and
// the fee on small bottles of spirits. A line's drink is described by a text of the position
// (meaning 55 for the sugar fee, 56 for the small-bottle fee) of "key=value" entries separated
// by ";" (a decimal comma or point):
//   sugar fee:         V litres in one unit, C sugar in grams per 100 ml, K 1 when the drink
//                      holds caffeine or taurine, S the share of fruit or vegetable juice in
//                      percent, E 1 when it is sweetened with a sweetener solution;
//   small-bottle fee:  V litres in one unit, A alcohol in percent of volume.
// A key that is missing reads as 0. The litres of a line are V times the line's effective
// quantity taken without its sign. The rates are one table (kStawkiOplat in the .cpp).
//
// The sugar fee of a line, per litre: the fixed fee of a drink above 5 g of sugar, the
// variable fee for each gram above 5 g (kept apart for a drink of at least 20 % juice), the
// fixed fee of a drink at or below 5 g that holds sugar or a sweetener solution, and the
// caffeine or taurine fee; the sum is cut to the limit per litre (the cut is the reduction)
// unless `bezLimitu` is set. Every amount is rounded to 2 places.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXPozycjeDok;

class TORXOplataCukrowa {
public:
  // The fee amount a document keeps in a text (meanings 256 and 258): the number the text
  // holds, rounded to 2 places; 0 for a blank text or one that is not a number.
  static double OdczytajKwotaOplatyZTekstDok(const AnsiString& tekst);
  // The sugar fee of the current line of `pozycje` (after the reduction).
  static double ObliczOplateCukrowaDlaPozycji(const TDmORXPozycjeDok* pozycje, bool bezLimitu);
  // The small-bottle fee of the current line: spirits in a unit of at most 0.3 l.
  static double ObliczOplateOdMalpekDlaPozycji(const TDmORXPozycjeDok* pozycje);
  // The parts of both fees of the current line: o1 the sugar fee, o2 the fixed fee above
  // 5 g, o3 the variable fee above 5 g, o4 the caffeine fee, o5 the variable fee of a juice
  // drink, o6 the fee of a drink at or below 5 g (sugar or sweetener solution), o7 the
  // reduction to the limit, o8 the small-bottle fee.
  static void ObliczSzczegoloweOplatyDlaPozycji(const TDmORXPozycjeDok* pozycje, double& o1, double& o2,
                                                double& o3, double& o4, double& o5, double& o6, double& o7,
                                                double& o8, bool bezLimitu);
};
