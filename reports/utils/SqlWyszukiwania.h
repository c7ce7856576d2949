// SELECT-list lookup columns (correlated sub-selects) and WHERE conditions on goods and
// tills. Central form: the row names the goods item by TowId (the document by DokId);
// shop form (sklep): by SklepId and SklepTowId (the till by SklepKasaId).
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TMacSetOfIntegers;

AnsiString SqlStanMag(AnsiString alias, bool sklep);             // column StanMag
AnsiString SqlNazwaTowaru(AnsiString alias, bool sklep);         // column Nazwa
AnsiString SqlKodTowaru(AnsiString alias, bool sklep);           // column Kod
AnsiString SqlAsortymentTowaru(AnsiString alias, bool sklep);    // column Asort
AnsiString SqlNazwaAsortymentu(AnsiString alias);                // column Nazwa
AnsiString SqlAsortyment(AnsiString alias);                      // column Asortyment
// Column Stawka, the VAT-rate label; the database kind picks how the text is joined
// (3: ||, 5: CONCAT, any other: +).
AnsiString SqlStawkaVat(AnsiString alias, int rodzajBazy, bool sklep);

// The tills of a document; the empty text for an empty set.
AnsiString SqlFiltrKas(AnsiString alias, const TMacSetOfIntegers* kasy, bool sklep);
// The goods of a position. The central form restricts assortments only; the shop form
// takes every set given (null sets count as empty).
AnsiString SqlFiltrTowarow(AnsiString alias, bool tylkoAktywne, bool bezTypu2, const TMacSetOfIntegers* asortymenty,
                           const TMacSetOfIntegers* towary, const TMacSetOfIntegers* kategorie, bool sklep);

namespace rapsql {
// Ids in decimal joined by ", ".
AnsiString ListaIdow(const std::vector<int>& ids);
AnsiString FiltrKas(const AnsiString& alias, const std::vector<int>& kasy, bool sklep);
AnsiString FiltrTowarow(const AnsiString& alias, bool tylkoAktywne, bool bezTypu2, const std::vector<int>& asortymenty,
                        const std::vector<int>& towary, const std::vector<int>& kategorie, bool sklep);
}  // namespace rapsql
