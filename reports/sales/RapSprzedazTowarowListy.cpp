// The goods-sales report described to the output window: title, table key, the lists above the
// table (sections, printout kind, goods parameter), a choice in one of them, and the option
// texts that key the highlight filters.
#include "reports/base/RapDescRec.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"

using namespace rapsprz;

AnsiString TORXRapSprzedazTowarow::getTableKey() { return "Okna\\Raporty\\ObrMag\\Sprzedaz\\Tabela\\"; }

AnsiString TORXRapSprzedazTowarow::getRapTitle() {
  if (WgMagazynow) return "Sprzedaż towarów wg magazynów";
  return Tekst("return", "Sprzedaż towarów");
}

bool TORXRapSprzedazTowarow::getRapDesc(const AnsiString& lista, RapDescRec* opis) {
  const bool podzial = WgMagazynow || RozbijWgKontrahentow;
  // The sections are listed only in a warehouse or counterparty split.
  if (podzial && lista == "Lista11") {
    opis->Nazwa = "Lista11";
    opis->DescCaption =
        WgMagazynow ? Tekst("_dfDescCapt", "Magazyn:") : Tekst("_dfDescCapt_00001", "Kontrahent:");
    opis->DescValues.Clear();
    // Keyed by position: a warehouse's or counterparty's name may hold "=".
    if (ListyWierszy)
      for (std::size_t i = 0; i < ListyWierszy->size(); ++i)
        opis->DescValues.Add((*ListyWierszy)[i]->Nazwa + "=" + IntToStr(static_cast<long long>(i)));
    return true;
  }
  if (podzial && lista == "Lista22") {
    opis->Nazwa = "Lista22";
    opis->DescCaption = Tekst("MRapSgetRapDe_dfDescCapt", "Rodzaj wydruku:");
    opis->DescValues.Clear();
    // The value 0 is the current counterparty and 1 is all counterparties. The selected item
    // follows RodzajWydruku.
    opis->DescValues.Add(Tekst("RapDe_dfDescValuItemsAdd", "Bieżący kontrahent=") + "0");
    opis->DescValues.Add(Tekst("RapDe_dfDescValuItemsAdd_00001", "Wszyscy kontrahenci=") + "1");
    opis->DescItemIndex = RodzajWydruku;
    return true;
  }
  if (Wybor == wtParametry && lista == "Lista21") {
    opis->Nazwa = "Lista21";
    opis->DescCaption = Tekst("_dfDescCapt_00002", "Parametr:");
    opis->DescValues.Clear();
    int i = 0;
    // Parameters are numbered in NazwyParametrow's iteration order, and ZmianaListy maps a number
    // back in that same order.
    for (const auto& [id, nazwa] : NazwyParametrow) opis->DescValues.Add(nazwa + "=" + IntToStr(i++));
    return true;
  }
  return false;
}

void TORXRapSprzedazTowarow::ZmianaListy(const AnsiString& lista, const AnsiString& wartosc) {
  // A value that is not a number reads as 0.
  const int n = StrToIntDef(wartosc.Trim(), 0);
  if (WgMagazynow || RozbijWgKontrahentow) {
    if (lista == "Lista11") {
      UstawBiezacaListe(n);
      // Outside assortment mode, choosing a section sets PominSortowanie.
      if (Wybor != wtAsortymenty) PominSortowanie = true;
    } else if (lista == "Lista22") {
      RodzajWydruku = n;
    }
  }
  // Regrouping needs a current section.
  if (Wybor == wtParametry && lista == "Lista21" && BiezacaLista && ListyWierszy) {
    int parametr = 0;
    if (!NazwyParametrow.empty()) {
      auto it = NazwyParametrow.begin();
      // An out-of-range number falls back to the first parameter; an empty map gives parameter 0.
      if (n >= 0 && n < static_cast<int>(NazwyParametrow.size())) std::advance(it, n);
      parametr = it->first;
    }
    BiezacaLista->Grupuj(parametr, &MapaParametrow, Okres2);
    // After the section is regrouped, every section's sums are computed again.
    PodsumujDane(*ListyWierszy, nullptr, AnsiString());
  }
}

bool TORXRapSprzedazTowarow::getOpcjaTekst(int opcja, AnsiString& tekst) {
  switch (opcja) {
    case 6: tekst = IntToStr(Wybor); return true;
    // "1" only when the current section has key -2 in warehouse mode.
    case 7: tekst = WgMagazynow && BiezacaLista && BiezacaLista->Klucz == -2 ? "1" : "0"; return true;
    case 8: tekst = WczytajStany ? "1" : "0"; return true;
    // The second period adds 2 and warehouse mode adds 1, so both together give 3.
    case 9: tekst = IntToStr((Okres2 ? 2 : 0) + (WgMagazynow ? 1 : 0)); return true;
    default: return false;
  }
}
