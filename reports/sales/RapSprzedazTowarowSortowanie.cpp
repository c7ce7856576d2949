// Sorting the goods-sales table by a column: every row list at once (only the current one in
// the assortment tree, whose branches then follow the column), the sortable columns and the
// default one.
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/sales/SprzSortowanie.h"
#include "reports/utils/FunkcjeTekstowe.h"

using namespace rapsprz;

namespace {

using TOpis = TowarOpisRec;

// Columns sorted by a field of the row's description, ties by name; text fields compare in
// mode 2·d, number fields in mode d.
const struct {
  const char* Klucz;
  SprzSortowanieOpisu::TKlucz Pole;
  bool Tekst;
} kPolaOpisu[] = {
    {"Kod", &TOpis::Kod, true},
    {"IdTowaru", &TOpis::Id, false},
    {"Sww", &TOpis::Indeks1, true},
    {"JMNazwa", &TOpis::JM, true},
    {"Asort", &TOpis::Asortyment, true},
    {"Kat", &TOpis::Kategoria, true},
    {"Producent", &TOpis::NazwaProducenta, true},
    {"Stawka", &TOpis::Stawka, false},
    {"AktCenaEw", &TOpis::CenaEw, false},
    {"AktCenaDet", &TOpis::CenaDetBrutto, false},
    {"Stan", &TOpis::Ilosc, false},
    {"StanWMagCentr", &TOpis::StanWMagCentr, false},
};

const char* const kSortowalne[] = {
    "Magazyn",    "Ilosc",     "WartZakNet", "WartZakVAT",  "WartZakBrt",  "WartSprzNet",    "WartSprzBrt",
    "MarzaKwota", "VatMarzaKwota", "MarzaProc", "Nazwa",   "Dzien",       "Tydzien",        "Miesiac",
    "Kod",        "IdTowaru",  "Sww",        "JMNazwa",     "Asort",       "Kat",            "StanIlosc",
    "Producent",  "Stawka",    "AktCenaEw",  "AktCenaDet",  "RabatNetto",  "RabatBrutto",    "RabatProcNetto",
    "RabatProcBrutto", "Stan", "StanWMagCentr",
};

}  // namespace

void TORXRapSprzedazTowarow::Sortuj(const AnsiString& kolumna, int kierunek) {
  if (PominSortowanie) {
    PominSortowanie = false;
    return;
  }
  if (!ListyWierszy || ListyWierszy->empty()) return;
  const int biezaca = IndeksBiezacejListy;
  TSprzListaWierszy* const lista = BiezacaLista;
  const bool drzewo = Wybor == wtAsortymenty;
  // Whether the key names a column of period 2, the change or the change in per cent.
  bool prefiks = false;
  if (Okres2)
    for (const char* p : kPrefiksy) {
      AnsiString k = kolumna;
      prefiks = prefiks || SprawdzPrefiks(k, p, true);
    }

  auto sortuj = [&](TSprzListaWierszy* l) {
    TSprzWiersze& w = l->GetWiersze();
    const int d = kierunek;
    if (kolumna == "Nazwa") {
      if (drzewo) SortujWiersze(w, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -1));
      else SortujWiersze(w, SprzSortowanieOpisu(&TOpis::Nazwa, 2 * d));
      return;
    }
    if (kolumna == "Magazyn") {
      SortujWiersze(w, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -d));
      return;
    }
    if (kolumna == "Dzien" || kolumna == "Miesiac" || kolumna == "Tydzien") {
      SortujWiersze(w, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Id, d));
      return;
    }
    for (const auto& p : kPolaOpisu)
      if (kolumna == p.Klucz) {
        SortujWiersze(w, SprzSortowanieOpisu(p.Pole, p.Tekst ? 2 * d : d, &TOpis::Nazwa));
        return;
      }
    if (kolumna == "StanIlosc") {
      if (WgMagazynow || Wybor == wtMagazyny) SortujWiersze(w, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::StanIlosc, d));
      else SortujWiersze(w, SprzSortowanieOpisu(&TOpis::StanIlosc, d, &TOpis::Nazwa));
      return;
    }
    // A value column: its value goes into every row once (0 without one), then the rows sort
    // by it; a plain key that no row has a value of sorts nothing.
    bool jest = false;
    for (SprzWierszRec* r : w) {
      double v = 0;
      bool kwota, ukryta;
      auto czytaj = [&](const AnsiString& k, int okres, double& x, bool& kw, bool& uk) {
        return GetWartoscKolumny(r, k, okres, x, kw, uk);
      };
      if (WartoscOkresowa(Okres2, kolumna, czytaj, v, kwota, ukryta)) jest = true;
      else v = 0;
      r->WartoscSortowania = v;
    }
    if (!prefiks && !jest) return;
    SortujWiersze(w, SprzSortowanieOpisu(&SprzWierszRec::WartoscSortowania, d, &TOpis::Nazwa));
  };

  if (drzewo) {
    if (biezaca < 0 || biezaca >= static_cast<int>(ListyWierszy->size())) return;
    TSprzListaWierszy* l = (*ListyWierszy)[static_cast<std::size_t>(biezaca)];
    BiezacaLista = l;
    sortuj(l);
    TSprzWiersze& w = l->GetWiersze();
    TMacIntegerIndex kolejnosc(100);
    kolejnosc.Clear();
    for (std::size_t i = 0; i < w.size(); ++i) kolejnosc.Add(w[i]->Id, static_cast<int>(i));
    if (kolumna == "Nazwa") {
      OdbudujIndeksAsortymentow(&kolejnosc, true);
    } else {
      OdbudujIndeksAsortymentow(&kolejnosc, false);
      SortujWiersze(w, SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -1));
    }
    OdbudujIndeksDrzewa();
  } else {
    for (TSprzListaWierszy* l : *ListyWierszy) {
      BiezacaLista = l;
      sortuj(l);
    }
  }
  BiezacaLista = lista;
  UstawBiezacaListe(biezaca);
}

bool TORXRapSprzedazTowarow::CzySortowalna(const AnsiString& kolumna) {
  for (const char* k : kSortowalne)
    if (kolumna == k) return true;
  if (!Okres2) return false;
  AnsiString reszta = kolumna;
  for (const char* p : kPrefiksy)
    if (SprawdzPrefiks(reszta, p, true)) return CzySortowalna(reszta);
  return false;
}

bool TORXRapSprzedazTowarow::CzyDomyslnaKolumnaSortowania(const AnsiString& kolumna) {
  if (WgMagazynow && BiezacaLista && BiezacaLista->Klucz == -2) return kolumna == "Magazyn";
  return kolumna == "Nazwa" || kolumna == "Dzien" || kolumna == "Tydzien" || kolumna == "Miesiac";
}
