// What the turnover table's kinds share: the number texts of their cells, a column section
// built from a row of a kind's column table, and the tree-mode rebuild after a sort.
#pragma once

#include <span>

#include "platform/brk/MacIntegerIndex.h"
#include "platform/rtl/AnsiString.h"
#include "reports/turnover/core/RapObrMag.h"

class TMMaster;
class TMacSetOfCoords;

namespace tabela {

// A quantity: at most three decimals, "-0" shown as "0".
AnsiString Ilosc(double v);
// An amount, price or percentage: two decimals.
AnsiString Kwota(double v);

// One column: key, title as a language text (a null id: the default is a plain text),
// width and cell alignment (0 left, 1 right); every title is centred.
struct TKolumna {
  const char* Klucz;
  const char* Id;
  const char* Tytul;
  int Szerokosc;
  int Wyrownanie;
};
inline constexpr int L = 0;
inline constexpr int P = 1;

// Appends the section of the column to the header.
void DodajKolumne(TMMaster* naglowek, const TKolumna& k);
// Appends every column of the list.
void DodajKolumny(TMMaster* naglowek, std::span<const TKolumna> kolumny);
// Empties the header's section collection.
void CzyscKolumny(TMMaster* naglowek);

// A key of a column-to-number table, or 0 when the key is not there (exact comparison).
struct TKluczLiczba {
  const char* Klucz;
  int Liczba;
};
int Znajdz(std::span<const TKluczLiczba> tabela, const AnsiString& klucz);
bool Zawiera(std::span<const char* const> klucze, const AnsiString& klucz);

// The caption and the period of a chart: title, " ", the first day, " - ", the last day.
AnsiString Okres(TRapObrMag& r);

// Sorts the rows of a table by the sign of the direction times the key. In the assortment
// tree (Wybor 2) the rows stay in tree order (kluczDrzewa ascending) while the tree's index
// shows the chosen order; the name column (poNazwie) shows the tree itself. kluczWezla(i)
// gives the tree key of row i after the sort.
template <class Bufor, class KluczWezla>
void SortujTabele(TRapObrMag& r, Bufor& w, int klucz, int kierunek, int kluczDrzewa, bool poNazwie,
                  KluczWezla kluczWezla) {
  if (r.Wybor != 2) {
    w.Sortuj(kierunek * klucz, -1);
    return;
  }
  if (poNazwie) klucz = kluczDrzewa, kierunek = 1;
  w.Sortuj(kierunek * klucz, -1);
  TMacIntegerIndex kolejnosc(100);
  for (int i = 0; i < w.GetIlosc(); ++i) kolejnosc.Add(kluczWezla(i), i);
  const bool wgDrzewa = klucz == kluczDrzewa;
  r.OdbudujIndeksAsortymentow(&kolejnosc, wgDrzewa);
  if (!wgDrzewa) w.Sortuj(kluczDrzewa, -1);
  r.OdbudujIndeksDrzewa();
}

// Chart points of a table of turnover rows. A point is a row, or in the assortment tree
// (Wybor 2) a visible node of the tree, labelled by the tree; elsewhere a row is labelled by
// its name. wiersz(r, i) gives row i or nullptr; liczba is the number of rows.
using TWierszTabeli = ObrMagRec* (*)(TRapObrMag& r, int i);
using TWartoscSerii = double (*)(const ObrMagRec& w);
// x: the point, 0 for a node past the rows.
void WykresXWierszy(TRapObrMag& r, int punkt, int liczba, TWierszTabeli wiersz, double& x, AnsiString& etykieta);
// y: the series' value of the point's row (of an empty row when there is none), 0 without a
// label for a node past the rows; a null series leaves y and the label as they are.
void WykresYWierszy(TRapObrMag& r, TWartoscSerii seria, int punkt, int liczba, TWierszTabeli wiersz, double& y,
                    AnsiString& etykieta);

// The object of a name cell by the goods choice: goods, assortment (the tree key without its
// sign, an object when not 0), category, producer, article (objects when the key is above 0),
// user or warehouse. The type and the pair are written also when the answer is false; a
// choice without an object (11 among them) writes nothing.
bool ObiektNazwy(int wybor, int klucz, int kluczDrzewa, int& rodzaj, TMacSetOfCoords* ids);
// The objects of a turnover row's unit, assortment, category and producer columns (the last
// two only for a positive id) and, with zIdTowaru, of the goods-id column.
bool ObiektPolaWiersza(const ObrMagRec& w, const AnsiString& kolumna, bool zIdTowaru, int& rodzaj,
                       TMacSetOfCoords* ids);

}  // namespace tabela
