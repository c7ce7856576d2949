// The till-sales table (kind 4): columns, chart, cell texts, totals, objects and sort orders
// over the rows of BufObrotow. Its cell texts, totals and sort also serve every kind without
// its own (the recipient export among them).
#include <cstdlib>

#include "platform/brk/MacSetOfCoords.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyCen.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {
namespace tabelasprzedazy {

// In grouping mode 2 the chart's point count comes from PrzeliczWidoczneWezly and not from the row
// count.
constexpr int kWyborDrzewa = 2;

int LiczbaWierszy(TRapObrMag& r) { return r.BufObrotow.GetIlosc(); }

// Purchase values, margins and their totals are shown only when CenyZak is not 2 and the user has
// PrawoMarzy. TekstLiczby applies this rule to every JakoZakup figure.
bool CenyZakupuWidoczne(TRapObrMag& r) { return r.CenyZak != 2 && r.PrawoMarzy; }

// ---- columns

// The leading column of a grouping mode.
const struct {
  // This is matched against r.Wybor. Several modes share the Nazwa column, and mode 16 gives it
  // the title Kasa.
  int Wybor;
  TKolumna Kolumna;
} kKolumnyGrup[] = {
    {2, {"Nazwa", "sTitle_00081", "Nazwa", 250, L}},     {3, {"Nazwa", "sTitle_00081", "Nazwa", 250, L}},
    {4, {"Nazwa", "sTitle_00081", "Nazwa", 250, L}},     {15, {"Nazwa", "sTitle_00081", "Nazwa", 250, L}},
    {8, {"Dzien", "sTitle_00082", "Dzień", 250, L}},     {9, {"Tydzien", "sTitle_00083", "Tydzień", 250, L}},
    {10, {"Miesiac", "sTitle_00084", "Miesiąc", 250, L}}, {16, {"Nazwa", "sTitle_00085", "Kasa", 250, L}},
};
// These product columns are used for modes 0, 1 and 5.
const TKolumna kOpisTowaru[] = {
    {"Nazwa", "sTitle_00074", "Nazwa", 250, L},  {"Kod", "sTitle_00075", "Kod", 120, L},
    {"IdTowaru", nullptr, "Id towaru", 100, P},  {"JMNazwa", "sTitle_00076", "Jm", 70, L},
    {"Stawka", "sTitle_00077", "Stawka", 100, P}, {"Asort", "sTitle_00078", "Asortyment", 90, L},
    {"Kat", "sTitle_00079", "Kategoria", 90, L}, {"Producent", "sTitle_00080", "Producent", 100, L},
};
// These columns are added when AktualneCeny is set. TekstKomorkiSprzedazy fills them only for
// report kind 4.
const TKolumna kAktualneCeny[] = {
    {"AktCenaEw", "TRapObrMcreateSpsTitle", "Akt. cena ew.", 120, P},
    {"AktCenaDet", "TRapObrMcreateSpsTitle_00001", "Akt. cena det.", 120, P},
};
// These columns are added only when WyliczWartPocz is set.
const TKolumna kStany[] = {
    {"StanIlosc", "sTitle_00095", "Stan na mag.", 120, P},
    {"StanWMagCentr", nullptr, "Stan w mag. centr.", 100, P},
};
// These value columns are appended after the leading columns in every mode.
const TKolumna kWartosci[] = {
    {"Ilosc", "sTitle_00086", "Ilość", 120, P},
    {"WartSprzNet", "sTitle_00087", "Sprzedaż netto", 120, P},
    {"WartSprzVAT", "sTitle_00088", "Sprzedaż VAT", 120, P},
    {"WartSprzBrt", "sTitle_00089", "Sprzedaż brt", 120, P},
    {"WartZakNet", "sTitle_00090", "W cenie zak. netto", 120, P},
    {"WartZakVAT", "sTitle_00091", "W cenie zak. VAT", 120, P},
    {"WartZakBrt", "sTitle_00092", "W cenie zak. brt", 120, P},
    {"MarzaProc", "sTitle_00093", "Marża proc", 120, P},
    {"MarzaKwota", "sTitle_00094", "Marża kwota", 120, P},
    {"RabatNetto", "sTitle_00096", "Rabat netto", 120, P},
    {"RabatBrutto", "sTitle_00097", "Rabat brutto", 120, P},
    {"Opis1", "sTitle_00098", "Opis1", 120, P},
    {"Opis2", "sTitle_00099", "Opis2", 120, P},
    {"Opis3", "sTitle_00100", "Opis3", 120, P},
    {"Opis4", "sTitle_00101", "Opis4", 120, P},
};

// Example: Wybor 9 gives Tydzien followed by the fifteen value columns. A Wybor missing from both
// branches, such as 6, gets only the value columns.
void KolumnySprzedazy(TRapObrMag& r, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  if (r.Wybor == 0 || r.Wybor == 1 || r.Wybor == 5) {
    DodajKolumny(naglowek, kOpisTowaru);
    if (r.AktualneCeny) DodajKolumny(naglowek, kAktualneCeny);
    if (r.WyliczWartPocz) DodajKolumny(naglowek, kStany);
  } else {
    for (const auto& g : kKolumnyGrup)
      if (g.Wybor == r.Wybor) DodajKolumne(naglowek, g.Kolumna);
  }
  DodajKolumny(naglowek, kWartosci);
}

// ---- chart: the series are positions in the list as built for the user's rights

struct TSeriaSprzedazy {
  const char* IdLinii;
  const char* Linia;
  const char* IdTytulu;
  const char* Tytul;
  bool ZakupowaTylko;  // only with the purchase-price right
  double (*Y)(const ObrMagRec&);
};
// The order of this table fixes the positions that Seria counts.
const TSeriaSprzedazy kSerie[] = {
    {"rMgetSprze_paramItemsAdd_00004", "Sprzedaż netto", "_caption_00022", "Sprzedaż netto", false,
     [](const ObrMagRec& w) { return w.WartRozch; }},
    {"rMgetSprze_paramItemsAdd_00005", "Marża netto", "_caption_00023", "Marża netto", true,
     [](const ObrMagRec& w) { return w.MarzaKwota; }},
    {"rMgetSprze_paramItemsAdd_00006", "Opłacalność względna", "_caption_00024", "Opłacalność względna", true,
     [](const ObrMagRec& w) { return w.MarzaProc; }},
    {"rMgetSprze_paramItemsAdd_00007", "Ilość sprzedana", "_caption_00025", "Ilość sprzedana", false,
     [](const ObrMagRec& w) { return w.IloscPocz; }},
};

// The series at a position of the list, or null.
const TSeriaSprzedazy* Seria(TRapObrMag& r, int pozycja) {
  // Positions count only the series the user may see. With PrawoMarzy, position 1 is Marża netto;
  // without it, position 1 is Ilość sprzedana. The ranking table, by contrast, keys its series by
  // a fixed index.
  for (const TSeriaSprzedazy& s : kSerie) {
    if (s.ZakupowaTylko && !r.PrawoMarzy) continue;
    if (pozycja-- == 0) return &s;
  }
  return nullptr;
}

void ParametryWykresu(TRapObrMag& r, TStringList* lista) {
  lista->Clear();
  // The list has no keys appended, because a series is named by its position; the loop stops at
  // the first position with no series.
  for (int i = 0; const TSeriaSprzedazy* s = Seria(r, i); ++i) lista->Add(Tekst(s->IdLinii, s->Linia));
}

// This holds the title suffix for the date and till grouping modes.
const struct {
  int Wybor;
  const char* Id;
  const char* Tekst;
} kPrzyrostkiTytulu[] = {
    {8, "_caption_00026", " wg dni"},
    {9, "_caption_00027", " wg tygodni"},
    {10, "_caption_00028", " wg miesięcy"},
    {16, "_caption_00029", "wg kas"},
};

// The suffix is appended even when the series is unknown. In tree mode the point count is replaced
// by the visible node count for any series.
void TytulWykresu(TRapObrMag& r, int seria, int& punkty, AnsiString& tytul) {
  tytul = AnsiString();
  punkty = 0;
  if (const TSeriaSprzedazy* s = Seria(r, seria)) {
    tytul = Tekst(s->IdTytulu, s->Tytul) + " " + Okres(r);
    punkty = LiczbaWierszy(r);
  }
  for (const auto& p : kPrzyrostkiTytulu)
    if (p.Wybor == r.Wybor) tytul += Tekst(p.Id, p.Tekst);
  if (r.Wybor == kWyborDrzewa) punkty = r.PrzeliczWidoczneWezly();
}

// Returns null when PobierzWsk fails for the index.
ObrMagRec* Wiersz(TRapObrMag& r, int i) {
  ObrMagRec* w = nullptr;
  return r.BufObrotow.PobierzWsk(i, w) ? w : nullptr;
}

void WykresX(TRapObrMag& r, int, int punkt, double& x, AnsiString& etykieta) {
  WykresXWierszy(r, punkt, LiczbaWierszy(r), Wiersz, x, etykieta);
}

// An unknown position passes a null value reader to WykresYWierszy.
void WykresY(TRapObrMag& r, int seria, int punkt, double& y, AnsiString& etykieta) {
  const TSeriaSprzedazy* s = Seria(r, seria);
  WykresYWierszy(r, s ? s->Y : nullptr, punkt, LiczbaWierszy(r), Wiersz, y, etykieta);
}

// Only option 6 is answered, with the grouping mode as text; every other option returns false.
bool OpcjaTekst(TRapObrMag& r, int opcja, AnsiString& tekst) {
  if (opcja != 6) return false;
  tekst = AnsiString(r.Wybor);
  return true;
}

// ---- objects

bool ObiektKomorkiSprzedazy(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  // The bounds check comes before Rek, whose result is dereferenced without a null test.
  if (wiersz < 0 || wiersz >= LiczbaWierszy(r)) return false;
  const ObrMagRec& w = *r.BufObrotow.Rek(wiersz);
  // The name cell opens an object chosen by the grouping mode from Klucz and AsId; any other
  // column is resolved from the row's own fields.
  if (kolumna == "Nazwa") return ObiektNazwy(r.Wybor, w.Klucz, w.AsId, rodzaj, ids);
  return ObiektPolaWiersza(w, kolumna, true, rodzaj, ids);
}

// The default column follows the leading column of the mode. Mode 16 (Kasa) falls to Nazwa, since
// that is its key.
bool DomyslnaKolumnaSprzedazy(TRapObrMag& r, const AnsiString& kolumna) {
  switch (r.Wybor) {
    case 8: return kolumna == "Dzien";
    case 9: return kolumna == "Tydzien";
    case 10: return kolumna == "Miesiac";
    default: return kolumna == "Nazwa";
  }
}

// ---- cells: texts, quantities, amounts and the purchase figures shown only with the right

using TTekstPola = AnsiString ObrMagPola::*;
// These are member pointers into the row's text fields. The date columns read Nazwa, which holds
// the group label.
const struct {
  const char* Klucz;
  TTekstPola Pole;
} kTeksty[] = {
    {"Nazwa", &ObrMagPola::Nazwa},       {"Dzien", &ObrMagPola::Nazwa},       {"Tydzien", &ObrMagPola::Nazwa},
    {"Miesiac", &ObrMagPola::Nazwa},     {"MagNazwa", &ObrMagPola::MagNazwa}, {"Asort", &ObrMagPola::Asort},
    {"Producent", &ObrMagPola::Producent}, {"Kat", &ObrMagPola::Kat},         {"Kod", &ObrMagPola::Kod},
    {"Pkwiu", &ObrMagPola::Pkwiu},       {"Sww", &ObrMagPola::Sww},           {"NazwaSkr", &ObrMagPola::NazwaSkr},
    {"JMNazwa", &ObrMagPola::JMNazwa},   {"Opis1", &ObrMagPola::Opis1},       {"Opis2", &ObrMagPola::Opis2},
    {"Opis3", &ObrMagPola::Opis3},       {"Opis4", &ObrMagPola::Opis4},
};

// JakoIlosc formats a value as a quantity, JakoKwota as an amount, and JakoZakup as an amount only
// when purchase prices are visible.
enum TLiczba { JakoIlosc, JakoKwota, JakoZakup };
struct TLiczbaKomorki {
  const char* Klucz;
  TLiczba Jak;
  double (*Wartosc)(const ObrMagRec&);
};
// The argument is pasted after "w.", so an expression such as WartPrzychBrt - w.WartPrzych also
// works. Example: gross 123 and net 100 give a VAT of 23.
#define KV_POLE(p) [](const ObrMagRec& w) { return w.p; }
// Ilosc and IloscPocz both read IloscPocz, the same field the quantity chart series plots.
const TLiczbaKomorki kLiczby[] = {
    {"Ilosc", JakoIlosc, KV_POLE(IloscPocz)},
    {"IloscPocz", JakoIlosc, KV_POLE(IloscPocz)},
    {"IloscPrzych", JakoIlosc, KV_POLE(IloscPrzych)},
    {"IloscRozch", JakoIlosc, KV_POLE(IloscRozch)},
    {"IloscKon", JakoIlosc, KV_POLE(IloscKon)},
    {"StanIlosc", JakoIlosc, KV_POLE(StanIlosc)},
    {"StanWMagCentr", JakoIlosc, KV_POLE(StanWMagCentr)},
    {"WartZakNet", JakoZakup, KV_POLE(WartPrzych)},
    {"WartZakVAT", JakoZakup, KV_POLE(WartPrzychBrt - w.WartPrzych)},
    {"WartZakBrt", JakoZakup, KV_POLE(WartPrzychBrt)},
    {"MarzaKwota", JakoZakup, KV_POLE(MarzaKwota)},
    {"MarzaProc", JakoZakup, KV_POLE(MarzaProc)},
    {"WartSprzNet", JakoKwota, KV_POLE(WartRozch)},
    {"WartSprzVAT", JakoKwota, KV_POLE(WartRozchBrt - w.WartRozch)},
    {"WartSprzBrt", JakoKwota, KV_POLE(WartRozchBrt)},
    {"WartPocz", JakoKwota, KV_POLE(WartPocz)},
    {"WartPrzych", JakoKwota, KV_POLE(WartPrzych)},
    {"WartRozch", JakoKwota, KV_POLE(WartRozch)},
    {"WartKon", JakoKwota, KV_POLE(WartKon)},
    {"StanCena", JakoKwota, KV_POLE(StanCena)},
    {"StanWart", JakoKwota, KV_POLE(StanWart)},
    {"StanVAT", JakoKwota, KV_POLE(StanVAT)},
    {"WartPrzec", JakoKwota, KV_POLE(WartPrzec)},
    {"RabatNetto", JakoKwota, KV_POLE(RabatNetto)},
    {"RabatBrutto", JakoKwota, KV_POLE(RabatBrutto)},
};
#undef KV_POLE

// An empty string hides purchase figures, while quantities and plain amounts are always formatted.
AnsiString TekstLiczby(TRapObrMag& r, TLiczba jak, double v) {
  if (jak == JakoIlosc) return Ilosc(v);
  if (jak == JakoZakup && !CenyZakupuWidoczne(r)) return AnsiString();
  return Kwota(v);
}

// ---- totals

const struct {
  // Totals come from the report's accumulators, and each VAT total is gross minus net.
  const char* Klucz;
  TLiczba Jak;
  double (*Suma)(const TRapObrMag&);
} kSumy[] = {
    {"Ilosc", JakoIlosc, [](const TRapObrMag& r) { return r.SumaIlosc; }},
    {"WartZakNet", JakoZakup, [](const TRapObrMag& r) { return r.SumaWartZakNet; }},
    {"WartZakVAT", JakoZakup, [](const TRapObrMag& r) { return r.SumaWartZakBrt - r.SumaWartZakNet; }},
    {"WartZakBrt", JakoZakup, [](const TRapObrMag& r) { return r.SumaWartZakBrt; }},
    {"WartSprzNet", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartSprzNet; }},
    {"WartSprzVAT", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartSprzBrt - r.SumaWartSprzNet; }},
    {"WartSprzBrt", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartSprzBrt; }},
    {"MarzaKwota", JakoZakup, [](const TRapObrMag& r) { return r.SumaMarzaKwota; }},
    {"MarzaProc", JakoZakup, [](const TRapObrMag& r) { return r.SumaMarzaProc; }},
    {"IloscPocz", JakoIlosc, [](const TRapObrMag& r) { return r.SumaIloscPocz; }},
    {"IloscPrzych", JakoIlosc, [](const TRapObrMag& r) { return r.SumaIloscPrzych; }},
    {"IloscRozch", JakoIlosc, [](const TRapObrMag& r) { return r.SumaIloscRozch; }},
    {"IloscKon", JakoIlosc, [](const TRapObrMag& r) { return r.SumaIloscKon; }},
    {"StanIlosc", JakoIlosc, [](const TRapObrMag& r) { return r.SumaIloscKon; }},
    {"WartPocz", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartPocz; }},
    {"WartPrzych", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartPrzych; }},
    {"WartRozch", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartRozch; }},
    {"WartKon", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartKon; }},
    {"StanWart", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartKon; }},
    {"StanVAT", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartPocz; }},
    {"WartPrzec", JakoKwota, [](const TRapObrMag& r) { return r.SumaWartPrzec; }},
    {"RabatNetto", JakoKwota, [](const TRapObrMag& r) { return r.SumaRabatNetto; }},
    {"RabatBrutto", JakoKwota, [](const TRapObrMag& r) { return r.SumaRabatBrutto; }},
};

// ---- sorting

const TKluczLiczba kKluczeSortowania[] = {
    {"Nazwa", 1},       {"MagNazwa", 28},    {"Dzien", 11},       {"Tydzien", 11},     {"Miesiac", 11},
    {"IdTowaru", 11},   {"Asort", 29},       {"Kat", 46},         {"Kod", 2},          {"Pkwiu", 24},
    {"Sww", 32},        {"NazwaSkr", 25},    {"JMNazwa", 10},     {"Stawka", 57},      {"Ilosc", 3},
    {"IloscPocz", 3},   {"MarzaProc", 4},    {"WartZakNet", 5},   {"WartPrzych", 5},   {"WartZakBrt", 6},
    {"WartSprzNet", 7}, {"WartRozch", 7},    {"WartSprzBrt", 8},  {"MarzaKwota", 12},  {"WartSprzVAT", 13},
    {"WartZakVAT", 14}, {"IloscPrzych", 15}, {"IloscRozch", 16},  {"IloscKon", 17},    {"WartPocz", 18},
    {"WartKon", 19},    {"StanIlosc", 20},   {"StanWart", 21},    {"StanVAT", 22},     {"StanCena", 23},
    {"WartPrzec", 31},  {"RabatNetto", 33},  {"AktCenaEw", 54},   {"AktCenaDet", 55},  {"StanWMagCentr", 60},
};
// This key is handed to SortujTabele; it is the same value that the date columns and IdTowaru sort
// by.
constexpr int kKluczKlucza = 11;

}  // namespace tabelasprzedazy
}  // namespace

// ---- the defaults of the kinds without their own rule

void TekstKomorkiSprzedazy(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  // Text fields are tried first, then numbers, then the special columns, and the first match ends
  // the lookup. This function is outside the anonymous namespace so that other kinds can use it.
  tekst = AnsiString();
  if (wiersz < 0 || wiersz >= tabelasprzedazy::LiczbaWierszy(r)) return;
  const ObrMagRec& w = *r.BufObrotow.Rek(wiersz);
  for (const auto& t : tabelasprzedazy::kTeksty)
    if (kolumna == t.Klucz) {
      tekst = w.*t.Pole;
      return;
    }
  for (const tabelasprzedazy::TLiczbaKomorki& l : tabelasprzedazy::kLiczby)
    if (kolumna == l.Klucz) {
      tekst = tabelasprzedazy::TekstLiczby(r, l.Jak, l.Wartosc(w));
      return;
    }
  if (kolumna == "IdTowaru") {
    tekst = AnsiString(w.Klucz);
  } else if (kolumna == "Stawka") {
    // With StawkiZPozycji the rate text stored on the row is used; otherwise the text is built
    // from the product's id and its rate.
    tekst = r.StawkiZPozycji ? w.StawkaVatTekst : TekstStawkiVat(r, w.Klucz, w.Stawka);
  } else if (r.RodzajRaportu == 4 && kolumna == "AktCenaEw") {
    if (r.PrawoMarzy) tekst = TekstCenyNetto(w.AktCenaEw);
  } else if (r.RodzajRaportu == 4 && kolumna == "AktCenaDet") {
    tekst = TekstCenyBrutto(w.CenaDet, w.Stawka);
  }
}

void TekstSumySprzedazy(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  // Row 0 holds the totals. Row 1 holds the deviations when LiczOdchylenia is set; otherwise it
  // holds the markdown sums.
  if (wiersz == 0) {
    if (kolumna == "Nazwa") {
      tekst = "Razem:";
      return;
    }
    for (const auto& s : tabelasprzedazy::kSumy)
      if (kolumna == s.Klucz) {
        tekst = tabelasprzedazy::TekstLiczby(r, s.Jak, s.Suma(r));
        return;
      }
  } else if (wiersz == 1 && r.LiczOdchylenia) {
    if (kolumna == "Nazwa") tekst = "Odchylenia:";
    else if (kolumna == "WartSprzNet") tekst = Kwota(r.OdchylenieNetto);
    else if (kolumna == "WartSprzVAT") tekst = Kwota(r.OdchylenieVat);
  } else if (wiersz == 1) {
    if (kolumna == "Nazwa") tekst = "W tym przeceny:";
    else if (kolumna == "WartPrzych") tekst = Kwota(r.SumaPrzecenPrzych);
    else if (kolumna == "WartKon") tekst = Kwota(r.SumaPrzecenKon);
  }
}

// Columns without a key are ignored. The lambda gives SortujTabele the AsId of row i, and Nazwa is
// flagged as the name sort.
void SortujSprzedaz(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  const int klucz = Znajdz(tabelasprzedazy::kKluczeSortowania, kolumna);
  if (!klucz) return;
  ObrMagBuf& w = r.BufObrotow;
  SortujTabele(r, w, klucz, kierunek, tabelasprzedazy::kKluczKlucza, kolumna == "Nazwa", [&](int i) { return w.Rek(i)->AsId; });
}

// Members not named here, such as Opis, RodzajKolumny and Sortowalna, are left value-initialized.
// A second total row is counted only with LiczOdchylenia.
const TOperacjeTabeli kTabelaSprzedazyKas = {
    .ParametryWykresu = tabelasprzedazy::ParametryWykresu,
    .TytulWykresu = tabelasprzedazy::TytulWykresu,
    .WykresX = tabelasprzedazy::WykresX,
    .WykresY = tabelasprzedazy::WykresY,
    .OpcjaTekst = tabelasprzedazy::OpcjaTekst,
    .Kolumny = tabelasprzedazy::KolumnySprzedazy,
    .SaDane = [](TRapObrMag& r) { return tabelasprzedazy::LiczbaWierszy(r) > 0; },
    .LiczbaWierszy = tabelasprzedazy::LiczbaWierszy,
    .LiczbaSum = [](TRapObrMag& r) { return r.LiczOdchylenia ? 2 : 1; },
    .Obiekt = tabelasprzedazy::ObiektKomorkiSprzedazy,
    .TekstKomorki = TekstKomorkiSprzedazy,
    .TekstSumy = TekstSumySprzedazy,
    .Sortuj = SortujSprzedaz,
    .DomyslnaKolumna = tabelasprzedazy::DomyslnaKolumnaSprzedazy,
};
