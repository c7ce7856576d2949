// Completion: zero rows for the days, weeks or months of the first period, for the chosen goods
// and for the chosen (or all) categories, articles, producers, users and warehouses without
// sales; sections for warehouses without sales; names of user, warehouse and producer rows.
#include <set>

#include "platform/brk/MLgTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

using rapsprz::Tekst;

// What completion adds per grouping mode: the chosen set and name kind of the group modes.
struct GrupaKompletowania {
  int wybor;
  int rodzaj;            // kind of WczytajNazwyPozycji
  bool nazwyIstniejacych;  // existing rows get the database name
  const char* idNieokreslonej;
  const char* nieokreslona;  // null: no undetermined row
};

// The order must match the sets in zbiory below, which are picked by the entry's index.
constexpr GrupaKompletowania kGrupy[] = {
    {wtKategorie, npKategorie, false, "daneTowaGetDaneNTDateTim_00002", "<KATEGORIA NIEOKREŚLONA>"},
    {wtArtykuly, npArtykuly, false, "daneTowaGetDaneNTDateTim_00001", "<ARTYKUŁ NIEOKREŚLONY>"},
    {wtProducenci, npProducenci, true, "daneTowaGetDaneNTDateTim", "<PRODUCENT NIEOKREŚLONY>"},
    {wtUzytkownicy, npUzytkownicy, true, nullptr, nullptr},
    {wtMagazyny, npMagazyny, true, nullptr, nullptr},
};

}  // namespace

void TORXRapSprzedazTowarow::KompletujDane(TFmORXProgress* okno, const AnsiString& tekst) {
  UstawTekst1(okno, Tekst("AFmProgrUstawTek_00003", "Kompletowanie danych ") + tekst);
  UstawTekst2(okno, AnsiString());
  // Warehouses without sales get empty sections, unless the Magazyn set excludes them.
  if (WgMagazynow) {
    for (const auto& [magId, nazwa] : NazwyMagazynow) {
      if (ZnajdzListeWierszy(magId)) continue;
      if (!Magazyn.IsEmpty() && !Magazyn.Contains(magId)) continue;
      auto* l = new TSprzListaWierszy(Okres2);
      l->Klucz = magId;
      l->Nazwa = nazwa;
      ListyWierszy->push_back(l);
      IndeksList[magId] = l;
    }
  }
  const GrupaKompletowania* grupa = nullptr;
  for (const GrupaKompletowania& g : kGrupy)
    if (g.wybor == Wybor) grupa = &g;
  TMacSetOfIntegers* zbiory[] = {&Kategoria, &Artykuly, &Producent, &Uzytkownik, &Magazyn};
  const bool towary = Wybor == 0 || Wybor == 1 || Wybor == 5 || Wybor == 7 || Wybor == 11 || Wybor == 12 ||
                      Wybor == 13 || Wybor == 14 || Wybor == 16;
  int licznik = 0;
  for (TSprzListaWierszy* l : *ListyWierszy) {
    std::set<int> klucze;
    for (SprzWierszRec* w : l->GetWiersze()) klucze.insert(w->Id);
    if (Wybor == wtDni || Wybor == wtTygodnie || Wybor == wtMiesiace) {
      // Each day of the first period is tried. Keys already present are skipped, so ten days of
      // one month add one month row.
      for (long d = static_cast<long>(DataPocz.Val); d <= static_cast<long>(DataKon.Val); ++d) {
        const TDateTime dzien(static_cast<double>(d));
        const int klucz = GetKluczWiersza(d, dzien);
        if (!klucze.insert(klucz).second) continue;
        l->Dodaj(UtworzWiersz(klucz, dzien, AnsiString(), false));
      }
    } else if (towary) {
      for (int towId : Towary.Values()) {
        ++licznik;
        // Goods already in the section are skipped. So are inactive goods when PominUsunieteTow is
        // set in modes 0, 1, 5 and 7, and goods outside the filters.
        const bool pomin = [&] {
          if (klucze.count(towId)) return true;
          TRapBuforTowarow* b = GetBuforTowarow();
          if (PominUsunieteTow && (Wybor == 0 || Wybor == 1 || Wybor == 5 || Wybor == 7)) {
            b->UstawNaTowarze(towId);
            if (b->GetAktywny() == 0) return true;
          }
          return !TowarWZbiorach(towId);
        }();
        if (!pomin) l->Dodaj(UtworzWiersz(towId, TDateTime(), AnsiString(), false));
        // Progress and the abort check run every 200 goods.
        if (licznik % 200 == 0) {
          UstawTekst2(okno, IntToStr(licznik));
          if (CzyPrzerwac(okno)) Abort();
        }
      }
    } else if (grupa) {
      TMacSetOfIntegers* wybrane = zbiory[grupa - kGrupy];
      TMacSetOfIntegers pominiete(100);
      // For categories and articles the existing keys are left out of the name query. Producers,
      // users and warehouses also fetch names for existing rows so they can be renamed.
      if (!grupa->nazwyIstniejacych)
        for (int k : klucze) pominiete.Add(k);
      TNazwyPozycji pary;
      WczytajNazwyPozycji(DmWykazy, &pominiete, pary, wybrane, grupa->rodzaj);
      for (auto it = pary.rbegin(); it != pary.rend(); ++it) {
        if (klucze.count(it->first)) {
          // Key 0 keeps the name it has.
          if (it->first != 0)
            if (TowarOpisRec* o = ListaOpisowTowarow.Znajdz(it->first)) o->Nazwa = it->second;
          continue;
        }
        klucze.insert(it->first);
        l->Dodaj(UtworzWiersz(it->first, TDateTime(), it->second, true));
      }
      // The undetermined row is added only when nothing is chosen and no row has key 0.
      if (grupa->nieokreslona && wybrane->IsEmpty() && !klucze.count(0))
        l->Dodaj(UtworzWiersz(0, TDateTime(), Tekst(grupa->idNieokreslonej, grupa->nieokreslona), true));
    }
    if (CzyPrzerwac(okno)) Abort();
  }
}
