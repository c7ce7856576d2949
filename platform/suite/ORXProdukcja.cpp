/*
 * Computes the quantity factor for a printed recipe and loads a goods item's calculation figures
 * on demand, caching them per goods id.
 */
#include "platform/suite/ORXProdukcja.h"

#include <algorithm>

#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXZapytanie.h"

double TORXProdukcja::UstalWspolczynnikDlaWydruku(int param1, int param2) {
  // For example (3, 2) gives 1.5 and (0, 4) gives 0.25.
  return static_cast<double>(std::max(param1, 1)) / std::max(param2, 1);
}

const TDmORXTowar::TKalkulacja& TDmORXTowar::Kalkulacja() const {
  // The cache is refilled whenever the object now stands on another goods item. A new item, a
  // missing lists object or no TowarKalkulacja row leaves the defaults.
  if (kalkulacja_.towId != GetId()) {
    kalkulacja_ = TKalkulacja();
    kalkulacja_.towId = GetId();
    if (!GetNowy() && GetWykazy()) {
      auto q = orxsuite::Otworz(GetWykazy(), "select Gramatura, IloscGlownegoSkladnika from TowarKalkulacja where TowId = ?",
                                {GetId()});
      if (!q->Eof()) {
        kalkulacja_.gramatura = q->FieldByName("Gramatura")->GetAsFloat();
        kalkulacja_.glownySkladnik = q->FieldByName("IloscGlownegoSkladnika")->GetAsFloat();
      }
    }
  }
  return kalkulacja_;
}
