/*
 * Builds correlated sub-selects that look up goods data for a row, and WHERE conditions that
 * restrict tills and goods. Templates take {a} for the row alias and, in the shop form, {S} for
 * the path through SklepTowar from the row's SklepId and SklepTowId to the central Towar row; Z
 * fills both. The filters turn optional integer sets into vectors and write IN lists with
 * ListaIdow.
 */
#include "reports/utils/SqlWyszukiwania.h"

#include "platform/brk/MacSetOfIntegers.h"
#include "reports/utils/SqlWartosci.h"

using rapsql::Wypelnij;

namespace {

// The shop form's path from the row to the central goods row.
constexpr std::string_view kTowarSklepu =
    "FROM Towar T INNER JOIN SklepTowar ST ON (T.TowId = ST.TowId) where ST.SklepId = {a}.SklepId AND "
    "ST.SklepTowId = {a}.SklepTowId";

// S is filled before it is inserted, since inserted values are not rescanned and its {a} would
// otherwise stay. Templates without {S} leave it unused.
AnsiString Z(std::string_view szablon, const AnsiString& alias) {
  AnsiString sklepowy = Wypelnij(kTowarSklepu, {{"a", alias}});
  return Wypelnij(szablon, {{"a", alias}, {"S", sklepowy}});
}

}  // namespace

AnsiString SqlStanMag(AnsiString alias, bool sklep) {
  return Z(sklep ? "(SELECT SUM(StanMag) FROM SklepIstw WHERE SklepTowId={a}.SklepTowId AND SklepId = {a}.SklepId) "
                   "AS StanMag"
                 : "(SELECT SUM(StanMag) FROM Istw WHERE TowId={a}.TowId) AS StanMag",
           alias);
}

AnsiString SqlNazwaTowaru(AnsiString alias, bool sklep) {
  // TOP 1 keeps the scalar sub-select to one row even when the lookup matches several.
  return Z(sklep ? "(Select TOP 1 T.Nazwa {S}) AS Nazwa" : "(SELECT TOP 1 Nazwa FROM Towar WHERE TowId={a}.TowId) AS Nazwa",
           alias);
}

AnsiString SqlKodTowaru(AnsiString alias, bool sklep) {
  return Z(sklep ? "(Select TOP 1 T.Kod {S}) AS Kod" : "(SELECT TOP 1 Kod FROM Towar WHERE TowId={a}.TowId) AS Kod",
           alias);
}

AnsiString SqlAsortymentTowaru(AnsiString alias, bool sklep) {
  return Z(sklep ? "(SELECT TOP 1 Nazwa FROM Asort WHERE AsId = (Select TOP 1 T.AsId {S})) AS Asort"
                 : "(SELECT TOP 1 Nazwa FROM Asort WHERE AsId = (SELECT TOP 1 AsId FROM Towar WHERE TowId={a}.TowId)) "
                   "AS Asort",
           alias);
}

AnsiString SqlNazwaAsortymentu(AnsiString alias) {
  return Z("(SELECT TOP 1 Nazwa FROM Asort WHERE {a}.AsId = AsId) AS Nazwa", alias);
}

AnsiString SqlAsortyment(AnsiString alias) {
  return Z("(SELECT TOP 1 Nazwa FROM Asort WHERE {a}.AsId=AsId) AS Asortyment", alias);
}

AnsiString SqlStawkaVat(AnsiString alias, int rodzajBazy, bool sklep) {
  // {x} is the rate column, {l} the label of a taxed rate.
  std::string_view etykieta = rodzajBazy == 3   ? "CAST({x}/100 AS CHAR(5)) || ' %'"
                              : rodzajBazy == 5 ? "CONCAT(CAST({x}/100 AS CHAR(5)), ' %')"
                                                : "CAST({x}/100 AS CHAR(5))+' %'";
  // The shop form reads the rate from the joined T row, the central form from Towar directly.
  const char* x = sklep ? "T.Stawka" : "Stawka";
  // The label is filled with x alone and inserted as l, because inserted values are not rescanned.
  // A rate of 2300 is shown as the text of 23 followed by ' %'; a negative rate shows 'ZW %' and
  // zero shows '0 %'.
  AnsiString l = Wypelnij(etykieta, {{"x", x}});
  std::string_view szablon =
      sklep ? "(SELECT TOP 1 CASE WHEN {x}>0 THEN {l} WHEN {x}<0 THEN 'ZW %' ELSE '0 %' END {S}) AS Stawka"
            : "(SELECT TOP 1 CASE WHEN {x}>0 THEN {l} WHEN {x}<0 THEN 'ZW %' ELSE '0 %' END FROM Towar "
              "WHERE TowId={a}.TowId) AS Stawka";
  AnsiString sklepowy = Wypelnij(kTowarSklepu, {{"a", alias}});
  return Wypelnij(szablon, {{"a", alias}, {"x", x}, {"l", l}, {"S", sklepowy}});
}

namespace rapsql {

// {4, 7} gives "4, 7"; an empty vector gives "".
AnsiString ListaIdow(const std::vector<int>& ids) {
  AnsiString wynik;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) wynik += ", ";
    wynik += IntToStr(ids[i]);
  }
  return wynik;
}

AnsiString FiltrKas(const AnsiString& alias, const std::vector<int>& kasy, bool sklep) {
  // No tills means no condition at all. The caller gets empty text and must not join it with a
  // connective.
  if (kasy.empty()) return AnsiString();
  // The shop form tests the row's till id. The central form asks for any DokKasa row of the
  // document with one of the tills.
  if (sklep) return alias + ".SklepKasaId  IN(" + ListaIdow(kasy) + ")";
  return "EXISTS(SELECT * FROM DokKasa WHERE DokId=" + alias + ".DokId AND KasaId IN(" + ListaIdow(kasy) + "))";
}

AnsiString FiltrTowarow(const AnsiString& alias, bool tylkoAktywne, bool bezTypu2, const std::vector<int>& asortymenty,
                        const std::vector<int>& towary, const std::vector<int>& kategorie, bool sklep) {
  // The EXISTS is left open, conditions are appended, and the final ")" closes it. Alias P, active
  // only, assortments {4, 7}, central: EXISTS(SELECT * FROM Towar WHERE TowId=P.TowId AND Aktywny
  // <> 0  AND AsId IN (4, 7)).
  AnsiString sql =
      sklep ? Wypelnij("EXISTS(SELECT * FROM Towar WHERE TowId= (Select TOP 1 TowId FROM SklepTowar WHERE SklepId = "
                       "{a}.SklepId AND SklepTowId = {a}.SklepTowId ) ",
                       {{"a", alias}})
            : "EXISTS(SELECT * FROM Towar WHERE TowId=" + alias + ".TowId ";
  if (tylkoAktywne) sql += "AND Aktywny <> 0 ";
  if (bezTypu2) sql += "AND TypTowaru <> " + IntToStr(2);
  // The central form ignores towary and kategorie; only the shop form uses them.
  if (!sklep) {
    if (!asortymenty.empty()) sql += " AND AsId IN (" + ListaIdow(asortymenty) + ")";
  } else {
    if (!asortymenty.empty()) sql += " AND AsId IN (" + ListaIdow(asortymenty) + ") ";
    if (!kategorie.empty()) sql += " AND KatId IN (" + ListaIdow(kategorie) + ") ";
    if (!towary.empty()) sql += " AND TowId IN (" + ListaIdow(towary) + ") ";
  }
  sql += ")";
  return sql;
}

}  // namespace rapsql

namespace {
// A null set becomes an empty vector, so it adds no condition.
std::vector<int> Idy(const TMacSetOfIntegers* zbior) {
  return zbior ? zbior->Values() : std::vector<int>();
}
}  // namespace

AnsiString SqlFiltrKas(AnsiString alias, const TMacSetOfIntegers* kasy, bool sklep) {
  return rapsql::FiltrKas(alias, Idy(kasy), sklep);
}

AnsiString SqlFiltrTowarow(AnsiString alias, bool tylkoAktywne, bool bezTypu2, const TMacSetOfIntegers* asortymenty,
                           const TMacSetOfIntegers* towary, const TMacSetOfIntegers* kategorie, bool sklep) {
  return rapsql::FiltrTowarow(alias, tylkoAktywne, bezTypu2, Idy(asortymenty), Idy(towary), Idy(kategorie), sklep);
}
