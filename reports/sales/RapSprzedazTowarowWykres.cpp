// The goods-sales chart: four measures of the current row list (net sales, net margin,
// relative profitability, quantity), for one period, or with two periods in five variants
// (period 1, period 2, change, change in per cent, both periods side by side).
#include "platform/rtl/DateTime.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"

using namespace rapsprz;

namespace {

// One chart measure. Pole points to the SprzWartosciRec field the measure reads, so getChartY and
// getChartOkresy take any measure from a row as Wartosci[i].*Pole. A Zakupowa measure is listed
// only when PrawoMarzy is set.
struct TMiara {
  const char* IdLinii;   // the series list, one period
  const char* IdLinii2;  // the series list, two periods
  const char* Linia;
  const char* IdTytulu;
  const char* Tytul;
  bool Zakupowa;  // only with the purchase-price right
  double SprzWartosciRec::*Pole;
};
// The order here fixes the series numbers. With one period a series number is the measure index.
// With two periods it is measure * kWariantow + variant, so series 7 is measure 1 (net margin)
// with variant 2 (change).
const TMiara kMiary[] = {
    {"pSgetChart_paramItemsAdd_00004", "rt_paramItemsAddgetPrefi_00004", "Sprzedaż netto=", "_caption",
     "Sprzedaż netto", false, &SprzWartosciRec::WartSprzNet},
    {"pSgetChart_paramItemsAdd_00005", "rt_paramItemsAddgetPrefi_00005", "Marża netto=", "_caption_00001",
     "Marża netto", true, &SprzWartosciRec::MarzaKwota},
    {"pSgetChart_paramItemsAdd_00006", "rt_paramItemsAddgetPrefi_00006", "Opłacalność względna=", "_caption_00002",
     "Opłacalność względna", false, &SprzWartosciRec::MarzaProc},
    {"pSgetChart_paramItemsAdd_00007", "rt_paramItemsAddgetPrefi_00007", "Ilość sprzedana=", "_caption_00003",
     "Ilość sprzedana", false, &SprzWartosciRec::Ilosc},
};
// Must equal the number of entries in kMiary, because the caption and value methods reject any
// measure index at or above it.
constexpr int kMiar = 4;
// Variants 0 to 4 are period 1, period 2, change, change in per cent, and both periods side by
// side.
constexpr int kWariantow = 5;

// Caption suffixes, added when the report's Wybor equals Wybor here; other Wybor values add none.
const struct {
  int Wybor;
  const char* Id;
  const char* Tekst;
} kPrzyrostki[] = {
    {8, "_caption_00004", " wg dni"},
    {9, "_caption_00005", " wg tygodni"},
    {10, "_caption_00006", " wg miesięcy"},
};

}  // namespace

// With two periods, series 9 gives 9 % 5 = 4, so it is side by side; series 10 gives 0, so it is
// not.
bool TORXRapSprzedazTowarow::CzyDwaOkresy(int seria) { return Okres2 && seria % kWariantow == 4; }

AnsiString TORXRapSprzedazTowarow::getChartKey() { return "Okna\\Raporty\\ObrMag\\Sprzedaz\\Chart\\"; }

void TORXRapSprzedazTowarow::getChartParams(TStringList* lista) {
  lista->Clear();
  // klucz advances for every measure and variant, even a hidden one, so a line's trailing number
  // always equals its series number. Without PrawoMarzy and with two periods, the keys are 0-4 and
  // 10-19, and 5-9 are skipped.
  int klucz = 0;
  for (const TMiara& m : kMiary) {
    const bool jest = !m.Zakupowa || PrawoMarzy;
    if (!Okres2) {
      if (jest) lista->Add(Tekst(m.IdLinii, m.Linia) + IntToStr(klucz));
      ++klucz;
      continue;
    }
    for (int w = 0; w < kWariantow; ++w, ++klucz)
      if (jest) lista->Add(getPrefix(w) + Tekst(m.IdLinii2, m.Linia) + IntToStr(klucz));
  }
}

void TORXRapSprzedazTowarow::getChartCaption(int seria, int& punkty, AnsiString& tytul) {
  MapujSerieWykresu(seria);
  const int miara = Okres2 ? seria / kWariantow : seria;
  const int wariant = Okres2 ? seria % kWariantow : 0;
  const AnsiString okres1 = DateToStr(DataPocz) + " - " + DateToStr(DataKon);
  const AnsiString okres2 = DateToStr(Data2Pocz) + " - " + DateToStr(Data2Kon);
  AnsiString okres;
  // Variant 4 matches no case and leaves the period text empty.
  switch (wariant) {
    case 0: okres = " " + okres1; break;
    case 1: okres = " " + okres2; break;
    case 2:
    case 3: okres = " [" + okres1 + "] [" + " " + okres2 + "]"; break;
    default: break;
  }
  punkty = 0;
  tytul = AnsiString();
  if (miara >= 0 && miara < kMiar) {
    tytul = getPrefix(wariant) + Tekst(kMiary[miara].IdTytulu, kMiary[miara].Tytul) + okres;
    // A measure outside the table leaves punkty 0 and the title without its measure part.
    punkty = BiezacaLista ? static_cast<int>(BiezacaLista->GetWiersze().size()) : 0;
  }
  for (const auto& p : kPrzyrostki)
    if (p.Wybor == Wybor) tytul += Tekst(p.Id, p.Tekst);
  // In the tree view the point count comes from PrzeliczWidoczneWezly instead of the row count,
  // even when the measure is out of range.
  if (Wybor == wtAsortymenty) punkty = PrzeliczWidoczneWezly();
}

void TORXRapSprzedazTowarow::getChartX(int, int punkt, double& x, AnsiString& etykieta) {
  etykieta = AnsiString();
  const int n = BiezacaLista ? static_cast<int>(BiezacaLista->GetWiersze().size()) : 0;
  if (Wybor == wtAsortymenty) {
    const int w = getWierszDrzewa(punkt, etykieta);
    // In the tree view x is the point number unless the row returned by getWierszDrzewa is at or
    // past the row count, in which case x is 0.
    x = w < n ? punkt : 0;
    return;
  }
  if (punkt >= 0 && punkt < n) {
    const SprzWierszRec* r = BiezacaLista->GetWiersze()[static_cast<std::size_t>(punkt)];
    if (r->Opis) etykieta = r->Opis->Nazwa;
  }
  x = punkt;
}

void TORXRapSprzedazTowarow::getChartY(int seria, int punkt, double& y, AnsiString& etykieta) {
  MapujSerieWykresu(seria);
  const int n = BiezacaLista ? static_cast<int>(BiezacaLista->GetWiersze().size()) : 0;
  int w = punkt;
  // In the tree view the point is mapped to a row and getWierszDrzewa sets the label. A row
  // outside the list gives y 0 and an empty label. In the list view, an out-of-range point returns
  // with y untouched.
  if (Wybor == wtAsortymenty) {
    w = getWierszDrzewa(punkt, etykieta);
    if (w < 0 || w >= n) {
      y = 0;
      etykieta = AnsiString();
      return;
    }
  }
  if (w < 0 || w >= n) return;
  const int miara = Okres2 ? seria / kWariantow : seria;
  const int wariant = Okres2 ? seria % kWariantow : 0;
  if (miara < 0 || miara >= kMiar) return;
  const SprzWierszRec* r = BiezacaLista->GetWiersze()[static_cast<std::size_t>(w)];
  double SprzWartosciRec::*pole = kMiary[miara].Pole;
  const double a = r->Wartosci[0].*pole;
  // With a single period, b is 0. With a = 150 and b = 100, variant 1 gives 100, variant 2 gives
  // 50, and variants 0 and 4 give 150.
  const double b = r->Wartosci.size() > 1 ? r->Wartosci[1].*pole : 0;
  switch (wariant) {
    case 1: y = b; break;
    case 2: y = a - b; break;
    case 3: y = ZmianaProcentowa(a, b); break;
    default: y = a; break;
  }
  // In the tree view the label from getWierszDrzewa is kept.
  if (Wybor != wtAsortymenty) etykieta = r->Opis ? r->Opis->Nazwa : AnsiString();
}

// Gives both period values of the series' measure and ignores the variant, for the side-by-side
// series.
void TORXRapSprzedazTowarow::getChartOkresy(int seria, int punkt, double& okres1, double& okres2,
                                            AnsiString& etykieta) {
  MapujSerieWykresu(seria);
  const int n = BiezacaLista ? static_cast<int>(BiezacaLista->GetWiersze().size()) : 0;
  int w = punkt;
  if (Wybor == wtAsortymenty) {
    w = getWierszDrzewa(punkt, etykieta);
    if (w < 0 || w >= n) {
      okres1 = okres2 = 0;
      etykieta = AnsiString();
      return;
    }
  }
  if (w < 0 || w >= n) return;
  const int miara = Okres2 ? seria / kWariantow : seria;
  if (miara < 0 || miara >= kMiar) return;
  const SprzWierszRec* r = BiezacaLista->GetWiersze()[static_cast<std::size_t>(w)];
  double SprzWartosciRec::*pole = kMiary[miara].Pole;
  okres1 = r->Wartosci[0].*pole;
  okres2 = r->Wartosci.size() > 1 ? r->Wartosci[1].*pole : 0;
  if (Wybor != wtAsortymenty) etykieta = r->Opis ? r->Opis->Nazwa : AnsiString();
}
