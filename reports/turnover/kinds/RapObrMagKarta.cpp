// The stock card's gathering (kind 12): one card per chosen goods item with its rows, the rows
// waiting for their linked correction, the opening row, the running stock and totals, and the
// day rows on request.
#include <cmath>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/utils/KopiaZbioru.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"

// The warehouse set is saved here and restored before each card, so every card loads with the same
// set.
void TRapObrMag::BudujKarteMag(TFmORXProgress* okno) {
  TMacSetOfIntegers magazyny(100);
  KopiujZbior(magazyny, Magazyn);
  CzyscKartyMagazynowe();
  TRapBuforTowarow* bufor = GetBuforTowarow();
  for (int towId : TowaryRaportu.Values()) {
    // An empty supplier goods set means no filter.
    if (!TowaryWybranychDostawcow.IsEmpty() && !TowaryWybranychDostawcow.Contains(towId)) continue;
    auto karta = std::make_unique<KartaMagTow>();
    karta->TowId = towId;
    bufor->UstawNaTowarze(towId);
    karta->Nazwa = bufor->GetNazwa();
    karta->JM = bufor->GetJM();
    KartyMagazynowe.push_back(std::move(karta));
  }
  for (auto& karta : KartyMagazynowe) {
    if (CzyPrzerwac(okno)) Abort();
    // KartaMagAktualna is the card that the loading, opening-stock and day steps below all work
    // on, so it must be set first.
    KartaMagAktualna = karta.get();
    // The goods element is reread only when it is new or holds another goods item.
    if (ElementTowaru->GetNowy() || ElementTowaru->GetId() != karta->TowId) ElementTowaru->Odczytaj(karta->TowId);
    bufor->UstawNaTowarze(karta->TowId);
    TypTowaruKarty = bufor->GetTypTowaru();
    KopiujZbior(Magazyn, magazyny);
    WczytajKarteMag(okno);
    WyliczStanPoczKartyMag(okno);
    if (KartaWgDni && Param1 == 0) UtworzDniKartyMag();
  }
  // With no card at all this is the list's range error, as the loading reports it.
  if (KartyMagazynowe.empty()) throw EListError("Brak kart magazynowych");
  // After the loop the current card is the first one.
  KartaMagAktualna = KartyMagazynowe.front().get();
}

void TRapObrMag::WczytajKarteMag(TFmORXProgress* okno) {
  KartaMagTow& karta = *KartaMagAktualna;
  karta.Wiersze.Czysc();
  karta.PodsPrzych.Czysc();
  karta.PodsRozch.Czysc();
  karta.Wiersze.WierszeOdroczone.clear();
  // Stocktakings are loaded only when RemZamykaOkres is set and a default register exists.
  if (RemZamykaOkres)
    if (TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny())
      r->WczytajRemanentyOd(okno, DataKon, ElementTowaru->GetId(), !RemanentyCzesciowe);
  rapobrmag::CzytajPozycje(*this, &TRapObrMag::UstawSqlKartyMag, nullptr, nullptr, &TRapObrMag::DodajPozycjeKartyMag,
                           okno,
                           rapobrmag::Tekst("DmPomWczytajOAnsiStri_00018", "Wczytanie danych na kartę magazynową"),
                           false);
  // Deferred rows are corrected before the final sort by key 1.
  KorygujPozycjePowiazane(&karta);
  karta.Wiersze.Sortuj(1, -1);
}

void TRapObrMag::UstawSqlPozycjiPowiazanej(TObject*, TKMQuery* q) {
  // Picks the first position of a type 35 document that Zaleznosc links to PozycjaPowiazana's
  // document, at the same Kolejnosc. PozycjaPowiazana must not be null here.
  const AnsiString s =
      AnsiString("select top 1 PD.*, D.Data, D.KolejnyWDniu, D.NrDok, D.TypDok, D.CenyZakBrutto, D.CenySpBrutto, "
                 "D.Opcja1, D.MagId,") +
      " D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja9 \r\n" + "from Dok D, PozDok PD, Zaleznosc Z \r\n" +
      " where D.DokId = PD.DokId and D.TypDok=" + AnsiString(35) + "\r\n" + " and Z.DokId = D.DokId \r\n" +
      " and Z.PoprzedniDokId = " + AnsiString(PozycjaPowiazana->DokId) +
      " and PD.Kolejnosc = " + AnsiString(PozycjaPowiazana->Kolejnosc);
  q->GetSQL()->Clear();
  q->GetSQL()->Add(s);
  q->SetCachedUpdates(false);
  q->SetForwardOnly(true);
}

void TRapObrMag::KorygujPozycjePowiazane(KartaMagTow* karta) {
  std::vector<KartaMagRec*>& kolejka = karta->Wiersze.WierszeOdroczone;
  if (kolejka.empty()) return;
  // For card goods types 2 and 3, the correction lowers the issued quantity as well as the issued
  // value; other types lower only the value.
  const bool zmieniaStan = TypTowaruKarty != 2 && TypTowaruKarty != 3;
  TDmORXPozycjeDok pozycje(nullptr, DmWykazy, nullptr);
  pozycje.SetOnPrzygotujQuery([this](TObject* s, TKMQuery* q) { UstawSqlPozycjiPowiazanej(s, q); });
  for (KartaMagRec* w : kolejka) {
    PozycjaPowiazana = w;
    pozycje.WczytajZBazy();
    if (!pozycje.GetQuery() || pozycje.GetQuery()->Eof()) continue;
    long double netto = 0, podatek = 0;
    pozycje.NettoIPodatek(netto, podatek,
                          CenaObrMag == 2 ? TDmORXPozycjeDok::wkcMag : TDmORXPozycjeDok::wkcZak);
    // With CenaObrMag 0 the gross value (net plus tax) is subtracted; any other setting subtracts
    // only the net value.
    w->WartRozch -= static_cast<double>(CenaObrMag == 0 ? netto + podatek : netto);
    if (!zmieniaStan) w->IloscRozchod -= pozycje.GetIloscEfektywna();
    // Only rows from DataPocz onwards with some non-zero amount go to the summaries, and they go
    // as a copy.
    if (std::floor(w->Data.Val) >= std::floor(DataPocz.Val) &&
        (w->IloscPrzychod != 0 || w->WartPrzych != 0 || w->IloscRozchod != 0 || w->WartRozch != 0)) {
      KartaMagRec kopia = *w;
      karta->DodajDoPodsumowan(&kopia);
    }
  }
  PozycjaPowiazana = nullptr;
}

// Rows dated before DataPocz are folded into the opening row and removed. The remaining rows then
// get running stock and value that include that opening row.
void TRapObrMag::WyliczStanPoczKartyMag(TFmORXProgress*) {
  KartaMagTow& k = *KartaMagAktualna;
  k.WartPoz6Plus = k.WartPoz6Minus = 0;
  k.IloscPrzychod = k.IloscRozchod = k.WartPrzych = k.WartRozch = 0;
  k.KorektaPrzych = k.KorektaRozch = k.KorektaSaldo = 0;
  KartaMagRec& bo = k.BO;
  bo.Czysc();
  const double pocz = std::floor(DataPocz.Val);
  for (int i = 0; i < k.Wiersze.GetIlosc();) {
    const KartaMagRec* w = k.Wiersze.Rek(i);
    if (std::floor(w->Data.Val) >= pocz) {
      ++i;
      continue;
    }
    // Correction rows before the start add only to the opening correction values, not to
    // quantities or stock.
    if (w->Korekta) {
      bo.KorektaPrzych += w->WartPrzych;
      bo.KorektaRozch += w->WartRozch;
    } else {
      bo.IloscPrzychod += w->GetIloscPrzychod();
      bo.WartPrzych += w->GetWartPrzych();
      bo.IloscRozchod += w->GetIloscRozchod();
      bo.WartRozch += w->GetWartRozch();
      bo.StanKonc = bo.IloscPrzychod - bo.IloscRozchod;
      bo.WartKonc = bo.WartPrzych - bo.WartRozch;
    }
    k.Wiersze.Usun(i);
  }
  for (int i = 0; i < k.Wiersze.GetIlosc(); ++i) {
    KartaMagRec* w = k.Wiersze.Rek(i);
    if (w->Korekta) {
      k.KorektaRozch += w->GetWartRozch();
      k.KorektaPrzych += w->GetWartPrzych();
    } else {
      k.IloscPrzychod += w->GetIloscPrzychod();
      k.IloscRozchod += w->GetIloscRozchod();
      k.WartPrzych += w->GetWartPrzych();
      k.WartRozch += w->GetWartRozch();
      // A type 6 row with positive WartPrzych adds to WartPoz6Plus; any other type 6 row adds its
      // WartRozch to WartPoz6Minus.
      if (w->TypPoz == 6) {
        if (w->WartPrzych > 0) k.WartPoz6Plus += w->WartPrzych;
        else k.WartPoz6Minus += w->WartRozch;
      }
    }
    // Running stock is the period's net so far plus the opening net. For example, opening in 10
    // and out 2, then a row with in 5 and out 1, gives StanKonc 12.
    w->StanKonc = k.IloscPrzychod - k.IloscRozchod + (bo.IloscPrzychod - bo.IloscRozchod);
    w->WartKonc = k.WartPrzych - k.WartRozch + (bo.WartPrzych - bo.WartRozch);
    k.StanKonc = w->StanKonc;
    k.WartKonc = w->WartKonc;
    k.KorektaSaldo = k.KorektaPrzych - k.KorektaRozch + (bo.KorektaPrzych - bo.KorektaRozch);
  }
  k.PodsPrzych.Sortuj(-3, -1);
  k.PodsRozch.Sortuj(-4, -1);
}

void TRapObrMag::UtworzDniKartyMag() {
  KartaMagTow& k = *KartaMagAktualna;
  KartaMagRec d;
  // One day row for each day from DataPocz to DataKon inclusive: days 100 to 102 give three rows.
  for (double dzien = std::floor(DataPocz.Val); dzien <= std::floor(DataKon.Val); dzien += 1) {
    d.Czysc();
    d.Data = TDateTime(dzien);
    k.Dni.Dodaj(d);
  }
  k.Wiersze.Sortuj(1, -1);
  k.Dni.Sortuj(1, -1);
  bool pierwszy = true;
  // On the first matched row, the earlier days get the stock from before that row (StanKonc minus
  // its receipt plus its issue). Each row then overwrites every later day, so a day ends with the
  // stock of the last row on or before it.
  for (int i = 0; i < k.Wiersze.GetIlosc(); ++i) {
    const KartaMagRec* w = k.Wiersze.Rek(i);
    KartaMagRec wzor;
    wzor.Data = TDateTime(std::floor(w->Data.Val));
    int idx = 0;
    // The day rows stay in date order: a search by whole days finds the same index.
    if (!k.Dni.ZnajdzIdx(16, wzor, idx)) continue;
    KartaMagRec* dz = k.Dni.Rek(idx);
    dz->IloscPrzychod += w->IloscPrzychod;
    dz->IloscRozchod += w->IloscRozchod;
    dz->WartPrzych += w->WartPrzych;
    dz->WartRozch += w->WartRozch;
    dz->StanKonc = w->StanKonc;
    dz->WartKonc = w->WartKonc;
    if (pierwszy) {
      for (int j = 0; j < idx; ++j) {
        k.Dni.Rek(j)->StanKonc = w->StanKonc - w->IloscPrzychod + w->IloscRozchod;
        k.Dni.Rek(j)->WartKonc = w->WartKonc - w->WartPrzych + w->WartRozch;
      }
      pierwszy = false;
    }
    for (int j = idx + 1; j < k.Dni.GetIlosc(); ++j) {
      k.Dni.Rek(j)->StanKonc = w->StanKonc;
      k.Dni.Rek(j)->WartKonc = w->WartKonc;
    }
  }
  // When parameter 770 is non-zero, days without any movement are removed. The loop goes backwards
  // so removals do not shift indexes not yet visited.
  if (DmWykazy && DmWykazy->Parametr(770, true)->GetAsIntegerDef(0) != 0) {
    for (int j = k.Dni.GetIlosc() - 1; j >= 0; --j) {
      const KartaMagRec* dz = k.Dni.Rek(j);
      if (dz->IloscPrzychod == 0 && dz->IloscRozchod == 0 && dz->WartPrzych == 0 && dz->WartRozch == 0) k.Dni.Usun(j);
    }
  }
  // The day rows end in descending date order.
  k.Dni.Sortuj(-1, -1);
}

// Fills TowaryWybranychDostawcow with every goods id linked through SklepDost to a counterparty in
// TowaryDostawcow. An empty TowaryDostawcow leaves the set empty, which BudujKarteMag reads as no
// filter.
void TRapObrMag::SpiszTowaryDostawcow() {
  TowaryWybranychDostawcow.Clear();
  if (TowaryDostawcow.IsEmpty()) return;
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->SetText(
      "SELECT DISTINCT ST.TowId FROM SklepDost SD "
      "JOIN SklepTowar ST ON (SD.SklepId=ST.SklepId AND SD.SklepTowId=ST.SklepTowId) "
      "JOIN SklepKontr SK ON (SD.SklepId=SK.SklepId AND SD.SklepKontrId=SK.SklepKontrId) "
      "WHERE SK.KontrId IN (" + ListaId(TowaryDostawcow) + ")");
  q.Open();
  for (; !q.Eof(); q.Next()) TowaryWybranychDostawcow.Add(q.GetField(0)->GetAsInteger());
  q.Close();
}
