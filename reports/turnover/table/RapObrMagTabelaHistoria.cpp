// The stock history table (kind 10): a column per day or week of the period ("Stan_<n>"),
// one chart series per row, cell texts, totals, objects and sort orders over HistoriaStanow.
// A history row keeps its goods or group id in Id and its unit id in Klucz; the summary row
// HistoriaStanuRob lists the days or weeks with the total stock of each.
#include "platform/brk/MacSetOfCoords.h"
#include "platform/dizod/DizodDates.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {

// Prefix of the date column keys. The n-th entry of the day or week list gets the column
// "Stan_<n>", for example "Stan_3" for the fourth entry. Dzien reads n back from the text after
// the underscore.
constexpr const char* kKolumnaDnia = "Stan_";

// A missing HistoriaStanow counts as zero rows, so every accessor below treats it as an empty
// table.
int LiczbaWierszy(TRapObrMag& r) { return r.HistoriaStanow ? r.HistoriaStanow->GetIlosc() : 0; }
HistStanuRec* Wiersz(TRapObrMag& r, int i) {
  // Returns null for any index outside 0..count-1, so callers only need to check for null.
  return i >= 0 && i < LiczbaWierszy(r) ? r.HistoriaStanow->Rek(i) : nullptr;
}
// The date columns come from the summary row HistoriaStanuRob, not from any single goods row.
// Without that row the table has no date columns and no totals.
const ZmStanuBuf* Dni(TRapObrMag& r) { return r.HistoriaStanuRob ? &r.HistoriaStanuRob->Zmiany : nullptr; }
// Param1 0 gives the daily captions and 1 the weekly ones. Date titles and labels are filled only
// in these two modes; any other value leaves them empty.
bool DniLubTygodnie(TRapObrMag& r) { return r.Param1 == 0 || r.Param1 == 1; }

// The entry of a date column in a list of days or weeks, or null.
const ZmStanuRec* Dzien(const ZmStanuBuf& dni, const AnsiString& kolumna) {
  // Takes the text after the first "_" and parses it with a default of -1. For example, "Stan_12"
  // gives Pos = 5, SubString(6, …) = "12" and n = 12. A non-numeric suffix gives -1, and the
  // lookup then returns null.
  const int n = kolumna.SubString(kolumna.Pos("_") + 1, kolumna.Length()).ToIntDef(-1);
  return n >= 0 && n < dni.GetIlosc() ? dni.Rek(n) : nullptr;
}

// ---- columns

const TKolumna kTowary[] = {
    {"Nazwa", "sTitle_00184", "Nazwa", 250, L},     {"Kod", "sTitle_00185", "Kod", 120, L},
    {"JMNazwa", "sTitle_00186", "Jm", 70, L},       {"Asort", "sTitle_00187", "Asortyment", 70, L},
    {"Kat", "sTitle_00188", "Kategoria", 70, L},
};
// Group selections get this single name column in place of the goods columns.
const TKolumna kGrupa = {"Nazwa", "sTitle_00189", "Nazwa", 250, L};
const TKolumna kOpisy[] = {
    {"Opis1", "sTitle_00190", "Opis1", 70, L}, {"Opis2", "sTitle_00191", "Opis2", 70, L},
    {"Opis3", "sTitle_00192", "Opis3", 70, L}, {"Opis4", "sTitle_00193", "Opis4", 70, L},
};

// Column order is the descriptive columns, then one column per day or week, then Opis1..Opis4. The
// Opis columns are added only for goods selections.
void KolumnyHistorii(TRapObrMag& r, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  // Through the unsigned cast, a negative Wybor matches none of the cases, so it yields only the
  // date columns.
  const unsigned wybor = static_cast<unsigned>(r.Wybor);
  const bool towary = wybor == 0 || wybor == 1 || wybor == 5;
  if (towary) DodajKolumny(naglowek, kTowary);
  else if (wybor == 2 || wybor == 3 || wybor == 4 || wybor == 15) DodajKolumne(naglowek, kGrupa);
  if (const ZmStanuBuf* dni = Dni(r))
    for (int n = 0; n < dni->GetIlosc(); ++n) {
      // The key uses the list index n, the same index that Dzien parses back for both the row's
      // list and the summary list.
      const AnsiString klucz = AnsiString(kKolumnaDnia) + AnsiString(n);
      const AnsiString tytul = DniLubTygodnie(r) ? Data2String(dni->Rek(n)->Data) : AnsiString();
      // No translation key is passed, so the date text (or an empty text) is used as the title
      // directly.
      DodajKolumne(naglowek, {klucz.c_str(), nullptr, tytul.c_str(), 90, P});
    }
  if (towary) DodajKolumny(naglowek, kOpisy);
}

// Only keys containing "Stan_" return 5. Nazwa, Kod and JMNazwa return 256 explicitly, which is
// the same value every other key gets.
int RodzajKolumnyHistorii(TRapObrMag&, const AnsiString& kolumna) {
  if (kolumna == "Nazwa" || kolumna == "Kod" || kolumna == "JMNazwa") return 256;
  return kolumna.Pos(kKolumnaDnia) ? 5 : 256;
}

// ---- chart: a series per row, a point per day or week

void ParametryWykresu(TRapObrMag& r, TStringList* lista) {
  // One chart series per history row, named after the row, so a series index equals a row index.
  lista->Clear();
  for (int i = 0; i < LiczbaWierszy(r); ++i) lista->Add(r.HistoriaStanow->Rek(i)->Nazwa);
}

void TytulWykresu(TRapObrMag& r, int seria, int& punkty, AnsiString& tytul) {
  tytul = AnsiString();
  punkty = 0;
  // Param1 values other than 0 and 1 leave the caption prefix empty.
  if (r.Param1 == 0) tytul = Tekst("_caption_00039", "Historia stanu wg dni");
  else if (r.Param1 == 1) tytul = Tekst("_caption_00040", "Historia stanu wg tygodni");
  if (const HistStanuRec* w = Wiersz(r, seria)) {
    tytul += Tekst("_caption_00041", " dla: ") + w->Nazwa;
    // The point count comes from the summary list. If a row has fewer entries, Punkt returns null
    // for the extra points, and they plot as 0 with no label.
    punkty = Dni(r) ? Dni(r)->GetIlosc() : 0;
  }
}

// The entry of a point of a series, or null.
const ZmStanuRec* Punkt(TRapObrMag& r, int seria, int punkt) {
  const HistStanuRec* w = Wiersz(r, seria);
  // Null when the series is out of range or the point is beyond that row's own list.
  return w && punkt >= 0 && punkt < w->Zmiany.GetIlosc() ? w->Zmiany.Rek(punkt) : nullptr;
}

void WykresX(TRapObrMag& r, int seria, int punkt, double& x, AnsiString& etykieta) {
  x = 0;
  etykieta = AnsiString();
  if (const ZmStanuRec* z = Punkt(r, seria, punkt)) {
    // X is the point's index, not a date; the date goes only into the label.
    x = punkt;
    if (DniLubTygodnie(r)) etykieta = Data2String(z->Data);
  }
}

void WykresY(TRapObrMag& r, int seria, int punkt, double& y, AnsiString& etykieta) {
  y = 0;
  etykieta = AnsiString();
  if (const ZmStanuRec* z = Punkt(r, seria, punkt)) {
    y = z->Stan;
    if (DniLubTygodnie(r)) etykieta = Data2String(z->Data);
  }
}

// ---- content

using TTekstHistorii = AnsiString HistStanuRec::*;
// Maps a column key to a text field of the row through a pointer to member. For example, "Kat"
// reads w->Kat.
const struct {
  const char* Klucz;
  TTekstHistorii Pole;
} kTeksty[] = {
    {"Nazwa", &HistStanuRec::Nazwa}, {"Kod", &HistStanuRec::Kod},     {"JMNazwa", &HistStanuRec::JMNazwa},
    {"Asort", &HistStanuRec::Asort}, {"Kat", &HistStanuRec::Kat},     {"Opis1", &HistStanuRec::Opis1},
    {"Opis2", &HistStanuRec::Opis2}, {"Opis3", &HistStanuRec::Opis3}, {"Opis4", &HistStanuRec::Opis4},
};

// Fixed text columns are looked up first. Date columns then read the stock from the row's own list
// at the parsed index; any other key leaves the text empty.
void TekstKomorkiHistorii(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const HistStanuRec* w = Wiersz(r, wiersz);
  if (!w) return;
  for (const auto& t : kTeksty)
    if (kolumna == t.Klucz) {
      tekst = w->*t.Pole;
      return;
    }
  // Keeps non-date keys from reaching Dzien.
  if (!kolumna.Pos(kKolumnaDnia)) return;
  if (const ZmStanuRec* z = Dzien(w->Zmiany, kolumna)) tekst = Ilosc(z->Stan);
}

// The table has exactly one totals row (LiczbaSum returns 1). It shows a label under Nazwa and,
// under each date column, the total stock taken from the summary row.
void TekstSumyHistorii(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  if (wiersz != 0) return;
  if (kolumna == "Nazwa") tekst = "Razem:";
  else if (kolumna.Pos(kKolumnaDnia) && Dni(r))
    if (const ZmStanuRec* z = Dzien(*Dni(r), kolumna)) tekst = Ilosc(z->Stan);
}

// Reports the object behind a cell: rodzaj receives the object kind and ids receives the id with
// -1 as its second coordinate. Returns false when the cell has no object.
bool ObiektKomorkiHistorii(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  const HistStanuRec* w = Wiersz(r, wiersz);
  if (!w) return false;
  int typ = -1, id = 0;
  if (kolumna == "Nazwa") {
    // The group rows' object by the grouping; goods otherwise.
    if (r.Wybor == 2) typ = 2, id = w->AsId;
    else typ = r.Wybor == 15 ? 5 : r.Wybor == 3 ? 3 : r.Wybor == 4 ? 1 : 0, id = w->Id;
    // A zero or negative id means the name cell has no object.
    if (id <= 0) return false;
  } else if (kolumna == "JMNazwa") {
    // The unit id is kept in Klucz. The unit and assortment cells pass their ids without a
    // positive check, unlike Nazwa and Kat.
    typ = 4, id = w->Klucz;
  } else if (kolumna == "Asort") {
    typ = 2, id = w->AsId;
  } else if (kolumna == "Kat" && w->KatId > 0) {
    typ = 3, id = w->KatId;
  } else {
    return false;
  }
  rodzaj = typ;
  ids->Add(id, -1);
  return true;
}

void SortujHistorie(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  if (!r.HistoriaStanow) return;
  int klucz = 0;
  // Group names under Wybor 2 sort by key 11 and always ascending, whatever direction was
  // requested.
  if (kolumna == "Nazwa" && r.Wybor == 2) klucz = 11, kierunek = 1;
  else if (kolumna == "Nazwa") klucz = 1;
  else if (kolumna == "Kod") klucz = 2;
  else if (kolumna == "JMNazwa") klucz = 10;
  // The key is multiplied by the direction, so the sign carries the order. Columns with no key
  // keep the current order.
  if (klucz) r.HistoriaStanow->Sortuj(kierunek * klucz, -1);
}

}  // namespace

// The operation table of this kind. OpcjaTekst answers only option 6, with Wybor as text.
const TOperacjeTabeli kTabelaHistorii = {
    .ParametryWykresu = ParametryWykresu,
    .TytulWykresu = TytulWykresu,
    .WykresX = WykresX,
    .WykresY = WykresY,
    .OpcjaTekst = [](TRapObrMag& r, int opcja, AnsiString& tekst) {
      if (opcja != 6) return false;
      tekst = AnsiString(r.Wybor);
      return true;
    },
    .Kolumny = KolumnyHistorii,
    .SaDane = [](TRapObrMag& r) { return LiczbaWierszy(r) > 0; },
    .LiczbaWierszy = LiczbaWierszy,
    .LiczbaSum = [](TRapObrMag&) { return 1; },
    .RodzajKolumny = RodzajKolumnyHistorii,
    .Obiekt = ObiektKomorkiHistorii,
    .TekstKomorki = TekstKomorkiHistorii,
    .TekstSumy = TekstSumyHistorii,
    .Sortuj = SortujHistorie,
    .Sortowalna = [](TRapObrMag&, const AnsiString& k) { return k == "Nazwa" || k == "Kod" || k == "JMNazwa"; },
};
