/*
 * Turns row aliases into SELECT-list columns that sum quantities and purchase, register, sales and
 * retail values. Every builder fills string templates through Wypelnij, which swaps {key}
 * placeholders for values. Most then pass up to three finished columns to ZlaczKolumny, which
 * keeps only the requested ones in net, VAT, gross order. Rates are divided by 10000.0 and apply
 * only when above 0, so a zero or negative rate adds no tax.
 */
#include "reports/utils/SqlWartosci.h"

namespace rapsql {

AnsiString ZlaczKolumny(bool netto, const AnsiString& kolNetto, bool vat, const AnsiString& kolVat,
                        bool brutto, const AnsiString& kolBrutto) {
  AnsiString wynik;
  // The separator goes only between chosen columns: with netto false and vat and brutto true the
  // result is the VAT column, ",\r\n", then the gross column. With none chosen it is empty.
  auto dodaj = [&wynik](bool wlaczona, const AnsiString& kolumna) {
    if (!wlaczona) return;
    if (!wynik.IsEmpty()) wynik += ",\r\n";
    wynik += kolumna;
  };
  dodaj(netto, kolNetto);
  dodaj(vat, kolVat);
  dodaj(brutto, kolBrutto);
  return wynik;
}

// A {name} matching a key is replaced by its value. An unknown name, or a { with no closing }, is
// copied as is and scanning resumes after the brace, so "{z}" without a key z stays "{z}". Values
// are appended, not rescanned, so braces inside a value survive. When a key repeats, the first
// pair wins.
AnsiString Wypelnij(std::string_view szablon,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> pola) {
  std::string wynik;
  // The capacity is only a guess; the string grows past it when values are long.
  wynik.reserve(szablon.size() * 2);
  std::size_t i = 0;
  while (i < szablon.size()) {
    if (szablon[i] == '{') {
      std::size_t koniec = szablon.find('}', i);
      if (koniec != std::string_view::npos) {
        std::string_view klucz = szablon.substr(i + 1, koniec - i - 1);
        bool znaleziony = false;
        for (const auto& [k, v] : pola) {
          if (k == klucz) {
            wynik += v;
            znaleziony = true;
            break;
          }
        }
        if (znaleziony) {
          i = koniec + 1;
          continue;
        }
      }
    }
    wynik += szablon[i++];
  }
  return AnsiString(std::move(wynik));
}

}  // namespace rapsql

using rapsql::Wypelnij;
using rapsql::ZlaczKolumny;

AnsiString SqlIlosc(AnsiString alias) {
  return Wypelnij("SUM(ROUND({a}.IloscPlus-{a}.IloscMinus,3)) AS Ilosc", {{"a", alias}});
}

AnsiString SqlWartoscZakupu(AnsiString alias, bool netto, bool vat, bool brutto,
                            bool wartosciZapisane, bool stawkaOdCeny) {
  // Four decimals are used when stored values or the per-price rate are in play, two otherwise.
  // The same p rounds inside and around each SUM.
  const std::string_view p = (wartosciZapisane || stawkaOdCeny) ? "4" : "2";

  std::string_view szN = "ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}),{p})";
  std::string_view szV, szB;
  // With stawkaOdCeny the VAT is the quantity times ROUND(price*rate,p); otherwise the rate
  // multiplies the rounded line value.
  if (stawkaOdCeny) {
    szV = "ROUND(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(ROUND(CenaMag,{p})"
          "*((CAST({a}.Stawka AS DECIMAL)/10000.0)),{p}),{p}) ELSE 0.0 END ,{p})";
    szB = "ROUND(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(ROUND(CenaMag,{p})"
          "*((CAST({a}.Stawka AS DECIMAL)/10000.0) + 1.0),{p}),{p}) ELSE ({a}.IloscPlus-{a}.IloscMinus)"
          "*ROUND(CenaMag,{p}) END ,{p})";
  } else {
    szV = "ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p}),{p})"
          "* ({a}.Stawka/10000.0) ELSE 0.0 END ,{p})";
    szB = "ROUND(CASE WHEN  {a}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p})),{p})"
          "*(1.0+({a}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND(CenaMag,{p})),{p})"
          "  END,{p})";
  }
  AnsiString n = Wypelnij(szN, {{"a", alias}, {"p", p}});
  AnsiString v = Wypelnij(szV, {{"a", alias}, {"p", p}});
  AnsiString b = Wypelnij(szB, {{"a", alias}, {"p", p}});
  // Stored values win where not NULL. The gross uses Netto + Podatek, which is NULL when either is
  // NULL, and then falls back to the computed gross.
  if (wartosciZapisane) {
    n = Wypelnij("COALESCE({a}.Netto, {n})", {{"a", alias}, {"n", n}});
    v = Wypelnij("COALESCE({a}.Podatek, {v})", {{"a", alias}, {"v", v}});
    b = Wypelnij("COALESCE({a}.Netto + {a}.Podatek, {b})", {{"a", alias}, {"b", b}});
  }
  // The net sum gets no outer ROUND; the VAT and gross sums are rounded to p.
  return ZlaczKolumny(netto, Wypelnij("SUM({n}) AS WartZakNetto", {{"n", n}}),
                      vat, Wypelnij("ROUND(SUM({v}),{p}) AS WartZakVat", {{"v", v}, {"p", p}}),
                      brutto, Wypelnij("ROUND(SUM({b}),{p}) AS WartZakBrutto", {{"b", b}, {"p", p}}));
}

AnsiString SqlWartoscEwidencyjna(AnsiString alias, AnsiString aliasTowaru, bool netto, bool vat,
                                 bool brutto) {
  // Both the price and the rate come from the goods alias t (CenaEw, Stawka), not from the
  // position row.
  auto f = [&](std::string_view sz) { return Wypelnij(sz, {{"a", alias}, {"t", aliasTowaru}}); };
  return ZlaczKolumny(
      netto, f("SUM(ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2),2)) AS WartEwNetto"),
      vat,
      f("ROUND(SUM(ROUND(CASE WHEN  {t}.Stawka>0 THEN ROUND(({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2),2)"
        "*({t}.Stawka/10000.0) ELSE 0.0 END ,2)),2) AS WartEwVat"),
      brutto,
      f("ROUND(SUM(ROUND(CASE WHEN  {t}.Stawka>0 THEN ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2)),2)"
        "*(1.0+({t}.Stawka/10000.0)) ELSE  ROUND((({a}.IloscPlus-{a}.IloscMinus)*ROUND({t}.CenaEw,2)),2)  END,2)),2)"
        " AS WartEwBrutto"));
}

AnsiString SqlWartoscSprzedazy(AnsiString alias, bool netto, bool vat, bool brutto) {
  auto f = [&](std::string_view sz) { return Wypelnij(sz, {{"a", alias}}); };
  return ZlaczKolumny(
      netto, f("ROUND(SUM({a}.Wartosc),2) AS WartSpNetto"),
      vat,
      f("SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2)"
        " / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpVat"),
      brutto,
      f("ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN round({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE {a}.Wartosc END),2)"
        " AS WartSpBrutto"));
}

AnsiString SqlWartoscDetaliczna(AnsiString alias, bool netto, bool vat, bool brutto) {
  auto f = [&](std::string_view sz) { return Wypelnij(sz, {{"a", alias}}); };
  return ZlaczKolumny(
      netto,
      f("ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2)"
        "*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)*{a}.CenaDet,2),2) END),2)"
        "-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND(ROUND(({a}.IloscPlus-{a}.IloscMinus)"
        "*{a}.CenaDet,2)*(1.0+({a}.Stawka/10000.0)),2),2) / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartDetNetto"),
      vat,
      f("SUM(CASE WHEN {a}.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+({a}.Stawka/10000.0))*{a}.CenaDet,2)"
        "*({a}.IloscPlus-{a}.IloscMinus),2)*({a}.Stawka/10000.0)) / (1.0+({a}.Stawka/10000.0)),2) ELSE 0.0 END)"
        " AS WartDetVat"),
      brutto,
      f("SUM(CASE WHEN {a}.Stawka>0 THEN  ROUND((ROUND(ROUND((1.0+({a}.Stawka/10000.0))*{a}.CenaDet,2)"
        "*({a}.IloscPlus-{a}.IloscMinus),2)),2) ELSE ROUND((ROUND(ROUND({a}.CenaDet,2)*({a}.IloscPlus-{a}.IloscMinus),2)),2)"
        " END) AS WartDetBrutto"));
}

AnsiString SqlWartoscSprzedazyNetto(AnsiString alias) {
  // With Wartosc 100 at rate 2300 this gives 123.00 less 23.00, so 100.00.
  return Wypelnij(
      "ROUND(SUM(CASE WHEN {a}.Stawka>0 THEN ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2) ELSE ROUND({a}.Wartosc,2) END),2)"
      "-SUM(CASE WHEN {a}.Stawka>0 THEN ROUND(({a}.Stawka/10000.0)*ROUND(ROUND({a}.Wartosc*(1.0+({a}.Stawka/10000.0)),2),2)"
      " / ({a}.Stawka/10000.0+1.0),2) ELSE 0.0 END) AS WartSpNetto",
      {{"a", alias}});
}
