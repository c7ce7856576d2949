// The parts of goods-sales printouts and exports of the complete data: one per section (row
// list) of a split report, one per goods parameter of the parameter grouping (or, in a split
// report, one item of the first level per parameter), and for a counterparty split exported
// for all counterparties one part joining every section's rows into a temporary list.
#include <memory>

#include "reports/base/LinieListy.h"
#include "reports/base/RapDescRec.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/sales/SprzSortowanie.h"

using namespace rapsprz;

namespace {

// An item's display text and key (its position when it has none).
void PodzielPozycje(const AnsiString& linia, int pozycja, AnsiString& tekst, AnsiString& klucz) {
  PodzielLinieListy(linia, tekst, klucz);
  if (linia.Pos("=") <= 0) klucz = IntToStr(pozycja);
}

}  // namespace

// ---- the report's own lists as the base's list services see them

int TORXRapSprzedazTowarow::LiczbaPozycjiListy(const AnsiString& lista) {
  RapDescRec opis;
  return getRapDesc(lista, &opis) ? opis.DescValues.Count() : 0;
}

AnsiString TORXRapSprzedazTowarow::TekstZListy(const AnsiString& lista, int pozycja) {
  RapDescRec opis;
  if (!getRapDesc(lista, &opis) || pozycja < 0 || pozycja >= opis.DescValues.Count()) return AnsiString();
  AnsiString tekst, klucz;
  PodzielPozycje(opis.DescValues[pozycja], pozycja, tekst, klucz);
  return tekst;
}

AnsiString TORXRapSprzedazTowarow::NaglowekListy(const AnsiString& lista) {
  RapDescRec opis;
  return getRapDesc(lista, &opis) ? opis.DescCaption : AnsiString();
}

void TORXRapSprzedazTowarow::WybierzZListy(const AnsiString& lista, int pozycja) {
  RapDescRec opis;
  if (!getRapDesc(lista, &opis) || pozycja < 0 || pozycja >= opis.DescValues.Count()) return;
  AnsiString tekst, klucz;
  PodzielPozycje(opis.DescValues[pozycja], pozycja, tekst, klucz);
  ZmianaListy(lista, klucz);
}

// ---- parts

bool TORXRapSprzedazTowarow::CzyEksportWspolny() {
  return !CzyPodzialNaCzesci() && RozbijWgKontrahentow && RodzajWydruku == 1 && (EksportXlsTrwa || EksportTxtTrwa);
}

void TORXRapSprzedazTowarow::GetTXTLiczbaPoziomow(int& ile) {
  if (CzyEksportWspolny()) ile = 1;
  else if (RozbijWgKontrahentow || WgMagazynow) ile = ListyWierszy ? static_cast<int>(ListyWierszy->size()) : 0;
  else if (Wybor == wtParametry) ile = LiczbaPozycjiListy("Lista21");
  else ile = 1;
  if (ile == 0) ile = 1;
}

AnsiString TORXRapSprzedazTowarow::GetTXTTytul(int czesc) {
  if (CzyEksportWspolny()) return Tekst("TORXRapSGetTXTTyreturn", "Wszyscy");
  if (RozbijWgKontrahentow || WgMagazynow) {
    if (ListyWierszy && czesc >= 0 && czesc < static_cast<int>(ListyWierszy->size()))
      return (*ListyWierszy)[static_cast<std::size_t>(czesc)]->Nazwa;
    return AnsiString();
  }
  if (Wybor == wtParametry) return TekstZListy("Lista21", czesc);
  return AnsiString();
}

void TORXRapSprzedazTowarow::TXTUstawKomplet(int czesc) {
  if (CzyEksportWspolny()) {
    if (!ListyWierszy) return;
    auto wspolna = std::make_unique<TSprzListaWierszy>(Okres2);
    wspolna->Klucz = -1;
    wspolna->Nazwa = Tekst("apSTXTUstawdWszyscyNazwa", "<wszyscy>");
    wspolna->Wiersze.clear();
    for (TSprzListaWierszy* l : *ListyWierszy) {
      TSprzWiersze& w = l->GetWiersze();
      if (Wybor == wtAsortymenty) SortujWiersze(w, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -1));
      for (SprzWierszRec* r : w) {
        r->ListaZrodlowa = l;
        wspolna->Wiersze.push_back(r);
      }
    }
    ListyWierszy->push_back(wspolna.release());
    UstawBiezacaListe(static_cast<int>(ListyWierszy->size()) - 1);
    return;
  }
  if (RozbijWgKontrahentow || WgMagazynow) UstawBiezacaListe(czesc);
  else if (Wybor == wtParametry) WybierzZListy("Lista21", czesc);
}

int TORXRapSprzedazTowarow::GetTXTLiczbaPozycji(int poziom) {
  if (poziom == 0 && (RozbijWgKontrahentow || WgMagazynow) && Wybor == wtParametry) {
    const int n = LiczbaPozycjiListy("Lista21");
    return n < 1 ? 1 : n;
  }
  return 1;
}

void TORXRapSprzedazTowarow::TXTWybierzPozycje(int poziom, int pozycja) {
  if (poziom == 0 && (RozbijWgKontrahentow || WgMagazynow) && Wybor == wtParametry) WybierzZListy("Lista21", pozycja);
}

AnsiString TORXRapSprzedazTowarow::GetTXTPozycja(int poziom, int pozycja) {
  if (poziom == 0 && (RozbijWgKontrahentow || WgMagazynow) && Wybor == wtParametry)
    return NaglowekListy("Lista21") + " " + TekstZListy("Lista21", pozycja);
  return AnsiString();
}

void TORXRapSprzedazTowarow::PrzywrocPoWydruku() {
  if (!CzyPodzialNaCzesci() && RozbijWgKontrahentow && RodzajWydruku == 1 && ListyWierszy &&
      IndeksBiezacejListy >= 0 && IndeksBiezacejListy < static_cast<int>(ListyWierszy->size())) {
    TSprzListaWierszy* l = (*ListyWierszy)[static_cast<std::size_t>(IndeksBiezacejListy)];
    if (l->Klucz == -1 && l == ListyWierszy->back()) {
      // The joined list only borrows its rows.
      for (SprzWierszRec* r : l->Wiersze) r->ListaZrodlowa = nullptr;
      l->Wiersze.clear();
      ListyWierszy->pop_back();
      delete l;
      // Nothing may refer to the deleted list: the first list stays current unless a replayed
      // choice makes another one current.
      BiezacaLista = nullptr;
      UstawBiezacaListe(0);
    }
  }
  PrzywrocWyborList();
}
