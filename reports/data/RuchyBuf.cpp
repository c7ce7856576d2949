// Sort keys of the movement and goods buffers (sale, receipt, per-goods rows, goods).
#include "reports/data/ObrMagTowBuf.h"
#include "reports/data/SprzedBuf.h"
#include "reports/data/TekstCmp.h"
#include "reports/data/TowBuf.h"
#include "reports/data/ZakupBuf.h"

int SprzedBuf::Porownaj(int klucz, const DataRecBase* pa, const DataRecBase* pb) const {
  const auto* a = static_cast<const SprzedRec*>(pa);
  const auto* b = static_cast<const SprzedRec*>(pb);
  // The sign of the key only flips the result through d. The key's absolute value chooses the
  // ordering.
  int d = klucz < 0 ? -1 : 1;
  switch (klucz < 0 ? -klucz : klucz) {
    case 0:
    case 1: {
      // A type-35 document right after its type-34 twin goes first.
      if (a->TypDok == 34 && b->TypDok == 35 && b->DokId == a->DokId + 1) return d;
      // The mirror case keeps the pair in order whichever of the two the sort passes as a.
      if (b->TypDok == 34 && a->TypDok == 35 && a->DokId == b->DokId + 1) return -d;
      // Other pairs order by date, then by KolejnyWDniu, then by Kolejnosc.
      int r = KvCmp(a->Data.Val, b->Data.Val);
      if (r == 0) r = KvCmp(a->KolejnyWDniu, b->KolejnyWDniu);
      if (r == 0) r = KvPorownajKolejnosc(a->Kolejnosc, b->Kolejnosc);
      return d * r;
    }
    case 2: {
      // Key 2 orders by DokId then Kolejnosc, without the 34/35 pairing.
      int r = KvCmp(a->DokId, b->DokId);
      if (r == 0) r = KvPorownajKolejnosc(a->Kolejnosc, b->Kolejnosc);
      return d * r;
    }
    // Keys above 2 compare equal.
    default: return 0;
  }
}

int ZakupBuf::Porownaj(int klucz, const DataRecBase* pa, const DataRecBase* pb) const {
  const auto* a = static_cast<const ZakupRec*>(pa);
  const auto* b = static_cast<const ZakupRec*>(pb);
  int d = klucz < 0 ? -1 : 1;
  int r;
  switch (klucz < 0 ? -klucz : klucz) {
    case 0:
    case 1:
      r = KvCmp(a->Data.Val, b->Data.Val);
      if (r == 0) r = KvCmp(a->KolejnyWDniu, b->KolejnyWDniu);
      break;
    case 2: r = KvCmp(a->DokId, b->DokId); break;
    default: return 0;
  }
  // This Kolejnosc tie-break is shared by keys 0, 1 and 2.
  if (r == 0) r = KvPorownajKolejnosc(a->Kolejnosc, b->Kolejnosc);
  return d * r;
}

int ObrMagTowBuf::Porownaj(int klucz, const DataRecBase* pa, const DataRecBase* pb) const {
  const auto* a = static_cast<const ObrMagTowRec*>(pa);
  const auto* b = static_cast<const ObrMagTowRec*>(pb);
  int d = klucz < 0 ? -1 : 1;
  switch (klucz < 0 ? -klucz : klucz) {
    // Key 1 compares only TowId, so one item's rows in several warehouses compare equal. Key 2
    // adds MagId.
    case 1: return d * KvCmp(a->TowId, b->TowId);
    case 2: {
      int r = KvCmp(a->TowId, b->TowId);
      return d * (r != 0 ? r : KvCmp(a->MagId, b->MagId));
    }
    // Key 0 compares equal here, unlike the sale and receipt buffers, where 0 acts as key 1.
    default: return 0;
  }
}

namespace {
enum class Rodzaj { Tekst, Liczba, Kwota };
// Exactly one of the three member pointers is set, matching rodzaj, and the other two stay null.
struct KluczTow {
  Rodzaj rodzaj;
  AnsiString TowRec::*tekst;
  int32_t TowRec::*liczba;
  double TowRec::*kwota;
};
constexpr KluczTow T(AnsiString TowRec::*p) { return {Rodzaj::Tekst, p, nullptr, nullptr}; }
constexpr KluczTow L(int32_t TowRec::*p) { return {Rodzaj::Liczba, nullptr, p, nullptr}; }
constexpr KluczTow K(double TowRec::*p) { return {Rodzaj::Kwota, nullptr, nullptr, p}; }
// Index = key; keys 0, 19 and 20 compare equal.
const KluczTow kTabela[22] = {
    K(nullptr),            T(&TowRec::Tekst1),  T(&TowRec::Tekst3),   T(&TowRec::Tekst4),  T(&TowRec::Tekst5),
    T(&TowRec::Tekst8),    L(&TowRec::Liczba11), K(&TowRec::Kwota5),  K(&TowRec::Kwota7),  K(&TowRec::Kwota6),
    T(&TowRec::Tekst6),    K(&TowRec::Kwota11), K(&TowRec::Kwota10),  L(&TowRec::Liczba1), K(&TowRec::Kwota2),
    K(&TowRec::Kwota1),    T(&TowRec::Tekst7),  K(&TowRec::Kwota9),   K(&TowRec::Kwota8),  K(nullptr),
    K(nullptr),            K(&TowRec::Kwota12),
};
}  // namespace

int TowBuf::Porownaj(int klucz, const DataRecBase* pa, const DataRecBase* pb) const {
  const auto* a = static_cast<const TowRec*>(pa);
  const auto* b = static_cast<const TowRec*>(pb);
  int d = klucz < 0 ? -1 : 1;
  int k = klucz < 0 ? -klucz : klucz;
  // Keys 22 and above, of either sign, compare equal, and they never index the table.
  if (k >= 22) return 0;
  const KluczTow& t = kTabela[k];
  switch (t.rodzaj) {
    // Text keys use KvTekstCmp, while number and amount keys use KvCmp.
    case Rodzaj::Tekst: return d * KvTekstCmp(a->*t.tekst, b->*t.tekst);
    case Rodzaj::Liczba: return d * KvCmp(a->*t.liczba, b->*t.liczba);
    // The null amount pointer in entries 0, 19 and 20 makes those keys compare equal.
    case Rodzaj::Kwota: return t.kwota ? d * KvCmp(a->*t.kwota, b->*t.kwota) : 0;
  }
  return 0;
}
