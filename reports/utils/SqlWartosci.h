// SELECT-list columns that sum the quantity and the values of document positions.
// Pure text builders: aliases are spliced in unchanged; the caller's FROM clause
// must make the aliases and the unqualified CenaMag resolve.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/rtl/AnsiString.h"

// "SUM(ROUND(a.IloscPlus-a.IloscMinus,3)) AS Ilosc".
AnsiString SqlIlosc(AnsiString alias);

// Purchase value at CenaMag: WartZakNetto, WartZakVat, WartZakBrutto.
// wartosciZapisane: the position's stored Netto/Podatek win where not NULL.
// stawkaOdCeny: the rate is applied to the unit price before the quantity.
AnsiString SqlWartoscZakupu(AnsiString alias, bool netto, bool vat, bool brutto,
                            bool wartosciZapisane, bool stawkaOdCeny);

// Register value at the goods item's CenaEw: WartEwNetto, WartEwVat, WartEwBrutto.
AnsiString SqlWartoscEwidencyjna(AnsiString alias, AnsiString aliasTowaru, bool netto, bool vat,
                                 bool brutto);

// Sales value from Wartosc: WartSpNetto, WartSpVat, WartSpBrutto.
AnsiString SqlWartoscSprzedazy(AnsiString alias, bool netto, bool vat, bool brutto);

// Retail value at CenaDet: WartDetNetto, WartDetVat, WartDetBrutto.
AnsiString SqlWartoscDetaliczna(AnsiString alias, bool netto, bool vat, bool brutto);

// WartSpNetto as the rounded gross total less the VAT contained in each gross.
AnsiString SqlWartoscSprzedazyNetto(AnsiString alias);

namespace rapsql {
// Joins the chosen columns with ",\r\n" (net, VAT, gross order).
AnsiString ZlaczKolumny(bool netto, const AnsiString& kolNetto, bool vat, const AnsiString& kolVat,
                        bool brutto, const AnsiString& kolBrutto);
// Replaces every "{key}" in a template by its value.
AnsiString Wypelnij(std::string_view szablon,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> pola);
}  // namespace rapsql
