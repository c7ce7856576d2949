#include "reports/utils/FiltrTypowTowarow.h"

bool UtworzSQLFiltruTypowTowarow(const TStanFiltruTypowTowarow& filtr, AnsiString& sql) {
  sql = AnsiString();
  if (!filtr.Aktywny) return false;
  AnsiString c;
  auto dodaj = [&c](const AnsiString& warunek) {
    if (!c.IsEmpty()) c += " OR ";
    c += warunek;
  };
  for (int t = 1; t <= 6; ++t)
    if (filtr.GrupyWlaczone.test(t)) dodaj("(TypTowaru = " + IntToStr(t) + ")");
  if (filtr.RodzajeZwyklych.all()) {
    dodaj("(TypTowaru = " + AnsiString("0") + ")");
  } else if (filtr.RodzajeZwyklych.any()) {
    AnsiString lista;
    for (int k = 0; k <= 6; ++k) {
      if (!filtr.RodzajeZwyklych.test(k)) continue;
      if (!lista.IsEmpty()) lista += ", ";
      lista += IntToStr(k);
    }
    dodaj("(TypTowaru = " + AnsiString("0") + " and SledzPartii in ( " + lista + "))");
  }
  if (c.IsEmpty()) c = "(1=0)";
  sql = "select TowId from Towar where " + c;
  return true;
}

bool CzyTowarPrzechodziFiltrTypow(const TStanFiltruTypowTowarow& filtr, int typTowaru, int sledzPartii) {
  if (!filtr.Aktywny) return true;
  if (typTowaru >= 1 && typTowaru <= 6) return filtr.GrupyWlaczone.test(typTowaru);
  if (typTowaru == 0) {
    const int rodzaj = (sledzPartii >= 0 && sledzPartii <= 6) ? sledzPartii : 0;
    return filtr.RodzajeZwyklych.test(rodzaj);
  }
  return filtr.GrupyWlaczone.test(0);
}
