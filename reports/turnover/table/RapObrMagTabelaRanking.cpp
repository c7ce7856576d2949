// The supplier and producer rankings (kinds 14 and 16): columns, header notes, chart, cell
// texts, totals, objects and sort orders over DaneRankingu. A ranking row keeps the
// counterparty's id in Klucz and Liczba2, its name in NrDok and its short name in Tekst1.
#include "platform/brk/MacSetOfCoords.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/DateTime.h"
#include "reports/base/RapDescRec.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/table/TabelaRodzajow.h"
#include "reports/turnover/table/TekstyTabeli.h"

using namespace tabela;
using rapobrmag::Tekst;

namespace {

int LiczbaWierszy(TRapObrMag& r) { return r.Ranking ? r.Ranking->GetIlosc() : 0; }
const ObrMagRec* Wiersz(TRapObrMag& r, int i) { return r.Ranking ? r.Ranking->GetWiersz(i) : nullptr; }

const TKolumna kKolumny[] = {
    {"Nazwa", "sTitle_00239", "Nazwa", 250, L},
    {"UdzialWSprzed", "sTitle_00240", "Udział w sprzedaży [%]", 150, P},
    {"WartSprzNet", "sTitle_00241", "Sprzedaż netto", 120, P},
    {"MarzaProc", "sTitle_00242", "Marża [%]", 120, P},
    {"MarzaKwota", "sTitle_00243", "Marża kwota", 120, P},
};

// The same five columns are added whatever the user's rights; without PrawoMarzy the margin
// columns stay but TekstKomorkiRankingu leaves their cells blank.
void KolumnyRankingu(TRapObrMag&, TMMaster* naglowek) {
  CzyscKolumny(naglowek);
  DodajKolumny(naglowek, kKolumny);
}

// The four numeric columns get kind 5 and every other name, Nazwa included, gets 256.
int RodzajKolumnyRankingu(TRapObrMag&, const AnsiString& kolumna) {
  static const char* const kLiczby[] = {"UdzialWSprzed", "WartSprzNet", "MarzaKwota", "MarzaProc"};
  return Zawiera(kLiczby, kolumna) ? 5 : 256;
}

// Fills opis only for the three list names handled here and returns false for any other. For
// Uwaga12 with a Wybor other than 0 or 1, both texts stay empty but a record is still written.
// Example: Wybor 0 with three goods chosen gives "Wybranych towarów:" and "3".
bool OpisRankingu(TRapObrMag& r, const AnsiString& lista, RapDescRec* opis) {
  AnsiString naglowek, wartosc;
  if (lista == "Uwaga11") {
    naglowek = Tekst("_dfDescCapt_00019", "Zakres dat:");
    wartosc = Data2String(r.DataPocz) + " - " + Data2String(r.DataKon);
  } else if (lista == "Uwaga12") {
    // No goods or assortment chosen means all of them.
    if (r.Wybor == 0 && r.TowaryWybrane.GetCount() == 0) {
      naglowek = Tekst("nazwa_00013", "Towary:");
      wartosc = Tekst("nazwa_00014", "wszystkie");
    } else if (r.Wybor == 1 && r.AsortymentyListy.GetCount() == 0) {
      naglowek = Tekst("nazwa_00008", "Asortyment:");
      wartosc = Tekst("nazwa_00015", "wszystkie");
    } else if (r.Wybor == 0) {
      naglowek = Tekst("nazwa_00007", "Wybranych towarów:");
      wartosc = AnsiString(r.TowaryWybrane.GetCount());
    } else if (r.Wybor == 1 && r.AsortymentyListy.GetCount() == 1) {
      naglowek = Tekst("nazwa_00008", "Asortyment:");
      wartosc = r.OpisAsortymentu;
    } else if (r.Wybor == 1) {
      naglowek = Tekst("nazwa_00009", "Wybranych asortymentów:");
      wartosc = AnsiString(r.AsortymentyListy.GetCount());
    }
  } else if (lista == "Uwaga21") {
    naglowek = Tekst("_dfDescCapt_00020", "Magazyn:");
    wartosc = r.OpisMagazynu;
  } else {
    return false;
  }
  opis->Nazwa = lista;
  opis->DescCaption = naglowek;
  // One value per note: the header goes in DescCaption and the value is appended to DescValues.
  opis->DescValues.Add(wartosc);
  return true;
}

// ---- chart: the series carry their keys

struct TSeriaRankingu {
  const char* IdLinii;
  const char* Linia;
  const char* IdTytulu;
  const char* Tytul;
  // Set for the margin series, which are offered only when the user has PrawoMarzy.
  bool ZakupowaTylko;
  // Reads the plotted value from a ranking row.
  double (*Y)(const ObrMagRec&);
};
const TSeriaRankingu kSerie[] = {
    {"rMgetRankD_paramItemsAdd_00004", "Sprzedaż netto=", "_caption_00042", "Sprzedaż netto", false,
     [](const ObrMagRec& w) { return w.WartRozch; }},
    {"rMgetRankD_paramItemsAdd_00005", "Marża netto=", "_caption_00043", "Marża netto", true,
     [](const ObrMagRec& w) { return w.MarzaKwota; }},
    {"rMgetRankD_paramItemsAdd_00006", "Marża procentowa=", "_caption_00044", "Marża procentowa", true,
     [](const ObrMagRec& w) { return w.MarzaProc; }},
    {"rMgetRankD_paramItemsAdd_00007", "Udział w sprzedaży=", "_caption_00045", "Udział w sprzedaży", false,
     [](const ObrMagRec& w) { return w.UdzialWSprzed; }},
};
// Here a series key is the fixed index into kSerie, from 0 to 3, so keys stay the same when margin
// series are hidden; any other key gives null.
const TSeriaRankingu* Seria(int klucz) { return klucz >= 0 && klucz < 4 ? &kSerie[klucz] : nullptr; }

// Each offered series carries its key after the text. Example: without PrawoMarzy the list holds
// only the entries for keys 0 and 3, and the chart still asks for series 3 by key 3.
void ParametryWykresu(TRapObrMag& r, TStringList* lista) {
  lista->Clear();
  for (int k = 0; k < 4; ++k)
    if (!kSerie[k].ZakupowaTylko || r.PrawoMarzy) lista->Add(Tekst(kSerie[k].IdLinii, kSerie[k].Linia) + AnsiString(k));
}

// MapujSerieWykresu is called before the lookup. For an unknown key the title stays empty and the
// point count stays at zero.
void TytulWykresu(TRapObrMag& r, int seria, int& punkty, AnsiString& tytul) {
  tytul = AnsiString();
  punkty = 0;
  r.MapujSerieWykresu(seria);
  if (const TSeriaRankingu* s = Seria(seria)) {
    tytul = Tekst(s->IdTytulu, s->Tytul) + " " + Okres(r);
    punkty = LiczbaWierszy(r);
  }
}

// X is the row index itself, and the label is the counterparty name kept in NrDok.
void WykresX(TRapObrMag& r, int, int punkt, double& x, AnsiString& etykieta) {
  x = punkt;
  const ObrMagRec* w = Wiersz(r, punkt);
  etykieta = w ? w->NrDok : AnsiString();
}

// When the series key or the row is invalid, y and the label are left as the caller passed them.
void WykresY(TRapObrMag& r, int seria, int punkt, double& y, AnsiString& etykieta) {
  r.MapujSerieWykresu(seria);
  const TSeriaRankingu* s = Seria(seria);
  const ObrMagRec* w = Wiersz(r, punkt);
  if (!s || !w) return;
  y = s->Y(*w);
  etykieta = w->NrDok;
}

// ---- content

bool ObiektKomorkiRankingu(TRapObrMag& r, int wiersz, const AnsiString& kolumna, int& rodzaj, TMacSetOfCoords* ids) {
  const ObrMagRec* w = Wiersz(r, wiersz);
  // Only the name column opens an object: the counterparty whose id is kept in Liczba2.
  if (!w || kolumna != "Nazwa") return false;
  rodzaj = 1;
  ids->Add(w->Liczba2, -1);
  return true;
}

// The text is cleared first, so a missing row or an unlisted column yields an empty cell.
// KontrahentSkrot is answered here even though kKolumny does not list it.
void TekstKomorkiRankingu(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  const ObrMagRec* w = Wiersz(r, wiersz);
  if (!w) return;
  if (kolumna == "Nazwa") tekst = w->NrDok;
  else if (kolumna == "KontrahentSkrot") tekst = w->Tekst1;
  else if (kolumna == "UdzialWSprzed") tekst = Kwota(w->UdzialWSprzed);
  else if (kolumna == "WartSprzNet") tekst = Kwota(w->WartRozch);
  else if (kolumna == "MarzaKwota" && r.PrawoMarzy) tekst = Kwota(w->MarzaKwota);
  else if (kolumna == "MarzaProc" && r.PrawoMarzy) tekst = Kwota(w->MarzaProc);
}

// There is only one total row (index 0). The share of sales has no total, and the margin totals
// also need CenyZak other than 2.
void TekstSumyRankingu(TRapObrMag& r, AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  tekst = AnsiString();
  if (wiersz != 0 || !r.Ranking) return;
  const bool marza = r.CenyZak != 2 && r.PrawoMarzy;
  if (kolumna == "Nazwa") tekst = "Razem:";
  else if (kolumna == "WartSprzNet") tekst = Kwota(r.Ranking->Sumy[DaneRankingu::SumaWartSprzNet]);
  else if (kolumna == "MarzaKwota" && marza) tekst = Kwota(r.Ranking->Sumy[DaneRankingu::SumaMarzaKwota]);
  else if (kolumna == "MarzaProc" && marza) tekst = Kwota(r.Ranking->Sumy[DaneRankingu::SumaMarzaProc]);
}

// The share of sales is the net sales over one total, so it sorts as the net sales do.
const TKluczLiczba kKluczeSortowania[] = {
    {"Nazwa", 36}, {"UdzialWSprzed", 7}, {"WartSprzNet", 7}, {"MarzaKwota", 12}, {"MarzaProc", 4},
};

// Znajdz gives 0 for a column with no key, and such a column is ignored. The direction is applied
// as the sign of the key. Example: WartSprzNet descending gives Sortuj(-7).
void SortujRanking(TRapObrMag& r, const AnsiString& kolumna, int kierunek) {
  const int klucz = Znajdz(kKluczeSortowania, kolumna);
  if (klucz && r.Ranking) r.Ranking->Sortuj(kierunek * klucz);
}

}  // namespace

// This is the operation table for kinds 14 and 16, with one total row and no reaction to list
// changes.
const TOperacjeTabeli kTabelaRankingu = {
    .ParametryWykresu = ParametryWykresu,
    .TytulWykresu = TytulWykresu,
    .WykresX = WykresX,
    .WykresY = WykresY,
    .Opis = OpisRankingu,
    .Kolumny = KolumnyRankingu,
    .SaDane = [](TRapObrMag& r) { return LiczbaWierszy(r) > 0; },
    .LiczbaWierszy = LiczbaWierszy,
    .LiczbaSum = [](TRapObrMag&) { return 1; },
    .RodzajKolumny = RodzajKolumnyRankingu,
    .Obiekt = ObiektKomorkiRankingu,
    .TekstKomorki = TekstKomorkiRankingu,
    .TekstSumy = TekstSumyRankingu,
    .ZmianaListy = [](TRapObrMag&, const AnsiString&, const AnsiString&) {},
    .Sortuj = SortujRanking,
    .Sortowalna = [](TRapObrMag&, const AnsiString& k) { return Znajdz(kKluczeSortowania, k) != 0; },
    // A ranking lists its counterparties from the largest net sales down (from the largest
    // margin when it is limited by margin), as its limit cuts them; the loader's key 11 (the
    // counterparty id) only finds a row by its id.
    .DomyslnaKolumna = [](TRapObrMag& r, const AnsiString& k) {
      // Example: with RankingLimit 10 and RankingLimitOpcja set, MarzaKwota is the default column.
      // With no limit, WartSprzNet is the default.
      return k == (r.RankingLimit > 0 && r.RankingLimitOpcja ? "MarzaKwota" : "WartSprzNet");
    },
    .KierunekSortowania = [](TRapObrMag&) { return -1; },
};
