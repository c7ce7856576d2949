// The stock card (kind 12): the full and the two reduced column sets, the card's goods list,
// cell texts, totals, objects and sort orders over the current card's document rows, or its
// day rows when the card is made by days.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/NumberTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/RapDescRec.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {
namespace tabelakarty {

// The card currently shown. It may be null, and every accessor below then treats the table as
// empty.
KartaMagTow* Karta(TRapObrMag& r) { return r.KartaMagAktualna; }
// KartaWgDni picks the card's day rows instead of its document rows. The same flag drives SaDane,
// SortujKarte and the label column of the totals.
KartaMagBuf* Wiersze(TRapObrMag& r) {
  KartaMagTow* k = Karta(r);
  return k ? (r.KartaWgDni ? &k->Dni : &k->Wiersze) : nullptr;
}
int LiczbaWierszy(TRapObrMag& r) { return Wiersze(r) ? Wiersze(r)->GetIlosc() : 0; }
const KartaMagRec* Wiersz(TRapObrMag& r, int i) {
  KartaMagBuf* w = Wiersze(r);
  // Null for a missing card or an index outside the chosen row list.
  return w && i >= 0 && i < w->GetIlosc() ? w->Rek(i) : nullptr;
}

// The shop keeps gross retail prices (configuration parameter 0).
bool CenyDetBrutto(TRapObrMag& r) {
  // Parameter 0 is read from DmWykazy. With no DmWykazy, no parameter or a value of 0, prices are
  // treated as net.
  TMCfgParam* p = r.DmWykazy ? r.DmWykazy->Parametr(0, false) : nullptr;
  return p && p->GetAsIntegerDef(0) != 0;
}

// Closing stock is shown for goods that keep stock, with computed opening values.
bool StanWidoczny(TRapObrMag& r) {
  // Requires computed opening values, a current card, and a goods type that changes stock. The
  // type is read from the goods buffer by the card's TowId. When this is false, the stock and
  // value cells show "-".
  const KartaMagTow* k = Karta(r);
  return r.WyliczWartPocz && k &&
         CzyTypTowaruZmieniaStan(PobierzPoleTowaruRapInt(r.GetBuforTowarow(), k->TowId, ktrTypTowaru));
}
// The closing value additionally needs the margin right.
bool WartoscKoncowaWidoczna(TRapObrMag& r) { return StanWidoczny(r) && r.PrawoMarzy; }

// ---- columns

// A column, when it is present, and its title where the shop keeps gross retail prices.
struct TKolumnaKarty {
  // The column used by default, that is, net prices.
  TKolumna Kolumna;
  // Predicate that decides whether the column is added, given the report flags.
  bool (*Jest)(const TRapObrMag&);
  // Optional replacement used only when CenyDetBrutto holds. It keeps the same key, so cell texts
  // and sorting are unchanged and only the title differs.
  const TKolumna* Brutto = nullptr;
};
bool Zawsze(const TRapObrMag&) { return true; }
bool Komentarze(const TRapObrMag& r) { return r.KartaKomentarzePozycji; }

// The full set, used whenever KartaMinKolumn is off. Dzien appears only for cards made by days,
// and the comment columns only when KartaKomentarzePozycji is set.
const TKolumnaKarty kPelne[] = {
    {{"UzId", "TRapObrMcreateKasTitle", "Autor(UzId)", 100, P}, Zawsze},
    {{"NrDok", "sTitle_00201", "Dokument", 150, L}, Zawsze},
    {{"Data", "sTitle_00202", "Data", 100, L}, Zawsze},
    {{"Dzien", "sTitle_00203", "Dzień", 70, L}, [](const TRapObrMag& r) { return r.KartaWgDni; }},
    {{"IloscPrzychod", "sTitle_00204", "Przychód", 100, P}, Zawsze},
    {{"IloscRozchod", "sTitle_00205", "Rozchód", 100, P}, Zawsze},
    {{"StanKonc", "sTitle_00206", "Stan końcowy", 100, P}, Zawsze},
    {{"WartPrzych", "sTitle_00207", "Wartość przychodu", 100, P}, Zawsze},
    {{"WartRozch", "sTitle_00208", "Wartość rozchodu", 100, P}, Zawsze},
    {{"CenaPrzych", "sTitle_00209", "Cena przychodu", 100, P}, Zawsze},
    {{"CenaRozch", "sTitle_00210", "Cena rozchodu", 100, P}, Zawsze},
    {{"WartKonc", "sTitle_00211", "Wartość końcowa", 100, P}, Zawsze},
    {{"Kontrahent", "sTitle_00212", "Kontrahent", 250, L}, Zawsze},
    {{"Adres", "sTitle_00213", "Adres", 150, L}, Zawsze},
    {{"Nip", "sTitle_00214", "NIP", 120, L}, Zawsze},
    {{"Komentarz1", "TRapObrMcreateKasTitle_00001", "Komentarz 1", 250, L}, Komentarze},
    {{"Komentarz2", "TRapObrMcreateKasTitle_00002", "Komentarz 2", 250, L}, Komentarze},
};
// The reduced set for cards made by days, with no predicates: every column is always added.
const TKolumna kDni[] = {
    {"Data", "sTitle_00215", "Data", 70, L},
    {"Dzien", "sTitle_00216", "Dzień", 100, L},
    {"IloscPrzychod", "sTitle_00217", "Przychód", 100, P},
    {"IloscRozchod", "sTitle_00218", "Rozchód", 100, P},
    {"StanKonc", "sTitle_00219", "Stan końcowy", 100, P},
    {"WartPrzych", "sTitle_00220", "Wartość przychodu", 100, P},
    {"WartRozch", "sTitle_00221", "Wartość rozchodu", 100, P},
    {"WartKonc", "sTitle_00222", "Wartość końcowa", 100, P},
};
bool Zakup(const TRapObrMag& r) { return r.KartaZakup; }
bool Sprzedaz(const TRapObrMag& r) { return r.KartaSprzedaz; }
const TKolumna kCenaDetBrutto = {"CenaDet", "sTitle_00227", "Cena det. b.", 140, P};
const TKolumna kCenaRozchBrutto = {"CenaRozch", "sTitle_00229", "Cena rozch. det. b.", 140, P};
// The reduced set for document rows. Magazyn is shown when either side is chosen; the purchase
// price columns need KartaZakup, and the sale price columns need KartaSprzedaz.
const TKolumnaKarty kDokumenty[] = {
    {{"Data", "sTitle_00223", "Data", 100, L}, Zawsze},
    {{"UzId", "TRapObrMcreateKasTitle_00003", "Autor(UzId)", 100, P}, Zawsze},
    {{"NrDok", "sTitle_00224", "Dokument", 150, L}, Zawsze},
    {{"Magazyn", "TRapObrMcreateKasTitle_00004", "Magazyn", 140, P},
     [](const TRapObrMag& r) { return r.KartaZakup || r.KartaSprzedaz; }},
    {{"Ilosc", "sTitle_00225", "Ilość", 100, P}, Zawsze},
    {{"CenaPrzych", "sTitle_00226", "Cena przych. n.", 110, P}, Zakup},
    {{"CenaDet", "TRapObrMcreateKasTitle_00007", "Cena det. n.", 140, P}, Zakup, &kCenaDetBrutto},
    {{"CenaMag", "sTitle_00228", "Cena mag. n.", 110, P}, Sprzedaz},
    {{"CenaRozch", "TRapObrMcreateKasTitle_00008", "Cena rozch. det. n.", 140, P}, Sprzedaz, &kCenaRozchBrutto},
    {{"Kontrahent", "sTitle_00230", "Kontrahent", 250, L}, Zawsze},
    {{"NrFaktury", "apObrMcreateKaRapDodaj_h", "Nr faktury", 150, L}, [](const TRapObrMag& r) { return r.KartaDaneFaktur; }},
    {{"PlatnikNazwa", "apObrMcreateKaRapDodaj_h_00001", "Płatnik", 150, L},
     [](const TRapObrMag& r) { return r.KartaDaneFaktur; }},
    {{"Komentarz1", "TRapObrMcreateKasTitle_00005", "Komentarz 1", 250, L}, Komentarze},
    {{"Komentarz2", "TRapObrMcreateKasTitle_00006", "Komentarz 2", 250, L}, Komentarze},
};

// The gross setting is read once per call and applies to every column in the span.
void DodajKolumnyKarty(TRapObrMag& r, TMMaster* naglowek, std::span<const TKolumnaKarty> kolumny) {
  const bool brutto = CenyDetBrutto(r);
  for (const TKolumnaKarty& k : kolumny)
    if (k.Jest(r)) DodajKolumne(naglowek, brutto && k.Brutto ? *k.Brutto : k.Kolumna);
}

// KartaMinKolumn off gives the full set. With it on, cards made by days get kDni and all others
// get kDokumenty.
void KolumnyKarty(TRapObrMag& r, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  if (!r.KartaMinKolumn) DodajKolumnyKarty(r, naglowek, kPelne);
  else if (r.KartaWgDni) DodajKolumny(naglowek, kDni);
  else DodajKolumnyKarty(r, naglowek, kDokumenty);
}

int RodzajKolumnyKarty(TRapObrMag& r, const AnsiString& kolumna) {
  static const char* const kLiczby[] = {"IloscPrzychod", "Ilosc",      "IloscRozchod", "WartPrzych", "WartRozch",
                                        "CenaPrzych",    "CenaRozch",  "CenaDet",      "CenaMag"};
  // Quantities, values and prices are kind 5; any other key is 256.
  if (Zawiera(kLiczby, kolumna)) return 5;
  // The closing stock and value are kind 5 only when opening values are computed, matching the
  // rule that makes them sortable.
  if (kolumna == "StanKonc" || kolumna == "WartKonc") return r.WyliczWartPocz ? 5 : 256;
  return 256;
}

// The card's notes and list of cards are the report's own descriptions.
bool OpisKarty(TRapObrMag& r, const AnsiString& lista, RapDescRec* opis) { return r.getKartaOpis(lista, opis); }

bool OpcjaTekst(TRapObrMag& r, int opcja, AnsiString& tekst) {
  // Option 6 tells whether the card is made by days. Option 7 packs two flags, with invoice data
  // counting 2 and minimal columns counting 1, so both on gives "3".
  if (opcja == 6) tekst = r.KartaWgDni ? "1" : "0";
  else if (opcja == 7) tekst = AnsiString((r.KartaDaneFaktur ? 2 : 0) + (r.KartaMinKolumn ? 1 : 0));
  else return false;
  return true;
}

// ---- cells

// The signed quantity of the side shown: received minus issued, reversed for the sales side.
double IloscStrony(TRapObrMag& r, double przychod, double rozchod) {
  // Only a sales-only card reverses the sign. For example, received 2 and issued 5 gives 3 on a
  // sales-only card and -3 otherwise.
  return r.KartaSprzedaz && !r.KartaZakup ? rozchod - przychod : przychod - rozchod;
}

void TekstKomorkiKarty(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const KartaMagRec* w = Wiersz(r, wiersz);
  if (!w) return;
  // Correction rows hide their quantities and unit prices below unless the row is flagged
  // NieLiczony.
  const bool rabat = w->Korekta;
  if (kolumna == "NrDok") {
    tekst = w->NrDok;
    // "(narzut)" is shown only when both values are negative. For example, WartRozch -1 with
    // WartPrzych 0 still gives "(rabat)".
    if (rabat)
      tekst += " " + (w->WartRozch >= 0 || w->WartPrzych >= 0 ? AnsiString("(rabat)")
                                                               : AnsiString("(narzut)"));
  } else if (kolumna == "UzId") {
    tekst = AnsiString(w->UzId);
  } else if (kolumna == "Magazyn") {
    tekst = w->Magazyn;
  } else if (kolumna == "Data") {
    tekst = Data2String(w->Data);
  } else if (kolumna == "Dzien") {
    tekst = TdtTools::ToDayOfWeekNamePl(w->Data, true);
  } else if (kolumna == "Ilosc") {
    if (!rabat) tekst = Ilosc(IloscStrony(r, w->GetIloscPrzychod(), w->GetIloscRozchod()));
  } else if (kolumna == "IloscPrzychod") {
    if (w->NieLiczony || !rabat) tekst = Ilosc(w->IloscPrzychod);
  } else if (kolumna == "IloscRozchod") {
    if (w->NieLiczony || !rabat) tekst = Ilosc(w->IloscRozchod);
  } else if (kolumna == "StanKonc") {
    // Rounded to 3 decimal places before formatting.
    tekst = StanWidoczny(r) ? Ilosc(TfTools::Round(w->StanKonc, 3)) : AnsiString("-");
  } else if (kolumna == "WartPrzych") {
    // Without the margin right the receipt value stays empty, while the issue value below is
    // always shown.
    if (r.PrawoMarzy) tekst = Kwota(w->WartPrzych);
  } else if (kolumna == "WartRozch") {
    tekst = Kwota(w->WartRozch);
  } else if (kolumna == "CenaPrzych") {
    if (!rabat && r.PrawoMarzy) tekst = Kwota(w->GetCenaPrzych());
  } else if (kolumna == "CenaRozch") {
    if (!rabat) tekst = Kwota(w->GetCenaRozch());
  } else if (kolumna == "CenaDet") {
    tekst = Kwota(w->GetCenaDet());
  } else if (kolumna == "CenaMag") {
    if (r.PrawoMarzy) tekst = Kwota(w->GetCenaMag());
  } else if (kolumna == "WartKonc") {
    tekst = WartoscKoncowaWidoczna(r) ? Kwota(w->WartKonc) : AnsiString("-");
  } else if (kolumna == "Kontrahent") {
    tekst = w->Kontrahent;
  } else if (kolumna == "Adres") {
    tekst = w->Adres;
  } else if (kolumna == "Nip") {
    tekst = w->Nip;
  } else if (kolumna == "NrFaktury") {
    tekst = w->NrFaktury;
  } else if (kolumna == "PlatnikNazwa") {
    tekst = w->PlatnikNazwa;
  } else if (kolumna == "Komentarz1") {
    tekst = w->Komentarz1;
  } else if (kolumna == "Komentarz2") {
    tekst = w->Komentarz2;
  }
}

// Any of the three correction totals at or above 0.0001 in magnitude counts. This decides whether
// a third totals row exists (LiczbaSum) and whether row 2 is filled.
bool KorektyKarty(const KartaMagTow& k) {
  return std::abs(k.KorektaPrzych) >= 0.0001 || std::abs(k.KorektaRozch) >= 0.0001 || std::abs(k.KorektaSaldo) >= 0.0001;
}

void TekstSumyKarty(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const KartaMagTow* k = Karta(r);
  if (!k) return;
  // The label goes under Data for cards made by days and under NrDok otherwise.
  const bool etykieta = kolumna == (r.KartaWgDni ? "Data" : "NrDok");
  switch (wiersz) {
    // Row 0: the card's totals, using the same side sign as the Ilosc cells.
    case 0:
      if (etykieta) tekst = "Razem:";
      else if (kolumna == "Ilosc") tekst = Ilosc(IloscStrony(r, k->IloscPrzychod, k->IloscRozchod));
      else if (kolumna == "IloscPrzychod") tekst = Ilosc(k->IloscPrzychod);
      else if (kolumna == "IloscRozchod") tekst = Ilosc(k->IloscRozchod);
      else if (kolumna == "WartPrzych" && r.PrawoMarzy) tekst = Kwota(k->WartPrzych);
      else if (kolumna == "WartRozch") tekst = Kwota(k->WartRozch);
      else if (kolumna == "StanKonc") tekst = StanWidoczny(r) ? Ilosc(k->StanKonc) : AnsiString("-");
      else if (kolumna == "WartKonc") tekst = WartoscKoncowaWidoczna(r) ? Kwota(k->WartKonc) : AnsiString("-");
      break;
    // Row 1: the part of the receipt and issue values that comes from repricing.
    case 1:
      if (etykieta) tekst = "W tym przeceny:";
      else if (kolumna == "WartPrzych" && r.PrawoMarzy) tekst = Kwota(k->WartPoz6Plus);
      else if (kolumna == "WartRozch") tekst = Kwota(k->WartPoz6Minus);
      break;
    // Row 2: correction totals, left empty when KorektyKarty is false.
    case 2:
      if (!KorektyKarty(*k)) break;
      if (etykieta) tekst = "Rabaty:";
      else if (kolumna == "WartRozch") tekst = Kwota(k->KorektaRozch);
      else if (kolumna == "WartPrzych" && r.PrawoMarzy) tekst = Kwota(k->KorektaPrzych);
      else if (kolumna == "WartKonc") tekst = WartoscKoncowaWidoczna(r) ? Kwota(k->KorektaSaldo) : AnsiString("-");
      break;
    default: break;
  }
}

// A document number opens the document (kind 8) with its shop id. The contractor (kind 1) and
// invoice cells are offered only for positive ids.
bool ObiektKomorkiKarty(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  const KartaMagRec* w = Wiersz(r, wiersz);
  if (!w) return false;
  if (kolumna == "NrDok") {
    rodzaj = 8;
    ids->Add(w->DokId, w->SklepId);
    return true;
  }
  if (kolumna == "Kontrahent" && w->KontrId > 0) {
    rodzaj = 1;
    ids->Add(w->KontrId, -1);
    return true;
  }
  if (kolumna == "NrFaktury" && w->DokIdFaktury > 0) {
    rodzaj = 8;
    ids->Add(w->DokIdFaktury, w->SklepId);
    return true;
  }
  return false;
}

void ZmianaListyKarty(TRapObrMag& r, const AnsiString& lista, const AnsiString& wartosc) {
  // Reacts only to the card list and only when there is at least one card.
  if (lista != "Lista11" || r.KartyMagazynowe.empty()) return;
  int i = wartosc.ToIntDef(0);
  // A non-numeric or out-of-range value selects the first card. For example, "7" with 3 cards
  // gives index 0.
  if (i < 0 || i >= static_cast<int>(r.KartyMagazynowe.size())) i = 0;
  r.KartaMagAktualna = r.KartyMagazynowe[i].get();
  if (r.ElementTowaru) r.ElementTowaru->Odczytaj(r.KartaMagAktualna->TowId);
  // Makes the next SortujKarte call do nothing. It consumes this flag, so only that one call is
  // skipped.
  r.PominSortowanie = true;
}

// Sort key numbers per column. Columns not listed here get key 0, which the code treats as not
// sortable.
const TKluczLiczba kKluczeSortowania[] = {
    {"Data", 1},       {"NrDok", 2},       {"IloscPrzychod", 3}, {"IloscRozchod", 4}, {"StanKonc", 5},
    {"WartPrzych", 6}, {"WartRozch", 7},   {"CenaPrzych", 8},    {"CenaRozch", 9},    {"WartKonc", 10},
    {"Kontrahent", 11}, {"Adres", 12},     {"Nip", 13},          {"CenaDet", 14},     {"CenaMag", 15},
    {"Magazyn", 17},
};

void SortujKarte(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  if (r.PominSortowanie) {
    r.PominSortowanie = false;
    return;
  }
  const int klucz = Znajdz(kKluczeSortowania, kolumna);
  if (!klucz) return;
  if (r.KartaWgDni) {
    // For cards made by days, only the current card's day rows are sorted.
    if (KartaMagTow* k = Karta(r)) k->Dni.Sortuj(kierunek * klucz, -1);
    return;
  }
  // Document rows are sorted in every card, so switching cards keeps the chosen order.
  for (const auto& k : r.KartyMagazynowe) k->Wiersze.Sortuj(kierunek * klucz, -1);
}

bool CzySortowalnaKarta(TRapObrMag& r, const AnsiString& kolumna) {
  // These two columns have keys but are sortable only when opening values are computed.
  if (kolumna == "StanKonc" || kolumna == "WartKonc") return r.WyliczWartPocz;
  return Znajdz(kKluczeSortowania, kolumna) != 0;
}

bool SaDane(TRapObrMag& r) {
  // There is data if any card, not just the current one, has rows of the current mode.
  for (const auto& k : r.KartyMagazynowe)
    if ((r.KartaWgDni ? k->Dni : k->Wiersze).GetIlosc() > 0) return true;
  return false;
}

}  // namespace tabelakarty
}  // namespace

// This kind has 3 totals rows when the current card has corrections and 2 otherwise. Data is the
// default sort column; the direction is ascending (1) only when SortujPoDacieRosnaco is set and
// ZTekstuParametrow is not, and descending (-1) otherwise.
const TOperacjeTabeli kTabelaKartyMag = {
    .Opis = tabelakarty::OpisKarty,
    .OpcjaTekst = tabelakarty::OpcjaTekst,
    .Kolumny = tabelakarty::KolumnyKarty,
    .SaDane = tabelakarty::SaDane,
    .LiczbaWierszy = tabelakarty::LiczbaWierszy,
    .LiczbaSum = [](TRapObrMag& r) { return tabelakarty::Karta(r) && tabelakarty::KorektyKarty(*tabelakarty::Karta(r)) ? 3 : 2; },
    .RodzajKolumny = tabelakarty::RodzajKolumnyKarty,
    .Obiekt = tabelakarty::ObiektKomorkiKarty,
    .TekstKomorki = tabelakarty::TekstKomorkiKarty,
    .TekstSumy = tabelakarty::TekstSumyKarty,
    .ZmianaListy = tabelakarty::ZmianaListyKarty,
    .Sortuj = tabelakarty::SortujKarte,
    .Sortowalna = tabelakarty::CzySortowalnaKarta,
    .DomyslnaKolumna = [](TRapObrMag&, const AnsiString& k) { return k == "Data"; },
    .KierunekSortowania = [](TRapObrMag& r) { return r.SortujPoDacieRosnaco && !r.ZTekstuParametrow ? 1 : -1; },
};
