/*
 * Implements the warehouse-turnover row ObrMagRec and its buffer ObrMagBuf. Rows copy ObrMagPola
 * as one block and copy the per-warehouse split and parameters through Kopiuj, while Zbior, Tekst2
 * and the two price flags stay with each record. DodajSumujac merges rows that share a Klucz, and
 * SumujMagazyny rebuilds the stock totals from the per-warehouse split. Sorting is driven by the
 * kKlucze table, where each key has a primary comparison and a tie rule. Porownaj and Uporzadkuj
 * apply the same table, but Uporzadkuj replaces text comparisons with precomputed collation sort
 * keys.
 */
#include "reports/data/ObrMagBuf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/Collate.h"
#include "platform/suite/ORXWartosci.h"
#include "reports/data/TekstCmp.h"

// Zbior starts empty with no reserved room instead of being copied; Magazyny and ParametryTowaru
// are filled by Kopiuj after the members are constructed.
ObrMagRec::ObrMagRec(const ObrMagRec& o)
    : DataRecBase(), ObrMagPola(o), DataDok(o.DataDok), Zbior(0), InniDostawcy(o.InniDostawcy) {
  Magazyny.Kopiuj(o.Magazyny);
  ParametryTowaru.Kopiuj(o.ParametryTowaru);
}

ObrMagRec& ObrMagRec::operator=(const ObrMagRec& o) {
  if (this == &o) return *this;
  static_cast<ObrMagPola&>(*this) = o;
  DataDok = o.DataDok;
  InniDostawcy = o.InniDostawcy;
  Magazyny.Kopiuj(o.Magazyny);
  ParametryTowaru.Kopiuj(o.ParametryTowaru);
  return *this;
}

void ObrMagRec::Czysc() {
  // Copying from a clear set keeps the texts' buffers for the next values.
  static const ObrMagPola pusty;
  // pusty is built once and shared; assigning it resets each ObrMagPola field to its initializer,
  // e.g. Stawka to -3 and JMId to -1, not to zero.
  static_cast<ObrMagPola&>(*this) = pusty;
  Zbior.Clear();
  Tekst2 = AnsiString();
  CenaDetUstalona = false;
  CenaEwUstalona = false;
  Magazyny.Czysc();
  ParametryTowaru.Czysc();
}

// Only the stock and turnover fields zeroed here are re-summed, and prices such as CenaDet keep
// their own values. For example, 10 units worth 45 give a stock price of 4.5, and two warehouses
// priced 4 and 6 with no stock give 5.
void ObrMagRec::SumujMagazyny() {
  IloscPocz = WartPrzych = WartPrzychBrt = WartRozch = WartRozchBrt = 0;
  IloscPrzych = IloscRozch = IloscKon = WartPocz = WartKon = WartPrzec = 0;
  StanCena = StanIlosc = StanWart = StanVAT = 0;
  RabatNetto = Kwota2 = Kwota3 = StanMin = StanMax = 0;
  for (int i = 0; i < Magazyny.Ilosc; ++i) {
    const ObrMagMagRec* m = Magazyny.Rek(i);
    IloscPocz += m->IloscPocz;
    WartPrzych += m->WartPrzych;
    WartPrzychBrt += m->WartPrzychBrt;
    WartRozch += m->WartRozch;
    WartRozchBrt += m->WartRozchBrt;
    IloscPrzych += m->IloscPrzych;
    IloscRozch += m->IloscRozch;
    IloscKon += m->IloscKon;
    WartPocz += m->WartPocz;
    WartKon += m->WartKon;
    WartPrzec += m->WartPrzec;
    StanCena += m->StanCena;
    StanIlosc += m->StanIlosc;
    StanWart += m->StanWart;
    StanVAT += m->StanVAT;
    RabatNetto += m->RabatNetto;
    Kwota2 += m->Kwota2;
    Kwota3 += m->Kwota3;
    StanMin += m->StanMin;
    StanMax += m->StanMax;
  }
  // Stock price: value over quantity; without stock the mean of the warehouses' prices.
  if (StanIlosc != 0) StanCena = StanWart / StanIlosc;
  else if (Magazyny.Ilosc > 1) StanCena = StanCena / Magazyny.Ilosc;
}

// Finds the row by a linear search on Klucz, so merging n rows costs up to n squared comparisons;
// only the first matching row absorbs the new one, and its texts stay unchanged.
void ObrMagBuf::DodajSumujac(const ObrMagRec& n) {
  ObrMagRec* h = nullptr;
  for (int i = 0; i < Ilosc; ++i)
    if (Rek(i)->Klucz == n.Klucz) {
      h = Rek(i);
      break;
    }
  if (!h) {
    Dodaj(n);
    return;
  }
  // Prices and MarzaProc are added like amounts, so after a merge they hold sums, not means.
  h->CenaDet += n.CenaDet;
  h->Cena2 += n.Cena2;
  h->Cena3 += n.Cena3;
  h->Cena4 += n.Cena4;
  h->AktCenaEw += n.AktCenaEw;
  h->Kwota1 += n.Kwota1;
  h->IleWZgrzewce += n.IleWZgrzewce;
  h->IloscPocz += n.IloscPocz;
  h->WartPrzych += n.WartPrzych;
  h->WartPrzychBrt += n.WartPrzychBrt;
  h->WartRozch += n.WartRozch;
  h->WartRozchBrt += n.WartRozchBrt;
  h->MarzaProc += n.MarzaProc;
  h->MarzaKwota += n.MarzaKwota;
  h->RabatNetto += n.RabatNetto;
  h->Kwota2 += n.Kwota2;
  h->Kwota3 += n.Kwota3;
  h->RabatBrutto += n.RabatBrutto;
  h->Kwota4 += n.Kwota4;
  h->Kwota5 += n.Kwota5;
  h->Kwota6 += n.Kwota6;
  h->IloscPrzych += n.IloscPrzych;
  h->IloscRozch += n.IloscRozch;
  h->IloscKon += n.IloscKon;
  h->WartPocz += n.WartPocz;
  h->WartKon += n.WartKon;
  h->WartPrzec += n.WartPrzec;
  h->StanIlosc += n.StanIlosc;
  h->StanWart += n.StanWart;
  h->StanCena += n.StanCena;
  h->StanVAT += n.StanVAT;
  h->VatMarzy += n.VatMarzy;
  h->StanMin += n.StanMin;
  h->StanMax += n.StanMax;
  // IleKgL takes the newest row's value instead of a sum.
  h->IleKgL = n.IleKgL;
  // The per-warehouse split is merged by DodajWartosci rather than replaced.
  h->Magazyny.DodajWartosci(n.Magazyny);
}

// ---- The 60 sort keys ----------------------------------------------------------------

namespace {

using Wiersz = ObrMagRec;
// Primary comparison of a key in direction d (-1 or 1); returns -1, 0 or 1.
using Pierwsze = int (*)(const Wiersz& a, const Wiersz& b, int d);

// What decides when the primary comparison is equal.
enum class Remis {
  Zero,         // 0
  T,            // Nazwa in direction d, then Klucz ascending, then 0
  KluczData,    // Klucz ascending, then DataDok newest first
  TData,        // T, then DataDok newest first
};

// One entry of kKlucze: pierwsze decides the order and remis breaks ties. When tekst is set,
// Uporzadkuj can replace the text comparison with collation keys.
struct KluczObrMag {
  Pierwsze pierwsze;
  Remis remis;
  AnsiString Wiersz::*tekst = nullptr;  // the one text field of the primary comparison, if so
};

// P is a pointer to a member of Wiersz of any type KvCmp accepts, and d flips the result.
template <auto P>
int Liczba(const Wiersz& a, const Wiersz& b, int d) {
  return d * KvCmp(a.*P, b.*P);
}
template <auto P>
int Tekst(const Wiersz& a, const Wiersz& b, int d) {
  return d * KvTekstCmp(a.*P, b.*P);
}
// A key whose primary comparison is the text field P.
template <auto P>
constexpr KluczObrMag T(Remis remis) {
  // Storing P as tekst lets Uporzadkuj precompute a sort key for the field.
  return {Tekst<P>, remis, P};
}
// Always reports equal, which leaves the order to the tie rule: key 1 sorts by name alone, and key
// 0 keeps all rows equal.
int Brak(const Wiersz&, const Wiersz&, int) { return 0; }
// The greater VAT code first in direction d.
int StawkaOdwrotnie(const Wiersz& a, const Wiersz& b, int d) { return -d * KvCmp(a.Stawka, b.Stawka); }
// Sales VAT is derived as gross minus net of issues, e.g. 123 − 100 = 23.
int VatSprzedazy(const Wiersz& a, const Wiersz& b, int d) {
  return d * KvCmp(a.WartRozchBrt - a.WartRozch, b.WartRozchBrt - b.WartRozch);
}
int VatZakupu(const Wiersz& a, const Wiersz& b, int d) {
  return d * KvCmp(a.WartPrzychBrt - a.WartPrzych, b.WartPrzychBrt - b.WartPrzych);
}
// Compares warehouse name, then document number, then name, with d flipping the whole chain; with
// remis Zero no tie-break follows.
int MagNrDokNazwa(const Wiersz& a, const Wiersz& b, int d) {
  int r = KvTekstCmp(a.MagNazwa, b.MagNazwa);
  if (r == 0) r = KvTekstCmp(a.NrDok, b.NrDok);
  if (r == 0) r = KvTekstCmp(a.Nazwa, b.Nazwa);
  return d * r;
}
int MagAsortNazwa(const Wiersz& a, const Wiersz& b, int d) {
  int r = KvTekstCmp(a.MagNazwa, b.MagNazwa);
  if (r == 0) r = KvTekstCmp(a.Asort, b.Asort);
  if (r == 0) r = KvTekstCmp(a.Nazwa, b.Nazwa);
  return d * r;
}
int MagKlucz(const Wiersz& a, const Wiersz& b, int d) {
  int r = KvCmp(a.MagId, b.MagId);
  if (r == 0) r = KvCmp(a.Klucz, b.Klucz);
  return d * r;
}
// Counts whole days from DataDok to today, so an older document gives more days: one ten days old
// gives 10. Date() is read again on each comparison.
int DniZalegania(const Wiersz& a, const Wiersz& b, int d) {
  double dzis = std::trunc(Date().Val);
  return d * KvCmp(dzis - std::trunc(a.DataDok.Val), dzis - std::trunc(b.DataDok.Val));
}
// The stock's distance above the minimum, which is negative below it.
int OdchMin(const Wiersz& a, const Wiersz& b, int d) { return d * KvCmp(a.StanIlosc - a.StanMin, b.StanIlosc - b.StanMin); }
int OdchMax(const Wiersz& a, const Wiersz& b, int d) { return d * KvCmp(a.StanIlosc - a.StanMax, b.StanIlosc - b.StanMax); }
// Retail prices are compared gross, through NettoDoBrutto with the row's VAT code narrowed to
// int16_t.
int CenaDetBrutto(const Wiersz& a, const Wiersz& b, int d) {
  return d * KvCmp(NettoDoBrutto(static_cast<int16_t>(a.Stawka), a.CenaDet),
                   NettoDoBrutto(static_cast<int16_t>(b.Stawka), b.CenaDet));
}

// Index = key.
const KluczObrMag kKlucze[61] = {
    /* 0 */ {Brak, Remis::Zero},
    /* 1 */ {Brak, Remis::T},
    /* 2 */ T<&Wiersz::Kod>(Remis::T),
    /* 3 */ {Liczba<&Wiersz::IloscPocz>, Remis::T},
    /* 4 */ {Liczba<&Wiersz::MarzaProc>, Remis::T},
    /* 5 */ {Liczba<&Wiersz::WartPrzych>, Remis::T},
    /* 6 */ {Liczba<&Wiersz::WartPrzychBrt>, Remis::T},
    /* 7 */ {Liczba<&Wiersz::WartRozch>, Remis::T},
    /* 8 */ {Liczba<&Wiersz::WartRozchBrt>, Remis::T},
    /* 9 */ {StawkaOdwrotnie, Remis::Zero},
    /* 10 */ T<&Wiersz::JMNazwa>(Remis::T),
    /* 11 */ {Liczba<&Wiersz::Klucz>, Remis::Zero},
    /* 12 */ {Liczba<&Wiersz::MarzaKwota>, Remis::T},
    /* 13 */ {VatSprzedazy, Remis::T},
    /* 14 */ {VatZakupu, Remis::T},
    /* 15 */ {Liczba<&Wiersz::IloscPrzych>, Remis::T},
    /* 16 */ {Liczba<&Wiersz::IloscRozch>, Remis::T},
    /* 17 */ {Liczba<&Wiersz::IloscKon>, Remis::T},
    /* 18 */ {Liczba<&Wiersz::WartPocz>, Remis::Zero},
    /* 19 */ {Liczba<&Wiersz::WartKon>, Remis::T},
    /* 20 */ {Liczba<&Wiersz::StanIlosc>, Remis::T},
    /* 21 */ {Liczba<&Wiersz::StanWart>, Remis::T},
    /* 22 */ {Liczba<&Wiersz::StanVAT>, Remis::T},
    /* 23 */ {Liczba<&Wiersz::StanCena>, Remis::T},
    /* 24 */ T<&Wiersz::Pkwiu>(Remis::T),
    /* 25 */ T<&Wiersz::NazwaSkr>(Remis::T),
    /* 26 */ {Liczba<&Wiersz::MagId>, Remis::Zero},
    /* 27 */ {MagNrDokNazwa, Remis::Zero},
    /* 28 */ {MagAsortNazwa, Remis::Zero},
    /* 29 */ T<&Wiersz::Asort>(Remis::T),
    /* 30 */ {MagKlucz, Remis::Zero},
    /* 31 */ {Liczba<&Wiersz::WartPrzec>, Remis::T},
    /* 32 */ T<&Wiersz::Sww>(Remis::Zero),
    /* 33 */ {Liczba<&Wiersz::RabatNetto>, Remis::T},
    /* 34 */ T<&Wiersz::Nazwa>(Remis::KluczData),
    /* 35 */ T<&Wiersz::Kod>(Remis::KluczData),
    /* 36 */ T<&Wiersz::NrDok>(Remis::T),
    /* 37 */ {Liczba<&Wiersz::DataDok>, Remis::T},
    /* 38 */ {DniZalegania, Remis::T},
    /* 39 */ {Liczba<&Wiersz::VatMarzy>, Remis::T},
    /* 40 */ {Liczba<&Wiersz::RabatBrutto>, Remis::T},
    /* 41 */ {Liczba<&Wiersz::Kwota4>, Remis::T},
    /* 42 */ T<&Wiersz::Opis1>(Remis::TData),
    /* 43 */ T<&Wiersz::Opis2>(Remis::TData),
    /* 44 */ T<&Wiersz::Opis3>(Remis::TData),
    /* 45 */ T<&Wiersz::Opis4>(Remis::TData),
    /* 46 */ T<&Wiersz::Kat>(Remis::TData),
    /* 47 */ T<&Wiersz::Tekst3>(Remis::TData),
    /* 48 */ {Liczba<&Wiersz::ArtId>, Remis::Zero},
    /* 49 */ {Liczba<&Wiersz::AsId>, Remis::Zero},
    /* 50 */ {Liczba<&Wiersz::StanMin>, Remis::T},
    /* 51 */ {Liczba<&Wiersz::StanMax>, Remis::T},
    /* 52 */ {OdchMin, Remis::T},
    /* 53 */ {OdchMax, Remis::T},
    /* 54 */ {Liczba<&Wiersz::AktCenaEw>, Remis::T},
    /* 55 */ {CenaDetBrutto, Remis::T},
    /* 56 */ T<&Wiersz::Producent>(Remis::T),
    /* 57 */ {StawkaOdwrotnie, Remis::T},
    /* 58 */ {Liczba<&Wiersz::IleWZgrzewce>, Remis::T},
    /* 59 */ {Liczba<&Wiersz::IleKgL>, Remis::T},
    /* 60 */ {Liczba<&Wiersz::StanWMagCentr>, Remis::T},
};

// A later DataDok first, whatever the direction.
template <class W>
int NajnowszePierwsze(const W& a, const W& b) {
  // The comparison is negated so that the later date sorts first; d is deliberately not applied.
  return -KvCmp(a.DataDok.Val, b.DataDok.Val);
}

// The tie rule after an equal primary comparison, over anything with the rows' Klucz and
// DataDok; nazwy() compares the names (-1, 0 or 1).
template <class W, class Nazwy>
int PoRemisie(Remis remis, const W& a, const W& b, int d, Nazwy&& nazwy) {
  // The name follows d but Klucz always ascends, so reversing a key reverses the names but not the
  // keys.
  auto remisT = [&] {
    int r = d * nazwy();
    return r != 0 ? r : KvCmp(a.Klucz, b.Klucz);
  };
  int r;
  switch (remis) {
    case Remis::Zero: return 0;
    case Remis::T: return remisT();
    case Remis::KluczData:
      r = KvCmp(a.Klucz, b.Klucz);
      return r != 0 ? r : NajnowszePierwsze(a, b);
    case Remis::TData:
      r = remisT();
      return r != 0 ? r : NajnowszePierwsze(a, b);
  }
  // Not reached for the four enum values; it keeps every path returning a value.
  return 0;
}

// Two collation sort keys in text order: -1, 0 or 1.
}  // namespace

int ObrMagBuf::Porownaj(int klucz, const DataRecBase* pa, const DataRecBase* pb) const {
  const Wiersz& a = *static_cast<const Wiersz*>(pa);
  const Wiersz& b = *static_cast<const Wiersz*>(pb);
  // For example, key -5 sorts by WartPrzych descending (d = -1, k = 5), and ties fall to the name
  // descending, then Klucz ascending. Any key above 60 compares all rows as equal.
  int d = klucz < 0 ? -1 : 1;
  int k = klucz < 0 ? -klucz : klucz;
  if (k > 60) return 0;
  const KluczObrMag& kl = kKlucze[k];
  int r = kl.pierwsze(a, b, d);
  if (r != 0) return r;
  // The name is compared directly with KvTekstCmp here, whereas Uporzadkuj compares the names'
  // collation keys.
  return PoRemisie(kl.remis, a, b, d, [&] { return KvTekstCmp(a.Nazwa, b.Nazwa); });
}

void ObrMagBuf::SortujElementy(int klucz) { Uporzadkuj(klucz, false); }

// An empty buffer returns before ParamSortowania and KluczSortowania change; otherwise the key is
// recorded only after the sort.
void ObrMagBuf::SortujStabilnie(int klucz) {
  if (Ilosc == 0) return;
  ParamSortowania = -1;
  Uporzadkuj(klucz, true);
  KluczSortowania = klucz;
}

// A key with no text in its primary or tie comparison, or a key out of range, sorts through
// Porownaj. Any other key builds its collation keys once per row, so each comparison becomes a
// byte comparison instead of collating the same pair again.
void ObrMagBuf::Uporzadkuj(int klucz, bool stabilnie) {
  // Without sort keys: the rows compared as they are.
  auto wprost = [&] {
    if (stabilnie)
      std::stable_sort(Elementy, Elementy + Ilosc,
                       [&](const DataRecBase* a, const DataRecBase* b) { return Porownaj(klucz, a, b) < 0; });
    else
      DataBufBase::SortujElementy(klucz);
  };
  const int d = klucz < 0 ? -1 : 1;
  const int k = klucz < 0 ? -klucz : klucz;
  const KluczObrMag* kl = k <= 60 ? &kKlucze[k] : nullptr;
  // Ties consult the name only for T and TData; KluczData and Zero never do.
  const bool nazwy = kl && (kl->remis == Remis::T || kl->remis == Remis::TData);
  if (!kl || (!kl->tekst && !nazwy)) {
    wprost();
    return;
  }
  // Each record's sort keys once, in one block: the primary text's, then the name's.
  const int n = Ilosc;
  // All the sort keys are packed into one string, and konce holds the end offset of each key, at
  // most two per row.
  std::string klucze;
  std::vector<std::size_t> konce;
  konce.reserve(2 * n);
  for (int i = 0; i < n; ++i) {
    const Wiersz& w = *Rek(i);
    if (kl->tekst) {
      // A failed CollateSortKey stops the loop early, and the count check below detects the
      // shortfall.
      if (!rtl::CollateSortKey(w.*(kl->tekst), false, klucze)) break;
      konce.push_back(klucze.size());
    }
    if (nazwy) {
      if (!rtl::CollateSortKey(w.Nazwa, false, klucze)) break;
      konce.push_back(klucze.size());
    }
  }
  // For example, key 42 (Opis1 with TData) needs 2 keys per row, so 10 rows need 20 ends; anything
  // short of that falls back to wprost.
  const std::size_t naRekord = (kl->tekst ? 1 : 0) + (nazwy ? 1 : 0);
  if (konce.size() != naRekord * n) {  // no collator: compare the texts themselves
    wprost();
    return;
  }

  // What the comparisons read, next to each other (the tie fields copied from the row).
  struct Wpis {
    const Wiersz* rek;
    std::string_view tekst, nazwa;
    int32_t Klucz;
    TDateTime DataDok;
  };
  std::vector<Wpis> wpisy(n);
  std::size_t od = 0, nr = 0;
  // Hands out the keys in the order they were appended (primary text, then name, row by row),
  // which matches the loop below.
  auto nastepny = [&] {
    std::string_view v(klucze.data() + od, konce[nr] - od);
    od = konce[nr++];
    return v;
  };
  for (int i = 0; i < n; ++i) {
    wpisy[i].rek = Rek(i);
    wpisy[i].Klucz = Rek(i)->Klucz;
    wpisy[i].DataDok = Rek(i)->DataDok;
    if (kl->tekst) wpisy[i].tekst = nastepny();
    if (nazwy) wpisy[i].nazwa = nastepny();
  }

  auto porownaj = [&](const Wpis& a, const Wpis& b) {
    // Byte order of the sort keys stands in for KvTekstCmp's text order; keys whose primary
    // comparison is not a text still call pierwsze on the records.
    int r = kl->tekst ? d * KvBajtyCmp(a.tekst, b.tekst) : kl->pierwsze(*a.rek, *b.rek, d);
    if (r != 0) return r;
    return PoRemisie(kl->remis, a, b, d, [&] { return KvBajtyCmp(a.nazwa, b.nazwa); });
  };
  // The stable branch uses std::stable_sort, and the other sorts indices 0..n-1 with SortujHoare
  // through compare and swap callbacks.
  if (stabilnie)
    std::stable_sort(wpisy.begin(), wpisy.end(), [&](const Wpis& a, const Wpis& b) { return porownaj(a, b) < 0; });
  else
    SortujHoare(0, n - 1, [&](int i, int j) { return porownaj(wpisy[i], wpisy[j]); },
                [&](int i, int j) { std::swap(wpisy[i], wpisy[j]); });
  // Only Elementy is rewritten in sorted order, and the records themselves never move.
  for (int i = 0; i < n; ++i) Elementy[i] = const_cast<Wiersz*>(wpisy[i].rek);
}
