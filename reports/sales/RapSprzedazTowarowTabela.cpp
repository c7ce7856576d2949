// The goods-sales table: its columns per grouping mode and period, the kinds of its columns,
// the number of rows, the value and text of every cell, the totals rows under it, the rows an
// export writes and the objects behind cells.
#include <cmath>
#include <span>

#include "platform/brk/MacSetOfCoords.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/utils/FunkcjeTekstowe.h"
#include "reports/utils/SekcjeKolumn.h"
#include "platform/vcl/Header.h"

using namespace rapsprz;

namespace {

// When a column is added.
enum class Warunek {
  Zawsze,
  ListaMagazynow,     // by warehouses and the combined list (-2) is current
  CenaEw,             // current prices or by warehouses
  CenaDet,            // current prices, not by warehouses
  StanyTowarow,
  KontrahenciWszyscy,  // by counterparties, printout kind "all counterparties"
  Dostawy,             // grouping mode 7
  OpakZbiorcze,        // grouping mode 0 or 1
  Stany,               // goods stocks or warehouse stocks
  BezMagazynow,        // not by warehouses
};

// Describes one column; createColumns adds it only when its Kiedy condition holds for the current
// report settings.
struct TKolumnaSprz {
  // Key by which getCellText, getColumnKind and the totals match the column.
  const char* Klucz;
  const char* Id;  // null: a fixed title
  // Fixed title, or the fallback passed to Tekst when Id is set.
  const char* Tytul;
  // Either kDoLewej or kDoPrawej; periodic columns ignore it and are always right-aligned.
  int Wyrownanie;
  int Szerokosc;
  Warunek Kiedy;
  bool Okresowa;  // repeated for the second period, the change and the change in per cent
};

// Alignment codes passed to DodajSekcjeKolumny.
constexpr int kDoLewej = 0, kDoPrawej = 1;

// Leading columns, in display order, of the grouping modes whose rows are goods items.
const TKolumnaSprz kKolumnyTowarow[] = {
    {"Magazyn", "sTitle", "Magazyn", kDoLewej, 250, Warunek::ListaMagazynow, false},
    {"Nazwa", "sTitle_00001", "Nazwa", kDoLewej, 250, Warunek::Zawsze, false},
    {"Kod", "sTitle_00002", "Kod", kDoLewej, 120, Warunek::Zawsze, false},
    {"IdTowaru", nullptr, "Id towaru", kDoPrawej, 100, Warunek::Zawsze, false},
    {"Sww", "TORXRapScreateCosTitle", "Sww", kDoLewej, 150, Warunek::Zawsze, false},
    {"JMNazwa", "sTitle_00003", "Jm", kDoLewej, 70, Warunek::Zawsze, false},
    {"Stawka", "sTitle_00004", "Stawka", kDoPrawej, 100, Warunek::Zawsze, false},
    {"Asort", "sTitle_00005", "Asortyment", kDoLewej, 70, Warunek::Zawsze, false},
    {"Kat", "sTitle_00006", "Kategoria", kDoLewej, 70, Warunek::Zawsze, false},
    {"Producent", "sTitle_00007", "Producent", kDoLewej, 100, Warunek::Zawsze, false},
    {"Opis1", "sTitle_00029", "Opis1", kDoPrawej, 120, Warunek::Zawsze, false},
    {"Opis2", "sTitle_00030", "Opis2", kDoPrawej, 120, Warunek::Zawsze, false},
    {"Opis3", "sTitle_00031", "Opis3", kDoPrawej, 120, Warunek::Zawsze, false},
    {"Opis4", "sTitle_00032", "Opis4", kDoPrawej, 120, Warunek::Zawsze, false},
    {"AktCenaEw", "TORXRapScreateCosTitle_00001", "Akt. cena ew.", kDoPrawej, 120, Warunek::CenaEw, false},
    {"AktCenaDet", "TORXRapScreateCosTitle_00002", "Akt. cena det.", kDoPrawej, 120, Warunek::CenaDet, false},
    {"Stan", nullptr, "Stan", kDoPrawej, 100, Warunek::StanyTowarow, false},
    {"StanWMagCentr", nullptr, "Stan w mag. centr.", kDoPrawej, 100, Warunek::StanyTowarow, false},
};

// The leading column of the grouping modes whose rows are no goods items.
const struct {
  // Compared with Wybor; a mode missing from this table gets no leading column.
  int Wybor;
  TKolumnaSprz Kolumna;
} kKolumnyGrup[] = {
    {2, {"Nazwa", "sTitle_00008", "Nazwa", kDoLewej, 250, Warunek::Zawsze, false}},
    {3, {"Nazwa", "sTitle_00008", "Nazwa", kDoLewej, 250, Warunek::Zawsze, false}},
    {4, {"Nazwa", "sTitle_00008", "Nazwa", kDoLewej, 250, Warunek::Zawsze, false}},
    {15, {"Nazwa", "sTitle_00008", "Nazwa", kDoLewej, 250, Warunek::Zawsze, false}},
    {6, {"Nazwa", "sTitle_00009", "Użytkownik", kDoLewej, 250, Warunek::Zawsze, false}},
    {8, {"Dzien", "sTitle_00011", "Dzień", kDoLewej, 250, Warunek::Zawsze, false}},
    {9, {"Tydzien", "sTitle_00012", "Tydzień", kDoLewej, 250, Warunek::Zawsze, false}},
    {10, {"Miesiac", "sTitle_00013", "Miesiąc", kDoLewej, 250, Warunek::Zawsze, false}},
    {11, {"Nazwa", "sTitle_00014", "Nazwa", kDoLewej, 250, Warunek::Zawsze, false}},
    {17, {"Nazwa", "sTitle_00010", "Magazyn", kDoLewej, 250, Warunek::Zawsze, false}},
};

// Columns that follow the leading ones in every mode, in order. The break in createColumns relies
// on StanIlosc preceding the discount columns.
const TKolumnaSprz kKolumnyWspolne[] = {
    {"Kontrahent", "TORXRapScreateCosTitle_00003", "Kontrahent", kDoLewej, 250, Warunek::KontrahenciWszyscy, false},
    {"IloscPrzych", "sTitle_00015", "Z dostawy", kDoPrawej, 120, Warunek::Dostawy, false},
    {"Ilosc", "sTitle_00016", "Ilość", kDoPrawej, 120, Warunek::Zawsze, true},
    {"IloscWOpakZb", "TORXRapScreateCosTitle_00004", "Ilość w opak. zbiorczym", kDoPrawej, 120, Warunek::OpakZbiorcze, false},
    {"WartSprzNet", "sTitle_00017", "Sprzedaż netto", kDoPrawej, 120, Warunek::Zawsze, true},
    {"WartSprzVAT", "sTitle_00018", "Sprzedaż VAT", kDoPrawej, 120, Warunek::Zawsze, true},
    {"WartSprzBrt", "sTitle_00019", "Sprzedaż brt", kDoPrawej, 120, Warunek::Zawsze, true},
    {"WartZakNet", "sTitle_00020", "W cenie zak. netto", kDoPrawej, 120, Warunek::Zawsze, true},
    {"WartZakVAT", "sTitle_00021", "W cenie zak. VAT", kDoPrawej, 120, Warunek::Zawsze, true},
    {"WartZakBrt", "sTitle_00022", "W cenie zak. brt", kDoPrawej, 120, Warunek::Zawsze, true},
    {"MarzaProc", "sTitle_00023", "Marża proc", kDoPrawej, 120, Warunek::Zawsze, true},
    {"MarzaKwota", "sTitle_00024", "Marża kwota", kDoPrawej, 120, Warunek::Zawsze, true},
    {"UdzialMarzy", "createCoRapDodajgetPrefi", "Udział marży", kDoPrawej, 120, Warunek::Zawsze, true},
    {"StanIlosc", "sTitle_00025", "Stan na mag.", kDoPrawej, 120, Warunek::Stany, false},
    {"RabatBrutto", "sTitle_00026", "Rabat brutto", kDoPrawej, 120, Warunek::BezMagazynow, true},
    {"RabatNetto", "sTitle_00027", "Rabat netto", kDoPrawej, 120, Warunek::BezMagazynow, true},
    {"RabatVat", "sTitle_00028", "Rabat VAT", kDoPrawej, 120, Warunek::BezMagazynow, true},
    {"RabatProcBrutto", nullptr, "Rabat % brutto", kDoPrawej, 120, Warunek::BezMagazynow, true},
    {"RabatProcNetto", nullptr, "Rabat % netto", kDoPrawej, 120, Warunek::BezMagazynow, true},
};

// The kinds of the columns: the first list whose keys hold the key answers.
const char* const kTekstowe1[] = {"Magazyn", "Nazwa", "Asort",      "Kat", "Dzien",   "Tydzien",
                                  "Miesiac", "Kontrahent", "Kod", "JMNazwa", "Stawka"};
// Keys in either numeric list give kLiczba. A key in no list counts as text, as do IdTowaru, Sww,
// Producent, IloscPrzych and IloscWOpakZb.
const char* const kLiczbowe1[] = {"Ilosc",      "WartZakNet",     "WartZakVAT",      "WartZakBrt",  "WartSprzNet",
                                  "WartSprzVAT", "WartSprzBrt",   "MarzaKwota",      "VatMarzaKwota", "MarzaProc",
                                  "StanIlosc",  "RabatNetto",     "RabatBrutto",     "RabatVat",    "RabatProcNetto",
                                  "RabatProcBrutto", "UdzialMarzy"};
const char* const kTekstowe2[] = {"Opis1", "Opis2", "Opis3", "Opis4"};
const char* const kLiczbowe2[] = {"AktCenaEw", "AktCenaDet", "Stan", "StanWMagCentr"};
// Values returned by getColumnKind: 256 for text columns, 5 for numeric ones.
constexpr int kTekst = 256, kLiczba = 5;

// Linear search comparing the key with each entry; an empty list gives false.
bool Zawiera(std::span<const char* const> klucze, const AnsiString& k) {
  for (const char* c : klucze)
    if (k == c) return true;
  return false;
}

// The value columns: the value of a record, whether an amount, whether purchase-side.
struct TKolumnaWartosci {
  const char* Klucz;
  // Reads the column's value from one period's record.
  double (*Wartosc)(const SprzWartosciRec&);
  // True formats the value with Kwota, false with Ilosc.
  bool Kwota;
  // Purchase-side values are marked hidden when PrawoMarzy is false.
  bool Zakupowa;
};
// RabatVat has no field of its own: a gross discount of 123 and a net one of 100 give 23.
const TKolumnaWartosci kWartosci[] = {
    {"Ilosc", [](const SprzWartosciRec& v) { return v.Ilosc; }, false, false},
    {"WartZakNet", [](const SprzWartosciRec& v) { return v.WartZakNet; }, true, true},
    {"WartZakVAT", [](const SprzWartosciRec& v) { return v.GetWartZakVAT(); }, true, true},
    {"WartZakBrt", [](const SprzWartosciRec& v) { return v.WartZakBrt; }, true, true},
    {"WartSprzNet", [](const SprzWartosciRec& v) { return v.WartSprzNet; }, true, false},
    {"WartSprzVAT", [](const SprzWartosciRec& v) { return v.GetWartSprzVAT(); }, true, false},
    {"WartSprzBrt", [](const SprzWartosciRec& v) { return v.WartSprzBrt; }, true, false},
    {"MarzaKwota", [](const SprzWartosciRec& v) { return v.MarzaKwota; }, true, true},
    {"VatMarzaKwota", [](const SprzWartosciRec& v) { return v.VatMarzaKwota; }, true, true},
    {"IloscPrzych", [](const SprzWartosciRec& v) { return v.IloscPrzych; }, false, false},
    {"MarzaProc", [](const SprzWartosciRec& v) { return v.MarzaProc; }, true, true},
    {"RabatNetto", [](const SprzWartosciRec& v) { return v.RabatNetto; }, true, false},
    {"RabatBrutto", [](const SprzWartosciRec& v) { return v.RabatBrutto; }, true, false},
    {"RabatVat", [](const SprzWartosciRec& v) { return v.RabatBrutto - v.RabatNetto; }, true, false},
    {"RabatProcNetto", [](const SprzWartosciRec& v) { return v.RabatProcNetto; }, true, false},
    {"RabatProcBrutto", [](const SprzWartosciRec& v) { return v.RabatProcBrutto; }, true, false},
    {"UdzialMarzy", [](const SprzWartosciRec& v) { return v.GetUdzialMarzy(); }, true, true},
};

// The totals: the value columns of the totals (the margin share has none).
const TKolumnaWartosci* KolumnaWartosci(const AnsiString& k, bool sumy) {
  // The first key match wins. For totals, the margin share yields null, so its totals cell stays
  // empty.
  for (const TKolumnaWartosci& c : kWartosci)
    if (k == c.Klucz) return sumy && k == "UdzialMarzy" ? nullptr : &c;
  return nullptr;
}

}  // namespace

// Whether the current grouping mode Wybor shows goods items as rows.
bool TORXRapSprzedazTowarow::CzyWierszeTowarow() const { return WierszeTowarow(Wybor); }

// ---- columns

void TORXRapSprzedazTowarow::createColumns(TMMaster* naglowek) {
  // Sections are cleared first, so repeated calls rebuild the header instead of appending to it.
  naglowek->GetSections()->Clear();
  // With a second period, every periodic column appears four times: first period, second period,
  // change and change in per cent. Otherwise it appears once.
  const int okresy = Okres2 ? 4 : 1;
  auto spelniony = [&](Warunek w) {
    switch (w) {
      case Warunek::Zawsze: return true;
      // The warehouse column shows only on the combined list of a by-warehouse report.
      case Warunek::ListaMagazynow: return WgMagazynow && BiezacaLista && BiezacaLista->Klucz == -2;
      case Warunek::CenaEw: return AktualneCeny || WgMagazynow;
      case Warunek::CenaDet: return AktualneCeny && !WgMagazynow;
      case Warunek::StanyTowarow: return WczytajStany;
      case Warunek::KontrahenciWszyscy: return RozbijWgKontrahentow && RodzajWydruku == 1;
      case Warunek::Dostawy: return Wybor == wtDostawy;
      case Warunek::OpakZbiorcze: return Wybor == 0 || Wybor == 1;
      case Warunek::Stany: return WczytajStany || WczytajStanyMagazynow;
      case Warunek::BezMagazynow: return !WgMagazynow;
    }
    return false;
  };
  auto dodaj = [&](const TKolumnaSprz& k) {
    if (!spelniony(k.Kiedy)) return;
    // Columns without an Id keep their fixed title untranslated.
    const AnsiString tytul = k.Id ? Tekst(k.Id, k.Tytul) : AnsiString(k.Tytul);
    if (!k.Okresowa) {
      DodajSekcjeKolumny(naglowek, k.Klucz, tytul, k.Szerokosc, 2, k.Wyrownanie);
      return;
    }
    // Each copy gets a key prefix from getKluczOkresu2 and a title prefix from getPrefix, for i
    // from 0 to okresy-1. Width 120 and right alignment are fixed here.
    for (int i = 0; i < okresy; ++i)
      DodajSekcjeKolumny(naglowek, getKluczOkresu2(i) + k.Klucz, getPrefix(i) + tytul, 120, 2, 1);
  };
  if (CzyWierszeTowarow()) {
    for (const TKolumnaSprz& k : kKolumnyTowarow) dodaj(k);
  } else {
    // Non-goods modes get at most one leading column: the kKolumnyGrup entry whose Wybor matches.
    for (const auto& g : kKolumnyGrup)
      if (g.Wybor == Wybor) dodaj(g.Kolumna);
  }
  for (const TKolumnaSprz& k : kKolumnyWspolne) {
    dodaj(k);
    // A by-warehouse report has no discount columns: it ends with the stock column.
    if (WgMagazynow && AnsiString(k.Klucz) == "StanIlosc") break;
  }
}

// Returns kTekst or kLiczba, checking the four lists in order. With a second period, a key
// accepted by SprawdzPrefiks for one of kPrefiksy is classified recursively by what remains in
// reszta.
int TORXRapSprzedazTowarow::getColumnKind(const AnsiString& kolumna) {
  if (Zawiera(kTekstowe1, kolumna)) return kTekst;
  if (Zawiera(kLiczbowe1, kolumna)) return kLiczba;
  if (Zawiera(kTekstowe2, kolumna)) return kTekst;
  if (Zawiera(kLiczbowe2, kolumna)) return kLiczba;
  if (Okres2) {
    AnsiString reszta = kolumna;
    for (const char* p : kPrefiksy)
      if (SprawdzPrefiks(reszta, p, true)) return getColumnKind(reszta);
  }
  // Unknown keys, and prefixed keys when there is no second period, count as text.
  return kTekst;
}

// In assortment mode, rows come from IndeksWidocznych; otherwise they are all rows of the current
// list. A missing index or list gives 0.
int TORXRapSprzedazTowarow::getRowCount() {
  // During an XLS or TXT export of printout kind 1 split by counterparties, the count comes from
  // the current list even in assortment mode.
  const bool wspolny = RozbijWgKontrahentow && RodzajWydruku == 1 && (EksportXlsTrwa || EksportTxtTrwa);
  if (Wybor == wtAsortymenty && !wspolny) return IndeksWidocznych ? static_cast<int>(IndeksWidocznych->size()) : 0;
  return BiezacaLista ? static_cast<int>(BiezacaLista->GetWiersze().size()) : 0;
}

// ---- cells

bool TORXRapSprzedazTowarow::GetWartoscKolumny(const SprzWierszRec* w, const AnsiString& kolumna, int okres,
                                               double& wartosc, bool& kwota, bool& ukryta) const {
  // Reads one value column of a row for period okres. Returns false for keys outside kWartosci and
  // for a period the row has no record for.
  kwota = true;
  ukryta = false;
  const TKolumnaWartosci* k = KolumnaWartosci(kolumna, false);
  if (!k || okres < 0 || static_cast<std::size_t>(okres) >= w->Wartosci.size()) {
    // On failure, wartosc keeps the caller's value, only rounded to four places.
    wartosc = TfTools::Round(wartosc, 4);
    return false;
  }
  // Rounded to four decimals, so 12.345678 becomes 12.3457.
  wartosc = TfTools::Round(k->Wartosc(w->Wartosci[static_cast<std::size_t>(okres)]), 4);
  kwota = k->Kwota;
  // Callers print nothing for a hidden value.
  ukryta = k->Zakupowa && !PrawoMarzy;
  return true;
}

// Maps a displayed row number to a row of the current list. Returns null when there is no list or
// the index is out of range.
const SprzWierszRec* TORXRapSprzedazTowarow::WierszTabeli(int wiersz) const {
  if (!BiezacaLista) return nullptr;
  const bool wspolny = RozbijWgKontrahentow && RodzajWydruku == 1 && (EksportXlsTrwa || EksportTxtTrwa);
  // In assortment mode the displayed row is translated by getWierszDanych. With PdfDoEmail,
  // BezDrzewa or the combined export, rows are read by index directly.
  if (Wybor == wtAsortymenty && !(PdfDoEmail || BezDrzewa) && !wspolny) wiersz = getWierszDanych(wiersz);
  const TSprzWiersze& w = BiezacaLista->GetWiersze();
  if (wiersz < 0 || wiersz >= static_cast<int>(w.size())) return nullptr;
  return w[static_cast<std::size_t>(wiersz)];
}

// Produces the text of one cell; it stays empty for a missing row or an unknown column. Plain text
// columns are resolved first, so the supplier check below blanks only computed columns.
void TORXRapSprzedazTowarow::getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const SprzWierszRec* r = WierszTabeli(wiersz);
  if (!r) return;
  // Rows without a goods description read a default-constructed description instead of a null one.
  static const TowarOpisRec kBezOpisu;
  const TowarOpisRec& d = r->Opis ? *r->Opis : kBezOpisu;
  // Texts as they are.
  if (kolumna == "Magazyn") {
    auto it = NazwyMagazynow.find(r->MagId);
    if (it != NazwyMagazynow.end()) tekst = it->second;
    return;
  }
  if (kolumna == "Nazwa" || kolumna == "Dzien" || kolumna == "Tydzien" || kolumna == "Miesiac") {
    tekst = d.Nazwa;
    return;
  }
  if (kolumna == "IdTowaru") {
    tekst = IntToStr(d.Id);
    return;
  }
  if (kolumna == "Kontrahent") {
    // During an export, the list keyed -1 names each row by its source list. Otherwise every row
    // shows the current list's name.
    if ((EksportXlsTrwa || EksportTxtTrwa) && BiezacaLista->Klucz == -1 && r->ListaZrodlowa)
      tekst = r->ListaZrodlowa->Nazwa;
    else
      tekst = BiezacaLista->Nazwa;
    return;
  }
  // Plain text fields of the goods description, selected through member pointers.
  const struct {
    const char* Klucz;
    const AnsiString TowarOpisRec::*Pole;
  } kTeksty[] = {{"Asort", &TowarOpisRec::Asortyment}, {"Kat", &TowarOpisRec::Kategoria},
                 {"Sww", &TowarOpisRec::Indeks1},      {"Producent", &TowarOpisRec::NazwaProducenta},
                 {"Kod", &TowarOpisRec::Kod},          {"JMNazwa", &TowarOpisRec::JM}};
  for (const auto& t : kTeksty)
    if (kolumna == t.Klucz) {
      tekst = d.*t.Pole;
      return;
    }
  if (kolumna == "Stawka") {
    // When CzyWierszeTowarowe is set, the row's own rate name is shown; otherwise the
    // description's.
    tekst = CzyWierszeTowarowe ? r->StawkaNazwa : d.StawkaNazwa;
    return;
  }
  // Computed texts. Grouped by supplier, a goods item of another supplier relation shows none.
  if (Wybor == wtDostawcy && r->Opis && r->Opis->WartoscDostawcy != TrybDostawcy) return;
  const bool towary = CzyWierszeTowarow();
  if (kolumna == "IloscWOpakZb") {
    // The goods buffer is positioned on the row's goods item before the pack quantity is read from
    // it.
    TRapBuforTowarow* b = const_cast<TORXRapSprzedazTowarow*>(this)->GetBuforTowarow();
    b->UstawNaTowarze(r->Id);
    tekst = Ilosc(b->GetIleWZgrzewce());
    return;
  }
  if (kolumna == "StanIlosc") {
    // By warehouses, or in warehouse grouping, each row holds its own stock. Otherwise the stock
    // comes from the description shared across lists.
    tekst = Ilosc(WgMagazynow || Wybor == wtMagazyny ? r->StanIlosc : d.StanIlosc);
    return;
  }
  static const char* const kOpisy[] = {"Opis1", "Opis2", "Opis3", "Opis4"};
  for (int i = 0; i < 4; ++i)
    if (kolumna == kOpisy[i]) {
      // Filled only for goods rows; Opis3, for example, reads field ktrOpis1 + 2.
      if (towary) tekst = PobierzPoleTowaruRapTekst(GetBuforTowarow(), r->Id, ktrOpis1 + i);
      return;
    }
  if (kolumna == "AktCenaEw") {
    // Shown only for goods rows and only with PrawoMarzy.
    if (towary && PrawoMarzy) tekst = Kwota(d.CenaEw);
    return;
  }
  const struct {
    const char* Klucz;
    double TowarOpisRec::*Pole;
  } kCeny[] = {{"AktCenaDet", &TowarOpisRec::CenaDetBrutto},
               {"Stan", &TowarOpisRec::Ilosc},
               {"StanWMagCentr", &TowarOpisRec::StanWMagCentr}};
  for (const auto& c : kCeny)
    if (kolumna == c.Klucz) {
      // Shown only for goods rows, each formatted with Kwota.
      if (towary) tekst = Kwota(d.*c.Pole);
      return;
    }
  double v = 0;
  bool kwota = true, ukryta = false;
  auto czytaj = [&](const AnsiString& k, int okres, double& x, bool& kw, bool& uk) {
    return GetWartoscKolumny(r, k, okres, x, kw, uk);
  };
  // The remaining value columns go through WartoscOkresowa, which reads them via
  // GetWartoscKolumny. A false result leaves the cell empty.
  if (!WartoscOkresowa(Okres2, kolumna, czytaj, v, kwota, ukryta)) return;
  tekst = ukryta ? AnsiString() : (kwota ? Kwota(v) : Ilosc(v));
}

// Decides whether an export writes a row. Every row passes unless PominZerowe is set in assortment
// mode. In that case a row passes only when its first-period quantity is above zero, so 0 or -2
// units are skipped.
bool TORXRapSprzedazTowarow::CzyWierszDoEksportu(int wiersz) {
  if (!(PominZerowe && Wybor == wtAsortymenty)) return true;
  if (!BiezacaLista) return false;
  const int r = getWierszDanych(wiersz);
  const TSprzWiersze& w = BiezacaLista->GetWiersze();
  if (r < 0 || r >= static_cast<int>(w.size())) return false;
  return w[static_cast<std::size_t>(r)]->Wartosci[0].Ilosc > 0;
}

// Reports the object behind a cell: it sets rodzaj and adds the id to ids with a second coordinate
// of -1. Returns 1 when an object applies, 0 otherwise. ids is cleared first in every case.
int TORXRapSprzedazTowarow::getObiektKomorki(int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids,
                                             AnsiString& tekst) {
  tekst = AnsiString();
  if (ids) ids->Clear();
  auto dodaj = [&](int r, int id) {
    rodzaj = r;
    if (ids) ids->Add(id, -1);
  };
  if (!BiezacaLista) return false;
  if (kolumna == "Nazwa") {
    const SprzWierszRec* r = WierszTabeli(wiersz);
    if (!r) return false;
    const struct {
      int Wybor, Rodzaj;
      bool TylkoDodatnie;
    } kObiekty[] = {{0, 0, false}, {1, 0, false}, {5, 0, false}, {14, 0, false}, {3, 3, true},
                    {4, 1, true},  {15, 5, true}, {6, 7, false}, {17, 6, false}};
    if (Wybor == wtAsortymenty) {
      // Assortment ids are stored by absolute value, so a row Id of -7 gives object 7. Only Id 0
      // returns false.
      dodaj(2, std::abs(r->Id));
      return r->Id != 0;
    }
    for (const auto& o : kObiekty)
      if (o.Wybor == Wybor) {
        dodaj(o.Rodzaj, r->Id);
        // Modes marked TylkoDodatnie still fill rodzaj and ids, but return false for ids of 0 or
        // below.
        return !o.TylkoDodatnie || r->Id > 0;
      }
  }
  // Other columns, and Nazwa in modes outside kObiekty, are resolved only for goods rows, indexing
  // the current list's rows directly.
  if (!CzyWierszeTowarow()) return false;
  const TSprzWiersze& w = BiezacaLista->GetWiersze();
  if (wiersz < 0 || wiersz >= static_cast<int>(w.size())) return false;
  const SprzWierszRec* r = w[static_cast<std::size_t>(wiersz)];
  const struct {
    const char* Klucz;
    int Rodzaj, Kolumna;
    bool TylkoDodatnie;
  } kPola[] = {{"JMNazwa", 4, ktrJMId, false}, {"Asort", 2, ktrAsId, false}, {"Kat", 3, ktrKatId, true},
               {"Producent", 1, ktrProducent, true}};
  for (const auto& p : kPola)
    if (kolumna == p.Klucz) {
      const int id = PobierzPoleTowaruRapInt(GetBuforTowarow(), r->Id, p.Kolumna);
      // Category and producer ids of 0 or below return false before rodzaj is set.
      if (p.TylkoDodatnie && id <= 0) return false;
      dodaj(p.Rodzaj, id);
      return true;
    }
  // The goods-id column refers to the goods item itself, with kind 0.
  if (kolumna == "IdTowaru") {
    dodaj(0, r->Id);
    return true;
  }
  return false;
}

// ---- totals

int TORXRapSprzedazTowarow::getSummaryRowCount() {
  // An XLS or TXT export of the combined counterparty printout has no totals rows.
  if ((EksportXlsTrwa || EksportTxtTrwa) && RozbijWgKontrahentow && RodzajWydruku == 1) return 0;
  // A second totals row of deviations appears only with WszystkieTowary.
  return WszystkieTowary ? 2 : 1;
}

// Computes a totals cell for row wiersz and period okres from the current list's Sumy. A false
// result leaves the cell empty.
bool TORXRapSprzedazTowarow::WartoscPodsumowania(const AnsiString& kolumna, int wiersz, int okres, double& wartosc,
                                                 bool& kwota, bool& ukryta) const {
  kwota = true;
  ukryta = false;
  if (!BiezacaLista || okres < 0 || static_cast<std::size_t>(okres) >= BiezacaLista->Sumy.size()) return false;
  const SprzWartosciRec& s = BiezacaLista->Sumy[static_cast<std::size_t>(okres)];
  // Row 1 exists only with WszystkieTowary and carries only the receipt net and VAT sums.
  if (wiersz == 1) {
    if (!WszystkieTowary) return false;
    if (kolumna == "WartSprzNet") wartosc = s.NettoParagonow;
    else if (kolumna == "WartSprzVAT") wartosc = s.VatParagonow;
    else return false;
    wartosc = TfTools::Round(wartosc, 4);
    return true;
  }
  if (wiersz != 0) return false;
  // Row 0 uses the same kWartosci as the data cells, minus the margin share.
  const TKolumnaWartosci* k = KolumnaWartosci(kolumna, true);
  if (!k) return false;
  wartosc = TfTools::Round(k->Wartosc(s), 4);
  kwota = k->Kwota;
  ukryta = k->Zakupowa && !PrawoMarzy;
  return true;
}

void TORXRapSprzedazTowarow::getSummaryText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  if (!BiezacaLista) return;
  // The stock total comes from the list itself, not from a period's sums.
  if (wiersz == 0 && kolumna == "StanIlosc") {
    tekst = Ilosc(BiezacaLista->StanIlosc);
    return;
  }
  if (wiersz == 0 && kolumna == "Nazwa") {
    tekst = Tekst("return_00002", "Razem:");
    return;
  }
  if (wiersz == 1 && WszystkieTowary && kolumna == "Nazwa") {
    tekst = Tekst("return_00001", "Odchylenia:");
    return;
  }
  // Apart from the labels, values go through WartoscOkresowa as in getCellText, reading them via
  // WartoscPodsumowania. Hidden values print empty.
  double v = 0;
  bool kwota = true, ukryta = false;
  auto czytaj = [&](const AnsiString& k, int okres, double& x, bool& kw, bool& uk) {
    return WartoscPodsumowania(k, wiersz, okres, x, kw, uk);
  };
  if (!WartoscOkresowa(Okres2, kolumna, czytaj, v, kwota, ukryta)) return;
  tekst = ukryta ? AnsiString() : (kwota ? Kwota(v) : Ilosc(v));
}
