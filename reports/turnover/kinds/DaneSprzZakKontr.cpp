/*
 * Holds and totals the sales-and-purchases view per counterparty. Each counterparty record keeps
 * two row sets built from the same rows: Wiersze1, which is shown and grouped, and Wiersze2, the
 * source of the promotion rows. It also keeps a positions buffer. Lookups go by counterparty id,
 * then by goods key. Podsumuj and PodsumujKlasy recompute each row's margin in place before adding
 * the row into the counterparty and view totals, and the class totals read the Klasa that
 * UstawKlasy stores.
 */
#include "reports/turnover/kinds/DaneSprzZakKontr.h"

#include <cmath>

#include "platform/dizod/DizodNumbers.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/PowiazaniaDostawcow.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

// The positions of the sums record that the summaries fill.
const int kPolaSum[] = {0, 3, 6, 9, 12, 15, 16, 20, 22, 24, 25, 26, 33};

void ZerujPola(SumyKlasRec& s) {
  for (int p : kPolaSum) s[p] = 0;
}

void DodajWiersz(SumyKlasRec& s, const ObrMagRec& w) {
  s[0] += w.IloscPocz;
  s[3] += w.WartPrzych;
  s[6] += w.WartPrzychBrt;
  s[9] += w.WartRozch;
  s[12] += w.WartRozchBrt;
  s[20] += w.IloscPrzych;
  s[22] += w.StanIlosc;
  s[24] += w.RabatNetto;
  s[25] += w.WartDod1;
  s[26] += w.WartDod2;
  s[33] += w.VatMarzy;
}

double Procent(int trybMarzy, double koszt, double marza) {
  // Mode 0 divides the margin by cost, and mode 1 by sales (cost plus margin). A divisor under
  // 0.0001 in size gives 0. E.g. cost 80 and margin 20 give 25 in mode 0 and 20 in mode 1.
  if (trybMarzy == 0) return std::fabs(koszt) >= 0.0001 ? 100 * marza / koszt : 0;
  if (trybMarzy == 1) return std::fabs(koszt + marza) >= 0.0001 ? 100 * marza / (koszt + marza) : 0;
  return 0;
}

// The margin (16) and its percentage (15) of a sums record from its own sales and costs.
void MarzaSum(SumyKlasRec& s, int trybCen, int trybMarzy) {
  // The margin is summed sales minus summed cost, not a sum of row margins, so the percentage is
  // weighted by value.
  if (trybCen == 0) s[16] = s[9] - s[3];
  else if (trybCen == 1) s[16] = s[12] - s[6];
  else s[16] = 0;
  s[15] = trybCen == 0 ? Procent(trybMarzy, s[3], s[16]) : trybCen == 1 ? Procent(trybMarzy, s[6], s[16]) : 0;
}

// Rounds the row's values to 2 places and sets its margin and the margin's VAT.
void MarzaWiersza(ObrMagRec& w, int trybCen) {
  w.MarzaKwota = KvRound(w.MarzaKwota, 2);
  w.WartPrzych = KvRound(w.WartPrzych, 2);
  w.WartPrzychBrt = KvRound(w.WartPrzychBrt, 2);
  w.WartRozch = KvRound(w.WartRozch, 2);
  w.WartRozchBrt = KvRound(w.WartRozchBrt, 2);
  const double p = LkVatNaL(w.Stawka) * 0.01;
  if (trybCen == 0) {
    w.MarzaKwota = w.WartRozch - w.WartPrzych;
    w.VatMarzy = KvRound(w.MarzaKwota * p, 2);
  } else if (trybCen == 1) {
    w.MarzaKwota = w.WartRozchBrt - w.WartPrzychBrt;
    // A gross margin holds VAT, so it is brought to net by dividing by 1+p; e.g. margin 123 with p
    // 0.23 gives net 100 and VAT 23.
    w.VatMarzy = KvRound(p * KvRound(w.MarzaKwota / (1 + p), 2), 2);
  } else {
    w.MarzaKwota = w.VatMarzy = 0;
  }
}

}  // namespace

DaneSprzZakKontr& DaneSprzZakKontr::operator=(const DaneSprzZakKontr& o) {
  // Self-assignment returns at once, since clearing Towary and Indeks would otherwise empty the
  // source before the copy.
  if (this == &o) return *this;
  Lista.Parametry = o.Lista.Parametry;
  Lista.WybranyParam = o.Lista.WybranyParam;
  Kontrahenci = o.Kontrahenci;
  Towary.Clear();
  for (int v : o.Towary.Values()) Towary.Add(v);
  for (int i = 0; i < 3; ++i) SumyKlas[i] = o.SumyKlas[i];
  Indeks.Clear();
  // The index is rebuilt entry by entry, so both objects hold the same key-pointer pairs.
  for (int i = 0; i < o.Indeks.GetCount(); ++i) Indeks.Add(o.Indeks.GetKeys(i), o.Indeks.GetPointers(i));
  Sumy = o.Sumy;
  SumyDod[0] = o.SumyDod[0];
  SumyDod[1] = o.SumyDod[1];
  return *this;
}

void DaneSprzZakKontr::Czysc() {
  Lista.Czysc();
  // Each Wiersze1 is regrouped with no parameter before the buffer is cleared.
  for (int i = 0; i < Kontrahenci.GetIlosc(); ++i) Kontrahenci.Rek(i)->Wiersze1.Grupuj(nullptr);
  Kontrahenci.Czysc();
  Towary.Clear();
  for (auto& s : SumyKlas) s.Czysc();
  Indeks.Clear();
  Sumy.Czysc();
  SumyDod[0] = SumyDod[1] = 0;
}

void DaneSprzZakKontr::WybierzParam(int n) {
  // WybranyParam is stored even when unchanged or invalid, but rows are regrouped only on a
  // change. 0 groups by no parameter, n>0 by parameter n-1, and a negative or unknown n leaves the
  // rows as they were.
  const bool zmiana = n != Lista.WybranyParam;
  Lista.WybranyParam = n;
  if (!zmiana) return;
  ParamRec* p = nullptr;
  if (n != 0 && !(n > 0 && Lista.Parametry.PobierzWsk(n - 1, p))) return;
  for (int i = 0; i < Kontrahenci.GetIlosc(); ++i) Kontrahenci.Rek(i)->Wiersze1.Grupuj(p);
}

void DaneSprzZakKontr::DodajKontrahenta(const ObrMagBuf& wiersze, const ObrMagBuf& pozycje, int kontrId,
                                        const AnsiString& nazwa) {
  SprzZakKontrRec r;
  r.KontrId = kontrId;
  r.Nazwa = nazwa;
  // Both row sets start from the same rows; the positions go into their own buffer.
  r.Wiersze1.UstawBuf(wiersze);
  r.Wiersze2.UstawBuf(wiersze);
  r.Pozycje = pozycje;
  Kontrahenci.Dodaj(r);
}

SprzZakKontrRec* DaneSprzZakKontr::GetKontrahent(int i) const {
  return i >= 0 && i < Kontrahenci.GetIlosc() ? Kontrahenci.Rek(i) : nullptr;
}

SprzZakKontrRec* DaneSprzZakKontr::Znajdz(int kontrId) {
  SprzZakKontrRec wzor;
  wzor.KontrId = kontrId;
  int idx = 0;
  // Finds by key 1 through a template record that holds only the id; nullptr when no counterparty
  // has that id.
  return Kontrahenci.ZnajdzIdx(1, wzor, idx) ? Kontrahenci.Rek(idx) : nullptr;
}

namespace {
ObrMagRec* WierszTowaru(ObrMagBuf& buf, int towId) {
  ObrMagRec wzor;
  wzor.Klucz = towId;
  int idx = 0;
  // Key 11 matches the template's Klucz, the goods id; nullptr when absent.
  return buf.ZnajdzIdx(11, wzor, idx) ? buf.Rek(idx) : nullptr;
}
}  // namespace

ObrMagRec* DaneSprzZakKontr::GetWiersz(int kontrId, int towId, bool drugie) {
  SprzZakKontrRec* k = Znajdz(kontrId);
  if (!k) return nullptr;
  return WierszTowaru(*(drugie ? k->Wiersze2 : k->Wiersze1).GetBuf(), towId);
}

ObrMagRec* DaneSprzZakKontr::GetPozycja(int kontrId, int towId) {
  SprzZakKontrRec* k = Znajdz(kontrId);
  return k ? WierszTowaru(k->Pozycje, towId) : nullptr;
}

ObrMagBuf* DaneSprzZakKontr::GetWierszeKontrahenta(int kontrId) {
  SprzZakKontrRec* k = Znajdz(kontrId);
  return k ? k->Wiersze1.GetBuf() : nullptr;
}

void DaneSprzZakKontr::DodajPromocje() {
  const AnsiString dopisek = rapobrmag::Tekst("krecNazwa", " <na promocji>");
  for (int i = 0; i < Kontrahenci.GetIlosc(); ++i) {
    SprzZakKontrRec* k = Kontrahenci.Rek(i);
    ObrMagBuf& promocje = *k->Wiersze2.GetBuf();
    // Wiersze2 is sorted by key 11 before copying, so the appended rows follow that order.
    promocje.Sortuj(11, -1);
    for (int j = 0; j < promocje.GetIlosc(); ++j) {
      ObrMagRec kopia = *promocje.Rek(j);
      kopia.Nazwa += dopisek;
      k->Wiersze1.Dodaj(kopia);
    }
  }
}

void DaneSprzZakKontr::UsunZerowe() {
  // Both loops run backwards so that Usun doesn't shift rows still to visit; a counterparty is
  // dropped once its last row is gone.
  for (int i = Kontrahenci.GetIlosc() - 1; i >= 0; --i) {
    ObrMagBuf& w = *Kontrahenci.Rek(i)->Wiersze1.GetBuf();
    for (int j = w.GetIlosc() - 1; j >= 0; --j) {
      const ObrMagRec* r = w.Rek(j);
      // Quantities are rounded to 3 places and values to 2, so e.g. IloscPocz 0.0004 counts as
      // zero.
      if (KvRound(r->IloscPocz, 3) == 0 && KvRound(r->WartRozch, 2) == 0 && KvRound(r->WartPrzych, 2) == 0) w.Usun(j);
    }
    if (w.GetIlosc() == 0) Kontrahenci.Usun(i);
  }
}

void DaneSprzZakKontr::UstawKlasy(TMacSetOfIntegers& dostawcy, PowiazaniaDostawcow& powiazania, int sklepId) {
  for (int i = 0; i < Kontrahenci.GetIlosc(); ++i) {
    ObrMagBuf& w = *Kontrahenci.Rek(i)->Wiersze1.GetBuf();
    // Stores CzyInniDostawcy's result as the row's class, which PodsumujKlase matches against 0, 1
    // and 2.
    for (int j = 0; j < w.GetIlosc(); ++j) w.Rek(j)->Klasa = powiazania.CzyInniDostawcy(dostawcy, sklepId, w.Rek(j)->Klucz);
  }
}

void DaneSprzZakKontr::Podsumuj(int trybCen, int trybMarzy, bool tylkoZAsortymentem) {
  ZerujPola(Sumy);
  SumyDod[0] = SumyDod[1] = 0;
  for (int i = 0; i < Kontrahenci.GetIlosc(); ++i) {
    SprzZakKontrRec* k = Kontrahenci.Rek(i);
    ZerujPola(k->Sumy);
    // Rows come through PobierzWsk of Wiersze1, so they follow its current grouping.
    for (int j = 0; j < k->Wiersze1.GetIlosc(); ++j) {
      ObrMagRec* w = nullptr;
      k->Wiersze1.PobierzWsk(j, w);
      // With tylkoZAsortymentem set, rows without an assortment id are neither recalculated nor
      // counted.
      if (tylkoZAsortymentem && w->AsId <= 0) continue;
      // The row's margin is rewritten in place before it is added, so the sums follow the price
      // mode passed in.
      MarzaWiersza(*w, trybCen);
      w->MarzaProc = trybCen == 0   ? Procent(trybMarzy, w->WartPrzych, w->MarzaKwota)
                     : trybCen == 1 ? Procent(trybMarzy, w->WartPrzychBrt, w->MarzaKwota)
                                    : 0;
      DodajWiersz(k->Sumy, *w);
      DodajWiersz(Sumy, *w);
      // SumyDod collects only view-wide totals of the two extra values; counterparties get none.
      SumyDod[0] += w->WartDod3;
      SumyDod[1] += w->WartDod4;
    }
    MarzaSum(k->Sumy, trybCen, trybMarzy);
  }
  MarzaSum(Sumy, trybCen, trybMarzy);
}

void DaneSprzZakKontr::PodsumujKlasy(int trybCen, int trybMarzy) {
  for (int klasa = 0; klasa < 3; ++klasa) PodsumujKlase(trybCen, trybMarzy, klasa);
}

void DaneSprzZakKontr::PodsumujKlase(int trybCen, int trybMarzy, int klasa) {
  SumyKlasRec& razem = SumyKlas[klasa];
  ZerujPola(razem);
  for (int i = 0; i < Kontrahenci.GetIlosc(); ++i) {
    SprzZakKontrRec* k = Kontrahenci.Rek(i);
    SumyKlasRec& s = k->SumyKlas[klasa];
    ZerujPola(s);
    // Unlike Podsumuj, there is no assortment filter, row percentage or SumyDod here; only rows of
    // this class are counted.
    for (int j = 0; j < k->Wiersze1.GetIlosc(); ++j) {
      ObrMagRec* w = nullptr;
      k->Wiersze1.PobierzWsk(j, w);
      if (w->Klasa != klasa) continue;
      MarzaWiersza(*w, trybCen);
      DodajWiersz(s, *w);
      DodajWiersz(razem, *w);
    }
    MarzaSum(s, trybCen, trybMarzy);
  }
  MarzaSum(razem, trybCen, trybMarzy);
}
