/*
 * Implements the turnover kinds' data holders: choosing a goods parameter regroups an
 * ObrMagGrupBuf, clearing resets rows and totals, copying transfers rows (and for the stock
 * quantity holder the parameter choice), and the ranking rows are added, looked up, pruned of zero
 * rows and cut to the top N.
 */
#include "reports/turnover/core/DaneRodzajow.h"

#include "reports/data/Narzedzia.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

// Entry 0 is the shared BrakParametru, re-filled on every call with the text `idTekstu`. Entries
// 1..count map to list index n-1, e.g. with 3 parameters n=3 reads index 2 and n=4 gives null.
ParamRec* ListaParamTowarow::GetParam(int n, const char* idTekstu) {
  if (n == 0) {
    BrakParametru.ParId = 0;
    BrakParametru.Nazwa = rapobrmag::Tekst(idTekstu, "<nie wybrany>");
    return &BrakParametru;
  }
  if (n < 0 || n > Parametry.GetIlosc()) return nullptr;
  ParamRec* p = nullptr;
  Parametry.PobierzWsk(n - 1, p);
  return p;
}

void ListaParamTowarow::WybierzParam(int n, ObrMagGrupBuf& wiersze) {
  // The choice is stored before the check, so repeating the same n does nothing. A negative n or
  // one past the list is stored, but it leaves the rows as they are, because the n>0 test or
  // PobierzWsk fails.
  const bool zmiana = n != WybranyParam;
  WybranyParam = n;
  if (!zmiana) return;
  if (n == 0) {
    wiersze.Grupuj(nullptr);
    return;
  }
  ParamRec* p = nullptr;
  if (n > 0 && Parametry.PobierzWsk(n - 1, p)) wiersze.Grupuj(p);
}

void DaneObrotowMag::Czysc() {
  Wiersze.Czysc();
  Sumy.fill(0);
  BlokiTowarow.clear();
  IndeksObrotow.clear();
}

const RapTowarRec* DaneObrotowMag::TowarWiersza(TRapBuforTowarow& bufor, int towId) {
  bufor.UstawNaTowarze(towId);
  TRapBuforTowarow::TBlok blok = bufor.Blok();
  // A block is appended only when it differs from the last one held, so consecutive rows from the
  // same block add a single entry.
  if (BlokiTowarow.empty() || BlokiTowarow.back() != blok) BlokiTowarow.push_back(std::move(blok));
  return &bufor.Biezacy();
}

void DaneStanowIlWart::Czysc() {
  Lista.Czysc();
  Wiersze.Grupuj(nullptr);
  Wiersze.Czysc();
}

DaneStanowIlWart& DaneStanowIlWart::operator=(const DaneStanowIlWart& o) {
  if (this == &o) return *this;
  // Copies the parameters and the chosen index, but not BrakParametru, which GetParam re-fills
  // anyway.
  Lista.Parametry = o.Lista.Parametry;
  Lista.WybranyParam = o.Lista.WybranyParam;
  Wiersze.Kopiuj(o.Wiersze);
  return *this;
}

void DaneStanowNaDzien::Czysc() {
  Lista.Czysc();
  Wiersze.Grupuj(nullptr);
  Wiersze.Czysc();
  Sumy.fill(0);
}

DaneStanowNaDzien& DaneStanowNaDzien::operator=(const DaneStanowNaDzien& o) {
  if (this == &o) return *this;
  Wiersze.Kopiuj(o.Wiersze);
  Sumy = o.Sumy;
  return *this;
}

void DaneTowZaleg::Czysc() {
  for (auto& s : SumyCen) s.fill(0);
  Sumy.fill(0);
  Wiersze.Czysc();
  Wiersze2.Czysc();
}

void DaneRankingu::Czysc() {
  Wiersze.Czysc();
  Towary.Clear();
  Sumy.fill(0);
}

void DaneRankingu::DodajWiersz(int kontrId, const AnsiString& nazwa, const AnsiString& skrot) {
  ObrMagRec r;
  r.Klucz = r.Liczba2 = kontrId;
  r.NrDok = nazwa;
  r.Tekst1 = skrot;
  Wiersze.Dodaj(r);
}

ObrMagRec* DaneRankingu::ZnajdzWiersz(int kontrId) {
  ObrMagRec wzor;
  wzor.Klucz = kontrId;
  int idx = 0;
  // Looks up by Klucz using key 11.
  return Wiersze.ZnajdzIdx(11, wzor, idx) ? Wiersze.Rek(idx) : nullptr;
}

ObrMagRec* DaneRankingu::GetWiersz(int i) const { return i >= 0 && i < Wiersze.GetIlosc() ? Wiersze.Rek(i) : nullptr; }

void DaneRankingu::UsunZerowe() {
  // Walks backwards so that Usun does not shift rows not yet visited. Rounding treats e.g. a
  // quantity of 0.0004 as 0.
  for (int i = Wiersze.GetIlosc() - 1; i >= 0; --i) {
    const ObrMagRec* w = Wiersze.Rek(i);
    if (KvRound(w->IloscPocz, 3) == 0 && KvRound(w->WartRozch, 2) == 0) Wiersze.Usun(i);
  }
}

void DaneRankingu::Ogranicz(int ile, bool wgMarzy, int trybCen) {
  if (wgMarzy) {
    for (int i = 0; i < Wiersze.GetIlosc(); ++i) {
      ObrMagRec* w = Wiersze.Rek(i);
      w->MarzaKwota = trybCen == 1 ? w->WartRozchBrt - w->WartPrzychBrt : w->WartRozch - w->WartPrzych;
    }
    Wiersze.Sortuj(-12, -1);
  } else {
    Wiersze.Sortuj(-7, -1);
  }
  // Sorts by the negated key (-12 after the margin is filled, -7 otherwise), then deletes from the
  // end down to index `ile`. E.g. 10 rows with ile 3 remove indices 9..3; an ile of 0 or less
  // removes every row.
  for (int i = Wiersze.GetIlosc() - 1; i >= (ile > 0 ? ile : 0); --i) Wiersze.Usun(i);
}
