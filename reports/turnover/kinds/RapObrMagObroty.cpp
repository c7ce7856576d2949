// The turnover kind's gathering and summary: the positions of the period read into the rows,
// then the rows completed (assortment tree, empty rows, VAT-rate texts, rounding), totalled,
// and the chosen goods or groups without a position added as zero rows.
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXStawkiVat.h"
#include "reports/data/Narzedzia.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

// The 18 sums of the kind-2 rows, in the holder's order.
enum SumaObrotow {
  // These indexes into d.Sumy must keep the holder's order, because the enum value is the slot.
  sIloscPocz, sWagaIloscPocz, sIloscPrzych, sWagaIloscPrzych, sIloscRozch, sWagaIloscRozch, sIloscKon,
  sWagaIloscKon, sWartPocz, sWartPrzych, sWartRozch, sWartKon, sPrzecPrzych, sPrzecKon, sRabatRozch,
  sRabatPrzych, sRabatPocz, sRabatKon
};

// Zero rows of a grouping choice: the kind of names and the chosen ids.
struct GrupaZerowa {
  int wybor;
  int rodzajNazw;
  // A pointer to the report member that holds the ids chosen for this grouping; it is dereferenced
  // on this object in PodsumujObrotyMag.
  TMacSetOfIntegers TRapObrMag::*wybrane;
};
// Only choices 3, 4 and 15 have a names list. Every other choice falls through to the goods zero
// rows at the end of PodsumujObrotyMag.
const GrupaZerowa kGrupyZerowe[] = {
    {3, npKategorie, &TRapObrMag::Kategoria},
    {4, npProducenci, &TRapObrMag::Producent},
    {15, npArtykuly, &TRapObrMag::Artykuly},
};

// The row's ten figures added to another row.
void DodajLiczby(ObrMagMiniRec& cel, const ObrMagMiniRec& z) {
  // Only the ten figures are added. Key, name, order, goods and rate set stay with the target,
  // which is what the tree roll-up needs.
  cel.IloscPocz += z.IloscPocz;
  cel.WartPocz += z.WartPocz;
  cel.MarzaPocz += z.MarzaPocz;
  cel.IloscPrzych += z.IloscPrzych;
  cel.WartPrzych += z.WartPrzych;
  cel.MarzaPrzych += z.MarzaPrzych;
  cel.IloscRozch += z.IloscRozch;
  cel.WartRozch += z.WartRozch;
  cel.MarzaRozch += z.MarzaRozch;
  cel.WartKorekt += z.WartKorekt;
}

void IndeksujWierszeObrotow(DaneObrotowMag& d) {
  // Rebuilt from scratch, it maps each row's key to its position. A duplicate key keeps the last
  // row.
  d.IndeksObrotow.clear();
  d.IndeksObrotow.reserve(static_cast<size_t>(d.Wiersze.GetIlosc()));
  for (int i = 0; i < d.Wiersze.GetIlosc(); ++i) d.IndeksObrotow[d.Wiersze.Rek(i)->Klucz] = i;
}

bool Zerowy(const ObrMagMiniRec& w) {
  // A row is zero when all six amounts round to 0 at 2 places. The opening and closing quantities
  // are not checked.
  for (double x : {w.WartPrzych, w.WartRozch, w.WartPocz, w.WartoscKoncowa(), w.IloscPrzych, w.IloscRozch})
    if (KvRound(x, 2) != 0) return false;
  return true;
}

}  // namespace

void TRapObrMag::WczytajObrotyMag(TFmORXProgress* okno) {
  // The holder is created on first use and kept across calls.
  if (!DaneObrotow) DaneObrotow = std::make_unique<DaneObrotowMag>();
  // Goods rows: room for a row of every goods item of the report at once.
  if (WierszeTowarowe) {
    // Goods rows are one per goods item, so reserving the report's goods count avoids growth
    // during the loading.
    DaneObrotow->Wiersze.Rezerwuj(TowaryRaportu.GetCount());
    DaneObrotow->IndeksObrotow.reserve(static_cast<size_t>(TowaryRaportu.GetCount()));
  }
  // The FIFO start is reset before each loading, so a start found in a previous run is never
  // reused.
  DataStartuFifo = TDateTime();
  KolejnyStartuFifo = -1;
  if (CenaObrMag == 2) {
    // The search for the last FIFO queue document is skipped only when both WyliczWartPocz and
    // PracaZPartiami are set.
    if (StartOdKolejkiFifo && !(WyliczWartPocz && PracaZPartiami)) ZnajdzOstatniDokKolejkiFifo();
    if (KontrolaWgFIFO || PracaZPartiami) {
      DokZakupu.reset();
      // Bits 0 to 22 are set, so under FIFO control or batch work KlasyfikujPozycjeZakupu sees
      // every one of these purchase kinds as chosen.
      for (int i = 0; i <= 22; ++i) DokZakupu.set(i);
    }
  }
  const AnsiString tekst = rapobrmag::Tekst("DmPomWczytajOAnsiStri_00007", "Wczytanie obrotów magazynowych");
  // With the sums kept in the database, server summing replaces the position loading, and the
  // method ends here.
  if (CzySumyObrotowWBazie()) {
    UstawTekst1(okno, tekst);
    UstawTekst2(okno, "");
    SumujObrotyWBazie(okno);
    return;
  }
  SumyObok.reset();  // started for the server's way, which this run does not take
  TPomBufSQLEvent sql = [this](TDmPomBuf* m) {
    // The SQL event clears the document cache before each query. ObrMagZaliczPozycje then reads
    // the start points again at the first position of every document.
    OstatniDokumentObrotow = DokumentObrotow();
    UstawSqlObrotow(m);
  };
  TPomBufPozEvent brak;
  // Only the own-position event is given; the two brak events and poWierszu stay empty.
  TPomBufPozEvent wlasny = [this](TDmPomBuf* m, NormalnaPozDok* p, int* klasa, int* wariant) {
    return ObrMagZaliczPozycje(m, p, klasa, wariant);
  };
  TPomBufWierszEvent poWierszu;
  const int przebiegi = LiczbaPrzebiegow();
  // The guard puts ZakJakZaplacono back to false on every exit, including an exception thrown out
  // of WczytajObroty.
  struct Przywroc {
    TDmPomBuf* m;
    ~Przywroc() { m->ZakJakZaplacono = false; }
  } przywroc{DmPomBuf.get()};
  DmPomBuf->ZakJakZaplacono = true;
  DmPomBuf->WczytajObroty(sql, DataPocz, DataKon, &BufTowarow, brak, brak, wlasny, poWierszu, okno, tekst, przebiegi,
                          false, 1000);
}

void TRapObrMag::PodsumujObrotyMag(TFmORXProgress* okno) {
  if (!DaneObrotow) DaneObrotow = std::make_unique<DaneObrotowMag>();
  DaneObrotowMag& d = *DaneObrotow;
  ObrMagMiniBuf& wiersze = d.Wiersze;
  // The rows' names are final when the summary ends (on every way out): rank them once for the
  // table's sorts. The index by key serves the loading and the summary only: it goes then.
  struct Ranking {
    DaneObrotowMag& d;
    ~Ranking() {
      std::unordered_map<int, int>().swap(d.IndeksObrotow);
      // Names are ranked only when no exception is in flight, so a failed summary does not rank
      // half-finished rows. The index is freed either way.
      if (std::uncaught_exceptions() == 0) d.Wiersze.UszeregujNazwy();
    }
  } ranking{d};
  auto& s = d.Sumy;
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00006", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  // All 18 sums restart at zero on each summary.
  s.fill(0);

  auto wiersz = [&](int i) {
    ObrMagMiniRec* w = nullptr;
    wiersze.PobierzWsk(i, w);
    return w;
  };
  // The weight is the goods item's IleWCalosci. Group rows have no goods item, so they weigh 0.
  auto waga = [](const ObrMagMiniRec* w) { return w->Towar ? w->Towar->IleWCalosci : 0.0; };

  // Weighted quantities are summed only for choices 0, 1 and 5, and before zero rows are removed,
  // so removed rows still count in them.
  if (Wybor == 0 || Wybor == 1 || Wybor == 5) {
    for (int i = 0; i < wiersze.GetIlosc(); ++i) {
      const ObrMagMiniRec* w = wiersz(i);
      const double f = waga(w);
      s[sWagaIloscPocz] += w->IloscPocz * f;
      s[sWagaIloscPrzych] += w->IloscPrzych * f;
      s[sWagaIloscRozch] += w->IloscRozch * f;
      s[sWagaIloscKon] += w->IloscKoncowa() * f;
    }
  }

  if (Wybor == 2) {
    UstawTekst1(okno, rapobrmag::Tekst("ObrMagPoAFmProgrUstawTek_00001", "Przygotowanie drzewka asortymentów"));
    UstawTekst2(okno, "");
    // The index is built before the tree, so each node can find the row that already carries its
    // key.
    IndeksujWierszeObrotow(d);
    UtworzDrzewoAsortymentow();
    const TORXAsIdxList& wezly = *IndeksWezlow;
    int kolejnosc = 1;
    // Nodes get Kolejnosc 1, 2, 3 in index order. A node without a row gets a new, empty row, so
    // every node appears.
    for (const TORXAsIdxNode* n : wezly) {
      const int klucz = KluczWezla(n->Wezel);
      // Keys below 1 never look up the index and always get a new row.
      const auto it = klucz < 1 ? d.IndeksObrotow.end() : d.IndeksObrotow.find(klucz);
      if (it == d.IndeksObrotow.end()) {
        ObrMagMiniRec nowy;
        nowy.Klucz = klucz;
        nowy.Nazwa = n->Wezel->Nazwa;
        nowy.Kolejnosc = kolejnosc;
        wiersze.Dodaj(nowy);
      } else {
        wiersz(it->second)->Kolejnosc = kolejnosc;
        wiersz(it->second)->Nazwa = n->Wezel->Nazwa;
      }
      ++kolejnosc;
    }
    if (CzyPrzerwac(okno)) Abort();
    // Indexing again is needed because rows were appended above and the key set changed.
    IndeksujWierszeObrotow(d);
    for (const TORXAsIdxNode* n : wezly) {
      const TORXAsTreeNode* w = n->Wezel;
      // Only nodes of kind 2 or 3 with a row are rolled up. Their figures go into each ancestor
      // upwards, stopping at an ancestor without a row or after one of kind 0.
      if (w->Rodzaj != 2 && w->Rodzaj != 3) continue;
      const auto it = d.IndeksObrotow.find(w->Id);
      if (it == d.IndeksObrotow.end()) continue;
      const ObrMagMiniRec* r = wiersz(it->second);
      for (const TORXAsTreeNode* a = w->Rodzic; a; a = a->Rodzic) {
        const auto ai = d.IndeksObrotow.find(KluczWezla(a));
        if (ai == d.IndeksObrotow.end()) break;
        DodajLiczby(*wiersz(ai->second), *r);
        if (a->Rodzaj == 0) break;
      }
    }
    wiersze.Sortuj(22, -1);
    // Tree rows are never removed as zero (see the next condition); with PominZerowe only the tree
    // index is rebuilt.
    if (PominZerowe) OdbudujIndeksDrzewa();
  }

  if (PominZerowe && Wybor != 2) {
    for (int i = 0; i < wiersze.GetIlosc(); ++i)
      if (Zerowy(*wiersz(i))) wiersze.Usun(i--);
  }

  // The rows' rate texts: the rows share one text per set of rates.
  std::unordered_map<std::string, TTekstWspolny> tekstyStawek;
  // Buffer reused across rows to build the rate text.
  std::string stawki;
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    ObrMagMiniRec* w = wiersz(i);
    if (WierszeTowarowe) {
      w->Tekst = TTekstWspolny();
      if (!w->Zbior.IsEmpty()) {
        stawki.clear();
        // The rate names are joined with slashes: rates named A and B give "A/B %".
        for (int kod : w->Zbior.Values()) {
          if (!stawki.empty()) stawki += "/";
          stawki += NazwaStawkiVat(static_cast<int16_t>(kod), false).str();
        }
        stawki += " %";
        auto it = tekstyStawek.find(stawki);
        // The first row with a given rate text creates the shared object; later rows with the same
        // text reuse it.
        if (it == tekstyStawek.end()) it = tekstyStawek.emplace(stawki, TTekstWspolny(stawki)).first;
        w->Tekst = it->second;
      }
    }
    // Under FIFO control with price kind 2, the values are rounded before they are summed, so the
    // totals match the rows as shown.
    if (KontrolaWgFIFO && CenaObrMag == 2) {
      w->WartPocz = KvRound(w->WartPocz, 2);
      w->WartPrzych = KvRound(w->WartPrzych, 2);
      w->WartRozch = KvRound(w->WartRozch, 2);
    }
    // In tree mode, rows with key 0 or below are left out of the totals. Every other row counts.
    if (Wybor != 2 || w->Klucz > 0) {
      s[sIloscPocz] += w->IloscPocz;
      s[sIloscPrzych] += w->IloscPrzych;
      s[sIloscRozch] += w->IloscRozch;
      s[sIloscKon] += w->IloscKoncowa();
      s[sWartPocz] += w->WartPocz;
      s[sWartPrzych] += w->WartPrzych;
      s[sWartRozch] += w->WartRozch;
      s[sWartKon] += w->WartoscKoncowa();
      // The corrections go into both the receipts and the closing price-difference sums.
      s[sPrzecPrzych] += w->WartKorekt;
      s[sPrzecKon] += w->WartKorekt;
      s[sRabatRozch] += w->MarzaRozch;
      s[sRabatPrzych] += w->MarzaPrzych;
      s[sRabatPocz] += w->MarzaPocz;
      // The closing discount is opening plus receipts minus issues, for example 5 + 3 - 2 = 6.
      s[sRabatKon] += w->MarzaPocz + w->MarzaPrzych - w->MarzaRozch;
    }
  }

  // Zero rows are added only when neither zero rows are skipped nor the tree is shown.
  if (PominZerowe || Wybor == 2) return;
  TMacSetOfIntegers klucze(wiersze.GetIlosc() + 1);
  for (int i = 0; i < wiersze.GetIlosc(); ++i) klucze.Add(wiersz(i)->Klucz);
  for (const auto& g : kGrupyZerowe) {
    if (g.wybor != Wybor) continue;
    TNazwyPozycji pary;
    TMacSetOfIntegers* wybrane = &(this->*g.wybrane);
    // The producers are read whole and thinned afterwards; the others skip the keys in the SQL.
    const bool producenci = g.rodzajNazw == npProducenci;
    TMacSetOfIntegers pusty(1);
    WczytajNazwyPozycji(DmWykazy, producenci ? &pusty : &klucze, pary, wybrane, g.rodzajNazw);
    // The pairs are walked from last to first and added as rows with no figures.
    for (auto it = pary.rbegin(); it != pary.rend(); ++it) {
      if (producenci && klucze.Contains(it->first)) continue;
      ObrMagMiniRec nowy;
      nowy.Klucz = it->first;
      nowy.Nazwa = it->second;
      wiersze.Dodaj(nowy);
    }
    // Returns after the first matching grouping, so no goods zero rows are added for it.
    return;
  }
  TRapBuforTowarow* bufor = GetBuforTowarow();
  // Otherwise each goods item of the report without a row gets one, named from its goods data.
  for (int t : TowaryRaportu.Values()) {
    if (klucze.Contains(t)) continue;
    ObrMagMiniRec nowy;
    nowy.Klucz = t;
    nowy.Towar = d.TowarWiersza(*bufor, t);
    nowy.Nazwa = nowy.Towar->Nazwa();
    wiersze.Dodaj(nowy);
  }
}
