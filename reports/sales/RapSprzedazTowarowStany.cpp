// Stock levels of the rows and lists, the goods parameters of grouping by parameter, and the
// goods' earlier VAT rates.
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforyStanowMag.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/support/RapListaBO.h"
#include "reports/utils/MapaInt.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

using rapsprz::Tekst;

}  // namespace

// Sums the buffered stock of one goods item over every warehouse in magazyny. A null set gives 0,
// and so does an empty one. For warehouses {3, 5} holding 4 and 6 units, the result is 10.
double TORXRapSprzedazTowarow::GetStanMagazynowy(int towId, TMacSetOfIntegers* magazyny) {
  double suma = 0;
  if (!magazyny) return 0;
  TORXBuforyStanowMag* bufory = DmWykazy->GetBuforyStanowMag();
  for (int mag : magazyny->Values()) {
    double stan;
    bool jest;
    // The jest flag returned by the buffer is not consulted, so each warehouse's stan is added as
    // returned.
    bufory->StanMagTowaru(stan, mag, towId, jest, true);
    suma += stan;
  }
  return suma;
}

// Fills StanIlosc of each list and, depending on the mode, of its rows or of their goods
// descriptions. Does nothing unless WczytajStany is set. tekst is appended to the progress
// caption.
void TORXRapSprzedazTowarow::WczytajStanyList(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno,
                                              const AnsiString& tekst) {
  if (!WczytajStany) return;
  UstawTekst1(okno, Tekst("WczytajSAFmProgrUstawTek", "Wczytywanie stanu magazynowego ") + tekst);
  UstawTekst2(okno, AnsiString());
  TMacSetOfIntegers wszystkie(100);
  if (Magazyn.IsEmpty()) WczytajIdWszystkichMagazynow(DmWykazy, &wszystkie);
  // An empty Magazyn filter means every warehouse, loaded into the local set just above.
  TMacSetOfIntegers* m = Magazyn.IsEmpty() ? &wszystkie : &Magazyn;
  TSprzListaWierszy* razem = nullptr;
  for (TSprzListaWierszy* l : listy) {
    // List totals are rebuilt from zero on every call.
    l->StanIlosc = 0;
    if (WgMagazynow) {
      // By warehouses, each list's Klucz is a warehouse id and -2 marks the combined list. That
      // list is only remembered here and is filled after the loop from the others.
      if (l->Klucz == -2) {
        razem = l;
        continue;
      }
      TMacSetOfIntegers jeden(1);
      jeden.Add(l->Klucz);
      for (SprzWierszRec* w : l->GetWiersze()) {
        // The row's stock is added to rather than assigned, then summed into its list.
        w->StanIlosc += GetStanMagazynowy(w->Id, &jeden);
        l->StanIlosc += w->StanIlosc;
      }
    } else {
      for (SprzWierszRec* w : l->GetWiersze()) {
        // Rows without a goods description add nothing to their list.
        if (!w->Opis) continue;
        // One description can be shared by rows of several lists. StanWczytany makes its stock
        // load once, while every list still adds it to its own total.
        if (!w->Opis->StanWczytany) {
          w->Opis->StanIlosc += GetStanMagazynowy(w->Id, m);
          w->Opis->StanWczytany = true;
        }
        l->StanIlosc += w->Opis->StanIlosc;
      }
    }
  }
  // The combined list is the sum of all other lists: warehouse lists with 10 and 15 give 25.
  if (razem) {
    razem->StanIlosc = 0;
    for (TSprzListaWierszy* l : listy)
      if (l != razem) razem->StanIlosc += l->StanIlosc;
  }
}

// Sets StanWMagCentr of every goods description reachable from ListyWierszy.
// CzyStanyCentraliZTowarow decides whether the value comes from per-goods central stocks or from
// the central warehouses.
void TORXRapSprzedazTowarow::WczytajStanyCentrali(TFmORXProgress* okno) {
  if (!WczytajStany || !ListyWierszy) return;
  UstawTekst1(okno, "Ładowanie stanów z magazynu centralnego");
  UstawTekst2(okno, AnsiString());
  std::unordered_map<int, double> zTowarow;
  TMacSetOfIntegers centrala(100);
  const bool wgTowarow = CzyStanyCentraliZTowarow(DmWykazy);
  if (wgTowarow) WczytajStanyCentraliZTowarow(DmWykazy, zTowarow);
  else WczytajMagazynyCentralne(DmWykazy, centrala);
  // With no central warehouses found, the descriptions keep whatever StanWMagCentr they had.
  if (!wgTowarow && centrala.IsEmpty()) return;
  // Each goods description once, however many lists show it.
  std::unordered_set<TowarOpisRec*> byly;
  for (TSprzListaWierszy* l : *ListyWierszy)
    for (SprzWierszRec* w : l->GetWiersze()) {
      TowarOpisRec* o = w->Opis;
      if (!o || !byly.insert(o).second) continue;
      if (wgTowarow) {
        auto it = zTowarow.find(o->Id);
        // A goods item missing from the map gets 0.
        o->StanWMagCentr = it == zTowarow.end() ? 0 : it->second;
      } else {
        o->StanWMagCentr = GetStanMagazynowy(o->Id, &centrala);
      }
    }
}

// For each warehouse of the filter (all of them when Magazyn is empty), sums the stock of every
// goods item in Towary. It then writes those sums into the rows whose Id matches a warehouse key.
// The progress window is not used.
void TORXRapSprzedazTowarow::WczytajStanyWgMagazynow(TFmORXProgress*) {
  TMacSetOfIntegers wszystkie(100);
  if (Magazyn.IsEmpty()) WczytajIdWszystkichMagazynow(DmWykazy, &wszystkie);
  TMacSetOfIntegers* m = Magazyn.IsEmpty() ? &wszystkie : &Magazyn;
  TORXBuforyStanowMag* bufory = DmWykazy->GetBuforyStanowMag();
  std::map<int, double> sumy;
  for (int mag : m->Values())
    for (int tow : Towary.Values()) sumy[mag] += bufory->StanMagTowaru(mag, tow);
  if (!ListyWierszy) return;
  for (TSprzListaWierszy* l : *ListyWierszy) {
    l->StanIlosc = 0;
    for (SprzWierszRec* w : l->GetWiersze()) {
      auto it = sumy.find(w->Id);
      // Rows without a matching key keep their previous StanIlosc but add nothing to the list
      // total, which was reset above.
      if (it == sumy.end()) continue;
      w->StanIlosc = it->second;
      l->StanIlosc += it->second;
    }
  }
}

// Counts the non-null IloscPlus values of pozdok. An empty result or a zero count gives 1, so the
// result is never below 1.
int TORXRapSprzedazTowarow::LiczbaPozycjiDokumentow() {
  auto q = std::make_unique<TKMQuery>(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Add("SELECT count(IloscPlus) as Ilosc FROM pozdok");
  q->Open();
  const int n = q->Eof() ? 0 : q->FieldByName("Ilosc")->GetAsInteger();
  q->Close();
  return n == 0 ? 1 : n;
}

// Rebuilds MapaParametrow and NazwyParametrow from the parameter dictionary and adds a group
// description per parameter value to ListaOpisowGrup. It then gives each known goods description a
// fresh map of its parameter values.
void TORXRapSprzedazTowarow::WczytajParametryTowarow(TFmORXProgress* okno) {
  MapaParametrow.Czysc();
  NazwyParametrow.clear();
  UstawTekst1(okno, Tekst("AFmProgrUstawTek", "Ładowanie danych parametrów towarów"));
  UstawTekst2(okno, AnsiString());
  auto q = std::make_unique<TKMQuery>(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->Add(AnsiString("/*wczytanie danych parametrow w raporcie sprzedazy*/") +
                   "Select PW.ParId, PW.Wartosc, PW.Tekst, " +
                   " (select top 1 Nazwa From Parametr where ParId = PW.ParId) as Nazwa" +
                   " from ParWartosc PW order by PW.ParId, PW.KolejnoscListy");
  // n numbers the group descriptions: the placeholder takes 1, the first dictionary row 2, and so
  // on. odlicz also advances n for the goods rows below.
  int n = 1;
  auto odlicz = [&] {
    ++n;
    // Every 200 rows the counter is shown, and a cancel request raises Abort.
    if (n % 200 == 0) {
      UstawTekst2(okno, IntToStr(n));
      if (CzyPrzerwac(okno)) Abort();
    }
  };
  auto brak = std::make_unique<TowarOpisRec>();
  brak->Nazwa = "<nie przydzielony>";
  brak->Id = n++;
  // Parameter 0 with value -1 maps to the placeholder, and ListaOpisowGrup takes ownership of it.
  MapaParametrow.Ustaw(0, -1, brak.get());
  ListaOpisowGrup.Dodaj(brak.release());
  NazwyParametrow[0] = Tekst("ParIdNaz", "<nie wybrany>");
  q->Open();
  {
    TMField* parId = q->FieldByName("ParId");
    TMField* wartosc = q->FieldByName("Wartosc");
    TMField* tekst = q->FieldByName("Tekst");
    TMField* nazwa = q->FieldByName("Nazwa");
    for (; !q->Eof(); q->Next()) {
      auto r = std::make_unique<TowarOpisRec>();
      r->Id = n;
      r->Nazwa = tekst->GetAsString();
      r->WartoscParametru = wartosc->GetAsInteger();
      // Only the first description of a (ParId, Wartosc) pair enters the map. Later duplicates are
      // still kept in ListaOpisowGrup.
      if (!MapaParametrow.Znajdz(parId->GetAsInteger(), wartosc->GetAsInteger()))
        MapaParametrow.Ustaw(parId->GetAsInteger(), wartosc->GetAsInteger(), r.get());
      ListaOpisowGrup.Dodaj(r.release());
      // Each row overwrites the name, so the last row of a ParId decides it.
      NazwyParametrow[parId->GetAsInteger()] = nazwa->GetAsString();
      odlicz();
    }
  }
  q->Close();
  q->GetSQL()->Clear();
  q->GetSQL()->Add(AnsiString("/*wczytanie danych parametrow w towarach w raporcie sprzedazy*/") +
                   "Select TW.TowId, TW.ParId, TW.Wartosc" + " from TowWartosc TW order by TW.TowId, TW.ParId");
  q->Open();
  TMField* towId = q->FieldByName("TowId");
  TMField* parId = q->FieldByName("ParId");
  TMField* wartosc = q->FieldByName("Wartosc");
  int ostatni = -1;
  for (; !q->Eof(); q->Next()) {
    const int tow = towId->GetAsInteger();
    // Goods without a description in ListaOpisowTowarow are skipped but still counted.
    TowarOpisRec* o = ListaOpisowTowarow.Znajdz(tow);
    if (o) {
      // Rows come ordered by TowId, so a new TowId means that item's first row. The old parameter
      // map is deleted and replaced once, then filled by all of that item's rows.
      if (tow != ostatni) {
        delete o->Parametry;
        o->Parametry = new TMapaInt;
        ostatni = tow;
      }
      o->Parametry->Ustaw(parId->GetAsInteger(), wartosc->GetAsInteger());
    }
    odlicz();
  }
  q->Close();
}

// Sets TrybPoprzednichStawekVat to one of three values. It is 0 when the rate change date is not
// after DataPocz or no earlier rates were found. It is 1 when the change falls within the period,
// and 2 when it comes after DataKon.
void TORXRapSprzedazTowarow::WczytajPoprzednieStawkiVat(TFmORXProgress* okno) {
  TrybPoprzednichStawekVat = 0;
  if (!(DataZmianyStawekVat > DataPocz)) return;
  UstawTekst2(okno, Tekst("AFmProgrUstawTek_00005", "Analiza poprzednich stawek VAT..."));
  PoprzednieStawkiVat.Clear();
  const int ile = DmWykazy->WczytajWczesniejszeStawkiTowarow(PoprzednieStawkiVat, DataPocz, -1);
  if (CzyPrzerwac(okno)) Abort();
  // A change ten days after DataPocz and five days before DataKon gives 1. A change five days
  // after DataKon gives 2.
  if (ile > 0) TrybPoprzednichStawekVat = DataZmianyStawekVat > DataKon ? 2 : 1;
}

// Loads the default opening-balance register for the Magazyn filter and asks it whether DataPocz
// to DataKon fits. komunikat is passed to that check for its message.
bool TORXRapSprzedazTowarow::SprawdzDatyBO(AnsiString& komunikat) {
  TORXRapListaBO* rejestr = GetRejestrBO();
  rejestr->UtworzDomyslny();
  rejestr->GetDomyslny()->WczytajBezPostepu(&Magazyn, true, TDateTime(), -1, false);
  return rejestr->ZweryfikujDatyRaportu(DataPocz, DataKon, false, false, &komunikat);
}
