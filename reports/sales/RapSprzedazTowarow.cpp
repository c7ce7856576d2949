/*
 * Implements the goods-sales report's setup and teardown, its row-list bookkeeping, the choice of
 * document types from the sales kinds, and the order of a data run. ListyWierszy owns the row
 * lists and IndeksList finds a list by its key. BiezacaLista and BiezaceSumy point into the list
 * chosen by UstawBiezacaListe. CzyscWiersze clears all of these together, so a run must clear them
 * before loading. WczytajDane then sets the document types, reads the last opening balance, loads
 * and completes rows, builds trees, totals the lists and adds stock levels.
 */
#include "reports/sales/RapSprzedazTowarow.h"

#include "reports/support/RapTekstyDok.h"

#include <cmath>

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/print/MPrintBand.h"
#include "platform/suite/ORXListaTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/support/RapListaBO.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

// The document types each sales-side kind adds to the position passes (documents by date)
// and to the invoice pass (by entry date); -1 ends a list.
struct TypyRodzaju {
  // The bit of DokSprzedazy that selects this entry.
  int rodzaj;
  // At most one type, then the -1 end mark.
  int pozycje[2];
  // At most four types, then the -1 end mark.
  int faktury[5];
};

// Kinds 26, 27, 28 and 30 have no entry, so setting their bits adds no type. Several kinds share a
// type; for example, kinds 14 and 36 to 38 all add type 1.
constexpr TypyRodzaju kTypyRodzajow[] = {
    {0, {-1}, {33, -1}},           {1, {-1}, {33, -1}},   {2, {-1}, {34, 35, 37, 38, -1}},
    {3, {7, -1}, {-1}},            {4, {20, -1}, {-1}},   {5, {21, -1}, {-1}},
    {6, {8, -1}, {-1}},            {7, {6, -1}, {-1}},    {8, {6, -1}, {-1}},
    {9, {5, -1}, {-1}},            {10, {23, -1}, {-1}},  {11, {10, -1}, {-1}},
    {12, {25, -1}, {-1}},          {13, {64, -1}, {-1}},  {14, {1, -1}, {-1}},
    {15, {69, -1}, {-1}},          {16, {55, -1}, {-1}},  {17, {11, -1}, {-1}},
    {18, {-1}, {36, -1}},          {19, {75, -1}, {-1}},  {20, {76, -1}, {-1}},
    {21, {78, -1}, {-1}},          {22, {88, -1}, {-1}},  {23, {80, -1}, {-1}},
    {24, {100, -1}, {-1}},         {25, {5, -1}, {-1}},   {29, {73, -1}, {-1}},
    {31, {80, -1}, {-1}},          {32, {7, -1}, {-1}},   {33, {18, -1}, {-1}},
    {34, {28, -1}, {-1}},          {35, {-1}, {120, -1}}, {36, {1, -1}, {-1}},
    {37, {1, -1}, {-1}},           {38, {1, -1}, {-1}},   {39, {146, -1}, {-1}},
};

}  // namespace

// The three print bands are owned by the report and deleted in the destructor.
TORXRapSprzedazTowarow::TORXRapSprzedazTowarow(TDmORXWDWykazy* wykazy) : TOrxRapBase(wykazy) {
  CzyKontrolaFIFO = CzyKontrolaWgFIFO();
  CzyPracaZPartiami = wykazy && wykazy->CzyPracaZPartiami();
  PlikProjektuWydruku = "RiwSprz.m5p";
  IdWydruku = "RIWSPRZ";
  TytulOkna = TMLgTools::GetString("OrxRap_RapSprz", "TytulOkn", 0, "Sprzedaż towarów");
  TytulWydruku = TMLgTools::GetString("OrxRap_RapSprz", "TytulWyd", 0, "Sprzedaż towarów");
  NazwaRaportu = "SprzedażTowarów";
  // The head office of a network keeps its shops and is no shop of another head office.
  int sklepId = 0, centralaId = 0;
  CzyCentralaSieci = wykazy && wykazy->CzySklepWSieci(sklepId, centralaId, false) && centralaId == -1;
  PasmoWydruku1 = new TMPrintBand(nullptr);
  PasmoWydruku2 = new TMPrintBand(nullptr);
  PasmoWydruku3 = new TMPrintBand(nullptr);
}

// ZakonczWatek runs before anything is freed. CzyscWiersze reads ListyWierszy, so it must run
// before that vector is reset.
TORXRapSprzedazTowarow::~TORXRapSprzedazTowarow() {
  ZakonczWatek();
  CzyscWiersze();
  DmListaTowarow.reset();
  DmPomBuf.reset();
  ListyWierszy.reset();
  delete PasmoWydruku1;
  delete PasmoWydruku2;
  delete PasmoWydruku3;
}

// Common preparation before a run. It creates the goods list and the helper buffer, reads the
// VAT-change date, loads warehouse names for the warehouse split, sets titles and loads the
// document texts. The buffer's progress lambda captures r, and r owns the buffer.
void TORXRapSprzedazTowarow::Przygotuj(TORXRapSprzedazTowarow* r) {
  r->TowaryWSql = false;
  r->DmListaTowarow = std::make_unique<TDmORXListaTowarow>(nullptr, r->GetDmWykazyBiezace(), false);
  r->DmListaTowarow->SetFiltrTypTowarSzczegolowo(true);
  r->DmPomBuf = std::make_unique<TDmPomBuf>(nullptr, [r] { return r->GetOdbiorcaPostepu(); }, r->DmWykazy);
  r->IndeksBiezacejListy = 0;
  if (r->DmWykazy) {
    // Without parameter 773, DataZmianyStawekVat keeps its previous value.
    if (TMCfgParam* p = r->DmWykazy->Parametr(773, true)) r->DataZmianyStawekVat = p->GetAsDateTime();
  }
  r->ListyWierszy = std::make_unique<std::vector<TSprzListaWierszy*>>();
  if (r->WgMagazynow) WczytajNazwyMagazynowKas(r->DmWykazy, &r->NazwyMagazynow, 0, nullptr, -1);
  r->UstawTytuly();
  // The document kinds whose texts the filter offers, then their tree.
  TMacSetOfIntegers typy(100);
  for (int t : {33, 34, 37, 35, 38, 36, 120, 7, 20, 66, 21, 8, 6, 64, 5, 23, 10, 25, 100, 69, 1, 55, 11, 75, 76, 78,
                88, 80, 73, 18, 28, 146})
    typy.Add(t);
  r->GetTekstyDok()->UstawWybrane(&typy);
  r->GetTekstyDok()->WczytajPozycje();
}

TORXRapTekstyDok* TORXRapSprzedazTowarow::GetTekstyDok() {
  if (!TekstyDok) TekstyDok = std::make_unique<TORXRapTekstyDok>(DmWykazy);
  return TekstyDok.get();
}

// Replaces the language texts set by the constructor with fixed texts that follow WgMagazynow.
void TORXRapSprzedazTowarow::UstawTytuly() {
  if (WgMagazynow) {
    TytulOkna = TytulWydruku = "Sprzedaż towarów wg magazynów";
    NazwaRaportu = "SprzedazTowarowWgMagazynow";
  } else {
    TytulOkna = TytulWydruku = "Sprzedaż towarów";
    NazwaRaportu = "SprzedażTowarów";
  }
}

// Returns null for a key with no list.
TSprzListaWierszy* TORXRapSprzedazTowarow::ZnajdzListeWierszy(int klucz) {
  auto it = IndeksList.find(klucz);
  return it == IndeksList.end() ? nullptr : it->second;
}

// In the warehouse split, the list keyed -2 only drops its row pointers and deletes no rows. Any
// other list is first regrouped to 0 if grouped, and then its rows are deleted from last to first.
void TORXRapSprzedazTowarow::UsunListe(TSprzListaWierszy* lista) {
  if (!WgMagazynow || lista->Klucz != -2) {
    if (lista->Grupowanie != 0) lista->Grupuj(0, &MapaParametrow, Okres2);
    for (auto it = lista->Wiersze.rbegin(); it != lista->Wiersze.rend(); ++it) {
      delete *it;
      *it = nullptr;
    }
  }
  lista->Wiersze.clear();
  delete lista;
}

// Lists are freed from last to first, and the current pointers are then nulled so none is left
// pointing at a freed list.
void TORXRapSprzedazTowarow::CzyscWiersze() {
  if (!ListyWierszy) return;
  IndeksBiezacejListy = 0;
  for (auto it = ListyWierszy->rbegin(); it != ListyWierszy->rend(); ++it) UsunListe(*it);
  ListyWierszy->clear();
  BiezacaLista = nullptr;
  BiezaceSumy = nullptr;
  BuforKluczyGrup.clear();
  IndeksList.clear();
  MapaParametrow.Czysc();
  NazwyParametrow.clear();
  ListaOpisowGrup.Czysc();
  ListaOpisowTowarow.Czysc();
}

// A row counts as nonzero when, in any period it holds, the quantity exceeds 0.0001 or any value
// exceeds 0.009. For example, Ilosc 0.00005 with every value at 0.005 counts as zero.
bool TORXRapSprzedazTowarow::CzyNiezerowy(const SprzWierszRec* w) const {
  const std::size_t n = Okres2 ? 2 : 1;
  for (std::size_t i = 0; i < n && i < w->Wartosci.size(); ++i) {
    const SprzWartosciRec& v = w->Wartosci[i];
    if (std::fabs(v.Ilosc) > 0.0001 || std::fabs(v.WartZakNet) > 0.009 || std::fabs(v.WartSprzNet) > 0.009 ||
        std::fabs(v.GetWartSprzVAT()) > 0.009)
      return true;
  }
  return false;
}

// With no current list, or with an index outside the rows, the row is treated as nonzero. A
// negative index cast to unsigned is out of range and falls here too.
bool TORXRapSprzedazTowarow::CzyWierszNiezerowy(int wiersz) {
  if (!BiezacaLista) return true;
  TSprzWiersze& w = BiezacaLista->GetWiersze();
  if (static_cast<unsigned>(wiersz) < w.size()) return CzyNiezerowy(w[static_cast<unsigned>(wiersz)]);
  return true;
}

// The schedule entry's options: bit 0 is the entry's first flag.
bool TORXRapSprzedazTowarow::CzyUwzglednicHarmonogram(const AnsiString& opcje) {
  // Options "3" give 3&1=1, so the first flag is set. Text that is not a number reads as 0. The
  // result is false only for a network head office whose flag is not set.
  const bool pierwsza = (StrToIntDef(opcje.Trim(), 0) & 1) != 0;
  return !(!pierwsza && CzyCentralaSieci);
}

// Both bounds are inclusive. A date that lies in both periods is given to period 0.
int TORXRapSprzedazTowarow::OkresDaty(TDateTime data) const {
  if (DataPocz <= data && data <= DataKon) return 0;
  if (Okres2 && Data2Pocz <= data && data <= Data2Kon) return 1;
  return -1;
}

bool TORXRapSprzedazTowarow::KlasyfikujParagon(int typDok) const {
  return KlasyfikujDokumentSprzedazy(DokSprzedazy, typDok, false, 0, 0, 0, 0, 0, CenyZak, false, 0, 0) == 1;
}

// False when there is no register, no default entry, or its dates were not shifted.
bool TORXRapSprzedazTowarow::CzyGranicaBO() {
  TORXRapListaBO* rejestr = GetRejestrBO();
  TORXRapSklepBO* bo = rejestr ? rejestr->GetDomyslny() : nullptr;
  return bo && bo->DatyPrzesuniete;
}

void TORXRapSprzedazTowarow::GranicaBO(TDateTime& data, int& kolejny) {
  data = TDateTime();
  kolejny = -1;
  if (CzyGranicaBO()) GetRejestrBO()->GetDomyslny()->GetNajwczesniejszaGranice(data, kolejny);
}

// Rebuilds both type sets from the kind bits.
void TORXRapSprzedazTowarow::UstawTypyDokumentow() {
  TypyDokSprzedazy.Clear();
  TypyDokFaktur.Clear();
  for (const TypyRodzaju& t : kTypyRodzajow) {
    if (!DokSprzedazy.test(static_cast<std::size_t>(t.rodzaj))) continue;
    // With CzyParagony set, kinds 4 and 5 are skipped, so types 20 and 21 stay out of the position
    // types. For example, bits 2 and 4 with CzyParagony give no position types and invoice types
    // 34, 35, 37, 38.
    if ((t.rodzaj == 4 || t.rodzaj == 5) && CzyParagony) continue;
    for (int typ : t.pozycje) {
      if (typ < 0) break;
      TypyDokSprzedazy.Add(typ);
    }
    for (int typ : t.faktury) {
      if (typ < 0) break;
      TypyDokFaktur.Add(typ);
    }
  }
}

void TORXRapSprzedazTowarow::WczytajDane(TFmORXProgress* okno) {
  if (GetDrzewoAsortymentow()) CzyscDrzewoAsortymentow();
  if (!ListyWierszy) ListyWierszy = std::make_unique<std::vector<TSprzListaWierszy*>>();
  CzyscWiersze();
  PominSortowanie = false;
  UstawTypyDokumentow();
  DataOstatniegoBO = TDateTime();
  KolejnyWDniuBO = -1;
  if (TORXRapListaBO* rejestr = GetRejestrBO())
    if (TORXRapSklepBO* bo = rejestr->GetDomyslny()) bo->GetOstatnieBO(DataOstatniegoBO, KolejnyWDniuBO);
  SprzWczytajDane(okno, AnsiString());
  // Completion runs only when lists exist, zero rows are kept, and the mode is not assortments.
  if (!ListyWierszy->empty() && !PominZerowe && Wybor != wtAsortymenty) KompletujDane(okno, AnsiString());
  UtworzDrzewaList(*ListyWierszy);
  // List 0 becomes current before VAT sums and totals, which work on BiezaceSumy.
  UstawBiezacaListe(0);
  if (WszystkieTowary) WczytajSumyVat();
  PodsumujDane(*ListyWierszy, okno, AnsiString());
  WczytajStanyList(*ListyWierszy, okno, AnsiString());
  WczytajStanyCentrali(okno);
  if (Wybor == wtMagazyny) WczytajStanyWgMagazynow(okno);
  // List 0 is set again after stock loading, before parameter reading.
  UstawBiezacaListe(0);
  if (Wybor == wtParametry) WczytajParametryTowarow(okno);
}

// In the warehouse or counterparty split, there is data if any list's total quantity in a shown
// period is nonzero or NaN. Otherwise the current list must have rows.
bool TORXRapSprzedazTowarow::CzySaDane() {
  const std::size_t n = Okres2 ? 2 : 1;
  if (!BiezacaLista) return false;
  if (WgMagazynow || RozbijWgKontrahentow) {
    if (!ListyWierszy || ListyWierszy->empty()) return false;
    for (TSprzListaWierszy* l : *ListyWierszy)
      for (std::size_t i = 0; i < n && i < l->Sumy.size(); ++i)
        if (l->Sumy[i].Ilosc != 0 || std::isnan(l->Sumy[i].Ilosc)) return true;
    return false;
  }
  return !BiezacaLista->GetWiersze().empty();
}

void TORXRapSprzedazTowarow::CzyscDane() {
  CzyscWiersze();
  ListaOpisowTowarow.Czysc();
}

void TORXRapSprzedazTowarow::UstawBiezacaListe(int indeks) {
  if (!ListyWierszy || ListyWierszy->empty()) {
    BiezacaLista = nullptr;
    return;
  }
  // An index out of range falls back to list 0.
  if (indeks < 0 || indeks >= static_cast<int>(ListyWierszy->size())) indeks = 0;
  // Read before switching: this is the parameter grouping of the list being left. If list 0 is
  // grouped by parameter 5 and list 1 by 0, switching to list 1 regroups it to 5 and totals all
  // lists again.
  const int parametr = (Wybor == wtParametry && BiezacaLista) ? BiezacaLista->Grupowanie : 0;
  IndeksBiezacejListy = indeks;
  BiezacaLista = (*ListyWierszy)[static_cast<std::size_t>(indeks)];
  BiezaceSumy = BiezacaLista->SumyOkresow.get();
  // In assortment mode with zero rows skipped, only the tree index is rebuilt and regrouping is
  // skipped.
  if (Wybor == wtAsortymenty && PominZerowe) {
    OdbudujIndeksDrzewa();
    return;
  }
  if (Wybor == wtParametry && parametr != BiezacaLista->Grupowanie) {
    BiezacaLista->Grupuj(parametr, &MapaParametrow, Okres2);
    PodsumujDane(*ListyWierszy, nullptr, AnsiString());
  }
}

void TORXRapSprzedazTowarow::SumujWartosciVat() {
  // Only modes 0, 1, 5, 7, 13 and 14 total the VAT values.
  const bool towary = Wybor == 0 || Wybor == 1 || Wybor == 5 || Wybor == 7 || Wybor == 13 || Wybor == 14;
  if (towary && BiezaceSumy) BiezaceSumy->Sumuj();
}
