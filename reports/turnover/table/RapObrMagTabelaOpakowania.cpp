// The packaging tables: overdue packaging (kind 11, two sections of counterparties) and the
// packaging exchange balance (kind 13), each showing the packaging rows of the counterparty
// chosen in the window's lists: columns, notes and lists, cell texts, totals, objects and
// sort orders.
#include "platform/brk/MacSetOfCoords.h"
#include "platform/dizod/DizodDates.h"
#include "reports/base/RapDescRec.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {

// ---- what both kinds share

const OpakZalegRec* Kontrahent(const OpakZalegBuf* bufor, int pozycja) {
  // Null for a missing buffer or a position outside it, so a stale list choice shows no rows
  // rather than failing.
  return bufor && pozycja >= 0 && pozycja < bufor->GetIlosc() ? bufor->Rek(pozycja) : nullptr;
}
// Kind 11: the section chosen (none for a value other than 0 or 1).
OpakZalegBuf* Sekcja(TRapObrMag& r) {
  // Section 0 holds packaging turnover and 1 holds purchase and sale. The order matches the two
  // lines that OpisZaleg gives for Lista11.
  return r.SekcjaOpakZaleg == 0 ? &r.OpakZalegObrot : r.SekcjaOpakZaleg == 1 ? &r.OpakZalegInne : nullptr;
}
// The counterparty chosen in Lista12 within the current section.
const OpakZalegRec* KontrahentZaleg(TRapObrMag& r) { return Kontrahent(Sekcja(r), r.KontrOpakZaleg); }
const OpakZalegRec* KontrahentBilansu(TRapObrMag& r) { return Kontrahent(r.BilansOpak.get(), r.KontrahentBilansuOpak); }

// Null for a missing counterparty or a row outside its rows. Every cell, total and object reader
// starts from this.
const ObrMagRec* Wiersz(const OpakZalegRec* k, int i) {
  return k && i >= 0 && i < k->Wiersze.GetIlosc() ? k->Wiersze.Rek(i) : nullptr;
}
int LiczbaWierszy(const OpakZalegRec* k) { return k ? k->Wiersze.GetIlosc() : 0; }

// The counterparties' names as the lines of a list; false when there is none.
bool ListaKontrahentow(const OpakZalegBuf* bufor, RapDescRec* opis) {
  // Clears first, so a null buffer leaves an empty list and returns false.
  opis->DescValues.Clear();
  for (int i = 0; bufor && i < bufor->GetIlosc(); ++i) opis->DescValues.Add(bufor->Rek(i)->Nazwa);
  return opis->DescValues.Count() > 0;
}

// Only the caption text id differs between the two kinds; the value is always the report's
// warehouse description.
void UwagaMagazynu(TRapObrMag& r, RapDescRec* opis, const char* id) {
  opis->DescCaption = Tekst(id, "Magazyn:");
  opis->DescValues.SetText(r.OpisMagazynu);
}

// Nazwa gives type 0 with the row key, Asort type 2, and Kat type 3 only for a positive KatId. Any
// other column returns false and leaves rodzaj and ids untouched.
bool ObiektKomorki(const ObrMagRec* w, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  if (!w) return false;
  int typ = -1, id = 0;
  if (kolumna == "Nazwa") typ = 0, id = w->Klucz;
  else if (kolumna == "Asort") typ = 2, id = w->AsId;
  else if (kolumna == "Kat" && w->KatId > 0) typ = 3, id = w->KatId;
  else return false;
  rodzaj = typ;
  ids->Add(id, -1);
  return true;
}

// The descriptive cells of both kinds.
bool TekstOpisu(const ObrMagRec& w, const AnsiString& kolumna, AnsiString& tekst) {
  // For a column that is not descriptive it returns false with tekst untouched, and the caller
  // goes on to its number columns.
  if (kolumna == "Nazwa") tekst = w.Nazwa;
  else if (kolumna == "KodKreskowy") tekst = w.Kod;
  else if (kolumna == "Asort") tekst = w.Asort;
  else if (kolumna == "Kat") tekst = w.Kat;
  else return false;
  return true;
}

// Sorts the rows of every counterparty of a buffer.
void SortujKontrahentow(OpakZalegBuf* bufor, int klucz) {
  // The sign of the key carries the direction; every counterparty is sorted with -1 as the second
  // argument.
  for (int i = 0; bufor && i < bufor->GetIlosc(); ++i) bufor->Rek(i)->Wiersze.Sortuj(klucz, -1);
}

// ---- kind 11

const TKolumna kKolumnyZaleg[] = {
    {"Nazwa", "sTitle_00194", "Nazwa", 250, L},       {"KodKreskowy", "sTitle_00195", "Kod", 150, L},
    {"Asort", "sTitle_00196", "Asortyment", 70, L},   {"Kat", "sTitle_00197", "Kategoria", 70, L},
    {"Ilosc", "sTitle_00198", "Ilość", 120, P},       {"StanIlosc", "sTitle_00199", "Stan", 120, P},
    {"WartSpBrt", "sTitle_00200", "Wart det. brt.", 120, P},
};

// Uwaga11 gives the warehouse and Uwaga12 the overdue days. Lista11 offers the two sections in
// Sekcja's order, and Lista12 lists the counterparties of the current section. Any other name
// returns false.
bool OpisZaleg(TRapObrMag& r, const AnsiString& lista, RapDescRec* opis) {
  if (lista == "Uwaga11") {
    opis->Nazwa = lista;
    UwagaMagazynu(r, opis, "_dfDescCapt_00006");
  } else if (lista == "Uwaga12") {
    opis->Nazwa = lista;
    opis->DescCaption = Tekst("_dfDescCapt_00007", "Ilość dni:");
    opis->DescValues.SetText(AnsiString(r.DniZalegania));
  } else if (lista == "Lista11") {
    opis->Nazwa = lista;
    opis->DescCaption = Tekst("_dfDescCapt_00008", "Sekcja raportu:");
    opis->DescValues.Clear();
    opis->DescValues.Add(Tekst("OpakZ_dfDescValuItemsAdd_00002", "Obroty opakowaniami"));
    opis->DescValues.Add(Tekst("OpakZ_dfDescValuItemsAdd_00003", "Zakup i Sprzedaż opakowań"));
  } else if (lista == "Lista12") {
    opis->Nazwa = lista;
    opis->DescCaption = Tekst("_dfDescCapt_00009", "Kontrahent:");
    return ListaKontrahentow(Sekcja(r), opis);
  } else {
    return false;
  }
  return true;
}

void TekstKomorkiZaleg(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const ObrMagRec* w = Wiersz(KontrahentZaleg(r), wiersz);
  if (!w || TekstOpisu(*w, kolumna, tekst)) return;
  // The Ilosc column shows IloscPocz, and the detail gross value comes from WartRozchBrt.
  if (kolumna == "Ilosc") tekst = Ilosc(w->IloscPocz);
  else if (kolumna == "StanIlosc") tekst = Ilosc(w->StanIlosc);
  else if (kolumna == "WartSpBrt") tekst = Kwota(w->WartRozchBrt);
}

void TekstSumyZaleg(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  // A single total row, filled only for Nazwa and for the quantity of the chosen counterparty.
  if (wiersz != 0) return;
  if (kolumna == "Nazwa") tekst = "Razem:";
  else if (kolumna == "Ilosc")
    if (const OpakZalegRec* k = KontrahentZaleg(r)) tekst = Ilosc(k->SumaIloscPocz);
}

void ZmianaListyZaleg(TRapObrMag& r, const AnsiString& lista, const AnsiString& wartosc) {
  if (lista == "Lista11") {
    // Non-numeric text gives 0. The counterparty index is reset because it refers to the other
    // section's buffer.
    r.SekcjaOpakZaleg = wartosc.ToIntDef(0);
    r.KontrOpakZaleg = 0;
  } else if (lista == "Lista12") {
    r.KontrOpakZaleg = wartosc.ToIntDef(0);
  }
}

// Column to sort key. A column not listed cannot be sorted, as the Sortowalna entry of
// kTabelaOpakZaleg checks.
const TKluczLiczba kKluczeZaleg[] = {
    {"Nazwa", 1}, {"KodKreskowy", 2}, {"Ilosc", 3}, {"StanIlosc", 20}, {"WartSpBrt", 8},
};

void SortujZaleg(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  int klucz = Znajdz(kKluczeZaleg, kolumna);
  if (!klucz) return;
  // With Wybor 2, sorting by name always uses key 11 with direction 1, whatever was asked.
  if (kolumna == "Nazwa" && r.Wybor == 2) klucz = 11, kierunek = 1;
  // Both sections are sorted, so switching sections keeps the order. For example, Ilosc with
  // direction -1 passes -3.
  SortujKontrahentow(&r.OpakZalegObrot, kierunek * klucz);
  SortujKontrahentow(&r.OpakZalegInne, kierunek * klucz);
}

// ---- kind 13

const TKolumna kKolumnyBilansu[] = {
    {"Nazwa", "sTitle_00231", "Nazwa", 250, L},       {"KodKreskowy", "sTitle_00232", "Kod", 150, L},
    {"Asort", "sTitle_00233", "Asortyment", 70, L},   {"Kat", "sTitle_00234", "Kategoria", 70, L},
    {"Przychod", "sTitle_00235", "Przychód", 120, P}, {"Rozchod", "sTitle_00236", "Rozchód", 120, P},
    {"PrzychodFakt", "sTitle_00237", "Przychód (faktury)", 120, P},
    {"RozchodFakt", "sTitle_00238", "Rozchód (faktury)", 120, P},
};

// The quantities of a balance column: in a row and in the counterparty's sums.
const struct {
  // Balance column key.
  const char* Klucz;
  // Key passed to SortujKontrahentow, with the direction's sign applied.
  int KluczSortowania;
  // Row field shown: incoming uses IloscPocz and outgoing uses IloscKon, while the invoice columns
  // use IloscPrzych and IloscRozch.
  double ObrMagPola::*Ilosc;
  // Counterparty total shown in the single total row.
  double OpakZalegRec::*Suma;
} kIlosciBilansu[] = {
    {"Przychod", 3, &ObrMagPola::IloscPocz, &OpakZalegRec::SumaIloscPocz},
    {"Rozchod", 17, &ObrMagPola::IloscKon, &OpakZalegRec::SumaIloscKon},
    {"PrzychodFakt", 15, &ObrMagPola::IloscPrzych, &OpakZalegRec::SumaIloscPrzych},
    {"RozchodFakt", 16, &ObrMagPola::IloscRozch, &OpakZalegRec::SumaIloscRozch},
};

// Uwaga12 shows the date range. Lists11 names the list first, but returns false without balance
// data or counterparties.
bool OpisBilansu(TRapObrMag& r, const AnsiString& lista, RapDescRec* opis) {
  if (lista == "Uwaga11") {
    opis->Nazwa = lista;
    UwagaMagazynu(r, opis, "_dfDescCapt_00017");
  } else if (lista == "Uwaga12") {
    opis->Nazwa = lista;
    opis->DescCaption = Tekst("_dfDescCaptAnsiStri", "Zakres dat:");
    opis->DescValues.SetText(Data2String(r.DataPocz) + " - " + Data2String(r.DataKon));
  } else if (lista == "Lista11") {
    opis->Nazwa = lista;
    if (!r.BilansOpak || r.BilansOpak->GetIlosc() == 0) return false;
    opis->DescCaption = Tekst("_dfDescCapt_00018", "Kontrahent:");
    return ListaKontrahentow(r.BilansOpak.get(), opis);
  } else {
    return false;
  }
  return true;
}

void TekstKomorkiBilansu(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const ObrMagRec* w = Wiersz(KontrahentBilansu(r), wiersz);
  if (!w || TekstOpisu(*w, kolumna, tekst)) return;
  // Only quantity columns reach this point; unknown columns stay empty.
  for (const auto& k : kIlosciBilansu)
    if (kolumna == k.Klucz) tekst = Ilosc(w->*k.Ilosc);
}

// The row index is ignored, so every total row would show the same text; LiczbaSum gives 1.
void TekstSumyBilansu(TRapObrMag& r, AnsiString& tekst, int, const AnsiString& kolumna) {
  tekst = AnsiString();
  const OpakZalegRec* kontr = KontrahentBilansu(r);
  if (!kontr) return;
  for (const auto& k : kIlosciBilansu)
    if (kolumna == k.Klucz) tekst = Ilosc(kontr->*k.Suma);
}

// Name uses key 1, code 2, and quantity columns their KluczSortowania. Any other column leaves the
// order as it is. RozchodFakt with direction -1 passes -16.
void SortujBilans(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  int klucz = kolumna == "Nazwa" ? 1 : kolumna == "KodKreskowy" ? 2 : 0;
  for (const auto& k : kIlosciBilansu)
    if (kolumna == k.Klucz) klucz = k.KluczSortowania;
  if (klucz) SortujKontrahentow(r.BilansOpak.get(), kierunek * klucz);
}

bool KolumnaIlosciBilansu(const AnsiString& kolumna) {
  for (const auto& k : kIlosciBilansu)
    if (kolumna == k.Klucz) return true;
  return false;
}

// Matches exactly the columns that SortujBilans can sort.
bool CzySortowalnyBilans(TRapObrMag&, const AnsiString& kolumna) {
  return kolumna == "Nazwa" || kolumna == "KodKreskowy" || KolumnaIlosciBilansu(kolumna);
}

}  // namespace

// SaDane holds when either section has counterparties, even if the chosen section is empty.
const TOperacjeTabeli kTabelaOpakZaleg = {
    .Opis = OpisZaleg,
    .Kolumny = [](TRapObrMag&, TMMaster* n) { CzyscKolumny(n), DodajKolumny(n, kKolumnyZaleg); },
    .SaDane = [](TRapObrMag& r) { return r.OpakZalegObrot.GetIlosc() > 0 || r.OpakZalegInne.GetIlosc() > 0; },
    .LiczbaWierszy = [](TRapObrMag& r) { return LiczbaWierszy(KontrahentZaleg(r)); },
    .LiczbaSum = [](TRapObrMag&) { return 1; },
    .RodzajKolumny = [](TRapObrMag&, const AnsiString& k) {
      // Only the three number columns get kind 5.
      return k == "Ilosc" || k == "StanIlosc" || k == "WartSpBrt" ? 5 : 256;
    },
    .Obiekt = [](TRapObrMag& r, int w, const AnsiString& k, int& rodzaj, TMacSetOfCoords* ids) {
      return ObiektKomorki(Wiersz(KontrahentZaleg(r), w), k, rodzaj, ids);
    },
    .TekstKomorki = TekstKomorkiZaleg,
    .TekstSumy = TekstSumyZaleg,
    .ZmianaListy = ZmianaListyZaleg,
    .Sortuj = SortujZaleg,
    .Sortowalna = [](TRapObrMag&, const AnsiString& k) { return Znajdz(kKluczeZaleg, k) != 0; },
};

// The balance kind keeps one counterparty buffer, chosen by KontrahentBilansuOpak.
const TOperacjeTabeli kTabelaBilansuOpak = {
    .Opis = OpisBilansu,
    .Kolumny = [](TRapObrMag&, TMMaster* n) { CzyscKolumny(n), DodajKolumny(n, kKolumnyBilansu); },
    .SaDane = [](TRapObrMag& r) { return r.BilansOpak && r.BilansOpak->GetIlosc() > 0; },
    .LiczbaWierszy = [](TRapObrMag& r) { return LiczbaWierszy(KontrahentBilansu(r)); },
    .LiczbaSum = [](TRapObrMag&) { return 1; },
    .RodzajKolumny = [](TRapObrMag&, const AnsiString& k) { return KolumnaIlosciBilansu(k) ? 5 : 256; },
    .Obiekt = [](TRapObrMag& r, int w, const AnsiString& k, int& rodzaj, TMacSetOfCoords* ids) {
      return ObiektKomorki(Wiersz(KontrahentBilansu(r), w), k, rodzaj, ids);
    },
    .TekstKomorki = TekstKomorkiBilansu,
    .TekstSumy = TekstSumyBilansu,
    .ZmianaListy = [](TRapObrMag& r, const AnsiString& lista, const AnsiString& wartosc) {
      // Only Lista11 changes anything. Non-numeric text selects counterparty 0.
      if (lista == "Lista11") r.KontrahentBilansuOpak = wartosc.ToIntDef(0);
    },
    .Sortuj = SortujBilans,
    .Sortowalna = CzySortowalnyBilans,
};
