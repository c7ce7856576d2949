/*
 * Works out the prices, ordering and per-type summaries of a stock card. Prices come from each
 * row's value over its quantity, or from CenaPom, depending on TypPoz and TypDok. KartaMagBuf
 * orders rows by a column key. KartaMagTow::DodajDoPodsumowan folds counted rows into one receipt
 * and one issue summary row per document type.
 */
#include "reports/turnover/kinds/KartaMag.h"

#include <cstdlib>

#include "platform/brk/DateTools.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/dizod/DizodText.h"
#include "reports/data/Narzedzia.h"

double KartaMagRec::GetCenaPrzych() const {
  // TypPoz 6 divides by IloscPom. A zero divisor gives 0; e.g. value 10 over 3 units gives 3.33.
  const double dzielnik = TypPoz == 6 ? IloscPom : IloscPrzychod;
  return dzielnik == 0 ? 0 : KvRound(WartPrzych / dzielnik, 2);
}

double KartaMagRec::GetCenaRozch() const {
  // These rows take their stored CenaPom, rounded; TypPoz 4 takes a nonzero CenaPom unrounded.
  if (TypPoz == 6 || (TypPoz == 0 && (TypDok == 18 || TypDok == 34))) return KvRound(CenaPom, 2);
  if (TypPoz == 4 && CenaPom != 0) return CenaPom;
  return IloscRozchod == 0 ? 0 : KvRound(WartRozch / IloscRozchod, 2);
}

double KartaMagRec::GetCenaDet() const { return KvRound(CenaDet, 2); }
double KartaMagRec::GetCenaMag() const { return KvRound(CenaMag, 2); }
// Adds VAT with LkVatNaL's value read as a percent: 10.00 with 23 gives 12.30.
double KartaMagRec::GetCenaDetBrutto() const { return KvRound(CenaDet * (1 + LkVatNaL(Stawka) * 0.01), 2); }
double KartaMagRec::GetCenaMagBrutto() const { return KvRound(CenaMag * (1 + LkVatNaL(Stawka) * 0.01), 2); }

namespace {
int Tekst(const AnsiString& a, const AnsiString& b) { return KvCmp(LkStrCmp(a, b), 0); }
// A correction row after a row that is not one.
int PoKorekcie(const KartaMagRec* x, const KartaMagRec* y) { return KvCmp(x->Korekta, y->Korekta); }
}  // namespace

int KartaMagBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const KartaMagRec*>(a);
  const auto* y = static_cast<const KartaMagRec*>(b);
  int r = 0;
  switch (std::abs(klucz)) {
    case 1:
      r = KvCmp(x->Data.Val, y->Data.Val);
      if (r == 0) r = KvCmp(x->KolejnyWDniu, y->KolejnyWDniu);
      // Kolejnosc decides only when both rows carry one (-1 means not given). After that, a
      // correction row goes after a plain row.
      if (r == 0 && x->Kolejnosc != -1 && y->Kolejnosc != -1) r = KvCmp(x->Kolejnosc, y->Kolejnosc);
      if (r == 0) r = PoKorekcie(x, y);
      break;
    case 2:
      r = Tekst(x->NrDok, y->NrDok);
      if (r == 0) r = PoKorekcie(x, y);
      break;
    case 3: r = KvCmp(x->GetIloscPrzychod(), y->GetIloscPrzychod()); break;
    case 4: r = KvCmp(x->GetIloscRozchod(), y->GetIloscRozchod()); break;
    case 5: r = KvCmp(x->StanKonc, y->StanKonc); break;
    case 6: r = KvCmp(x->GetWartPrzych(), y->GetWartPrzych()); break;
    case 7: r = KvCmp(x->GetWartRozch(), y->GetWartRozch()); break;
    case 8: r = KvCmp(x->GetCenaPrzych(), y->GetCenaPrzych()); break;
    case 9: r = KvCmp(x->GetCenaRozch(), y->GetCenaRozch()); break;
    case 10: r = KvCmp(x->WartKonc, y->WartKonc); break;
    case 11: r = Tekst(x->Kontrahent, y->Kontrahent); break;
    case 12: r = Tekst(x->Adres, y->Adres); break;
    case 13: r = Tekst(x->Nip, y->Nip); break;
    case 14: r = KvCmp(x->CenaDet, y->CenaDet); break;
    case 15: r = KvCmp(x->CenaMag, y->CenaMag); break;
    case 16: r = KvCmp(TdtTools::DateCompare(x->Data, y->Data), 0); break;
    case 17:
      r = Tekst(x->Magazyn, y->Magazyn);
      if (r == 0) r = PoKorekcie(x, y);
      break;
    default: return 0;
  }
  // The sign flips the whole result, tie-breaks included.
  return klucz < 0 ? -r : r;
}

void KartaMagTow::Czysc() {
  BO.Czysc();
  Wiersze.Czysc();
  Dni.Czysc();
  PodsPrzych.Czysc();
  PodsRozch.Czysc();
  WartPoz6Plus = WartPoz6Minus = StanKonc = WartKonc = 0;
  IloscPrzychod = IloscRozchod = WartPrzych = WartRozch = 0;
  KorektaPrzych = KorektaRozch = KorektaSaldo = 0;
}

namespace {
// One side of the per-type summaries: ilosc, wart and korekta are the side's fields.
void DodajStrone(KartaMagBuf& pods, const KartaMagRec& w, double KartaMagPola::*ilosc, double KartaMagPola::*wart,
                 double KartaMagPola::*korekta, double KartaMagPola::*innaIlosc, double KartaMagPola::*innaWart,
                 double KartaMagPola::*innaKorekta) {
  for (int i = 0; i < pods.GetIlosc(); ++i) {
    KartaMagRec* p = pods.Rek(i);
    // Only the first summary row with the same TypDok is updated, so each type has one row per
    // side.
    if (p->TypDok != w.TypDok) continue;
    // A correction adds only its value, into the side's correction field; its quantity is ignored.
    if (w.Korekta) {
      p->*korekta += w.*wart;
    } else {
      p->*ilosc += w.*ilosc;
      p->*wart += w.*wart;
    }
    return;
  }
  // A new type starts from a copy of the row with the other side zeroed. E.g. a correction of
  // value 3 starts with korekta 3 and with quantity and value 0.
  KartaMagRec nowy = w;
  if (w.Korekta) {
    nowy.*korekta = w.*wart;
    nowy.*ilosc = nowy.*wart = 0;
  }
  nowy.*innaIlosc = nowy.*innaWart = nowy.*innaKorekta = 0;
  pods.Dodaj(nowy);
}
}  // namespace

void KartaMagTow::DodajDoPodsumowan(const KartaMagRec* w) {
  if (w->NieLiczony) return;
  using P = KartaMagPola;
  // A row with both sides nonzero goes into both summaries; NieLiczony rows go into none.
  if (w->IloscPrzychod != 0 || w->WartPrzych != 0)
    DodajStrone(PodsPrzych, *w, &P::IloscPrzychod, &P::WartPrzych, &P::KorektaPrzych, &P::IloscRozchod, &P::WartRozch,
                &P::KorektaRozch);
  if (w->IloscRozchod != 0 || w->WartRozch != 0)
    DodajStrone(PodsRozch, *w, &P::IloscRozchod, &P::WartRozch, &P::KorektaRozch, &P::IloscPrzychod, &P::WartPrzych,
                &P::KorektaPrzych);
}
