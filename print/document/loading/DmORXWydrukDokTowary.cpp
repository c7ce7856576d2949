// The goods data the position lines' amounts read besides the position: the grammage of a
// goods item and its lowest sale prices.
#include <cmath>

#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/suite/ORXWartosci.h"
#include "print/document/core/DmORXWydrukDok.h"

// Each goods id is read only once. The truncated grammage is kept in FGramatury, so later calls
// for that id return the stored value without reading the goods item again, even when that value
// is zero.
int TDmORXWydrukDok::GetGramatura(int towId) {
  auto it = FGramatury.find(towId);
  if (it != FGramatury.end()) return it->second;
  TDmORXTowar towar(nullptr, GetWykazy(), nullptr);
  towar.Odczytaj(towId);
  const int g = static_cast<int>(std::trunc(towar.GetGramatura()));
  FGramatury.emplace(towId, g);
  return g;
}

double TDmORXWydrukDok::GetNajnizszaCena(int rodzaj, bool brutto, int16_t stawka) {
  // The goods item is taken from the current position of the positions, not from a parameter.
  auto q = orxsuite::Otworz(GetWykazy(), "select NajnizszeCenySp from Towar where TowId = ?", {GetPozycje()->GetTowId()});
  // With no row, all four prices stay zero and the result is 0.
  double c[4] = {};
  if (!q->Eof()) TDmORXPozycjeDok::DekodujCeny(q->FieldByName("NajnizszeCenySp")->GetAsString(), c, 4);
  double v = 0;
  // Kinds 3 and 4 take the fourth and third decoded prices, in that order. Any other kind gives 0.
  switch (rodzaj) {
    case 1: v = c[0]; break;
    case 2: v = c[1]; break;
    case 3: v = c[3]; break;
    case 4: v = c[2]; break;
    default: break;
  }
  // If the rate's fraction is 0.23, a price of 10.00 becomes 12.30 gross after rounding.
  const long double x = brutto ? v * (1 + orx::StawkaJakoUlamek(stawka)) : v;
  return static_cast<double>(TxfTools::Round(x, 2));
}
