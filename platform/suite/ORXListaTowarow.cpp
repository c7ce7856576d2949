/*
 * Turns the goods-type selection into a loading condition. There is none until the types are set,
 * or when all seven are on. Types 0 and 3 give "TypTowaru in (0, 3)", and an empty set gives "1 =
 * 0", which loads nothing.
 */
#include "platform/suite/ORXListaTowarow.h"

TTypyTowaru WszystkieTypyTowaru() { return TTypyTowaru().set(); }

AnsiString TDmORXListaTowarow::Warunek() const {
  if (!typyUstawione_ || typy_.all()) return AnsiString();
  AnsiString typy;
  for (size_t t = 0; t < typy_.size(); ++t)
    if (typy_.test(t)) typy += (typy.IsEmpty() ? "" : ", ") + IntToStr(static_cast<int>(t));
  return typy.IsEmpty() ? AnsiString("1 = 0") : "TypTowaru in (" + typy + ")";
}
