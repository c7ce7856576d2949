// Regrouping of the turnover rows by the goods choice: per node of the assortment tree (sums
// carried up the tree), per article, category or producer, over the supplier groups, or the
// kind's own group rows of days, weeks, months and tills.
#include <cmath>
#include <unordered_map>

#include "platform/suite/ORXAsTreeNode.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/MarzaIKomunikaty.h"

namespace {

// The sums every group takes from its members.
void SumyPodstawowe(ObrMagRec& g, const ObrMagRec& w) {
  // Every field is added as it stands, so the member's values must already be on the same basis as
  // the group's.
  g.IloscPocz += w.IloscPocz;
  g.WartPrzych += w.WartPrzych;
  g.WartPrzychBrt += w.WartPrzychBrt;
  g.WartRozch += w.WartRozch;
  g.WartRozchBrt += w.WartRozchBrt;
  g.IloscPrzych += w.IloscPrzych;
  g.IloscRozch += w.IloscRozch;
  g.IloscKon += w.IloscKon;
  g.WartPocz += w.WartPocz;
  g.WartKon += w.WartKon;
  g.WartPrzec += w.WartPrzec;
  g.StanIlosc += w.StanIlosc;
  g.StanWart += w.StanWart;
  // The average price is worked out again from the running sums after each member. When the summed
  // quantity is zero, the previous price is kept.
  if (g.StanIlosc != 0) g.CenaSrednia = g.StanWart / g.StanIlosc;
  g.WartDod8 += w.WartDod8;
}

// The member's per-warehouse sums into the group's records of the same warehouses.
void SumyMagazynow(ObrMagRec& g, const ObrMagRec& w) {
  for (int i = 0; i < w.Magazyny.GetIlosc(); ++i) {
    const ObrMagMagRec* o = w.Magazyny.Rek(i);
    ObrMagMagRec m;
    // The group's record for the member's warehouse is read into m, added to and written back with
    // UstawMag. Members that share a MagId therefore merge into one warehouse record of the group.
    g.PobierzMag(o->MagId, m);
    m.IloscPocz += o->IloscPocz;
    m.WartPrzych += o->WartPrzych;
    m.WartPrzychBrt += o->WartPrzychBrt;
    m.WartRozch += o->WartRozch;
    m.WartRozchBrt += o->WartRozchBrt;
    m.IloscPrzych += o->IloscPrzych;
    m.IloscRozch += o->IloscRozch;
    m.IloscKon += o->IloscKon;
    m.WartPocz += o->WartPocz;
    m.WartKon += o->WartKon;
    m.WartPrzec += o->WartPrzec;
    m.StanCena += o->StanCena;
    m.StanIlosc += o->StanIlosc;
    m.StanWart += o->StanWart;
    m.StanVAT += o->StanVAT;
    g.UstawMag(o->MagId, m);
  }
}

// A dictionary group: the base sums, the margin amount (and percent), the further values.
void DodajDoGrupy(ObrMagRec& g, const ObrMagRec& w, bool zProcentem) {
  SumyPodstawowe(g, w);
  g.MarzaKwota += w.MarzaKwota;
  // The margin percent is summed only when zProcentem is set. Article groups pass true, and
  // category and producer groups pass false.
  if (zProcentem) g.MarzaProc += w.MarzaProc;
  g.WartDod3 += w.WartDod3;
  g.WartDod1 += w.WartDod1;
  g.WartDod2 += w.WartDod2;
  g.WartDod6 += w.WartDod6;
  g.WartDod7 += w.WartDod7;
  SumyMagazynow(g, w);
}

ObrMagRec NowaGrupa(int id, const AnsiString& nazwa) {
  ObrMagRec g;
  g.Klucz = id;
  g.Nazwa = g.NazwaGrupy = nazwa;
  return g;
}

// The row of the key in the groups sorted by that key, or null.
ObrMagRec* Grupa(ObrMagBuf& grupy, int klucz, int wartosc) {
  ObrMagRec wzor;
  // Key 48 searches by ArtId, key 49 by AsId, and any other key by Klucz. The buffer must already
  // be sorted by that same key, because ZnajdzIdx searches the sorted order.
  if (klucz == 48) wzor.ArtId = wartosc;
  else if (klucz == 49) wzor.AsId = wartosc;
  else wzor.Klucz = wartosc;
  int idx = 0;
  return grupy.ZnajdzIdx(klucz, wzor, idx) ? grupy.Rek(idx) : nullptr;
}

// Every row into the group of its id (by the key), then the groups in place of the rows.
template <class IdWiersza>
void Zastap(ObrMagBuf& wiersze, ObrMagBuf& grupy, int klucz, bool zProcentem, IdWiersza idWiersza) {
  // Sorting by the lookup key must come before the loop, because Grupa relies on that order. A row
  // whose id has no group is dropped from the result.
  grupy.Sortuj(klucz, -1);
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    const ObrMagRec& w = *wiersze.Rek(i);
    if (ObrMagRec* g = Grupa(grupy, klucz, idWiersza(w))) DodajDoGrupy(*g, w, zProcentem);
  }
  // The groups take the place of the rows, including groups that got no member and keep zero sums.
  wiersze.Czysc();
  wiersze = grupy;
}

}  // namespace

void TRapObrMag::GrupujWiersze(TFmORXProgress*, ObrMagBuf& wiersze, ObrMagBuf& wierszeGrup) {
  ObrMagBuf grupy;
  switch (Wybor) {
    // The tree and supplier choices regroup through their own methods. Choices not listed leave
    // the rows unchanged.
    case 2: GrupujWgDrzewa(wiersze); break;
    case 15:
      for (int i = 0; i < BufArtykulow.GetIlosc(); ++i) {
        const ArtRec* a = BufArtykulow.Rek(i);
        // An empty article choice means every article gets a group.
        if (!Artykuly.IsEmpty() && !Artykuly.Contains(a->ArtId)) continue;
        ObrMagRec g = NowaGrupa(a->ArtId, a->ArtNazwa);
        g.ArtId = a->ArtId;
        grupy.Dodaj(g);
      }
      // Rows join article groups by ArtId, which was set on each group for lookup key 48.
      Zastap(wiersze, grupy, 48, true, [](const ObrMagRec& w) { return w.ArtId; });
      break;
    case 3:
      for (int i = 0; i < BufKategorii.GetIlosc(); ++i) {
        const KatRec* k = BufKategorii.Rek(i);
        if (!Kategoria.IsEmpty() && !Kategoria.Contains(k->KatId)) continue;
        ObrMagRec g = NowaGrupa(k->KatId, k->Nazwa);
        g.AsId = k->KatId;
        grupy.Dodaj(g);
      }
      // Rows find category groups through key 11, which compares Klucz, and NowaGrupa set Klucz to
      // the category id.
      Zastap(wiersze, grupy, 11, false, [](const ObrMagRec& w) { return w.KatId; });
      break;
    case 4:
      // Only without a producer choice does id 0 get a group, so rows with producer 0 are kept
      // there rather than dropped.
      if (Producent.IsEmpty())
        grupy.Dodaj(NowaGrupa(0, rapobrmag::Tekst("RapObrMPrzegruporecNazwa", "<PRODUCENT NIEOKREŚLONY>")));
      for (int i = 0; i < BufProducentow.GetIlosc(); ++i) {
        const KontrRec* k = BufProducentow.Rek(i);
        if (!Producent.IsEmpty() && !Producent.Contains(k->KontrId)) continue;
        ObrMagRec g = NowaGrupa(k->KontrId, k->Nazwa);
        g.AsId = k->KontrId;
        grupy.Dodaj(g);
      }
      Zastap(wiersze, grupy, 11, false, [](const ObrMagRec& w) { return w.ProducentId; });
      break;
    case 12: RozdzielNaDostawcow(wiersze); break;
    case 8: case 9: case 10: case 16:
      // These kinds discard the goods rows and show the group rows built beforehand, ordered by
      // key 11.
      wiersze = wierszeGrup;
      wiersze.Sortuj(11, -1);
      break;
    default: break;
  }
}

void TRapObrMag::RozdzielNaDostawcow(ObrMagBuf& wiersze) {
  TMacSetOfIntegers zWierszami(100);
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    const ObrMagRec& w = *wiersze.Rek(i);
    // The group list must be sorted by key 1 before every ZnajdzIdx lookup.
    GrupyDostawcow.Sortuj(1, -1);
    SprzZakKontrRec wzor;
    wzor.KontrId = w.AsId;
    int idx = 0;
    // A row goes to the group of its supplier AsId, or else to the group with KontrId -1. A row
    // that matches neither is skipped.
    if (!GrupyDostawcow.ZnajdzIdx(1, wzor, idx)) {
      wzor.KontrId = -1;
      if (!GrupyDostawcow.ZnajdzIdx(1, wzor, idx)) continue;
    }
    SprzZakKontrRec* d = GrupyDostawcow.Rek(idx);
    d->Wiersze1.GetBuf()->DodajSumujac(w);
    d->Sumy[22] += w.StanIlosc;
    d->Wartosci[0] += w.StanWart;
    d->Wartosci[1] += w.WartDod8;
    d->Sumy[16] += w.MarzaKwota;
    d->Sumy[3] += w.WartPrzych;
    d->Sumy[9] += w.WartRozch;
    zWierszami.Add(d->KontrId);
  }
  // The loop runs backward so that Usun does not shift indices still to be visited. It keeps group
  // -1 and every group that got at least one row.
  for (int i = GrupyDostawcow.GetIlosc() - 1; i >= 0; --i) {
    const int id = GrupyDostawcow.Rek(i)->KontrId;
    if (id != -1 && !zWierszami.Contains(id)) GrupyDostawcow.Usun(i);
  }
}

void TRapObrMag::GrupujWgDrzewa(ObrMagBuf& wiersze) {
  UtworzDrzewoAsortymentow();
  const TORXAsIdxList& indeks = *IndeksWezlow;
  ObrMagBuf grupy;
  for (size_t i = 0; i < indeks.size(); ++i) {
    const TORXAsTreeNode* n = indeks[i]->Wezel;
    // Klucz numbers the groups 1, 2 and so on in index order, so the final sort by key 11 restores
    // the tree order.
    ObrMagRec g = NowaGrupa(static_cast<int>(i) + 1, n->Nazwa);
    g.AsId = KluczWezla(n);
    grupy.Dodaj(g);
  }
  // The groups are sorted by AsId (key 49) for the lookups by node key that follow.
  grupy.Sortuj(49, -1);
  const TLkTypMarzyProc typMarzy = MarzaWStu == 1 ? tmpWStu : tmpOdStu;
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    const ObrMagRec& w = *wiersze.Rek(i);
    ObrMagRec* g = Grupa(grupy, 49, w.AsId);
    if (!g) continue;
    SumyPodstawowe(*g, w);
    g->WartDod1 += w.WartDod1;
    g->WartDod2 += w.WartDod2;
    g->WartDod3 += w.WartDod3;
    g->WartDod6 += w.WartDod6;
    g->WartDod7 += w.WartDod7;
    // The margin is worked out again from the group's running sums after each member. The gross
    // minus net difference is passed as the tax part of purchase and of sales.
    WyliczMarzeRap(MarzaNetBrt, typMarzy, g->MarzaProc, g->MarzaKwota, g->WartPrzych, g->WartPrzychBrt - g->WartPrzych,
                   g->WartRozch, g->WartRozchBrt - g->WartRozch);
    SumyMagazynow(*g, w);
  }
  // Each assortment's own row up to every ancestor; kind 4 rounds the values it carries.
  const bool zaokraglaj = RodzajRaportu == 4;
  // Only kind 4 rounds the carried purchase, sales and WartDod1 values to 2 places; quantities,
  // stock values and margins are carried unrounded.
  auto wartosc = [zaokraglaj](double v) { return zaokraglaj ? KvRound(v, 2) : v; };
  for (const TORXAsIdxNode* linia : indeks) {
    const TORXAsTreeNode* n = linia->Wezel;
    // Only nodes of kinds 2 and 3 pass their sums up. Each one's group is added to every ancestor
    // until a node without a group or a node of kind 0, which still receives the sums.
    if (n->Rodzaj != 2 && n->Rodzaj != 3) continue;
    const ObrMagRec* dziecko = Grupa(grupy, 49, KluczWezla(n));
    if (!dziecko) continue;
    for (const TORXAsTreeNode* p = n->Rodzic; p; p = p->Rodzic) {
      ObrMagRec* g = Grupa(grupy, 49, KluczWezla(p));
      if (!g) break;
      g->MarzaKwota += dziecko->MarzaKwota;
      g->WartPrzych += wartosc(dziecko->WartPrzych);
      g->WartPrzychBrt += wartosc(dziecko->WartPrzychBrt);
      g->WartRozch += wartosc(dziecko->WartRozch);
      g->WartRozchBrt += wartosc(dziecko->WartRozchBrt);
      g->WartDod1 += wartosc(dziecko->WartDod1);
      g->IloscPocz += dziecko->IloscPocz;
      g->IloscPrzych += dziecko->IloscPrzych;
      g->IloscRozch += dziecko->IloscRozch;
      g->IloscKon += dziecko->IloscKon;
      g->WartPocz += dziecko->WartPocz;
      g->WartKon += dziecko->WartKon;
      g->WartPrzec += dziecko->WartPrzec;
      g->StanIlosc += dziecko->StanIlosc;
      g->StanWart += dziecko->StanWart;
      if (g->StanIlosc != 0) g->CenaSrednia = g->StanWart / g->StanIlosc;
      g->WartDod8 += dziecko->WartDod8;
      g->MarzaProc += dziecko->MarzaProc;
      g->WartDod3 += dziecko->WartDod3;
      g->WartDod6 += dziecko->WartDod6;
      g->WartDod2 += dziecko->WartDod2;
      g->WartDod7 += dziecko->WartDod7;
      if (p->Rodzaj == 0) break;
    }
  }
  // Top groups and the root: the margin and its percent again from their sums.
  for (auto it = indeks.rbegin(); it != indeks.rend(); ++it) {
    const TORXAsTreeNode* n = (*it)->Wezel;
    if (n->Rodzaj != 1 && n->Rodzaj != 0) continue;
    ObrMagRec* g = Grupa(grupy, 49, KluczWezla(n));
    if (!g || g->WartPrzych == 0) continue;
    // A margin amount near zero is replaced by sales minus purchase: net when MarzaNetBrt is 0,
    // gross when it is 1, and zero for any other setting.
    if (std::fabs(g->MarzaKwota) < 0.00001) {
      if (MarzaNetBrt == 0) g->MarzaKwota = g->WartRozch - g->WartPrzych;
      else if (MarzaNetBrt == 1) g->MarzaKwota = g->WartRozchBrt - g->WartPrzychBrt;
      else g->MarzaKwota = 0;
    }
    const double koszt = MarzaNetBrt == 1 ? g->WartPrzychBrt : g->WartPrzych;
    // With MarzaWStu 1 the percent is counted in the price. For example, a cost of 100 and a
    // margin of 25 give 100*25/125 = 20%, while otherwise they give 25%.
    const double dzielnik = MarzaWStu == 1 ? koszt + g->MarzaKwota : koszt;
    // A zero divisor (possible on the gross base or on sales) gives no percent, not infinity.
    g->MarzaProc = MarzaNetBrt == 2 || dzielnik == 0 ? 0 : 100 * g->MarzaKwota / dzielnik;
  }
  wiersze.Czysc();
  grupy.Sortuj(11, -1);
  wiersze = grupy;
  // With PominZerowe set, the tree index is rebuilt once the grouped rows are in place.
  if (PominZerowe) OdbudujIndeksDrzewa();
}
