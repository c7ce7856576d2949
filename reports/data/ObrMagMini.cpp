#include "reports/data/ObrMagMini.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Collate.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/TekstCmp.h"
#include "reports/utils/TekstTowaru.h"

namespace {

// The description texts the keys compare.
enum class PoleOpisu { Kod, JM, Stawka, Asortyment, Kategoria, Opis1, Opis2, Opis3, Opis4, Pkwiu, Sww };

// The goods text each description key reads, in PoleOpisu's order.
constexpr TTekstTowaru kTekstyOpisu[] = {
    TTekstTowaru::Kod,   TTekstTowaru::JM,    TTekstTowaru::Stawka, TTekstTowaru::Asortyment,
    TTekstTowaru::Kategoria, TTekstTowaru::Opis1, TTekstTowaru::Opis2, TTekstTowaru::Opis3,
    TTekstTowaru::Opis4, TTekstTowaru::Indeks2, TTekstTowaru::Indeks1,
};

// The text of the row's goods item into v; false for a row without one (a group row).
bool TekstOpisu(const RapTowarRec* t, PoleOpisu p, std::string_view& v) {
  if (!t) return false;
  v = TekstTowaru(*t, kTekstyOpisu[static_cast<int>(p)]);
  return true;
}

int Znak(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

int PorownajOpis(const ObrMagMiniRec& a, const ObrMagMiniRec& b, PoleOpisu p) {
  std::string_view x, y;
  if (!TekstOpisu(a.Towar, p, x) || !TekstOpisu(b.Towar, p, y)) return 0;
  return Znak(rtl::CollateCompareViews(x, y, false));
}

template <double ObrMagMiniPola::*Pole>
int PorownajLiczbe(const ObrMagMiniRec& a, const ObrMagMiniRec& b) {
  return KvCmp(a.*Pole, b.*Pole);
}

// One key: the ascending comparison of its field and whether equal rows go to the tie-break.
struct Klucz {
  int (*porownaj)(const ObrMagMiniRec&, const ObrMagMiniRec&);
  bool remis;
};

#define KV_OPIS(p) [](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return PorownajOpis(a, b, PoleOpisu::p); }
const Klucz kKluczeMini[23] = {
    {nullptr, false},
    {[](const ObrMagMiniRec&, const ObrMagMiniRec&) { return 0; }, true},  // 1: the tie-break itself
    {KV_OPIS(Kod), true},
    {KV_OPIS(JM), true},
    {KV_OPIS(Stawka), true},
    {KV_OPIS(Asortyment), true},
    {KV_OPIS(Kategoria), true},
    {KV_OPIS(Opis1), true},
    {KV_OPIS(Opis2), true},
    {KV_OPIS(Opis3), true},
    {KV_OPIS(Opis4), true},
    {PorownajLiczbe<&ObrMagMiniPola::IloscPocz>, true},
    {PorownajLiczbe<&ObrMagMiniPola::WartPocz>, true},
    {PorownajLiczbe<&ObrMagMiniPola::IloscPrzych>, true},
    {PorownajLiczbe<&ObrMagMiniPola::WartPrzych>, false},
    {PorownajLiczbe<&ObrMagMiniPola::IloscRozch>, true},
    {PorownajLiczbe<&ObrMagMiniPola::WartRozch>, true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.IloscKoncowa(), b.IloscKoncowa()); }, true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.WartoscKoncowa(), b.WartoscKoncowa()); }, true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.Klucz, b.Klucz); }, false},
    {KV_OPIS(Pkwiu), true},
    {KV_OPIS(Sww), true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.Kolejnosc, b.Kolejnosc); }, false},
};
#undef KV_OPIS

// The description text a key compares (keys 2 to 10, 20 and 21).
bool OpisKlucza(int k, PoleOpisu& p) {
  static const PoleOpisu kOpisy[] = {PoleOpisu::Kod, PoleOpisu::JM, PoleOpisu::Stawka, PoleOpisu::Asortyment, PoleOpisu::Kategoria,
                                PoleOpisu::Opis1, PoleOpisu::Opis2, PoleOpisu::Opis3, PoleOpisu::Opis4};
  if (k >= 2 && k <= 10) p = kOpisy[k - 2];
  else if (k == 20) p = PoleOpisu::Pkwiu;
  else if (k == 21) p = PoleOpisu::Sww;
  else return false;
  return true;
}

// The amount or number a key compares (keys 11 to 19 and 22).
double LiczbaKlucza(int k, const ObrMagMiniRec& w) {
  switch (k) {
    case 11: return w.IloscPocz;
    case 12: return w.WartPocz;
    case 13: return w.IloscPrzych;
    case 14: return w.WartPrzych;
    case 15: return w.IloscRozch;
    case 16: return w.WartRozch;
    case 17: return w.IloscKoncowa();
    case 18: return w.WartoscKoncowa();
    case 19: return w.Klucz;
    case 22: return w.Kolejnosc;
    default: return 0;
  }
}

std::atomic<uint32_t> g_szereg{0};

// The ranks of texts by their collation keys: equal keys share a rank. False without a collator.
bool RangiKluczy(const std::vector<std::string_view>& teksty, std::vector<int32_t>& rangi) {
  const std::size_t m = teksty.size();
  std::string klucze;
  std::vector<std::size_t> konce(m + 1, 0);
  for (std::size_t i = 0; i < m; ++i) {
    if (!rtl::CollateSortKey(teksty[i], false, klucze)) return false;
    konce[i + 1] = klucze.size();
  }
  auto klucz = [&](int32_t i) { return std::string_view(klucze.data() + konce[i], konce[i + 1] - konce[i]); };
  std::vector<int32_t> porz(m);
  std::iota(porz.begin(), porz.end(), 0);
  std::sort(porz.begin(), porz.end(), [&](int32_t a, int32_t b) { return klucz(a) < klucz(b); });
  rangi.assign(m, 0);
  int32_t r = -1;
  for (std::size_t j = 0; j < m; ++j) {
    if (j == 0 || klucz(porz[j - 1]) != klucz(porz[j])) ++r;
    rangi[porz[j]] = r;
  }
  return true;
}

// An amount as an unsigned integer of the same order (-0 as 0).
uint64_t KluczLiczby(double x) {
  const uint64_t b = std::bit_cast<uint64_t>(x + 0.0);
  return (b >> 63) ? ~b : (b | (uint64_t{1} << 63));
}

// The whole units of 10^-miejsca that KvRound(x, miejsca) holds. Read off x itself unless x lies
// within the error of its 15-digit decimal form of a half unit (there KvRound decides); false
// where KvRound keeps x unrounded or x is not a number.
bool JednostkiZaokraglenia(double x, int miejsca, int64_t& jednostki) {
  // The product's own error (half a unit in the last place) lies well within the margin.
  static const double kPotegi[] = {1e0, 1e1, 1e2, 1e3, 1e4};
  const double y = x * kPotegi[miejsca];
  const double ay = std::fabs(y);
  if (!(ay < 1e14)) return false;
  const double calkowite = std::floor(ay), reszta = ay - calkowite;
  if (std::fabs(reszta - 0.5) > 1e-13 * ay + 1e-12) {
    const int64_t n = static_cast<int64_t>(calkowite) + (reszta > 0.5 ? 1 : 0);
    jednostki = y < 0 ? -n : n;
  } else {
    jednostki = std::llround(static_cast<long double>(KvRound(x, miejsca)) * kPotegi[miejsca]);
  }
  return true;
}

// The number key k of a row as a word of the same order (keys 11 to 19 and 22); false where
// there is none (not a number, a closing figure KvRound keeps unrounded).
bool SlowoLiczby(int k, const ObrMagMiniRec& w, uint64_t& slowo) {
  if (k == 17 || k == 18) {
    // The closing figure is compared rounded: its count of rounding units.
    const int miejsca = k == 17 ? 3 : 4;
    const double x = k == 17 ? w.IloscPocz + w.IloscPrzych - w.IloscRozch : w.WartPocz + w.WartPrzych - w.WartRozch;
    int64_t jednostki = 0;
    if (!JednostkiZaokraglenia(x, miejsca, jednostki)) return false;
    slowo = static_cast<uint64_t>(jednostki) ^ (uint64_t{1} << 63);
    return true;
  }
  const double x = LiczbaKlucza(k, w);
  if (std::isnan(x)) return false;
  slowo = KluczLiczby(x);
  return true;
}

bool KluczLiczbowy(int k) { return (k >= 11 && k <= 19) || k == 22; }

// A row's key for the sorts by ranks: the column's, then its place by name; nr names the row.
struct WpisSortu {
  uint64_t glowny;
  uint32_t remis;
  uint32_t nr;
};

// The rows' nr in the order of their keys; rows of equal keys keep their order. The keys'
// differences share their low zero bits (whole amounts, whole rounding units): taken from
// their least and shifted past those bits they keep their order, and where that and the
// place by name fit 64 bits one word per row is sorted, least significant digit first in
// digits of at most 11 bits; else the 96 bits in digits of 8. Digits every row shares are
// skipped.
void SortujWpisy(std::vector<WpisSortu>& wpisy, std::vector<uint32_t>& porzadek) {
  const std::size_t n = wpisy.size();
  uint64_t najmniejszy = ~uint64_t{0}, najwiekszy = 0, roznice = 0;
  uint32_t najwiekszyRemis = 0;
  for (const WpisSortu& e : wpisy) {
    najmniejszy = std::min(najmniejszy, e.glowny);
    najwiekszy = std::max(najwiekszy, e.glowny);
    roznice |= e.glowny - wpisy[0].glowny;
    najwiekszyRemis = std::max(najwiekszyRemis, e.remis);
  }
  const int nieme = roznice ? std::countr_zero(roznice) : 0;
  const int bityGlowne = std::bit_width((najwiekszy - najmniejszy) >> nieme);
  const int bityRemisu = std::bit_width(najwiekszyRemis);
  porzadek.resize(n);
  if (bityGlowne + bityRemisu <= 64) {
    struct Slowo {
      uint64_t klucz;
      uint32_t nr;
    };
    const int bity = bityGlowne + bityRemisu;
    const int przejscia = (bity + 10) / 11;
    const int szer = przejscia ? (bity + przejscia - 1) / przejscia : 0;
    const uint64_t maska = (uint64_t{1} << szer) - 1;
    std::vector<Slowo> a(n), b(n);
    std::vector<uint32_t> liczniki(static_cast<std::size_t>(przejscia) << szer, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const WpisSortu& e = wpisy[i];
      const uint64_t k = (((e.glowny - najmniejszy) >> nieme) << bityRemisu) | e.remis;
      a[i] = {k, e.nr};
      for (int p = 0; p < przejscia; ++p) ++liczniki[(static_cast<std::size_t>(p) << szer) + ((k >> (p * szer)) & maska)];
    }
    for (int p = 0; p < przejscia; ++p) {
      uint32_t* l = &liczniki[static_cast<std::size_t>(p) << szer];
      const int przesun = p * szer;
      if (l[(a[0].klucz >> przesun) & maska] == n) continue;
      uint32_t od = 0;
      for (uint64_t c = 0; c <= maska; ++c) {
        const uint32_t ile = l[c];
        l[c] = od;
        od += ile;
      }
      for (const Slowo& e : a) b[l[(e.klucz >> przesun) & maska]++] = e;
      a.swap(b);
    }
    for (std::size_t i = 0; i < n; ++i) porzadek[i] = a[i].nr;
    return;
  }
  for (WpisSortu& e : wpisy) e.glowny -= najmniejszy;
  constexpr int kBity = 8, kCyfry = (96 + kBity - 1) / kBity;
  auto bajt = [](const WpisSortu& e, int b) {
    const unsigned __int128 k = (static_cast<unsigned __int128>(e.glowny) << 32) | e.remis;
    return static_cast<unsigned>(k >> (kBity * b)) & ((1u << kBity) - 1);
  };
  std::vector<std::array<uint32_t, 1u << kBity>> liczniki(kCyfry);
  for (auto& l : liczniki) l.fill(0);
  for (const WpisSortu& e : wpisy)
    for (int b = 0; b < kCyfry; ++b) ++liczniki[b][bajt(e, b)];
  std::vector<WpisSortu> bufor(n);
  for (int b = 0; b < kCyfry; ++b) {
    auto& l = liczniki[b];
    if (l[bajt(wpisy[0], b)] == static_cast<uint32_t>(n)) continue;
    uint32_t od = 0;
    for (uint32_t& c : l) {
      const uint32_t ile = c;
      c = od;
      od += ile;
    }
    for (const WpisSortu& e : wpisy) bufor[l[bajt(e, b)]++] = e;
    wpisy.swap(bufor);
  }
  for (std::size_t i = 0; i < n; ++i) porzadek[i] = wpisy[i].nr;
}

}  // namespace

double ObrMagMiniRec::IloscKoncowa() const { return KvRound(IloscPocz + IloscPrzych - IloscRozch, 3); }

double ObrMagMiniRec::WartoscKoncowa() const { return KvRound(WartPocz + WartPrzych - WartRozch, 4); }

int ObrMagMiniBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const int k = std::abs(klucz);
  if (k < 1 || k > 22) return 0;
  const int d = klucz < 0 ? -1 : 1;
  const ObrMagMiniRec& x = *static_cast<const ObrMagMiniRec*>(a);
  const ObrMagMiniRec& y = *static_cast<const ObrMagMiniRec*>(b);
  int r = d * kKluczeMini[k].porownaj(x, y);
  if (r != 0 || !kKluczeMini[k].remis) return r;
  r = d * Znak(rtl::CollateCompareViews(x.Nazwa.Widok(), y.Nazwa.Widok(), false));
  if (r != 0) return r;
  return KvCmp(x.Klucz, y.Klucz);
}

void ObrMagMiniBuf::DodajSumujac(const ObrMagMiniRec& n) {
  for (int i = 0; i < Ilosc; ++i) {
    ObrMagMiniRec* h = Rek(i);
    if (h->Klucz != n.Klucz) continue;
    h->IloscPocz += n.IloscPocz;
    h->WartPocz += n.WartPocz;
    h->MarzaPocz += n.MarzaPocz;
    h->IloscPrzych += n.IloscPrzych;
    h->WartPrzych += n.WartPrzych;
    h->MarzaPrzych += n.MarzaPrzych;
    h->WartKorekt += n.WartKorekt;
    h->IloscRozch += n.IloscRozch;
    h->WartRozch += n.WartRozch;
    h->MarzaRozch += n.MarzaRozch;
    return;
  }
  Dodaj(n);
}

void ObrMagMiniBuf::UszeregujNazwy() {
  SzeregNazw = 0;
  zapamietane_ = Zapamietane();
  const int n = Ilosc;
  std::vector<std::string_view> nazwy(n);
  for (int i = 0; i < n; ++i) nazwy[i] = Rek(i)->Nazwa.Widok();
  std::vector<int32_t> rangi;
  if (!RangiKluczy(nazwy, rangi)) return;
  // Rows by (name rank, Klucz); equal pairs share their places.
  std::vector<int32_t> porz(n);
  std::iota(porz.begin(), porz.end(), 0);
  auto para = [&](int32_t i) { return std::pair(rangi[i], Rek(i)->Klucz); };
  std::sort(porz.begin(), porz.end(), [&](int32_t a, int32_t b) { return para(a) < para(b); });
  int32_t r = -1;
  for (int j = 0; j < n; ++j) {
    if (j == 0 || para(porz[j - 1]) != para(porz[j])) ++r;
    Rek(porz[j])->RangaNazwy = r;
  }
  // The names descending: the groups of equal names from the last, each in Klucz ascending.
  r = -1;
  for (int e = n; e > 0;) {
    int a = e - 1;
    while (a > 0 && rangi[porz[a - 1]] == rangi[porz[e - 1]]) --a;
    for (int j = a; j < e; ++j) {
      if (j == a || para(porz[j - 1]) != para(porz[j])) ++r;
      Rek(porz[j])->RangaNazwyMalejaco = r;
    }
    e = a;
  }
  uint32_t s = ++g_szereg;
  if (s == 0) s = ++g_szereg;
  for (int i = 0; i < n; ++i) Rek(i)->Szereg = s;
  SzeregNazw = s;
  // What the sorts by number keys read waits for the first of them: a run that sorts only by
  // name (a report written to a file) keeps nothing more.
  Zapamietane& z = zapamietane_;
  z.ile = n;
  z.rozneMiejsca = r == n - 1;
  z.aktualne = true;
}

bool ObrMagMiniBuf::Zapamietaj() {
  Zapamietane& z = zapamietane_;
  const int n = Ilosc;
  if (SzeregNazw == 0 || !z.aktualne || n != z.ile) return false;
  if (z.rekordy.size() == static_cast<std::size_t>(n)) return true;
  // No row made or set since the ranking and as many as it ranked: the rows it ranked.
  for (int i = 0; i < n; ++i)
    if (Rek(i)->Szereg != SzeregNazw) return false;
  // The rows numbered in their present order, their places by name in that numbering.
  z.rekordy.assign(Elementy, Elementy + n);
  for (int kier = 0; kier < 2; ++kier) {
    z.rangi[kier].resize(n);
    for (int i = 0; i < n; ++i) z.rangi[kier][i] = static_cast<uint32_t>(kier == 0 ? Rek(i)->RangaNazwy : Rek(i)->RangaNazwyMalejaco);
    if (z.rozneMiejsca) {
      z.poNazwie[kier].resize(n);
      for (int i = 0; i < n; ++i) z.poNazwie[kier][z.rangi[kier][i]] = static_cast<uint32_t>(i);
    }
  }
  return true;
}

bool ObrMagMiniBuf::KluczeLiczby(int k) const {
  const Zapamietane& z = zapamietane_;
  const std::size_t n = z.rekordy.size();
  std::vector<uint64_t>& l = z.liczby[k];
  if (l.size() == n) return true;
  if (z.bezLiczb[k]) return false;
  // Once per key (the closing figures rounded once), from the rows as ranked.
  l.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!SlowoLiczby(k, *static_cast<const ObrMagMiniRec*>(z.rekordy[i]), l[i])) {
      l = {};
      z.bezLiczb[k] = true;
      return false;
    }
  return true;
}

bool ObrMagMiniBuf::NumeryWierszy(std::vector<uint32_t>& nr) const {
  const Zapamietane& z = zapamietane_;
  const std::size_t n = static_cast<std::size_t>(Ilosc);
  if (SzeregNazw == 0 || !z.aktualne || z.rekordy.size() != n) return false;
  if (z.ostatnie.size() == n && std::equal(Elementy, Elementy + n, z.ostatnie.begin())) {
    nr = z.porzadek;
  } else if (std::equal(Elementy, Elementy + n, z.rekordy.begin())) {
    nr.resize(n);
    std::iota(nr.begin(), nr.end(), 0u);
  } else {
    return false;
  }
  return true;
}

void ObrMagMiniBuf::ZapamietajPorzadek(const std::vector<uint32_t>& nr, const std::vector<uint32_t>& porzadek) {
  Zapamietane& z = zapamietane_;
  const std::size_t n = porzadek.size();
  z.porzadek.resize(n);
  for (std::size_t i = 0; i < n; ++i) z.porzadek[i] = nr[porzadek[i]];
  z.ostatnie.assign(Elementy, Elementy + n);
}

bool ObrMagMiniBuf::SortujWgZapamietanych(int klucz) {
  const int k = std::abs(klucz);
  const int d = klucz < 0 ? -1 : 1;
  const std::size_t n = static_cast<std::size_t>(Ilosc);
  const Zapamietane& z = zapamietane_;
  if (!KluczLiczbowy(k)) return false;
  std::vector<uint32_t> nr;
  if (!Zapamietaj() || !NumeryWierszy(nr) || !KluczeLiczby(k)) return false;
  const bool remis = kKluczeMini[k].remis;
  const uint64_t odwroc = d < 0 ? ~uint64_t{0} : 0;
  const std::vector<uint64_t>& liczby = z.liczby[k];
  const std::vector<uint32_t>& rangi = z.rangi[d > 0 ? 0 : 1];
  const std::vector<uint32_t>& poNazwie = z.poNazwie[d > 0 ? 0 : 1];
  std::vector<WpisSortu> wpisy(n);
  if (remis && poNazwie.size() == n) {
    // Every row its own place by name: the rows taken by name need only the column's key.
    for (std::size_t i = 0; i < n; ++i) {
      const uint32_t r = poNazwie[i];
      wpisy[i] = {liczby[r] ^ odwroc, 0, r};
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const uint32_t r = nr[i];
      wpisy[i] = {liczby[r] ^ odwroc, remis ? rangi[r] : 0, r};
    }
  }
  SortujWpisy(wpisy, nr);
  for (std::size_t i = 0; i < n; ++i) Elementy[i] = z.rekordy[nr[i]];
  zapamietane_.porzadek.swap(nr);
  zapamietane_.ostatnie.assign(Elementy, Elementy + n);
  return true;
}

bool ObrMagMiniBuf::SortujWgRang(int klucz) {
  const int n = Ilosc;
  if (SzeregNazw == 0) return false;
  const int k = std::abs(klucz);
  const int d = klucz < 0 ? -1 : 1;
  PoleOpisu opis{};
  const bool tekst = OpisKlucza(k, opis);
  const bool remis = kKluczeMini[k].remis;
  // A text column: its distinct texts ranked (no row or every row without the text: all equal).
  std::vector<int32_t> rangaWiersza;
  if (tekst) {
    // Texts that repeat (units, rates, groups) get their collation keys once per distinct text;
    // mostly different ones (codes) each their own, where finding the repeats costs more.
    int probka = 0, rozne = 0;
    {
      std::unordered_map<std::string_view, int32_t> pierwsze;
      for (int i = 0; i < n && probka < 1000; ++i)
        if (std::string_view t; TekstOpisu(Rek(i)->Towar, opis, t)) {
          ++probka;
          rozne += pierwsze.try_emplace(t, 0).second ? 1 : 0;
        }
    }
    const bool powtorzenia = 2 * rozne < probka;
    std::unordered_map<std::string_view, int32_t> sloty;
    std::vector<std::string_view> teksty;
    teksty.reserve(powtorzenia ? 0 : n);
    rangaWiersza.resize(n);
    int bez = 0;
    for (int i = 0; i < n; ++i) {
      if (Rek(i)->Szereg != SzeregNazw) return false;
      std::string_view t;
      if (!TekstOpisu(Rek(i)->Towar, opis, t)) {
        ++bez;
        continue;
      }
      if (!powtorzenia) {
        rangaWiersza[i] = static_cast<int32_t>(teksty.size());
        teksty.push_back(t);
        continue;
      }
      auto [it, nowy] = sloty.try_emplace(t, static_cast<int32_t>(teksty.size()));
      if (nowy) teksty.push_back(t);
      rangaWiersza[i] = it->second;
    }
    if (bez > 0 && bez < n) return false;  // a row without the text compares equal to any
    std::vector<int32_t> rangi;
    if (!RangiKluczy(teksty, rangi)) return false;
    if (bez == 0)
      for (int i = 0; i < n; ++i) rangaWiersza[i] = rangi[rangaWiersza[i]];
  }
  // The key of a row: the column's (reversed when descending), then its place by name.
  const uint64_t odwroc = d < 0 ? ~uint64_t{0} : 0;
  std::vector<WpisSortu> wpisy(n);
  for (int i = 0; i < n; ++i) {
    // The rows lie apart in memory: ask for those a few steps ahead while this one is read.
    if (i + 16 < n) __builtin_prefetch(&Rek(i + 16)->Szereg);
    const ObrMagMiniRec& w = *Rek(i);
    if (w.Szereg != SzeregNazw) return false;
    WpisSortu& e = wpisy[i];
    if (tekst) e.glowny = static_cast<uint64_t>(rangaWiersza[i]);
    else if (!SlowoLiczby(k, w, e.glowny)) return false;
    e.glowny ^= odwroc;
    e.remis = remis ? static_cast<uint32_t>(d > 0 ? w.RangaNazwy : w.RangaNazwyMalejaco) : 0;
    e.nr = static_cast<uint32_t>(i);
  }
  std::vector<uint32_t> porzadek, nr;
  SortujWpisy(wpisy, porzadek);
  const bool numery = NumeryWierszy(nr);
  std::vector<DataRecBase*> rekordy(Elementy, Elementy + n);
  for (int i = 0; i < n; ++i) Elementy[i] = rekordy[porzadek[i]];
  if (numery) ZapamietajPorzadek(nr, porzadek);
  return true;
}

void ObrMagMiniBuf::SortujElementy(int klucz) {
  const int k = std::abs(klucz);
  const int d = klucz < 0 ? -1 : 1;
  if (k < 1 || k > 22 || Ilosc < 2) {
    DataBufBase::SortujElementy(klucz);
    return;
  }
  if (SortujWgZapamietanych(klucz) || SortujWgRang(klucz)) return;
  PoleOpisu opis{};
  const bool tekst = OpisKlucza(k, opis);
  const bool remis = kKluczeMini[k].remis;
  // The sort keys of every row in one block: the text's (when the row has it), then the name's.
  const int n = Ilosc;
  std::string klucze;
  std::vector<std::size_t> konce;
  konce.reserve(2 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const ObrMagMiniRec& w = *Rek(i);
    if (tekst) {
      std::string_view t;
      if (TekstOpisu(w.Towar, opis, t) && !rtl::CollateSortKey(t, false, klucze)) break;
      konce.push_back(klucze.size());
    }
    if (remis) {
      if (!rtl::CollateSortKey(w.Nazwa.Widok(), false, klucze)) break;
      konce.push_back(klucze.size());
    }
  }
  const std::size_t naWiersz = (tekst ? 1 : 0) + (remis ? 1 : 0);
  if (konce.size() != naWiersz * n) {  // no collator: compare the texts themselves
    DataBufBase::SortujElementy(klucz);
    return;
  }
  // What the comparisons read, next to each other.
  struct Wpis {
    DataRecBase* rek;
    std::string_view tekst, nazwa;
    bool bezTekstu;  // no description: its text compares equal to any
    double liczba;
    int32_t Klucz;
  };
  std::vector<Wpis> wpisy(n);
  std::size_t od = 0, nr = 0;
  auto nastepny = [&] {
    std::string_view v(klucze.data() + od, konce[nr] - od);
    od = konce[nr++];
    return v;
  };
  for (int i = 0; i < n; ++i) {
    const ObrMagMiniRec& w = *Rek(i);
    Wpis& e = wpisy[i];
    e.rek = Elementy[i];
    e.Klucz = w.Klucz;
    e.liczba = tekst ? 0 : LiczbaKlucza(k, w);
    std::string_view t;
    e.bezTekstu = tekst && !TekstOpisu(w.Towar, opis, t);
    if (tekst) e.tekst = nastepny();
    if (remis) e.nazwa = nastepny();
  }
  auto porownaj = [&](int i, int j) {
    const Wpis& a = wpisy[i];
    const Wpis& b = wpisy[j];
    int r = 0;
    if (tekst) r = a.bezTekstu || b.bezTekstu ? 0 : KvBajtyCmp(a.tekst, b.tekst);
    else r = KvCmp(a.liczba, b.liczba);
    r *= d;
    if (r != 0 || !remis) return r;
    r = d * KvBajtyCmp(a.nazwa, b.nazwa);
    return r != 0 ? r : KvCmp(a.Klucz, b.Klucz);
  };
  SortujHoare(0, n - 1, porownaj, [&](int i, int j) { std::swap(wpisy[i], wpisy[j]); });
  for (int i = 0; i < n; ++i) Elementy[i] = wpisy[i].rek;
}
