// The stock quantity and value table (kind 5): columns (with one per warehouse), the goods
// parameter list, chart, cell texts, totals, deviation colours, objects and sort orders over
// the rows of DaneStanowIlWart.
#include "platform/brk/MacSetOfCoords.h"
#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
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
namespace tabelastanow {

// The selection under which the chart's point count is the number of visible tree nodes, not the
// number of rows.
constexpr int kWyborDrzewa = 2;
// The prefix of the per-warehouse column keys. KolumnyStanow builds "MagId_<id>_StanIlosc" keys
// with it, MagazynKolumny reads the id back, and the other handlers treat a nonzero Pos of it as
// "this is a warehouse column".
constexpr const char* kKolumnaMagazynu = "MagId_";

// Null while DaneIlWart is not loaded, and SortujStany does nothing in that case.
ObrMagGrupBuf* Wiersze(TRapObrMag& r) { return r.DaneIlWart ? &r.DaneIlWart->Wiersze : nullptr; }
// Zero without data, so SaDane is false and the chart gets no row points.
int LiczbaWierszy(TRapObrMag& r) { return r.DaneIlWart ? r.DaneIlWart->Wiersze.GetIlosc() : 0; }
// Null when there is no data or PobierzWsk rejects the index. Every cell, colour and object
// handler returns early on null.
ObrMagRec* Wiersz(TRapObrMag& r, int i) {
  ObrMagRec* w = nullptr;
  return r.DaneIlWart && r.DaneIlWart->Wiersze.PobierzWsk(i, w) ? w : nullptr;
}
// Selections 0, 1 and 5 list goods rows; the goods columns and the weight column depend on this.
bool WyborTowarowy(int wybor) { return wybor == 0 || wybor == 1 || wybor == 5; }

// ---- columns

// A column and the options under which it is present.
struct TKolumnaStanow {
  // The column's key, title and width, added as they stand when Jest holds.
  TKolumna Kolumna;
  // Evaluated against the report's options each time the header is rebuilt.
  bool (*Jest)(const TRapObrMag&);
};
bool Towary(const TRapObrMag& r) { return WyborTowarowy(r.Wybor); }
bool Grupy(const TRapObrMag& r) { return r.Wybor == 2 || r.Wybor == 3 || r.Wybor == 4 || r.Wybor == 15; }
// Splitting per warehouse takes precedence: the delivery columns appear only when the report is
// not split per warehouse.
bool PodzialNaDostawy(const TRapObrMag& r) { return !r.RozbijNaMagazyny && r.RozbijWgDostaw; }
bool BezPodzialu(const TRapObrMag& r) { return !r.RozbijNaMagazyny && !r.RozbijWgDostaw; }
// CenaIlWart 0..3 gives the gross price and value columns, 4..7 the net ones, and any other value
// gives neither.
bool CenyBrutto(const TRapObrMag& r) { return r.CenaIlWart >= 0 && r.CenaIlWart <= 3; }
bool CenyNetto(const TRapObrMag& r) { return r.CenaIlWart >= 4 && r.CenaIlWart <= 7; }
// OdchyleniaStanow 1 means the minimum, 2 the maximum, 3 both and 0 none; OdchMax below covers 2
// and 3.
bool OdchMin(const TRapObrMag& r) { return r.OdchyleniaStanow == 1 || r.OdchyleniaStanow == 3; }
bool OdchMax(const TRapObrMag& r) { return r.OdchyleniaStanow == 2 || r.OdchyleniaStanow == 3; }

// The order here is the column order. Kod, Pkwiu and NazwaSkr exclude each other by KodNaWydruku
// (0, 1, 2). At most one of the three "Nazwa" entries is present, because Towary (0, 1, 5), Grupy
// (2, 3, 4, 15) and selection 11 do not overlap.
const TKolumnaStanow kBlokNazwy[] = {
    {{"Nazwa", "sTitle_00102", "Nazwa", 250, L}, Towary},
    {{"Kod", "sTitle_00103", "Kod", 120, L}, [](const TRapObrMag& r) { return Towary(r) && r.KodNaWydruku == 0; }},
    {{"Pkwiu", "sTitle_00104", "Pkwiu", 120, L}, [](const TRapObrMag& r) { return Towary(r) && r.KodNaWydruku == 1; }},
    {{"NazwaSkr", "sTitle_00105", "Nazwa skr.", 120, L},
     [](const TRapObrMag& r) { return Towary(r) && r.KodNaWydruku == 2; }},
    {{"JMNazwa", "sTitle_00107", "Jm", 70, L}, Towary},
    {{"Stawka", "sTitle_00108", "Stawka", 100, P}, Towary},
    {{"Asort", "sTitle_00109", "Asortyment", 70, L}, Towary},
    {{"Kat", "sTitle_00110", "Kategoria", 70, L}, Towary},
    {{"Sww", "TRapObrMcreateStsTitle", "Sww", 70, L}, Towary},
    {{"Producent", "TRapObrMcreateStsTitle_00001", "Producent", 70, L}, Towary},
    {{"Opis1", "TRapObrMcreateStsTitle_00002", "Opis 1", 70, L}, Towary},
    {{"Opis2", "TRapObrMcreateStsTitle_00003", "Opis 2", 70, L}, Towary},
    {{"Opis3", "TRapObrMcreateStsTitle_00004", "Opis 3", 70, L}, Towary},
    {{"Opis4", "TRapObrMcreateStsTitle_00005", "Opis 4", 70, L}, Towary},
    {{"IleKgL", "TRapObrMcreateStsTitle_00006", "Ilość kg/l", 70, P}, Towary},
    {{"IleWZgrzewce", "TRapObrMcreateStsTitle_00007", "Il. w opak. zbiorczym", 70, P}, Towary},
    {{"Nazwa", "sTitle_00111", "Nazwa", 250, L}, Grupy},
    {{"Nazwa", "sTitle_00112", "Nazwa", 250, L}, [](const TRapObrMag& r) { return r.Wybor == 11; }},
};
// Split per warehouse, StanIlosc is the "Razem ilość" total that follows the warehouse columns.
// Otherwise it is either the delivery trio or the plain quantity. Under selection 11 the price is
// left out but the value stays. A MarzaNetBrt other than 0 or 1 shows no margin column.
const TKolumnaStanow kBlokIlosci[] = {
    {{"StanIlosc", "sTitle_00113", "Razem ilość", 120, P}, [](const TRapObrMag& r) { return r.RozbijNaMagazyny; }},
    {{"DataDok", "sTitle_00114", "Data", 120, P}, PodzialNaDostawy},
    {{"NrDok", "sTitle_00115", "Nr dok.", 120, P}, PodzialNaDostawy},
    {{"StanIlosc", "sTitle_00116", "Ilość", 120, P}, PodzialNaDostawy},
    {{"StanIlosc", "sTitle_00117", "Ilość", 120, P}, BezPodzialu},
    {{"WagaIlosc", "TRapObrMcreateStsTitle_00011", "Waga", 120, P},
     [](const TRapObrMag& r) {
       // DmWykazy is checked for null before its switches are read; the weight column needs the
       // weights switch and a goods selection.
       return BezPodzialu(r) && r.DmWykazy && r.DmWykazy->Przelaczniki().WagiTowarow && WyborTowarowy(r.Wybor);
     }},
    {{"StanCena", "sTitle_00118", "Cena brt.", 120, P}, [](const TRapObrMag& r) { return CenyBrutto(r) && r.Wybor != 11; }},
    {{"StanWart", "sTitle_00119", "Wartość brt.", 120, P}, CenyBrutto},
    {{"StanCena", "sTitle_00120", "Cena net.", 120, P}, [](const TRapObrMag& r) { return CenyNetto(r) && r.Wybor != 11; }},
    {{"StanWart", "sTitle_00121", "Wartość net.", 120, P}, CenyNetto},
    {{"StanVAT", "sTitle_00122", "Podatek", 120, P}, [](const TRapObrMag&) { return true; }},
    {{"MarzaKwota", "sTitle_00123", "Marża net.", 120, P}, [](const TRapObrMag& r) { return r.MarzaNetBrt == 0; }},
    {{"MarzaKwota", "sTitle_00124", "Marża brt.", 120, P}, [](const TRapObrMag& r) { return r.MarzaNetBrt == 1; }},
    {{"OdchMin", "TRapObrMcreateStsTitle_00012", "Odchylenia od min.", 120, P}, OdchMin},
    {{"StanMin", "TRapObrMcreateStsTitle_00013", "Stan min.", 120, P}, OdchMin},
    {{"OdchMax", "TRapObrMcreateStsTitle_00014", "Odchylenia od maks.", 120, P}, OdchMax},
    {{"StanMax", "TRapObrMcreateStsTitle_00015", "Stan maks.", 120, P}, OdchMax},
};

// Adds, in table order, only the entries whose predicate holds for the current options.
void DodajKolumnyStanow(TRapObrMag& r, TMMaster* naglowek, std::span<const TKolumnaStanow> kolumny) {
  for (const TKolumnaStanow& k : kolumny)
    if (k.Jest(r)) DodajKolumne(naglowek, k.Kolumna);
}

// The header is cleared first, so a call after an option change replaces the columns instead of
// adding to them. The order is: the name block, the warehouse columns, then the quantity block.
void KolumnyStanow(TRapObrMag& r, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  DodajKolumnyStanow(r, naglowek, kBlokNazwy);
  if (r.RozbijNaMagazyny) {
    // The localized suffix is fetched once for all warehouse titles.
    const AnsiString stan = Tekst("sTitlemrNazwa", " Stan");
    MagRec m;
    // One column per BufMagazynow entry. For example, MagId 7 named "A" gives key
    // "MagId_7_StanIlosc" titled "A Stan". A null id makes DodajKolumne use the title unchanged.
    for (int i = 0; i < r.BufMagazynow.GetIlosc(); ++i) {
      r.BufMagazynow.Pobierz(i, m);
      const AnsiString klucz = AnsiString(kKolumnaMagazynu) + AnsiString(m.MagId) + "_StanIlosc";
      DodajKolumne(naglowek, {klucz.c_str(), nullptr, (m.Nazwa + stan).c_str(), 120, P});
    }
  }
  DodajKolumnyStanow(r, naglowek, kBlokIlosci);
}

int RodzajKolumnyStanow(TRapObrMag&, const AnsiString& kolumna) {
  // Numbers an export keeps as numbers: the VAT rate and the goods id whole, the weight and
  // the pack size decimal (a rate that is no number, "ZW", stays text).
  if (kolumna == "Stawka" || kolumna == "IdTowaru") return 3;
  // The weight and the pack size count as decimal numbers (5).
  if (kolumna == "IleKgL" || kolumna == "IleWZgrzewce") return 5;
  // The stock limits and the deviations from them, like every other quantity.
  if (kolumna == "StanMin" || kolumna == "StanMax" || kolumna == "OdchMin" || kolumna == "OdchMax") return 5;
  // Every warehouse column is a number; any other key goes by the shared default table.
  return kolumna.Pos(kKolumnaMagazynu) ? 5 : RodzajKolumnyDomyslny(kolumna);
}

// Only selection 11, list "Lista11" and loaded data give a description; anything else returns
// false to the dispatcher. Each value is "name=index", for example "A=0", "B=1". A null parameter
// is skipped but its index is still used, so each index is the position that ZmianaListyStanow
// hands to WybierzParam.
bool OpisStanow(TRapObrMag& r, const AnsiString& lista, RapDescRec* opis) {
  if (r.Wybor != 11 || lista != "Lista11" || !r.DaneIlWart) return false;
  opis->Nazwa = "Lista11";
  opis->DescCaption = Tekst("_dfDescCapt_00003", "Parametr:");
  opis->DescValues.Clear();
  for (int i = 0; i < r.DaneIlWart->GetIloscParam(); ++i)
    if (const ParamRec* p = r.DaneIlWart->GetParam(i)) opis->DescValues.Add(p->Nazwa + "=" + IntToStr(i));
  return true;
}

// ---- chart: series by position

struct TSeriaStanow {
  // The localized id and fallback text of the series' entry in the parameter list.
  const char* IdLinii;
  const char* Linia;
  // The localized id of the series' chart title; the fallback text is Linia.
  const char* IdTytulu;
  // Reads the series' value from one row.
  double (*Y)(const ObrMagRec&);
};
// Series are chosen by position 0..2, and ParametryWykresu offers only the first unless the user
// has margin rights.
const TSeriaStanow kSerie[] = {
    {"rMgetStany_paramItemsAdd", "Stan", "_caption_00030", [](const ObrMagRec& w) { return w.StanIlosc; }},
    {"rMgetStany_paramItemsAdd_00001", "Wartość", "_caption_00031", [](const ObrMagRec& w) { return w.StanWart; }},
    {"rMgetStany_paramItemsAdd_00002", "Marża", "_caption_00032", [](const ObrMagRec& w) { return w.MarzaKwota; }},
};

void ParametryWykresu(TRapObrMag& r, TStringList* lista) {
  lista->Clear();
  // With PrawoMarzy the list holds stock, value and margin; without it only stock, so positions 1
  // and 2 are not offered.
  for (int i = 0; i < (r.PrawoMarzy ? 3 : 1); ++i) lista->Add(Tekst(kSerie[i].IdLinii, kSerie[i].Linia));
}

void TytulWykresu(TRapObrMag& r, int seria, int& punkty, AnsiString& tytul) {
  tytul = AnsiString();
  punkty = 0;
  // A series outside 0..2 leaves an empty title and zero points.
  if (seria >= 0 && seria < 3) {
    tytul = Tekst(kSerie[seria].IdTytulu, kSerie[seria].Linia);
    punkty = LiczbaWierszy(r);
  }
  // Under the tree selection the count is the visible nodes, even for a series outside 0..2.
  if (r.Wybor == kWyborDrzewa) punkty = r.PrzeliczWidoczneWezly();
}

// The series does not matter for x: the label is the row name, or comes from the tree under
// selection 2.
void WykresX(TRapObrMag& r, int, int punkt, double& x, AnsiString& etykieta) {
  WykresXWierszy(r, punkt, LiczbaWierszy(r), Wiersz, x, etykieta);
}

void WykresY(TRapObrMag& r, int seria, int punkt, double& y, AnsiString& etykieta) {
  // A series outside 0..2 passes null, and WykresYWierszy then leaves y as it was.
  WykresYWierszy(r, seria >= 0 && seria < 3 ? kSerie[seria].Y : nullptr, punkt, LiczbaWierszy(r), Wiersz, y, etykieta);
}

// Options 6..9 as text; any other option returns false so the dispatcher answers. Option 8 is "1"
// only when maximum deviations are shown (2 or 3), not for minimum only.
bool OpcjaTekst(TRapObrMag& r, int opcja, AnsiString& tekst) {
  switch (opcja) {
    case 6: tekst = AnsiString(r.Wybor); return true;
    case 7: tekst = r.RozbijWgDostaw ? "1" : "0"; return true;
    case 8: tekst = r.OdchyleniaStanow == 2 || r.OdchyleniaStanow == 3 ? "1" : "0"; return true;
    case 9: tekst = AnsiString(r.KodNaWydruku); return true;
    default: return false;
  }
}

// ---- cells

// The warehouse id of a per-warehouse key ("MagId_<id>_StanIlosc"; no number: 0).
int MagazynKolumny(const AnsiString& kolumna) {
  // SubString is 1-based and the prefix is 6 characters long. For "MagId_12_StanIlosc", Pos is 1,
  // so the rest starts at character 7: "12_StanIlosc".
  AnsiString reszta = kolumna.SubString(kolumna.Pos(kKolumnaMagazynu) + 6, kolumna.Length());
  // Keeps the text before the next underscore: "12", giving 12. Text that is not a number gives 0
  // through ToIntDef.
  if (const int k = reszta.Pos("_")) reszta = reszta.SubString(1, k - 1);
  return reszta.ToIntDef(0);
}

using TTekstPola = AnsiString ObrMagPola::*;
// Text columns copied from the row through a pointer to an ObrMagPola member.
const struct {
  const char* Klucz;
  TTekstPola Pole;
} kTeksty[] = {
    {"Nazwa", &ObrMagPola::Nazwa},   {"Kod", &ObrMagPola::Kod},     {"Pkwiu", &ObrMagPola::Pkwiu},
    {"NazwaSkr", &ObrMagPola::NazwaSkr}, {"JMNazwa", &ObrMagPola::JMNazwa}, {"Asort", &ObrMagPola::Asort},
    {"Kat", &ObrMagPola::Kat},       {"Sww", &ObrMagPola::Sww},     {"Producent", &ObrMagPola::Producent},
    {"Opis1", &ObrMagPola::Opis1},   {"Opis2", &ObrMagPola::Opis2}, {"Opis3", &ObrMagPola::Opis3},
    {"Opis4", &ObrMagPola::Opis4},   {"NrDok", &ObrMagPola::NrDok},  // a delivery's document
};
// Numeric columns. JakoIlosc selects quantity formatting, otherwise two-decimal Kwota. The
// deviations are derived: stock 3 and minimum 5 give OdchMin -2.00.
const struct {
  const char* Klucz;
  bool JakoIlosc;
  double (*Wartosc)(const ObrMagRec&);
} kLiczby[] = {
    {"IleKgL", true, [](const ObrMagRec& w) { return w.IleKgL; }},
    {"IleWZgrzewce", true, [](const ObrMagRec& w) { return w.IleWZgrzewce; }},
    {"StanIlosc", true, [](const ObrMagRec& w) { return w.StanIlosc; }},
    {"StanCena", false, [](const ObrMagRec& w) { return w.StanCena; }},
    {"StanWart", false, [](const ObrMagRec& w) { return w.StanWart; }},
    {"StanVAT", false, [](const ObrMagRec& w) { return w.StanVAT; }},
    {"StanMin", false, [](const ObrMagRec& w) { return w.StanMin; }},
    {"StanMax", false, [](const ObrMagRec& w) { return w.StanMax; }},
    {"OdchMin", false, [](const ObrMagRec& w) { return w.StanIlosc - w.StanMin; }},
    {"OdchMax", false, [](const ObrMagRec& w) { return w.StanIlosc - w.StanMax; }},
};

// The lookup runs in this order: warehouse column, text table, number table, then the special
// keys. A key found nowhere, or a missing row, leaves the text empty.
void TekstKomorkiStanow(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return;
  if (kolumna.Pos(kKolumnaMagazynu)) {
    // A warehouse column other than the quantity stays empty.
    if (!kolumna.Pos("StanIlosc")) return;
    ObrMagMagRec m;
    // Reads the row's entry for the warehouse id parsed from the key.
    w->PobierzMag(MagazynKolumny(kolumna), m);
    tekst = Ilosc(m.StanIlosc);
    return;
  }
  for (const auto& t : kTeksty)
    if (kolumna == t.Klucz) {
      tekst = w->*t.Pole;
      return;
    }
  for (const auto& l : kLiczby)
    if (kolumna == l.Klucz) {
      tekst = l.JakoIlosc ? Ilosc(l.Wartosc(*w)) : Kwota(l.Wartosc(*w));
      return;
    }
  // A zero date shows "-". A weight per unit below 0.001 also shows "-"; otherwise the weight is
  // stock times weight per unit, for example 4 × 0.5 = 2. The margin shows only with margin rights
  // and CenyZak other than 2.
  if (kolumna == "Stawka") tekst = LkVatNaS(w->Stawka);
  else if (kolumna == "DataDok") tekst = w->DataDok.Val == 0 ? AnsiString("-") : Data2String(w->DataDok);
  else if (kolumna == "WagaIlosc") tekst = w->IleKgL < 0.001 ? AnsiString("-") : Ilosc(w->StanIlosc * w->IleKgL);
  else if (kolumna == "MarzaKwota" && r.CenyZak != 2 && r.PrawoMarzy) tekst = Kwota(w->MarzaKwota);
}

// LiczbaSum is 1, so the handlers run only for total row 0. The warehouse totals come from the
// buffer's SumyMag, keyed the same way as the cells.
void TekstSumyStanow(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  if (kolumna.Pos(kKolumnaMagazynu)) {
    // Another total row, another warehouse column or no data leaves the text empty.
    if (wiersz != 0 || !kolumna.Pos("StanIlosc") || !r.DaneIlWart) return;
    ObrMagMagRec m;
    r.DaneIlWart->Wiersze.GetBuf()->SumyMag.PobierzMag(MagazynKolumny(kolumna), m);
    tekst = Ilosc(m.StanIlosc);
    return;
  }
  // The stock totals are the loading's sums of the rows; the margin and purchase totals are
  // the members kind 4 shares.
  if (wiersz == 0) {
    if (kolumna == "StanIlosc") tekst = Ilosc(r.SumaStanIlosc);
    else if (kolumna == "StanWart") tekst = Kwota(r.SumaStanWart);
    else if (kolumna == "StanVAT") tekst = Kwota(r.SumaStanVAT);
    else if (kolumna == "WagaIlosc") tekst = Kwota(r.SumaWaga);
    else TekstSumySprzedazy(r, tekst, wiersz, kolumna);
    return;
  }
  // Other rows go to kind 4's totals.
  TekstSumySprzedazy(r, tekst, wiersz, kolumna);
}

// Deviation cells below the minimum or above a set maximum: white on red.
void KoloryKomorkiStanow(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& tlo, int& kolorTekstu,
                         bool zaznaczona) {
  // Without deviation mode the colours the caller passed stay unchanged.
  if (r.OdchyleniaStanow == 0) return;
  const ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return;
  // The minimum is marked only when stock is strictly below it (stock 5 with minimum 5 is not).
  // The maximum is marked only when it is nonzero: stock 12 with maximum 10 is red, a maximum of 0
  // never is.
  const bool odchylenie =
      (kolumna == "OdchMin" && OdchMin(r) && w->StanMin > w->StanIlosc) ||
      (kolumna == "OdchMax" && OdchMax(r) && std::abs(w->StanMax) >= 0.0001 && w->StanIlosc > w->StanMax);
  if (!odchylenie) return;
  // A selected cell gets a different background so the mark stays visible.
  tlo = zaznaczona ? 0x2200DD : 0x2211FF;
  kolorTekstu = 0xFFFFFF;
}

// The name uses Klucz both as the key and as the tree key. Other columns go to ObiektPolaWiersza
// with zIdTowaru false, so an "IdTowaru" column gives no object.
bool ObiektKomorkiStanow(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  const ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return false;
  if (kolumna == "Nazwa") return ObiektNazwy(r.Wybor, w->Klucz, w->Klucz, rodzaj, ids);
  return ObiektPolaWiersza(*w, kolumna, false, rodzaj, ids);
}

void ZmianaListyStanow(TRapObrMag& r, const AnsiString& lista, const AnsiString& wartosc) {
  // The value is the index from OpisStanow's "name=index"; text that is not a number selects
  // parameter 0.
  if (lista == "Lista11" && r.DaneIlWart) r.DaneIlWart->WybierzParam(wartosc.ToIntDef(0));
}

// The code each column passes to SortujTabele; an unlisted column gets 0 from Znajdz and is not
// sorted.
const TKluczLiczba kKluczeSortowania[] = {
    {"Nazwa", 34},      {"Kod", 2},        {"Pkwiu", 24},     {"NazwaSkr", 25},  {"JMNazwa", 10},
    {"Stawka", 57},     {"Asort", 29},     {"Kat", 46},       {"Sww", 32},       {"Producent", 56},
    {"Opis1", 42},      {"Opis2", 43},     {"Opis3", 44},     {"Opis4", 45},     {"IleKgL", 59},
    {"IleWZgrzewce", 58}, {"DataDok", 37}, {"NrDok", 27},     {"StanIlosc", 20}, {"StanCena", 23},
    {"StanWart", 21},   {"StanVAT", 22},   {"MarzaKwota", 12}, {"StanMin", 50},  {"StanMax", 51},
    {"OdchMin", 52},    {"OdchMax", 53},
};
// Passed to SortujTabele together with every column's code.
constexpr int kKluczKlucza = 11;

void SortujStany(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  const int klucz = Znajdz(kKluczeSortowania, kolumna);
  ObrMagGrupBuf* w = Wiersze(r);
  if (!klucz || !w) return;
  // The name flag is set only for "Nazwa". The callback gives SortujTabele each row's AsId by
  // index.
  SortujTabele(r, *w, klucz, kierunek, kKluczKlucza, kolumna == "Nazwa", [&](int i) {
    ObrMagRec* rek = nullptr;
    w->PobierzWsk(i, rek);
    return rek->AsId;
  });
}

bool CzySortowalnaStany(TRapObrMag& r, const AnsiString& kolumna) {
  // The columns this kind sorts beyond the shared list; each also has a code in kKluczeSortowania.
  static const char* const kWlasne[] = {"DataDok", "NrDok", "StanMin", "StanMax", "OdchMin", "OdchMax"};
  return Zawiera(kWlasne, kolumna) || CzySortowalnaDomyslnie(r, kolumna);
}

}  // namespace tabelastanow
}  // namespace

// The entries not set here (CzytnikKomorek, KierunekSortowania) stay null, so the dispatcher's
// defaults apply. There is one total row, no column is the default one, and the chart type stays
// fixed.
const TOperacjeTabeli kTabelaStanowIlWart = {
    .ParametryWykresu = tabelastanow::ParametryWykresu,
    .TytulWykresu = tabelastanow::TytulWykresu,
    .WykresX = tabelastanow::WykresX,
    .WykresY = tabelastanow::WykresY,
    .Opis = tabelastanow::OpisStanow,
    .OpcjaTekst = tabelastanow::OpcjaTekst,
    .Kolumny = tabelastanow::KolumnyStanow,
    .SaDane = [](TRapObrMag& r) { return tabelastanow::LiczbaWierszy(r) > 0; },
    .LiczbaWierszy = tabelastanow::LiczbaWierszy,
    .LiczbaSum = [](TRapObrMag&) { return 1; },
    .RodzajKolumny = tabelastanow::RodzajKolumnyStanow,
    .Obiekt = tabelastanow::ObiektKomorkiStanow,
    .TekstKomorki = tabelastanow::TekstKomorkiStanow,
    .TekstSumy = tabelastanow::TekstSumyStanow,
    .Kolory = tabelastanow::KoloryKomorkiStanow,
    .ZmianaListy = tabelastanow::ZmianaListyStanow,
    .Sortuj = tabelastanow::SortujStany,
    .Sortowalna = tabelastanow::CzySortowalnaStany,
    .DomyslnaKolumna = [](TRapObrMag&, const AnsiString&) { return false; },
    .StalyTypWykresu = true,
};
