// Loaders of names and warehouses straight from the suite's database (each runs its own query
// on the lists module's connection), the restriction of a warehouse choice to the current
// user's warehouses and the day number within a year.
#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;
class TMacSetOfIntegers;

// The central stock of a shop network. With the installation switch StanMagCentrZCentrali in
// a shop that belongs to a network, the head office sends each goods item's central stock with
// the goods data; otherwise it is the stock of the central warehouses (the warehouses of the
// shops of role 2).
bool CzyStanyCentraliZTowarow(TDmORXWDWykazy* wykazy);
// Goods id to the central stock the goods data carry (goods without it are not in the map).
void WczytajStanyCentraliZTowarow(TDmORXWDWykazy* wykazy, std::unordered_map<int, double>& stany);
// The warehouses of the shops of role 2 (central warehouses), added to the set.
void WczytajMagazynyCentralne(TDmORXWDWykazy* wykazy, TMacSetOfIntegers& magazyny);

// The end date of the current closed accounting period as the lists module reads it from
// the database (day 0 when none is closed, or without a lists module).
TDateTime GetDateKoncaOkresu(TDmORXWDWykazy* wykazy);

// Entity kinds of WczytajNazwyPozycji.
enum TRodzajNazwPozycji : int {
  npAsortymenty = 0, npArtykuly = 1, npKategorie = 2, npProducenci = 3, npUzytkownicy = 4, npMagazyny = 5,
};

using TNazwyPozycji = std::vector<std::pair<int, AnsiString>>;

// The (id, name) pairs of the entities of a kind whose id is in wybrane (all when wybrane is
// empty or null) and not in pominiete, in the database's order; true when any. Id sets of 255
// or more are applied while reading instead of in the SQL. A kind outside 0..5 gives false
// without a query.
bool WczytajNazwyPozycji(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* pominiete, TNazwyPozycji& wynik,
                         TMacSetOfIntegers* wybrane, int rodzaj);
// The select text WczytajNazwyPozycji runs (without its comment line); empty for a kind
// outside 0..5. brakujace: the chosen ids less the skipped ones.
AnsiString SqlNazwPozycji(int rodzaj, TMacSetOfIntegers* brakujace, TMacSetOfIntegers* pominiete);

// Empties the set and adds the id of every warehouse.
void WczytajIdWszystkichMagazynow(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* magazyny);

// Names of warehouses (rodzaj 0) or tills (1: of shop sklepId when it is above 0, else the
// head office's tills), limited to ids when given and not empty. Other kinds leave the map
// empty. Nothing when nazwy is null.
void WczytajNazwyMagazynowKas(TDmORXWDWykazy* wykazy, std::map<int, AnsiString>* nazwy, int rodzaj,
                              TMacSetOfIntegers* ids, int sklepId);

// Adds (without emptying first) the id of every warehouse of the suite's warehouse list.
void WczytajMagazyny(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* magazyny);

// With suite parameter 68 on, limits a warehouse choice to the current user's warehouses
// (an empty choice becomes all of them); users without assigned warehouses are not limited.
// Raises Exception when nothing is left.
void OgraniczMagazynyDoUzytkownika(TMacSetOfIntegers* magazyny, TDmORXWDWykazy* wykazy);

// Whether the current user of the lists module's connection may use the warehouse: always
// when no warehouses are assigned to the user.
bool CzyUzytkownikMaMagazyn(TDmORXWDWykazy* wykazy, int magId);

// Whole days since 1 January of the date's year (0 for 1 January).
int NumerDniaWRoku(TDateTime data);
