// The report's run: the preparation every kind shares, the branch of each kind, the number of
// loading passes and whether the goods go into the positions SQL.
#include <cmath>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/ParamBuf.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/export/WierszeEksportu.h"
#include "reports/utils/NazwyIMagazyny.h"
#include "reports/utils/SumyOkresow.h"

namespace {

using Przebieg = void (TRapObrMag::*)(TFmORXProgress*);

// Pairs a report kind with the member function that WczytajDane calls for it.
struct PrzebiegRodzaju {
  int rodzaj;
  Przebieg przebieg;
};

// The branch of WczytajDane per kind; kinds not listed gather nothing.
const PrzebiegRodzaju kPrzebiegi[] = {
    {2, &TRapObrMag::PrzebiegObrotow},       {3, &TRapObrMag::PrzebiegEksportu},
    {4, &TRapObrMag::PrzebiegSprzedazyKas},  {5, &TRapObrMag::PrzebiegStanowIlWart},
    {8, &TRapObrMag::PrzebiegZaleg},         {9, &TRapObrMag::PrzebiegStanowNaDzien},
    {10, &TRapObrMag::PrzebiegHistorii},     {11, &TRapObrMag::PrzebiegOpakZaleg},
    {12, &TRapObrMag::PrzebiegKartyMag},     {13, &TRapObrMag::PrzebiegBilansuOpakowan},
    {14, &TRapObrMag::PrzebiegRankingu},     {16, &TRapObrMag::PrzebiegRankingu},
};

// The goods list that sets a kind's loading passes: its length, or -1 for one pass without a
// goods list whatever its length.
struct ListaTowarowRodzaju {
  int rodzaj;
  int prog;  // more goods than this: one pass without a goods list
  // Computes the list length from the report's current state.
  int (*ilosc)(const TRapObrMag& r);
};

// For example, kind 2 with Wybor 1 and no goods grouping returns -1, which gives one pass without
// a goods list.
const ListaTowarowRodzaju kListyTowarow[] = {
    {2, 3000,
     [](const TRapObrMag& r) {
       return (r.Wybor == 0 || r.Wybor == 5 || r.WybTowGrupowanie) ? r.TowaryRaportu.GetCount() : -1;
     }},
    {3, 3000,
     [](const TRapObrMag& r) { return r.WierszeEksportu ? r.WierszeEksportu->Ilosc() : r.BufTowarow.GetIlosc(); }},
    {4, 3000, [](const TRapObrMag& r) { return r.BufObrotow.GetIlosc(); }},
    {5, 3000, [](const TRapObrMag& r) { return r.DaneIlWart ? r.DaneIlWart->Wiersze.GetIlosc() : 0; }},
    {8, 2000, [](const TRapObrMag& r) { return r.DaneZaleg ? r.DaneZaleg->Wiersze.GetIlosc() : 0; }},
    {9, 3000, [](const TRapObrMag& r) { return r.DaneStanow ? r.DaneStanow->Wiersze.GetIlosc() : 0; }},
    {10, 3000, [](const TRapObrMag& r) { return r.HistoriaStanow ? r.HistoriaStanow->GetIlosc() : 0; }},
    {13, 3000, [](const TRapObrMag& r) { return r.DlaGeneratoraOpakowan ? -1 : r.BufObrotow.GetIlosc(); }},
    {14, 3000, [](const TRapObrMag& r) { return r.Ranking ? r.Ranking->Towary.GetCount() : 0; }},
    {16, 3000, [](const TRapObrMag& r) { return r.Ranking ? r.Ranking->Towary.GetCount() : 0; }},
};

// The getter of the goods-list flag that each kind's SQL closures ask.
struct FlagaTowarowRodzaju {
  int rodzaj;
  bool (TRapObrMag::*czy)();
};

// Kinds 4 and 8 share the sales flag, and kinds 14 and 16 share the ranking flag.
const FlagaTowarowRodzaju kFlagiTowarow[] = {
    {2, &TRapObrMag::CzyTowaryWSqlObroty},        {3, &TRapObrMag::CzyTowaryWSqlEksport},
    {4, &TRapObrMag::CzyTowaryWSqlSprzedaz},      {5, &TRapObrMag::CzyTowaryWSqlStanyIlWart},
    {8, &TRapObrMag::CzyTowaryWSqlSprzedaz},      {9, &TRapObrMag::CzyTowaryWSqlStanyNaDzien},
    {10, &TRapObrMag::CzyTowaryWSqlHistoria},     {13, &TRapObrMag::CzyTowaryWSqlOpakowania},
    {14, &TRapObrMag::CzyTowaryWSqlRanking},      {16, &TRapObrMag::CzyTowaryWSqlRanking},
};

// Created when the kind's set-up did not make it (a kind changed after UstawRodzaj).
template <class T>
T& Uchwyt(std::unique_ptr<T>& p) {
  // Builds a default-constructed T only when the pointer is empty; otherwise the existing object
  // is returned untouched.
  if (!p) p = std::make_unique<T>();
  return *p;
}

// The goods parameters of the lists module.
void WczytajParametryTowarow(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, ParamBuf& parametry) {
  // The buffer is cleared first so that parameters from an earlier read do not remain.
  parametry.Czysc();
  parametry.Wczytaj(wykazy, okno);
}

}  // namespace

// Clears the buffers shared between runs, does the preparation common to every kind, and then
// calls the first pass in kPrzebiegi that matches RodzajRaportu.
void TRapObrMag::WczytajDane(TFmORXProgress* okno) {
  PoprzednieStawki.Clear();
  BufTowarow.Czysc();
  BufObrotow.Czysc();
  WierszeEksportu.reset();
  PoprzStawkiVat.Clear();
  UstawWartoscListy("Lista11", "0");
  TrybPoprzStawekVat = 0;
  if (DmWykazy) DataZmianyStawekVat = DmWykazy->Parametr(773, true)->GetAsDateTime();
  if (TrybDrzewa) CzyscDrzewoAsortymentow();
  // The opening balance for DataPocz is set only for a card before the opening balance with
  // starting values, and only when a default register exists.
  if (KartaPrzedBO && WyliczWartPocz && GetRejestrBO()->GetDomyslny()) GetRejestrBO()->GetDomyslny()->UstalBODlaDaty(DataPocz);
  // Kind 5 skips the last opening balance unless CenaIlWart is 6. With no default register, the
  // date becomes zero and the sequence number becomes -1.
  if (!(RodzajRaportu == 5 && CenaIlWart != 6)) {
    TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny();
    if (r) {
      r->GetOstatnieBO(DataOstBO, KolejnyOstBO);
    } else {
      DataOstBO = TDateTime();
      KolejnyOstBO = -1;
    }
  }
  for (const auto& p : kPrzebiegi)
    if (p.rodzaj == RodzajRaportu) {
      (this->*p.przebieg)(okno);
      return;
    }
}

// The steps run in a fixed order: list the suppliers' goods, load the turnover, then sum it.
void TRapObrMag::PrzebiegObrotow(TFmORXProgress* okno) {
  // However the pass ends, server sums started before it stop and the connection goes back.
  struct Oddaj {
    std::shared_ptr<SumyObrotowObok>& s;
    ~Oddaj() { s.reset(); }
  } oddaj{SumyObok};
  // DaneObrotow is created here if needed, so the later sort can dereference it.
  Uchwyt(DaneObrotow).Czysc();
  WykonajKrok(TKrokRodzaju::SpiszTowaryDostawcow, okno);
  WykonajKrok(TKrokRodzaju::WczytajObrotyMag, okno);
  WykonajKrok(TKrokRodzaju::PodsumujObrotyMag, okno);
  // Wybor 2 keeps the grouped order from summing.
  if (Wybor != 2) DaneObrotow->Wiersze.Sortuj(1, -1);
}

void TRapObrMag::PrzebiegEksportu(TFmORXProgress* okno) {
  // The compact export replaces the whole ordinary export path.
  if (EksportZwarty()) {
    PrzebiegEksportuZwarty(okno);
    return;
  }
  WczytajSlowniki(okno, false);
  WczytajEksport(okno);
  PodsumujEksport(okno);
  BufObrotow.Sortuj(1, -1);
}

void TRapObrMag::PrzebiegSprzedazyKas(TFmORXProgress* okno) {
  Uchwyt(SumyOkresow).Czysc();
  WczytajPoprzednieStawkiVat(okno);
  WczytajSlowniki(okno, false);
  WykonajKrok(TKrokRodzaju::WczytajSprzedazKas, okno);
  if (WszystkieTowary) WykonajKrok(TKrokRodzaju::WczytajSumyVat, okno);
  // Starting values are switched off for grouped choices other than 5, and WyliczWartPocz stays
  // false after this run.
  if (Wybor >= 2 && Wybor != 5) WyliczWartPocz = false;
  if (WyliczWartPocz) {
    WczytajStanyTowarow(okno, &BufObrotow);
    WczytajStanyMagCentralnego(okno);
  }
  WykonajKrok(TKrokRodzaju::PodsumujSprzedazKas, okno);
  if (Wybor != 2) BufObrotow.Sortuj(1, -1);
}

// BufObrotow is cleared before WczytajSlowniki and again after each hand-over, so every step
// starts from an empty buffer.
void TRapObrMag::PrzebiegStanowIlWart(TFmORXProgress* okno) {
  BufObrotow.Czysc();
  DaneStanowIlWart& dane = Uchwyt(DaneIlWart);
  dane.Czysc();
  // Wybor 11 groups by parameter, so the goods parameters are loaded as well.
  WczytajSlowniki(okno, Wybor == 11);
  if (Wybor == 11) {
    ParamBuf parametry;
    WczytajParametryTowarow(DmWykazy, okno, parametry);
    dane.UstawParametry(parametry);
  }
  dane.UstawWiersze(BufObrotow);
  BufObrotow.Czysc();
  WczytajStanyTowarow(okno, dane.Wiersze.GetBuf());
  BufObrotow.Czysc();
  WykonajKrok(TKrokRodzaju::WczytajStanyIlWart, okno);
  // By name; the delivery rows of a goods item keep the valuation's order: newest delivery
  // first, the uncovered rest last.
  if (Wybor != 2) dane.Wiersze.SortujStabilnie(1);
}

void TRapObrMag::PrzebiegZaleg(TFmORXProgress* okno) {
  // Zero rows are always removed for this kind.
  UsunZeroweZaleg = true;
  WczytajSlowniki(okno, false);
  DaneTowZaleg& dane = Uchwyt(DaneZaleg);
  dane.Wiersze = BufObrotow;
  WczytajStanyTowarow(okno, &dane.Wiersze);
  WykonajKrok(TKrokRodzaju::WczytajZaleg, okno);
  WykonajKrok(TKrokRodzaju::PodsumujZaleg, okno);
  // The delivery rows stand by name, goods id and newest delivery first already; by name
  // alone the deliveries of one goods item would fall in any order.
  if (Wybor != 2 && !ZalegParam1) dane.Wiersze.Sortuj(1, -1);
}

void TRapObrMag::PrzebiegStanowNaDzien(TFmORXProgress* okno) {
  // A copy of the chosen warehouses is taken, or every warehouse when none was chosen. Magazyn is
  // refilled from that copy before the steps run.
  TMacSetOfIntegers magazyny(100);
  for (int m : Magazyn.Values()) magazyny.Add(m);
  if (magazyny.IsEmpty()) WczytajMagazyny(DmWykazy, &magazyny);
  DaneStanowNaDzien& dane = Uchwyt(DaneStanow);
  dane.Wiersze.Czysc();
  // Earlier VAT rates are loaded only when a change date is set and the period starts before it.
  if (std::floor(DataZmianyStawekVat.Val) >= 1 && DataPocz.Val < DataZmianyStawekVat.Val) WczytajPoprzStawkiVatSql(okno);
  WczytajSlowniki(okno, Wybor == 11);
  if (Wybor == 11) {
    ParamBuf parametry;
    WczytajParametryTowarow(DmWykazy, okno, parametry);
    dane.UstawParametry(parametry);
  }
  if (Wybor == 12) UtworzGrupyDostawcow();
  dane.Wiersze.UstawBuf(BufObrotow);
  BufObrotow.Czysc();
  Magazyn.Clear();
  for (int m : magazyny.Values()) Magazyn.Add(m);
  WykonajKrok(TKrokRodzaju::IndeksujWierszeStanow, okno);
  WykonajKrok(TKrokRodzaju::WczytajStanyNaDzien, okno);
  WykonajKrok(TKrokRodzaju::PodsumujStanyNaDzien, okno);
}

// Creates one group per supplier, in BufKontrahentow order, followed by a final group with id -1
// for the unknown supplier. Three suppliers therefore give four groups. The selection returns to
// the first group.
void TRapObrMag::UtworzGrupyDostawcow() {
  GrupyDostawcow.Czysc();
  SprzZakKontrRec r;
  for (int i = 0; i < BufKontrahentow.GetIlosc(); ++i) {
    const KontrRec* k = BufKontrahentow.Rek(i);
    if (!k->Dostawca) continue;
    r.Czysc();
    r.KontrId = k->KontrId;
    r.Nazwa = k->Nazwa;
    GrupyDostawcow.Dodaj(r);
  }
  r.Czysc();
  r.KontrId = -1;
  r.Nazwa = rapobrmag::Tekst("kontrKontrNaz", "<dostawca nieznany>");
  GrupyDostawcow.Dodaj(r);
  WybranyDostawca = 0;
}

void TRapObrMag::PrzebiegHistorii(TFmORXProgress* okno) {
  WczytajSlowniki(okno, false);
  WykonajKrok(TKrokRodzaju::UtworzWierszeHistorii, okno);
  BufObrotow.Czysc();
  WykonajKrok(TKrokRodzaju::WczytajHistorieStanu, okno);
  WykonajKrok(TKrokRodzaju::PodsumujHistorieStanu, okno);
  Uchwyt(HistoriaStanow).Sortuj(1, -1);
}

void TRapObrMag::PrzebiegOpakZaleg(TFmORXProgress* okno) {
  // Resets the section and counterparty positions so that printing starts from the first block.
  SekcjaOpakZaleg = KontrOpakZaleg = 0;
  WczytajSlowniki(okno, false);
  WykonajKrok(TKrokRodzaju::WczytajOpakZaleg, okno);
  WczytajStanyTowarow(okno, &BufObrotow);
  WykonajKrok(TKrokRodzaju::PodsumujOpakZaleg, okno);
}

void TRapObrMag::PrzebiegKartyMag(TFmORXProgress* okno) {
  WykonajKrok(TKrokRodzaju::SpiszTowaryDostawcow, okno);
  WykonajKrok(TKrokRodzaju::BudujKarteMag, okno);
}

void TRapObrMag::PrzebiegBilansuOpakowan(TFmORXProgress* okno) {
  WczytajSlowniki(okno, false);
  WykonajKrok(TKrokRodzaju::UtworzBilansKontrahentow, okno);
  WykonajKrok(TKrokRodzaju::WczytajPozycjeOpakowan, okno);
  WykonajKrok(TKrokRodzaju::PodsumujBilansOpakowan, okno);
}

// Kind 14 ranks suppliers and kind 16 ranks producers. The rows are sorted by column 11. The goods
// come from the keys in BufObrotow, which is then cleared before loading.
void TRapObrMag::PrzebiegRankingu(TFmORXProgress* okno) {
  WczytajSlowniki(okno, false);
  DaneRankingu& ranking = Uchwyt(Ranking);
  ranking.Czysc();
  for (int i = 0; i < BufKontrahentow.GetIlosc(); ++i) {
    const KontrRec* k = BufKontrahentow.Rek(i);
    if (RodzajRaportu == 14 ? k->Dostawca : k->Producent) ranking.DodajWiersz(k->KontrId, k->Nazwa, k->Skrot);
  }
  ranking.Sortuj(11);
  ranking.Towary.Clear();
  for (int i = 0; i < BufObrotow.GetIlosc(); ++i) ranking.Towary.Add(BufObrotow.Rek(i)->Klucz);
  BufObrotow.Czysc();
  WykonajKrok(TKrokRodzaju::WczytajRanking, okno);
  WykonajKrok(TKrokRodzaju::PodsumujRanking, okno);
  WykonajKrok(TKrokRodzaju::WyliczUdzialyRankingu, okno);
}

// Kinds without a goods list get one pass and no goods in the SQL.
int TRapObrMag::LiczbaPrzebiegow() {
  for (const auto& l : kListyTowarow)
    if (l.rodzaj == RodzajRaportu) return LiczbaPrzebiegowDla(l.ilosc(*this));
  TowaryWSql = false;
  return 1;
}

// A list length below 0 or above the threshold gives one pass without goods in the SQL. Otherwise
// the passes are n divided by the query's id limit, rounded up. For example, 2500 goods with a
// limit of 1000 give 3 passes, and a length of 0 gives 0 passes.
int TRapObrMag::LiczbaPrzebiegowDla(int n) {
  TowaryWSql = false;
  for (const auto& l : kListyTowarow) {
    if (l.rodzaj != RodzajRaportu) continue;
    if (n < 0 || n > l.prog) return 1;
    TowaryWSql = true;
    const int c = getMaxIdWZapytaniu();
    return (n + c - 1) / c;
  }
  return 1;
}

// Kinds without an entry never put goods in the SQL.
bool TRapObrMag::CzyTowaryWSql() {
  for (const auto& f : kFlagiTowarow)
    if (f.rodzaj == RodzajRaportu) return (this->*f.czy)();
  return false;
}
