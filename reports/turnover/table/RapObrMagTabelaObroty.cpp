// The goods-turnover table (kind 2): columns, chart, cell texts, totals, objects and sort
// orders over the compact rows of DaneObrotowMag; and the column kinds and sortability by key
// that the kinds without their own rule share.
#include <cstdlib>
#include <iterator>

#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/NumberTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/ObrMagMini.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"
#include "reports/utils/TekstTowaru.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {
namespace tabelaobrotow {

// The Wybor value for tree mode. In this mode chart points are visible tree nodes: getWierszDrzewa
// maps a node to a row, and PrzeliczWidoczneWezly gives the point count.
constexpr int kWyborDrzewa = 2;

// Choices 0, 1 and 5 list goods rows. Only these get the goods description columns, the note
// columns and the weight columns.
bool WyborTowarowy(int wybor) { return wybor == 0 || wybor == 1 || wybor == 5; }

// Weight columns need a non-null DmWykazy with its WagiTowarow switch on, and a goods choice. Any
// one missing hides all four weight columns.
bool PokazWagi(TRapObrMag& r) {
  return r.DmWykazy && r.DmWykazy->Przelaczniki().WagiTowarow && WyborTowarowy(r.Wybor);
}

// Dereferences DaneObrotow unchecked, so callers first make sure it is non-null; LiczbaWierszy
// does this.
ObrMagMiniBuf& Wiersze(TRapObrMag& r) { return r.DaneObrotow->Wiersze; }

// Gives 0 without turnover data. Range checks against this count therefore never reach Wiersze
// when DaneObrotow is null.
int LiczbaWierszy(TRapObrMag& r) { return r.DaneObrotow ? Wiersze(r).GetIlosc() : 0; }

// ---- columns

const TKolumna kNazwaGrupy = {"Nazwa", "sTitle_00061", "Nazwa", 250, L};
// Goods description columns in display order. KolumnyObrotow adds them before the numbers, and
// only for goods choices.
const TKolumna kOpisTowaru[] = {
    {"Nazwa", "sTitle_00055", "Nazwa", 250, L},       {"Kod", "sTitle_00056", "Kod", 120, L},
    {"JMNazwa", "sTitle_00057", "Jm", 70, L},         {"Stawka", "sTitle_00058", "Stawka", 100, P},
    {"Asort", "sTitle_00059", "Asortyment", 70, L},   {"Kat", "sTitle_00060", "Kategoria", 70, L},
};
// Each quantity with its weight column (shown only with the weights) and its value.
struct TKolumnaIlosci {
  // Weight is added only when PokazWagi holds; quantity and value are always added.
  TKolumna Ilosc, Waga, Wartosc;
};
// The four stages of the period. For each one KolumnyObrotow adds quantity, then weight, then
// value, which gives 12 number columns with weights and 8 without.
const TKolumnaIlosci kIlosci[] = {
    {{"IloscPocz", "sTitle_00062", "Ilość pocz.", 120, P},
     {"WagaIloscPocz", "TRapObrMcreateObsTitle", "Waga pocz.", 120, P},
     {"WartPocz", "sTitle_00063", "Wartość pocz.", 120, P}},
    {{"IloscPrzych", "sTitle_00064", "Ilość przych.", 120, P},
     {"WagaIloscPrzych", "TRapObrMcreateObsTitle_00001", "Waga przych.", 120, P},
     {"WartPrzych", "sTitle_00065", "Wartość przych.", 120, P}},
    {{"IloscRozch", "sTitle_00066", "Ilość rozch.", 120, P},
     {"WagaIloscRozch", "TRapObrMcreateObsTitle_00002", "Waga rozch.", 120, P},
     {"WartRozch", "sTitle_00067", "Wartość rozch.", 120, P}},
    {{"IloscKon", "sTitle_00068", "Ilość kon.", 120, P},
     {"WagaIloscKon", "TRapObrMcreateObsTitle_00003", "Waga kon.", 120, P},
     {"WartKon", "sTitle_00069", "Wartość kon.", 120, P}},
};
// Note columns, appended after all number columns, and only for goods choices.
const TKolumna kOpisy[] = {
    {"Opis1", "sTitle_00070", "Opis1", 120, P}, {"Opis2", "sTitle_00071", "Opis2", 120, P},
    {"Opis3", "sTitle_00072", "Opis3", 120, P}, {"Opis4", "sTitle_00073", "Opis4", 120, P},
};

// Rebuilds the header from empty. For example, choice 0 with weights gives 6 + 12 + 4 = 22
// columns, and choice 3 gives 1 + 8 = 9. A choice outside both lists, such as 6, gets only the 8
// number columns.
void KolumnyObrotow(TRapObrMag& r, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  // As unsigned, a negative choice matches none of the group values below.
  const unsigned wybor = static_cast<unsigned>(r.Wybor);
  const bool towary = WyborTowarowy(r.Wybor);
  if (towary) DodajKolumny(naglowek, kOpisTowaru);
  else if (wybor == 2 || wybor == 3 || wybor == 4 || wybor == 15) DodajKolumne(naglowek, kNazwaGrupy);
  // Worked out once, so all four stages agree on whether the weight column is shown.
  const bool wagi = PokazWagi(r);
  for (const TKolumnaIlosci& k : kIlosci) {
    DodajKolumne(naglowek, k.Ilosc);
    if (wagi) DodajKolumne(naglowek, k.Waga);
    DodajKolumne(naglowek, k.Wartosc);
  }
  if (towary) DodajKolumny(naglowek, kOpisy);
}

// ---- chart

struct TSeriaObrotow {
  // Text id and default text of the parameter line that ParametryWykresu lists for this series.
  const char* IdLinii;
  const char* Linia;
  // Text id and default text of the chart title; TytulWykresu appends the dates to it.
  const char* IdTytulu;
  const char* Tytul;
  bool Wartosc;  // shown only with the purchase-price right
  int Okres;     // 0 the first day, 1 the whole period, 2 the last day
  // Reads the plotted value from one row.
  double (*Y)(const ObrMagMiniRec&);
};
// The index is the series key 0–7: even keys are quantities and odd keys are values. Seria and
// ParametryWykresu both assume exactly 8 entries.
const TSeriaObrotow kSerie[] = {
    {"rMgetObrot_paramItemsAdd_00008", "Ilość początkowa=", "_caption_00014", "Ilość początkowa", false, 0,
     [](const ObrMagMiniRec& w) { return w.IloscPocz; }},
    {"rMgetObrot_paramItemsAdd_00009", "Wartość początkowa=", "_caption_00015", "Wartość początkowa", true, 0,
     [](const ObrMagMiniRec& w) { return w.WartPocz; }},
    {"rMgetObrot_paramItemsAdd_00010", "Ilość przychód=", "_caption_00016", "Ilość przychód", false, 1,
     [](const ObrMagMiniRec& w) { return w.IloscPrzych; }},
    {"rMgetObrot_paramItemsAdd_00011", "Wartość przychód=", "_caption_00017", "Wartość przychód", true, 1,
     [](const ObrMagMiniRec& w) { return w.WartPrzych; }},
    {"rMgetObrot_paramItemsAdd_00012", "Ilość rozchód=", "_caption_00018", "Ilość rozchód", false, 1,
     [](const ObrMagMiniRec& w) { return w.IloscRozch; }},
    {"rMgetObrot_paramItemsAdd_00013", "Wartość rozchód=", "_caption_00019", "Wartość rozchód", true, 1,
     [](const ObrMagMiniRec& w) { return w.WartRozch; }},
    {"rMgetObrot_paramItemsAdd_00014", "Ilość końcowa=", "_caption_00020", "Ilość końcowa", false, 2,
     [](const ObrMagMiniRec& w) { return w.IloscKoncowa(); }},
    {"rMgetObrot_paramItemsAdd_00015", "Wartość końcowa=", "_caption_00021", "Wartość końcowa", true, 2,
     [](const ObrMagMiniRec& w) { return w.WartoscKoncowa(); }},
};
// Returns null outside 0–7, so callers can give up on unknown series.
const TSeriaObrotow* Seria(int klucz) { return klucz >= 0 && klucz < 8 ? &kSerie[klucz] : nullptr; }

// Each line is the series text followed by its key, e.g. "Ilość przychód=" + "2". Value series
// (keys 1, 3, 5, 7) are left out without PrawoMarzy, so the line position is not the key; the
// number suffix is.
void ParametryWykresu(TRapObrMag& r, TStringList* lista) {
  lista->Clear();
  for (int k = 0; k < 8; ++k)
    if (!kSerie[k].Wartosc || r.PrawoMarzy) lista->Add(Tekst(kSerie[k].IdLinii, kSerie[k].Linia) + AnsiString(k));
}

// The Okres of the series picks the date text. 0 gives the start date, 2 the end date, and 1
// "start - end". For an unknown series the title stays empty with 0 points, but tree mode still
// sets the count of visible nodes.
void TytulWykresu(TRapObrMag& r, int seria, int& punkty, AnsiString& tytul) {
  tytul = AnsiString();
  punkty = 0;
  // Called for every series number before anything is checked, including unknown ones.
  r.MapujSerieWykresu(seria);
  if (const TSeriaObrotow* s = Seria(seria)) {
    const AnsiString od = DateToStr(r.DataPocz), do_ = DateToStr(r.DataKon);
    tytul = Tekst(s->IdTytulu, s->Tytul) + " " + (s->Okres == 0 ? od : s->Okres == 2 ? do_ : od + " - " + do_);
    punkty = LiczbaWierszy(r);
  }
  if (r.Wybor == kWyborDrzewa) punkty = r.PrzeliczWidoczneWezly();
}

// The row of a point: false (x or y 0, label empty) past the rows in tree mode; outside the
// rows the record stays clear.
bool WierszPunktu(TRapObrMag& r, int punkt, AnsiString& etykieta, ObrMagMiniRec& rek) {
  // Outside tree mode the point number is used directly as the row, and the label is left as the
  // caller passed it.
  int wiersz = punkt;
  if (r.Wybor == kWyborDrzewa) {
    // getWierszDrzewa both maps the node to a row and sets the node's label.
    wiersz = r.getWierszDrzewa(punkt, etykieta);
    if (wiersz >= LiczbaWierszy(r)) {
      etykieta = AnsiString();
      return false;
    }
  }
  // Without DaneObrotow the record keeps its default contents.
  if (r.DaneObrotow) Wiersze(r).Pobierz(wiersz, rek);
  return true;
}

// x is the point's own index, or 0 when a tree node has no row.
void WykresX(TRapObrMag& r, int, int punkt, double& x, AnsiString& etykieta) {
  x = punkt;
  ObrMagMiniRec rek;
  if (!WierszPunktu(r, punkt, etykieta, rek)) {
    x = 0;
    return;
  }
  // Outside tree mode the label becomes the row name. In tree mode the node label from
  // getWierszDrzewa is kept.
  if (r.Wybor != kWyborDrzewa) etykieta = rek.Nazwa;
}

// The series is mapped before the row is looked up, as in TytulWykresu.
void WykresY(TRapObrMag& r, int seria, int punkt, double& y, AnsiString& etykieta) {
  r.MapujSerieWykresu(seria);
  ObrMagMiniRec rek;
  if (!WierszPunktu(r, punkt, etykieta, rek)) {
    y = 0;
    return;
  }
  const TSeriaObrotow* s = Seria(seria);
  // For an unknown series y is left as the caller passed it.
  if (!s) return;
  y = s->Y(rek);
  if (r.Wybor != kWyborDrzewa) etykieta = rek.Nazwa;
}

// ---- layout answers

bool OpcjaTekst(TRapObrMag& r, int opcja, AnsiString& tekst) {
  // Only option 6 is answered, with the choice number as text. Any other option returns false and
  // leaves tekst untouched.
  if (opcja != 6) return false;
  tekst = AnsiString(r.Wybor);
  return true;
}

// ---- cells

const struct {
  // Column key as it arrives from the header.
  const char* Klucz;
  // Which goods text TekstTowaru produces for that column.
  TTekstTowaru Tekst;
} kTekstyOpisu[] = {
    {"Kod", TTekstTowaru::Kod},        {"JMNazwa", TTekstTowaru::JM},     {"Asort", TTekstTowaru::Asortyment},
    {"Kat", TTekstTowaru::Kategoria},  {"Sww", TTekstTowaru::Indeks1},    {"Opis1", TTekstTowaru::Opis1},
    {"Opis2", TTekstTowaru::Opis2},    {"Opis3", TTekstTowaru::Opis3},    {"Opis4", TTekstTowaru::Opis4},
};

// The weight entries reuse the same quantity readers as the plain ones; only the Waga flag tells
// them apart.
const struct {
  const char* Klucz;
  double (*Ilosc)(const ObrMagMiniRec&);
  bool Waga;  // the quantity times the goods' weight per unit, "-" without one
} kIlosciKomorek[] = {
    {"IloscPocz", [](const ObrMagMiniRec& w) { return w.IloscPocz; }, false},
    {"IloscPrzych", [](const ObrMagMiniRec& w) { return w.IloscPrzych; }, false},
    {"IloscRozch", [](const ObrMagMiniRec& w) { return w.IloscRozch; }, false},
    {"IloscKon", [](const ObrMagMiniRec& w) { return w.IloscKoncowa(); }, false},
    {"WagaIloscPocz", [](const ObrMagMiniRec& w) { return w.IloscPocz; }, true},
    {"WagaIloscPrzych", [](const ObrMagMiniRec& w) { return w.IloscPrzych; }, true},
    {"WagaIloscRozch", [](const ObrMagMiniRec& w) { return w.IloscRozch; }, true},
    {"WagaIloscKon", [](const ObrMagMiniRec& w) { return w.IloscKoncowa(); }, true},
};

// Value cells, formatted as amounts; the end value comes from WartoscKoncowa.
const struct {
  const char* Klucz;
  double (*Wartosc)(const ObrMagMiniRec&);
} kWartosciKomorek[] = {
    {"WartPocz", [](const ObrMagMiniRec& w) { return w.WartPocz; }},
    {"WartPrzych", [](const ObrMagMiniRec& w) { return w.WartPrzych; }},
    {"WartRozch", [](const ObrMagMiniRec& w) { return w.WartRozch; }},
    {"WartKon", [](const ObrMagMiniRec& w) { return w.WartoscKoncowa(); }},
};

// What a column's cell shows: the row's name or VAT rate, or an entry of one of the tables
// above (Indeks).
struct TKomorkaObrotow {
  // Brak marks a column this table does not fill; its cells stay empty.
  enum { Brak, Nazwa, Stawka, Opis, Ilosc, Wartosc } Rodzaj = Brak;
  // Position in kTekstyOpisu, kIlosciKomorek or kWartosciKomorek, depending on Rodzaj.
  int Indeks = 0;
};

// Name and rate are checked first, then the three tables in turn, and the first match wins. An
// unknown key gives Brak with index 0.
TKomorkaObrotow KomorkaKolumny(const AnsiString& kolumna) {
  if (kolumna == "Nazwa") return {TKomorkaObrotow::Nazwa};
  if (kolumna == "Stawka") return {TKomorkaObrotow::Stawka};
  // Generic linear search, usable with any table that has a Klucz member; -1 means not found.
  auto szukaj = [&](const auto& tabela) -> int {
    for (int i = 0; i < static_cast<int>(std::size(tabela)); ++i)
      if (kolumna == tabela[i].Klucz) return i;
    return -1;
  };
  if (int i = szukaj(kTekstyOpisu); i >= 0) return {TKomorkaObrotow::Opis, i};
  if (int i = szukaj(kIlosciKomorek); i >= 0) return {TKomorkaObrotow::Ilosc, i};
  if (int i = szukaj(kWartosciKomorek); i >= 0) return {TKomorkaObrotow::Wartosc, i};
  return {};
}

// Leaves the text empty for Brak and for rows outside 0 to LiczbaWierszy-1, including when there
// is no data at all.
void TekstKomorki(TRapObrMag& r, AnsiString& tekst, int wiersz, TKomorkaObrotow k) {
  tekst = AnsiString();
  if (k.Rodzaj == TKomorkaObrotow::Brak || wiersz < 0 || wiersz >= LiczbaWierszy(r)) return;
  const ObrMagMiniRec& w = *Wiersze(r).Rek(wiersz);
  // May be null. Cells that depend on goods then stay empty, or show "-" for weights.
  const RapTowarRec* opis = w.Towar;
  switch (k.Rodzaj) {
    case TKomorkaObrotow::Brak: break;
    case TKomorkaObrotow::Nazwa: tekst.str().assign(w.Nazwa.Widok()); break;
    case TKomorkaObrotow::Stawka:
      // With StawkiZPozycji the rate is the row's own text. Otherwise it is taken from the goods
      // record, if there is one.
      if (r.StawkiZPozycji) tekst.str().assign(w.Tekst.Widok());
      else if (opis) tekst.str().assign(TekstTowaru(*opis, TTekstTowaru::Stawka));
      break;
    case TKomorkaObrotow::Opis:
      if (opis) tekst.str().assign(TekstTowaru(*opis, kTekstyOpisu[k.Indeks].Tekst));
      break;
    case TKomorkaObrotow::Ilosc: {
      const auto& c = kIlosciKomorek[k.Indeks];
      // A weight is quantity times IleWCalosci: 12 units at 0.25 give 3.0, formatted by TfTools
      // ToString(0, 3). A factor under 0.001 counts as no weight and shows "-".
      if (!c.Waga) tekst = Ilosc(c.Ilosc(w));
      else if (!opis || opis->IleWCalosci < 0.001) tekst = "-";
      else tekst = TfTools(c.Ilosc(w) * opis->IleWCalosci).ToString(0, 3);
      break;
    }
    case TKomorkaObrotow::Wartosc: tekst = Kwota(kWartosciKomorek[k.Indeks].Wartosc(w)); break;
  }
}

// Resolves the column on every call. The reader from CzytnikKomorekObrotow resolves it only once.
void TekstKomorkiObrotow(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  TekstKomorki(r, tekst, wiersz, KomorkaKolumny(kolumna));
}

// The reader keeps r by reference, so it must not outlive the report object. The column kind is
// fixed when the reader is made.
IOrxRapOutput::TCzytnikKomorek CzytnikKomorekObrotow(TRapObrMag& r, const AnsiString& kolumna) {
  return [&r, k = KomorkaKolumny(kolumna)](AnsiString& tekst, int wiersz) { TekstKomorki(r, tekst, wiersz, k); };
}

// ---- totals

struct TSumaObrotow {
  // Total row: 0 totals, 1 discounts, 2 markdowns, 3 totals after discounts (see kNazwySum).
  int Wiersz;
  const char* Klucz;
  // Reads the total from DaneObrotow's Sumy array.
  double (*Suma)(const DaneObrotowMag&);
  // True formats with Ilosc, false with Kwota.
  bool JakoIlosc;
};
// Looked up by row and column. StanIlosc repeats the end quantity, row 2 fills only incoming
// value, and row 3 is value minus discount rounded to 2 places, e.g. 1250.40 - 50.15 = 1200.25.
const TSumaObrotow kSumy[] = {
    {0, "IloscPocz", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumIloscPocz]; }, true},
    {0, "IloscPrzych", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumIloscPrzych]; }, true},
    {0, "IloscRozch", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumIloscRozch]; }, true},
    {0, "IloscKon", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumIloscKon]; }, true},
    {0, "StanIlosc", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumIloscKon]; }, true},
    {0, "WartPocz", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWartPocz]; }, false},
    {0, "WartPrzych", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWartPrzych]; }, false},
    {0, "WartRozch", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWartRozch]; }, false},
    {0, "WartKon", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWartKon]; }, false},
    {0, "WagaIloscPocz", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWagaIloscPocz]; }, false},
    {0, "WagaIloscPrzych", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWagaIloscPrzych]; }, false},
    {0, "WagaIloscRozch", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWagaIloscRozch]; }, false},
    {0, "WagaIloscKon", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumWagaIloscKon]; }, false},
    {1, "WartPocz", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumRabatPocz]; }, false},
    {1, "WartPrzych", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumRabatPrzych]; }, false},
    {1, "WartRozch", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumRabatRozch]; }, false},
    {1, "WartKon", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumRabatKon]; }, false},
    {2, "WartPrzych", [](const DaneObrotowMag& d) { return d.Sumy[DaneObrotowMag::SumPrzecPrzych]; }, false},
    {3, "WartPocz", [](const DaneObrotowMag& d) { return TfTools::Round(d.Sumy[DaneObrotowMag::SumWartPocz] - d.Sumy[DaneObrotowMag::SumRabatPocz], 2); }, false},
    {3, "WartPrzych", [](const DaneObrotowMag& d) { return TfTools::Round(d.Sumy[DaneObrotowMag::SumWartPrzych] - d.Sumy[DaneObrotowMag::SumRabatPrzych], 2); },
     false},
    {3, "WartRozch", [](const DaneObrotowMag& d) { return TfTools::Round(d.Sumy[DaneObrotowMag::SumWartRozch] - d.Sumy[DaneObrotowMag::SumRabatRozch], 2); },
     false},
    {3, "WartKon", [](const DaneObrotowMag& d) { return TfTools::Round(d.Sumy[DaneObrotowMag::SumWartKon] - d.Sumy[DaneObrotowMag::SumRabatKon], 2); }, false},
};
// Label of each total row in the Nazwa column. A null Id uses the default text as it is, without a
// translation lookup.
const struct {
  const char* Id;
  const char* Domyslny;
} kNazwySum[] = {
    {nullptr, "Razem:"},
    {"TRapObrMgetObrotstr", "W tym rabaty:"},
    {"TRapObrMgetObrotstr_00001", "W tym przeceny:"},
    {"TRapObrMgetObrotstr_00002", "Razem po rabatach:"},
};

// Rows above 3 or below 0, and missing data, give empty text. LiczbaSum in kTabelaObrotow shows
// all 4 rows only when CenaObrMag is 0 or 1.
void TekstSumyObrotow(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  if (!r.DaneObrotow || wiersz < 0 || wiersz > 3) return;
  if (kolumna == "Nazwa") {
    const auto& n = kNazwySum[wiersz];
    tekst = n.Id ? Tekst(n.Id, n.Domyslny) : AnsiString(n.Domyslny);
    return;
  }
  // Only the first entry matching both row and column is used. Any other column stays empty.
  for (const TSumaObrotow& s : kSumy)
    if (s.Wiersz == wiersz && kolumna == s.Klucz) {
      const double v = s.Suma(*r.DaneObrotow);
      tekst = s.JakoIlosc ? Ilosc(v) : Kwota(v);
      return;
    }
}

// ---- objects

bool ObiektKomorkiObrotow(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  // Rows outside the data, including when there is no data, have no object.
  if (wiersz < 0 || wiersz >= LiczbaWierszy(r)) return false;
  const ObrMagMiniRec& w = *Wiersze(r).Rek(wiersz);
  // The row's Klucz is passed twice, and ObiektNazwy decides by choice.
  if (kolumna == "Nazwa") return ObiektNazwy(r.Wybor, w.Klucz, w.Klucz, rodzaj, ids);
  // Goods-buffer column, object type, and whether only a positive id is an object.
  const struct {
    // Column key.
    const char* Klucz;
    // Column read from the goods buffer, and the object type reported in rodzaj.
    int Kolumna, Typ;
    // Category and producer ids count only when above zero.
    bool Dodatni;
  } kPola[] = {{"JMNazwa", ktrJMId, 4, false},
               {"Asort", ktrAsId, 2, false},
               {"Kat", ktrKatId, 3, true},
               {"Producent", ktrProducent, 1, true}};
  for (const auto& p : kPola)
    if (kolumna == p.Klucz) {
      // A row without a goods record has no object in these columns.
      if (!w.Towar) return false;
      // The id is read from the goods buffer by TowId, not from the row.
      const int id = PobierzPoleTowaruRapInt(r.GetBuforTowarow(), w.Towar->TowId, p.Kolumna);
      if (p.Dodatni && id <= 0) return false;
      rodzaj = p.Typ;
      // A single id is added, with -1 as its second value.
      ids->Add(id, -1);
      return true;
    }
  // Columns not listed here give no object, and rodzaj and ids stay untouched.
  return false;
}

// ---- sorting

const TKluczLiczba kKluczeSortowania[] = {
    {"Nazwa", 1},       {"Kod", 2},         {"JMNazwa", 3},     {"Stawka", 4},     {"Asort", 5},
    {"Kat", 6},         {"IloscPocz", 11},  {"WartPocz", 12},   {"IloscPrzych", 13}, {"WartPrzych", 14},
    {"IloscRozch", 15}, {"WartRozch", 16},  {"IloscKon", 17},   {"WartKon", 18},
};
// The ordering key passed as it is to SortujTabele alongside the column's own key.
constexpr int kKluczKolejnosci = 22;

// Columns not in kKluczeSortowania (Znajdz gives 0) and missing data leave the order as it is.
// SortujTabele receives a flag for the name column and each row's Klucz.
void SortujObroty(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  const int klucz = Znajdz(kKluczeSortowania, kolumna);
  if (!klucz || !r.DaneObrotow) return;
  ObrMagMiniBuf& w = Wiersze(r);
  SortujTabele(r, w, klucz, kierunek, kKluczKolejnosci, kolumna == "Nazwa", [&](int i) { return w.Rek(i)->Klucz; });
}

}  // namespace tabelaobrotow
}  // namespace

// ---- the defaults of the kinds without their own rule

int RodzajKolumnyDomyslny(const AnsiString& kolumna) {
  // Columns listed here get kind 5 and every other column gets 256. Kinds without their own column
  // rule share this answer.
  static const char* const kLiczby[] = {
      "Ilosc",      "WartZakNet", "WartZakVAT", "WartZakBrt",  "WartSprzNet",   "WartSprzVAT", "WartSprzBrt",
      "MarzaKwota", "MarzaProc",  "IloscPocz",  "WartPocz",    "IloscPrzych",   "WartPrzych",  "IloscRozch",
      "WartRozch",  "IloscKon",   "WartKon",    "StanIlosc",   "StanWMagCentr", "StanCena",    "StanWart",
      "StanVAT",    "WartPrzec",  "RabatNetto", "RabatBrutto", "WagaIlosc"};
  return Zawiera(kLiczby, kolumna) ? 5 : 256;
}

// Shared sortability. The two current-price columns are added only for RodzajRaportu 4.
bool CzySortowalnaDomyslnie(TRapObrMag& r, const AnsiString& kolumna) {
  static const char* const kSortowalne[] = {
      "Nazwa",      "MagNazwa",  "Asort",       "Kat",        "Dzien",       "Tydzien",     "Miesiac",
      "Kod",        "IdTowaru",  "Pkwiu",       "Sww",        "NazwaSkr",    "JMNazwa",     "Stawka",
      "Ilosc",      "WartZakNet", "WartZakVAT", "WartZakBrt", "WartSprzNet", "WartSprzVAT", "WartSprzBrt",
      "MarzaKwota", "MarzaProc", "IloscPocz",   "WartPocz",   "IloscPrzych", "WartPrzych",  "IloscRozch",
      "WartRozch",  "IloscKon",  "WartKon",     "StanIlosc",  "StanWMagCentr", "StanCena",  "StanWart",
      "StanVAT",    "WartPrzec", "RabatNetto",  "Producent",  "Opis1",       "Opis2",       "Opis3",
      "Opis4",      "IleKgL",    "IleWZgrzewce"};
  if (Zawiera(kSortowalne, kolumna)) return true;
  return r.RodzajRaportu == 4 && (kolumna == "AktCenaEw" || kolumna == "AktCenaDet");
}

// Operations of the kind-2 table. SaDane needs at least one row. LiczbaSum shows the four total
// rows when CenaObrMag is 0 or 1, and only "Razem:" otherwise.
const TOperacjeTabeli kTabelaObrotow = {
    .ParametryWykresu = tabelaobrotow::ParametryWykresu,
    .TytulWykresu = tabelaobrotow::TytulWykresu,
    .WykresX = tabelaobrotow::WykresX,
    .WykresY = tabelaobrotow::WykresY,
    .OpcjaTekst = tabelaobrotow::OpcjaTekst,
    .Kolumny = tabelaobrotow::KolumnyObrotow,
    .SaDane = [](TRapObrMag& r) { return tabelaobrotow::LiczbaWierszy(r) > 0; },
    .LiczbaWierszy = tabelaobrotow::LiczbaWierszy,
    .LiczbaSum = [](TRapObrMag& r) { return r.CenaObrMag == 0 || r.CenaObrMag == 1 ? 4 : 1; },
    .Obiekt = tabelaobrotow::ObiektKomorkiObrotow,
    .TekstKomorki = tabelaobrotow::TekstKomorkiObrotow,
    .CzytnikKomorek = tabelaobrotow::CzytnikKomorekObrotow,
    .TekstSumy = tabelaobrotow::TekstSumyObrotow,
    .ZmianaListy = [](TRapObrMag& r, const AnsiString& lista, const AnsiString& w) { r.WybranoZListy(lista, w); },
    .Sortuj = tabelaobrotow::SortujObroty,
};
