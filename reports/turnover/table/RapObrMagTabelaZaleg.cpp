// The slow-moving goods table (kind 8): columns, chart, cell texts, totals, objects and sort
// orders over the rows of DaneTowZaleg. A delivery row keeps its receipt document's id in
// Liczba2, its shop in Liczba1, its number in NrDok and its date in DataDok.
#include <cmath>

#include "platform/brk/MacSetOfCoords.h"
#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/rtl/DateTime.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {
namespace tabelazaleglosci {

// The selection under which the chart's point count is the visible tree nodes.
constexpr int kWyborDrzewa = 2;

// Zero when DaneZaleg is not loaded, which also makes SaDane false.
int LiczbaWierszy(TRapObrMag& r) { return r.DaneZaleg ? r.DaneZaleg->Wiersze.GetIlosc() : 0; }
// Null for missing data or an index PobierzWsk rejects; the cell and object handlers return early
// on it.
ObrMagRec* Wiersz(TRapObrMag& r, int i) {
  ObrMagRec* w = nullptr;
  return r.DaneZaleg && r.DaneZaleg->Wiersze.PobierzWsk(i, w) ? w : nullptr;
}

// ---- columns

const TKolumna kTowary[] = {
    {"Nazwa", "sTitle_00142", "Nazwa", 250, L},      {"Kod", "sTitle_00143", "Kod", 120, L},
    {"JMNazwa", "sTitle_00144", "Jm", 70, L},        {"Stawka", "sTitle_00145", "Stawka", 100, P},
    {"Asort", "sTitle_00146", "Asortyment", 70, L},  {"Kat", "sTitle_00147", "Kategoria", 70, L},
};
// Added after the goods columns only when the report is split by deliveries.
const TKolumna kDostawy[] = {
    {"NrDok", "sTitle_00148", "Dokument", 80, L},
    {"DataDok", "sTitle_00149", "Data", 80, L},
    {"IleDniZalega", "sTitle_00150", "Il dni.", 80, P},
};
const TKolumna kIloscTowaru = {"Ilosc", "sTitle_00151", "Ilość", 120, P};
// Group rows get a name and a quantity, under the same "Ilosc" key as the goods quantity.
const TKolumna kGrupy[] = {
    {"Nazwa", "sTitle_00152", "Nazwa", 250, L},
    {"Ilosc", "sTitle_00153", "Ilość", 100, P},
};
const TKolumna kStan = {"StanIlosc", "sTitle_00154", "Stan na mag.", 120, P};
// Both value columns share the key "WartSprzBrt", so the cell, the total and the sort are the
// same: both read WartRozchBrt. TowZalegRodzajCen 0 chooses this title and any other value the
// retail one.
const TKolumna kWartoscZakupu = {"WartSprzBrt", "sTitle_00155", "Wartość zak. net.", 120, P};
const TKolumna kWartoscDetaliczna = {"WartSprzBrt", "sTitle_00156", "Wartość det. brt.", 120, P};
const TKolumna kProcent = {"WartPrzec", "sTitle_00157", "Procent stanu", 120, P};

// The order is: goods or group columns, optional stock, the value, optional percent. A selection
// in neither set, such as 11, gets only the trailing columns.
void KolumnyZaleg(TRapObrMag& r, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  const int w = r.Wybor;
  if (w == 0 || w == 1 || w == 5) {
    DodajKolumny(naglowek, kTowary);
    if (r.TowZalegRozbicieNaDostawy) DodajKolumny(naglowek, kDostawy);
    DodajKolumne(naglowek, kIloscTowaru);
  } else if (w == 2 || w == 3 || w == 4 || w == 15) {
    DodajKolumny(naglowek, kGrupy);
  }
  if (r.TowZalegPokazStan) DodajKolumne(naglowek, kStan);
  DodajKolumne(naglowek, r.TowZalegRodzajCen == 0 ? kWartoscZakupu : kWartoscDetaliczna);
  if (r.TowZalegPokazProcent) DodajKolumne(naglowek, kProcent);
}

// DataDok is kind 7, the listed keys are numbers (5), and every other key is text (256).
int RodzajKolumnyZaleg(TRapObrMag&, const AnsiString& kolumna) {
  static const char* const kLiczby[] = {"IleDniZalega", "Ilosc", "StanIlosc", "WartSprzBrt", "WartPrzec"};
  if (kolumna == "DataDok") return 7;
  return Zawiera(kLiczby, kolumna) ? 5 : 256;
}

// ---- chart: series by position

const struct {
  // The localized id and fallback text of the series' entry in the parameter list.
  const char* IdLinii;
  const char* Linia;
  // The localized id and fallback of the chart title; the start date is appended to it.
  const char* IdTytulu;
  const char* Tytul;
  // Reads the series' value from one row.
  double (*Y)(const ObrMagRec&);
} kSerie[] = {
    {"rMgetTowZa_paramItemsAdd", "Ilość", "_caption_00033", "Ilość zalegająca od",
     [](const ObrMagRec& w) { return w.IloscPocz; }},
    {"rMgetTowZa_paramItemsAdd_00001", "Wartość det. brt", "_caption_00034", "Wartość det. brt od",
     [](const ObrMagRec& w) { return w.WartRozchBrt; }},
    {"rMgetTowZa_paramItemsAdd_00002", "Procent stanu", "_caption_00035", "Procent stanu",
     [](const ObrMagRec& w) { return w.WartPrzec; }},
};

// All three series are always offered here, unlike the stock table.
void ParametryWykresu(TRapObrMag&, TStringList* lista) {
  lista->Clear();
  for (const auto& s : kSerie) lista->Add(Tekst(s.IdLinii, s.Linia));
}

void TytulWykresu(TRapObrMag& r, int seria, int& punkty, AnsiString& tytul) {
  tytul = AnsiString();
  punkty = 0;
  if (seria >= 0 && seria < 3) {
    // For example, the title "Ilość zalegająca od" followed by a space and DateToStr of the
    // report's start date.
    tytul = Tekst(kSerie[seria].IdTytulu, kSerie[seria].Tytul) + " " + DateToStr(r.DataPocz);
    punkty = LiczbaWierszy(r);
  }
  // Under the tree selection the count is the visible nodes, whatever the series.
  if (r.Wybor == kWyborDrzewa) punkty = r.PrzeliczWidoczneWezly();
}

// This kind has no WykresX entry, so the x values come from the dispatcher's default.
void WykresY(TRapObrMag& r, int seria, int punkt, double& y, AnsiString& etykieta) {
  WykresYWierszy(r, seria >= 0 && seria < 3 ? kSerie[seria].Y : nullptr, punkt, LiczbaWierszy(r), Wiersz, y, etykieta);
}

// Options 6..9 as "1"/"0" or the selection number; any other option returns false so the
// dispatcher answers.
bool OpcjaTekst(TRapObrMag& r, int opcja, AnsiString& tekst) {
  switch (opcja) {
    case 6: tekst = AnsiString(r.Wybor); return true;
    case 7: tekst = r.TowZalegRozbicieNaDostawy ? "1" : "0"; return true;
    case 8: tekst = r.TowZalegPokazStan ? "1" : "0"; return true;
    case 9: tekst = r.TowZalegPokazProcent ? "1" : "0"; return true;
    default: return false;
  }
}

// ---- content

// The goods texts of a delivery row stand only on the first of adjacent rows of one item.
AnsiString TekstGrupyTowZaleg(TRapObrMag& r, int wiersz, const AnsiString& tekst) {
  // Only adjacent rows are compared. Rows 4 and 5 with the same Klucz leave row 5's name, code and
  // unit blank, while the rate, assortment and category still repeat.
  if (r.TowZalegRozbicieNaDostawy && wiersz > 0) {
    const ObrMagRec* poprzedni = Wiersz(r, wiersz - 1);
    const ObrMagRec* biezacy = Wiersz(r, wiersz);
    if (poprzedni && biezacy && poprzedni->Klucz == biezacy->Klucz) return AnsiString();
  }
  return tekst;
}

void TekstKomorkiZaleg(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return;
  if (kolumna == "Nazwa") tekst = TekstGrupyTowZaleg(r, wiersz, w->Nazwa);
  else if (kolumna == "Kod") tekst = TekstGrupyTowZaleg(r, wiersz, w->Kod);
  else if (kolumna == "JMNazwa") tekst = TekstGrupyTowZaleg(r, wiersz, w->JMNazwa);
  else if (kolumna == "Stawka") tekst = LkVatNaS(w->Stawka);
  else if (kolumna == "Asort") tekst = w->Asort;
  else if (kolumna == "Kat") tekst = w->Kat;
  else if (kolumna == "NrDok") tekst = w->NrDok;
  else if (kolumna == "DataDok") tekst = Data2String(w->DataDok);
  else if (kolumna == "IleDniZalega")
    tekst = AnsiString(static_cast<int>(std::trunc(Date().Val) - std::trunc(w->DataDok.Val)));
  else if (kolumna == "Ilosc") tekst = Ilosc(w->IloscPocz);
  else if (kolumna == "StanIlosc") tekst = Ilosc(w->StanIlosc);
  else if (kolumna == "WartSprzBrt") tekst = Kwota(w->WartRozchBrt);
  else if (kolumna == "WartPrzec") tekst = Kwota(w->WartPrzec);
}

// Only total row 0 has text. The stock total is left out when the report is split by deliveries.
void TekstSumyZaleg(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  if (wiersz != 0 || !r.DaneZaleg) return;
  const DaneTowZaleg& d = *r.DaneZaleg;
  if (kolumna == "Nazwa") tekst = "Razem:";
  else if (kolumna == "Ilosc") tekst = Ilosc(d.Sumy[DaneTowZaleg::SumaIlosc]);
  else if (kolumna == "StanIlosc" && !r.TowZalegRozbicieNaDostawy) tekst = Ilosc(d.Sumy[DaneTowZaleg::SumaStan]);
  else if (kolumna == "WartSprzBrt") tekst = Kwota(d.Sumy[DaneTowZaleg::SumaWartosc]);
  else if (kolumna == "WartPrzec") tekst = Kwota(d.Sumy[DaneTowZaleg::SumaProcent]);
}

// The name passes AsId as the tree key. The document number opens kind 8 with the receipt
// document's id (Liczba2) and its shop (Liczba1).
bool ObiektKomorkiZaleg(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  const ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return false;
  if (kolumna == "Nazwa") return ObiektNazwy(r.Wybor, w->Klucz, w->AsId, rodzaj, ids);
  if (kolumna == "NrDok") {
    rodzaj = 8;
    ids->Add(w->Liczba2, w->Liczba1);
    return true;
  }
  // Producer cells never give an object here, even though the shared field table has an entry for
  // them.
  return kolumna != "Producent" && ObiektPolaWiersza(*w, kolumna, false, rodzaj, ids);
}

// The code each column passes to SortujTabele; the Sortowalna entry also uses this table, so an
// unlisted column is neither sorted nor sortable.
const TKluczLiczba kKluczeSortowania[] = {
    {"Nazwa", 34},   {"Kod", 35},       {"JMNazwa", 10},      {"Stawka", 57},   {"Asort", 29},
    {"Kat", 46},     {"NrDok", 36},     {"DataDok", 37},      {"IleDniZalega", 38}, {"Ilosc", 3},
    {"StanIlosc", 20}, {"WartSprzBrt", 8}, {"WartPrzec", 31},
};
// Passed to SortujTabele together with every column's code.
constexpr int kKluczKlucza = 11;

void SortujZaleg(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  const int klucz = Znajdz(kKluczeSortowania, kolumna);
  if (!klucz || !r.DaneZaleg) return;
  ObrMagBuf& w = r.DaneZaleg->Wiersze;
  // The name flag is set only for "Nazwa", and the callback gives each row's AsId by index.
  SortujTabele(r, w, klucz, kierunek, kKluczKlucza, kolumna == "Nazwa", [&](int i) { return w.Rek(i)->AsId; });
}

}  // namespace tabelazaleglosci
}  // namespace

// Entries left out (WykresX, Opis, Kolory, ZmianaListy, CzytnikKomorek, KierunekSortowania) stay
// null and fall back to the dispatcher. "Nazwa" is the default column.
const TOperacjeTabeli kTabelaZaleglych = {
    .ParametryWykresu = tabelazaleglosci::ParametryWykresu,
    .TytulWykresu = tabelazaleglosci::TytulWykresu,
    .WykresY = tabelazaleglosci::WykresY,
    .OpcjaTekst = tabelazaleglosci::OpcjaTekst,
    .Kolumny = tabelazaleglosci::KolumnyZaleg,
    .SaDane = [](TRapObrMag& r) { return tabelazaleglosci::LiczbaWierszy(r) > 0; },
    .LiczbaWierszy = tabelazaleglosci::LiczbaWierszy,
    .LiczbaSum = [](TRapObrMag&) { return 1; },
    .RodzajKolumny = tabelazaleglosci::RodzajKolumnyZaleg,
    .Obiekt = tabelazaleglosci::ObiektKomorkiZaleg,
    .TekstKomorki = tabelazaleglosci::TekstKomorkiZaleg,
    .TekstSumy = tabelazaleglosci::TekstSumyZaleg,
    .Sortuj = tabelazaleglosci::SortujZaleg,
    .Sortowalna = [](TRapObrMag&, const AnsiString& k) { return Znajdz(tabelazaleglosci::kKluczeSortowania, k) != 0; },
    .DomyslnaKolumna = [](TRapObrMag&, const AnsiString& k) { return k == "Nazwa"; },
};
