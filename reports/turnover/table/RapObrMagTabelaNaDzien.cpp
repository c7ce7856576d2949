// The stock-on-a-day table (kind 9): columns, the parameter or supplier list, chart, cell
// texts, totals, objects and sort orders over the rows of DaneStanowNaDzien or, by suppliers,
// over the rows of the supplier shown (GrupyDostawcow at WybranyDostawca). A supplier record
// keeps its rows in Wiersze1 and its sums as RozdzielNaDostawcow adds them.
#include <cmath>

#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/NumberTools.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/RapDescRec.h"
#include "reports/data/ParamBuf.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {
namespace tabelanadzien {

// The Wybor values that select the tree view, the by-suppliers table and the by-parameters table.
constexpr int kWyborDrzewa = 2;
constexpr int kWgDostawcow = 12;
constexpr int kWgParametrow = 11;

// The supplier sums of a record: stock quantity, value, VAT, margin and net purchase value.
double SumaStanIlosc(const SprzZakKontrRec& d) { return d.Sumy[22]; }
double SumaStanWart(const SprzZakKontrRec& d) { return d.Wartosci[0]; }
double SumaStanVAT(const SprzZakKontrRec& d) { return d.Wartosci[1]; }
double SumaMarzaKwota(const SprzZakKontrRec& d) { return d.Sumy[16]; }
double SumaWartPrzych(const SprzZakKontrRec& d) { return d.Sumy[3]; }

// Null when WybranyDostawca is negative or past the supplier list. The by-suppliers table then has
// no rows and no totals.
SprzZakKontrRec* Dostawca(TRapObrMag& r) {
  const int i = r.WybranyDostawca;
  return i >= 0 && i < r.GrupyDostawcow.GetIlosc() ? r.GrupyDostawcow.Rek(i) : nullptr;
}

// The rows the table shows.
ObrMagGrupBuf* Wiersze(TRapObrMag& r) {
  // By suppliers, the rows are those of the chosen supplier. Any other selection uses the day's
  // rows.
  if (r.Wybor == kWgDostawcow) {
    SprzZakKontrRec* d = Dostawca(r);
    return d ? &d->Wiersze1 : nullptr;
  }
  return r.DaneStanow ? &r.DaneStanow->Wiersze : nullptr;
}
int LiczbaWierszy(TRapObrMag& r) {
  const ObrMagGrupBuf* w = Wiersze(r);
  return w ? w->GetIlosc() : 0;
}
ObrMagRec* Wiersz(TRapObrMag& r, int i) {
  ObrMagRec* w = nullptr;
  ObrMagGrupBuf* b = Wiersze(r);
  // Null when the buffer is missing or PobierzWsk fails for the index.
  return b && b->PobierzWsk(i, w) ? w : nullptr;
}
// The rows of the chart: every row of the kind, whatever supplier the table shows.
ObrMagRec* WierszWykresu(TRapObrMag& r, int i) {
  ObrMagRec* w = nullptr;
  // Ignores the supplier choice, so the chart covers all rows even in the by-suppliers view.
  return r.DaneStanow && r.DaneStanow->Wiersze.PobierzWsk(i, w) ? w : nullptr;
}
int LiczbaWierszyWykresu(TRapObrMag& r) { return r.DaneStanow ? r.DaneStanow->Wiersze.GetIlosc() : 0; }

// Whether the weight column and its total are shown at all.
bool Wagi(TRapObrMag& r) { return r.DmWykazy && r.DmWykazy->Przelaczniki().WagiTowarow; }

// ---- columns

bool Towary(const TRapObrMag& r) { return r.Wybor == 0 || r.Wybor == 1 || r.Wybor == 5 || r.Wybor == kWgDostawcow; }

const TKolumna kNazwa = {"Nazwa", "sTitle_00158", "Nazwa", 250, L};
const TKolumna kProducent = {"Producent", "TRapObrMcreateStsTitle_00016", "Producent", 250, L};
// Indexed by KodNaWydruku; values outside 0..2 add no code column.
const TKolumna kKody[] = {
    {"Kod", "sTitle_00159", "Kod", 120, L},
    {"Pkwiu", "sTitle_00160", "Pkwiu", 120, L},
    {"NazwaSkr", "sTitle_00161", "Nazwa skr.", 120, L},
};
// Ends with the stock quantity, so every goods layout has an Ilość column.
const TKolumna kOpisTowaru[] = {
    {"JMNazwa", "sTitle_00163", "Jm", 70, L},
    {"Stawka", "sTitle_00164", "Stawka", 100, P},
    {"Asort", "sTitle_00165", "Asortyment", 70, L},
    {"Kat", "sTitle_00166", "Kategoria", 70, L},
    {"StanIlosc", "sTitle_00167", "Ilość", 120, P},
};
const TKolumna kWaga = {"WagaIlosc", "TRapObrMcreateStsTitle_00017", "Waga", 120, P};
const TKolumna kWielkosci[] = {
    {"Sww", "TRapObrMcreateStsTitle_00008", "Sww", 70, L},
    {"IleKgL", "TRapObrMcreateStsTitle_00009", "Ilość kg/l", 70, L},
    {"IleWZgrzewce", "TRapObrMcreateStsTitle_00010", "Il. w opak. zbiorczym", 70, L},
};
const TKolumna kGrupy[] = {{"Nazwa", "sTitle_00168", "Nazwa", 250, L}, {"StanIlosc", "sTitle_00169", "Stan", 100, P}};
const TKolumna kParametry[] = {{"Nazwa", "sTitle_00170", "Nazwa", 250, L}, {"StanIlosc", "sTitle_00171", "Stan", 100, P}};
// Price and value by the price level: gross (0..3) and net (4..7).
const TKolumna kCenyBrutto[] = {{"StanCena", "sTitle_00172", "Cena brt.", 120, P}, {"StanWart", "sTitle_00173", "Wartość brt.", 120, P}};
// Price levels 4..7 use the net titles and 8 or more none. A negative level becomes a large value
// through the unsigned cast, so it adds no price columns either.
const TKolumna kCenyNetto[] = {{"StanCena", "sTitle_00174", "Cena net.", 120, P}, {"StanWart", "sTitle_00175", "Wartość net.", 120, P}};
const TKolumna kPodatek = {"StanVAT", "sTitle_00176", "Podatek", 120, P};
// Indexed by MarzaNetBrt (0 net, 1 gross). Both entries share the key MarzaKwota, so only the
// title changes.
const TKolumna kMarze[] = {{"MarzaKwota", "sTitle_00177", "Marża net.", 120, P}, {"MarzaKwota", "sTitle_00178", "Marża brt.", 120, P}};
const TKolumna kMarzaProc = {"MarzaProc", "sTitle_00179", "Marża %", 120, P};
const TKolumna kOpisy[] = {
    {"Opis1", "sTitle_00180", "Opis1", 250, L}, {"Opis2", "sTitle_00181", "Opis2", 250, L},
    {"Opis3", "sTitle_00182", "Opis3", 250, L}, {"Opis4", "sTitle_00183", "Opis4", 250, L},
};

// Column order is the descriptive columns, price and value, tax, margin, margin percent, then
// Opis1..Opis4 for goods only.
void KolumnyNaDzien(TRapObrMag& r, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  const unsigned wybor = static_cast<unsigned>(r.Wybor);
  const bool towary = Towary(r);
  if (towary) {
    DodajKolumne(naglowek, kNazwa);
    DodajKolumne(naglowek, kProducent);
    if (r.KodNaWydruku >= 0 && r.KodNaWydruku <= 2) DodajKolumne(naglowek, kKody[r.KodNaWydruku]);
    DodajKolumny(naglowek, kOpisTowaru);
    if (Wagi(r)) DodajKolumne(naglowek, kWaga);
    DodajKolumny(naglowek, kWielkosci);
  } else if (wybor == 2 || wybor == 3 || wybor == 4 || wybor == 15) {
    DodajKolumny(naglowek, kGrupy);
  } else if (wybor == kWgParametrow) {
    DodajKolumny(naglowek, kParametry);
  }
  const unsigned cena = static_cast<unsigned>(r.CenaIlWart);
  // For example, CenaIlWart 5 selects the net titles and 9 adds no price or value column.
  const TKolumna* ceny = cena < 4 ? kCenyBrutto : cena < 8 ? kCenyNetto : nullptr;
  if (ceny) {
    // The by-parameters table gets only the value column, not the unit price.
    if (wybor != kWgParametrow) DodajKolumne(naglowek, ceny[0]);
    DodajKolumne(naglowek, ceny[1]);
  }
  DodajKolumne(naglowek, kPodatek);
  if (r.MarzaNetBrt == 0 || r.MarzaNetBrt == 1) DodajKolumne(naglowek, kMarze[r.MarzaNetBrt]);
  DodajKolumne(naglowek, kMarzaProc);
  if (towary) DodajKolumny(naglowek, kOpisy);
}

// Fills the choice list "Lista11" with entries "name=index". ZmianaListyNaDzien later receives the
// chosen index.
bool OpisListy11(TRapObrMag& r, const AnsiString& lista, RapDescRec* opis) {
  if (lista != "Lista11") return false;
  // Parameters are listed only when DaneStanow exists; the supplier list needs no such check.
  if (r.Wybor == kWgParametrow && r.DaneStanow) {
    opis->Nazwa = "Lista11";
    opis->DescCaption = Tekst("_dfDescCapt_00004", "Parametr:");
    opis->DescValues.Clear();
    for (int i = 0; i < r.DaneStanow->GetIloscParam(); ++i)
      if (const ParamRec* p = r.DaneStanow->GetParam(i)) opis->DescValues.Add(p->Nazwa + "=" + IntToStr(i));
    return true;
  }
  if (r.Wybor == kWgDostawcow) {
    opis->Nazwa = "Lista11";
    opis->DescCaption = Tekst("_dfDescCapt_00005", "Dostawca:");
    opis->DescValues.Clear();
    for (int i = 0; i < r.GrupyDostawcow.GetIlosc(); ++i)
      opis->DescValues.Add(r.GrupyDostawcow.Rek(i)->Nazwa + "=" + IntToStr(i));
    return true;
  }
  return false;
}

// ---- chart: series by position

const struct {
  const char* IdLinii;
  const char* Linia;
  const char* IdTytulu;
  const char* Tytul;
  // Picks the value a series plots from a row. The array index is the series number used by
  // TytulWykresu and WykresY.
  double (*Y)(const ObrMagRec&);
} kSerie[] = {
    {"rMgetStany_paramItemsAdd_00003", "Ilość", "_caption_00036", "Stan na ", [](const ObrMagRec& w) { return w.StanIlosc; }},
    {"rMgetStany_paramItemsAdd_00004", "Wartość", "_caption_00037", "Wartość na ", [](const ObrMagRec& w) { return w.StanWart; }},
    {"rMgetStany_paramItemsAdd_00005", "Marża", "_caption_00038", "Marża na ", [](const ObrMagRec& w) { return w.MarzaKwota; }},
};

void ParametryWykresu(TRapObrMag& r, TStringList* lista) {
  lista->Clear();
  // Without the margin right, only the quantity series is offered.
  for (int i = 0; i < (r.PrawoMarzy ? 3 : 1); ++i) lista->Add(Tekst(kSerie[i].IdLinii, kSerie[i].Linia));
}

void TytulWykresu(TRapObrMag& r, int seria, int& punkty, AnsiString& tytul) {
  tytul = AnsiString();
  punkty = 0;
  if (seria >= 0 && seria < 3) {
    // The caption is followed by the opening date of the report period.
    tytul = Tekst(kSerie[seria].IdTytulu, kSerie[seria].Tytul) + " " + DateToStr(r.DataPocz);
    punkty = LiczbaWierszyWykresu(r);
  }
  // The tree view replaces the point count with the visible nodes, even when the series number is
  // invalid.
  if (r.Wybor == kWyborDrzewa) punkty = r.PrzeliczWidoczneWezly();
}

void WykresX(TRapObrMag& r, int, int punkt, double& x, AnsiString& etykieta) {
  // The series is ignored, because X is the same for every series; it is computed over the chart
  // rows.
  WykresXWierszy(r, punkt, LiczbaWierszyWykresu(r), WierszWykresu, x, etykieta);
}

void WykresY(TRapObrMag& r, int seria, int punkt, double& y, AnsiString& etykieta) {
  // An invalid series passes a null value function to the shared helper.
  WykresYWierszy(r, seria >= 0 && seria < 3 ? kSerie[seria].Y : nullptr, punkt, LiczbaWierszyWykresu(r),
                 WierszWykresu, y, etykieta);
}

// Option 6 gives Wybor and option 7 the code column choice; any other option is not handled.
bool OpcjaTekst(TRapObrMag& r, int opcja, AnsiString& tekst) {
  if (opcja == 6) tekst = AnsiString(r.Wybor);
  else if (opcja == 7) tekst = AnsiString(r.KodNaWydruku);
  else return false;
  return true;
}

// ---- cells

using TTekstPola = AnsiString ObrMagPola::*;
// Maps column keys to text fields of the row through pointers to members.
const struct {
  const char* Klucz;
  TTekstPola Pole;
} kTeksty[] = {
    {"Nazwa", &ObrMagPola::Nazwa},     {"Producent", &ObrMagPola::Producent}, {"Kod", &ObrMagPola::Kod},
    {"Pkwiu", &ObrMagPola::Pkwiu},     {"NazwaSkr", &ObrMagPola::NazwaSkr},   {"Sww", &ObrMagPola::Sww},
    {"JMNazwa", &ObrMagPola::JMNazwa}, {"Asort", &ObrMagPola::Asort},         {"Kat", &ObrMagPola::Kat},
    {"Opis1", &ObrMagPola::Opis1},     {"Opis2", &ObrMagPola::Opis2},         {"Opis3", &ObrMagPola::Opis3},
    {"Opis4", &ObrMagPola::Opis4},
};

// Margins are hidden when CenyZak is 2 or the margin right is missing.
bool MarzaWidoczna(TRapObrMag& r) { return r.CenyZak != 2 && r.PrawoMarzy; }

void TekstKomorkiNaDzien(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return;
  for (const auto& t : kTeksty)
    if (kolumna == t.Klucz) {
      tekst = w->*t.Pole;
      return;
    }
  // The rate text comes from the rows when StawkiZPozycji is set, and is formatted from the
  // numeric rate otherwise.
  if (kolumna == "Stawka") tekst = r.StawkiZPozycji ? w->StawkaVatTekst : LkVatNaS(w->Stawka);
  else if (kolumna == "StanIlosc") tekst = Ilosc(w->StanIlosc);
  else if (kolumna == "WagaIlosc") tekst = w->IleKgL < 0.001 ? AnsiString("-") : Ilosc(w->IleKgL * w->StanIlosc);
  else if (kolumna == "IleKgL") tekst = Ilosc(w->IleKgL);
  else if (kolumna == "IleWZgrzewce") tekst = Ilosc(w->IleWZgrzewce);
  else if (kolumna == "StanCena") {
    // Only price levels 0, 5 and 7 hide the price of rows with near-zero stock.
    const bool bezStanu = (r.CenaIlWart == 0 || r.CenaIlWart == 5 || r.CenaIlWart == 7) && std::abs(w->StanIlosc) < 0.0001;
    tekst = bezStanu ? AnsiString("-") : Kwota(w->StanCena);
  } else if (kolumna == "StanWart") tekst = Kwota(w->StanWart);
  else if (kolumna == "StanVAT") tekst = Kwota(w->StanVAT);
  else if (kolumna == "MarzaKwota" && MarzaWidoczna(r)) tekst = Kwota(w->MarzaKwota);
  else if (kolumna == "MarzaProc" && MarzaWidoczna(r)) tekst = Kwota(w->MarzaProc);
}

// The by-suppliers table has a single totals row, read from the chosen supplier's sums.
void TekstSumyDostawcy(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  const SprzZakKontrRec* d = Dostawca(r);
  if (wiersz != 0 || !d) return;
  if (kolumna == "Nazwa") tekst = "Razem:";
  else if (kolumna == "StanIlosc") tekst = Ilosc(SumaStanIlosc(*d));
  else if (kolumna == "StanWart") tekst = Kwota(SumaStanWart(*d));
  else if (kolumna == "StanVAT") tekst = Kwota(SumaStanVAT(*d));
  else if (kolumna == "MarzaKwota" && r.CenyZak != 2) tekst = Kwota(SumaMarzaKwota(*d));
  else if (kolumna == "MarzaProc" && r.CenyZak != 2) {
    const double p = SumaWartPrzych(*d), m = SumaMarzaKwota(*d);
    // MarzaWStu 0 takes the margin against the purchase value and 1 against purchase plus margin.
    // For example, p = 200 and m = 50 give 25 and 20. Other modes leave the cell empty.
    const double podstawa = r.MarzaWStu == 0 ? p : p + m;
    // A base under 0.0001 in magnitude shows 0 instead of dividing.
    if (r.MarzaWStu == 0 || r.MarzaWStu == 1) tekst = Kwota(std::abs(podstawa) >= 0.0001 ? 100 * m / podstawa : 0);
    // Without the margin right the cell is blanked, even after the percent has been computed.
    if (!r.PrawoMarzy) tekst = AnsiString();
  }
}

// Totals row, key, value.
struct TSumaNaDzien {
  // Index of the totals row: 0 totals, 1 deviations for rows with zero quantity, 2 both together.
  int Wiersz;
  const char* Klucz;
  // Reads the value from the day's sums.
  double (*Suma)(const DaneStanowNaDzien&);
};
// Row 2 value and VAT are the sums of rows 0 and 1, rounded to 2 decimal places.
const TSumaNaDzien kSumy[] = {
    {0, "StanWart", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::RazemWart]; }},
    {0, "StanVAT", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::RazemVat]; }},
    {0, "MarzaProc", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::RazemMarzaProc]; }},
    {1, "StanWart", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::ZeroweWart]; }},
    {1, "StanVAT", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::ZeroweVat]; }},
    {1, "MarzaKwota", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::ZeroweMarzaKwota]; }},
    {1, "MarzaProc", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::ZeroweMarzaProc]; }},
    {2, "StanWart", [](const DaneStanowNaDzien& d) { return TfTools::Round(d.Sumy[DaneStanowNaDzien::RazemWart] + d.Sumy[DaneStanowNaDzien::ZeroweWart], 2); }},
    {2, "StanVAT", [](const DaneStanowNaDzien& d) { return TfTools::Round(d.Sumy[DaneStanowNaDzien::RazemVat] + d.Sumy[DaneStanowNaDzien::ZeroweVat], 2); }},
    {2, "MarzaKwota", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::OgolemMarzaKwota]; }},
    {2, "MarzaProc", [](const DaneStanowNaDzien& d) { return d.Sumy[DaneStanowNaDzien::OgolemMarzaProc]; }},
};
// A null Id means the default text is used as is, without a translation lookup.
const struct {
  const char* Id;
  const char* Domyslny;
} kNazwySum[] = {
    {nullptr, "Razem:"},
    {nullptr, "Odchylenia dla pozycji z zerową ilością:"},
    {"TRapObrMgetStanystr", "Razem z odchyleniami:"},
};

void TekstSumyNaDzien(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  // The by-suppliers table has its own single totals row.
  if (r.Wybor == kWgDostawcow) {
    TekstSumyDostawcy(r, tekst, wiersz, kolumna);
    return;
  }
  // Only the three rows 0..2 exist.
  if (!r.DaneStanow || wiersz < 0 || wiersz > 2) return;
  const DaneStanowNaDzien& d = *r.DaneStanow;
  if (kolumna == "Nazwa") {
    tekst = kNazwySum[wiersz].Id ? Tekst(kNazwySum[wiersz].Id, kNazwySum[wiersz].Domyslny)
                                 : AnsiString(kNazwySum[wiersz].Domyslny);
    return;
  }
  // Row 0 has three special cells. They return before the table below is searched, so row 0
  // MarzaKwota never reaches it.
  if (wiersz == 0) {
    if (kolumna == "StanIlosc") {
      tekst = Ilosc(d.Sumy[DaneStanowNaDzien::RazemIlosc]);
      return;
    }
    if (kolumna == "MarzaKwota") {
      // This cell is shown when CenyZak is 2 or the margin right is held.
      if (r.CenyZak == 2 || r.PrawoMarzy) tekst = Kwota(d.Sumy[DaneStanowNaDzien::RazemMarzaKwota]);
      return;
    }
    if (kolumna == "WagaIlosc") {
      // The weight total is shown only for the goods selections 0, 1 and 5 and only with weights
      // on, and is formatted as an amount.
      if ((r.Wybor == 0 || r.Wybor == 1 || r.Wybor == 5) && Wagi(r)) tekst = Kwota(d.Sumy[DaneStanowNaDzien::RazemWaga]);
      return;
    }
  }
  // Cells with no entry in kSumy stay empty.
  for (const TSumaNaDzien& s : kSumy)
    if (s.Wiersz == wiersz && kolumna == s.Klucz) {
      tekst = Kwota(s.Suma(d));
      return;
    }
}

bool ObiektKomorkiNaDzien(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  static const char* const kZObiektem[] = {"Nazwa", "JMNazwa", "Asort", "Kat", "Producent"};
  // Only these columns can have an object.
  if (!Zawiera(kZObiektem, kolumna)) return false;
  const ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return false;
  // The name cell's object depends on Wybor and uses the row's Klucz and AsId.
  if (kolumna == "Nazwa") return ObiektNazwy(r.Wybor, w->Klucz, w->AsId, rodzaj, ids);
  return ObiektPolaWiersza(*w, kolumna, false, rodzaj, ids);
}

void ZmianaListyNaDzien(TRapObrMag& r, const AnsiString& lista, const AnsiString& wartosc) {
  if (lista != "Lista11") return;
  // Non-numeric values give index 0. The supplier index is stored unchecked, and Dostawca then
  // returns null for an out-of-range value.
  if (r.Wybor == kWgParametrow && r.DaneStanow) r.DaneStanow->WybierzParam(wartosc.ToIntDef(0));
  else if (r.Wybor == kWgDostawcow) r.WybranyDostawca = wartosc.ToIntDef(0);
}

// Sort key numbers per column. A column not listed here gives 0, and the sort is then skipped.
const TKluczLiczba kKluczeSortowania[] = {
    {"Nazwa", 1},       {"Kod", 2},        {"MarzaProc", 4},  {"JMNazwa", 10},   {"MarzaKwota", 12},
    {"StanIlosc", 20},  {"StanWart", 21},  {"StanVAT", 22},   {"StanCena", 23},  {"Pkwiu", 24},
    {"NazwaSkr", 25},   {"Asort", 29},     {"Sww", 32},       {"Opis1", 42},     {"Opis2", 43},
    {"Opis3", 44},      {"Opis4", 45},     {"Kat", 46},       {"Producent", 56}, {"Stawka", 57},
    {"IleWZgrzewce", 58}, {"IleKgL", 59},
};
// Passed to SortujTabele together with the flag that says the Nazwa column was chosen.
constexpr int kKluczKlucza = 11;

void SortujNaDzien(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  const int klucz = Znajdz(kKluczeSortowania, kolumna);
  if (!klucz) return;
  if (r.Wybor == kWgDostawcow) {
    // By suppliers, every supplier's rows are sorted, not only the one shown.
    for (int i = 0; i < r.GrupyDostawcow.GetIlosc(); ++i) r.GrupyDostawcow.Rek(i)->Wiersze1.Sortuj(kierunek * klucz, -1);
    return;
  }
  if (!r.DaneStanow) return;
  ObrMagGrupBuf& w = r.DaneStanow->Wiersze;
  // The lambda gives SortujTabele the assortment id of row i.
  SortujTabele(r, w, klucz, kierunek, kKluczKlucza, kolumna == "Nazwa", [&](int i) {
    ObrMagRec* rek = nullptr;
    w.PobierzWsk(i, rek);
    return rek->AsId;
  });
}

int LiczbaSum(TRapObrMag& r) {
  // The by-suppliers table and a missing DaneStanow both have one totals row.
  if (r.Wybor == kWgDostawcow || !r.DaneStanow) return 1;
  const DaneStanowNaDzien& d = *r.DaneStanow;
  const bool odchylenia =
      std::abs(d.Sumy[DaneStanowNaDzien::ZeroweWart]) >= 0.0001 || std::abs(d.Sumy[DaneStanowNaDzien::ZeroweVat]) >= 0.0001 || std::abs(d.Sumy[DaneStanowNaDzien::ZeroweMarzaKwota]) >= 0.0001;
  // Rows 1 and 2 are added only when some zero-quantity deviation reaches 0.0001 in magnitude.
  return odchylenia ? 3 : 1;
}

}  // namespace tabelanadzien
}  // namespace

// The operation table of this kind. Nazwa is the default sort column, and StalyTypWykresu is set.
const TOperacjeTabeli kTabelaStanowNaDzien = {
    .ParametryWykresu = tabelanadzien::ParametryWykresu,
    .TytulWykresu = tabelanadzien::TytulWykresu,
    .WykresX = tabelanadzien::WykresX,
    .WykresY = tabelanadzien::WykresY,
    .Opis = tabelanadzien::OpisListy11,
    .OpcjaTekst = tabelanadzien::OpcjaTekst,
    .Kolumny = tabelanadzien::KolumnyNaDzien,
    .SaDane = [](TRapObrMag& r) { return tabelanadzien::LiczbaWierszy(r) > 0; },
    .LiczbaWierszy = tabelanadzien::LiczbaWierszy,
    .LiczbaSum = tabelanadzien::LiczbaSum,
    .Obiekt = tabelanadzien::ObiektKomorkiNaDzien,
    .TekstKomorki = tabelanadzien::TekstKomorkiNaDzien,
    .TekstSumy = tabelanadzien::TekstSumyNaDzien,
    .ZmianaListy = tabelanadzien::ZmianaListyNaDzien,
    .Sortuj = tabelanadzien::SortujNaDzien,
    .DomyslnaKolumna = [](TRapObrMag&, const AnsiString& k) { return k == "Nazwa"; },
    .StalyTypWykresu = true,
};
