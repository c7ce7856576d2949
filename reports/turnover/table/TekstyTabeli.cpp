/*
 * Shared helpers for the per-kind turnover tables: quantity and amount formatting, building header
 * columns, lookups in small key tables, and chart points read by row or through the tree. They
 * also map a row's name and field cells to drill-down objects with an id. The per-kind operation
 * tables call them with their own row accessor, passed as TWierszTabeli.
 */
#include "reports/turnover/table/TekstyTabeli.h"

#include <cstdlib>

#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/NumberTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/vcl/Header.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/SekcjeKolumn.h"

namespace tabela {

AnsiString Ilosc(double v) {
  AnsiString t = TfTools(v).ToString(0, 3);
  // A result of "-0" is shown as "0".
  return t == "-0" ? AnsiString("0") : t;
}

AnsiString Kwota(double v) { return FormatFloat("0.00", v); }

// A null Id uses the title unchanged, as the per-warehouse columns need. The header is centred,
// and the cells use the column's alignment.
void DodajKolumne(TMMaster* naglowek, const TKolumna& k) {
  const AnsiString tytul = k.Id ? rapobrmag::Tekst(k.Id, k.Tytul) : AnsiString(k.Tytul);
  DodajSekcjeKolumny(naglowek, k.Klucz, tytul, k.Szerokosc, maCenter, k.Wyrownanie);
}

void DodajKolumny(TMMaster* naglowek, std::span<const TKolumna> kolumny) {
  for (const TKolumna& k : kolumny) DodajKolumne(naglowek, k);
}

void CzyscKolumny(TMMaster* naglowek) { naglowek->GetSections()->Clear(); }

// Returns 0 when the key is absent, so 0 cannot be a real code.
int Znajdz(std::span<const TKluczLiczba> tabela, const AnsiString& klucz) {
  for (const TKluczLiczba& k : tabela)
    if (klucz == k.Klucz) return k.Liczba;
  return 0;
}

bool Zawiera(std::span<const char* const> klucze, const AnsiString& klucz) {
  for (const char* k : klucze)
    if (klucz == k) return true;
  return false;
}

AnsiString Okres(TRapObrMag& r) { return DateToStr(r.DataPocz) + " - " + DateToStr(r.DataKon); }

void WykresXWierszy(TRapObrMag& r, int punkt, int liczba, TWierszTabeli wiersz, double& x, AnsiString& etykieta) {
  if (r.Wybor == 2) {
    // In the tree, x is the point index when getWierszDrzewa maps it to an existing row, otherwise
    // 0; the label comes from the tree.
    x = r.getWierszDrzewa(punkt, etykieta) < liczba ? punkt : 0;
    return;
  }
  const ObrMagRec* w = wiersz(r, punkt);
  etykieta = w ? w->Nazwa : AnsiString();
  x = punkt;
}

void WykresYWierszy(TRapObrMag& r, TWartoscSerii seria, int punkt, int liczba, TWierszTabeli wiersz, double& y,
                    AnsiString& etykieta) {
  int i = punkt;
  if (r.Wybor == 2) {
    i = r.getWierszDrzewa(punkt, etykieta);
    // A node with no row, such as index -1, gives y 0 and an empty label.
    if (i < 0 || i >= liczba) {
      y = 0;
      etykieta = AnsiString();
      return;
    }
  }
  // A null series leaves y unchanged.
  if (!seria) return;
  static const ObrMagRec pusty;
  const ObrMagRec* w = wiersz(r, i);
  // A missing row is read as the static default record instead of being dereferenced.
  y = seria(w ? *w : pusty);
  if (r.Wybor != 2) etykieta = w ? w->Nazwa : AnsiString();
}

namespace {

enum TWarunek { Zawsze, Dodatni, Niezerowy };
// For each selection: the object type, and when the id counts as an object.
const struct {
  int Wybor, Typ;
  TWarunek Warunek;
} kObiektyNazwy[] = {
    {0, 0, Zawsze},  {1, 0, Zawsze},  {5, 0, Zawsze}, {14, 0, Zawsze},  {2, 2, Niezerowy},
    {3, 3, Dodatni}, {4, 1, Dodatni}, {6, 7, Zawsze}, {15, 5, Dodatni}, {17, 6, Zawsze},
};

const struct {
  const char* Klucz;
  int Typ;
  int32_t ObrMagPola::*Id;
  bool Dodatni;
} kObiektyPol[] = {
    {"JMNazwa", 4, &ObrMagPola::JMId, false}, {"Asort", 2, &ObrMagPola::AsId, false},
    {"Kat", 3, &ObrMagPola::KatId, true},     {"Producent", 1, &ObrMagPola::ProducentId, true},
    {"IdTowaru", 0, &ObrMagPola::Klucz, false},
};

}  // namespace

bool ObiektNazwy(int wybor, int klucz, int kluczDrzewa, int& rodzaj, TMacSetOfCoords* ids) {
  for (const auto& o : kObiektyNazwy)
    if (o.Wybor == wybor) {
      // For Niezerowy, the absolute value of the tree key is used: tree key -5 gives id 5, which
      // is accepted.
      const int id = o.Warunek == Niezerowy ? std::abs(kluczDrzewa) : klucz;
      rodzaj = o.Typ;
      // The id is added even when the condition below then returns false.
      ids->Add(id, -1);
      return o.Warunek == Zawsze || (o.Warunek == Dodatni ? id > 0 : id != 0);
    }
  return false;
}

bool ObiektPolaWiersza(const ObrMagRec& w, const AnsiString& kolumna, bool zIdTowaru, int& rodzaj,
                       TMacSetOfCoords* ids) {
  for (const auto& p : kObiektyPol)
    if (kolumna == p.Klucz) {
      const int id = w.*p.Id;
      // Kat and Producent need a positive id, and IdTowaru answers only when the caller asks for
      // goods ids.
      if ((p.Dodatni && id <= 0) || (p.Id == &ObrMagPola::Klucz && !zIdTowaru)) return false;
      rodzaj = p.Typ;
      ids->Add(id, -1);
      return true;
    }
  return false;
}

}  // namespace tabela
