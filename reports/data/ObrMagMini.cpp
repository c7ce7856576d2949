#include "reports/data/ObrMagMini.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dizod/DizodText.h"
#include "platform/rtl/Collate.h"
#include "reports/data/Narzedzia.h"
#include "reports/utils/TowarOpisRec.h"

namespace {

// The description texts the keys compare.
enum class Opis { Kod, JM, Stawka, Asortyment, Kategoria, Opis1, Opis2, Opis3, Opis4, Pkwiu, Sww };

// The text of the description record, or null without a record (or while the record type
// lacks the field).
template <class T>
const AnsiString* Tekst(const T* o, Opis p) {
  if (!o) return nullptr;
#define KV_POLE(pole)                                             \
  if constexpr (requires { o->pole; }) return &o->pole; \
  else return nullptr;
  switch (p) {
    case Opis::Kod: KV_POLE(Kod)
    case Opis::JM: KV_POLE(JM)
    case Opis::Stawka: KV_POLE(StawkaNazwa)
    case Opis::Asortyment: KV_POLE(Asortyment)
    case Opis::Kategoria: KV_POLE(Kategoria)
    case Opis::Opis1: KV_POLE(Opis1)
    case Opis::Opis2: KV_POLE(Opis2)
    case Opis::Opis3: KV_POLE(Opis3)
    case Opis::Opis4: KV_POLE(Opis4)
    case Opis::Pkwiu: KV_POLE(Indeks2)
    case Opis::Sww: KV_POLE(Indeks1)
  }
#undef KV_POLE
  return nullptr;
}

int Znak(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

int PorownajOpis(const ObrMagMiniRec& a, const ObrMagMiniRec& b, Opis p) {
  const AnsiString* x = Tekst(a.Towar, p);
  const AnsiString* y = Tekst(b.Towar, p);
  if (!x || !y) return 0;
  return Znak(LkStrCmp(*x, *y));
}

template <double ObrMagMiniPola::*Pole>
int Liczba(const ObrMagMiniRec& a, const ObrMagMiniRec& b) {
  return KvCmp(a.*Pole, b.*Pole);
}

// One key: the ascending comparison of its field and whether equal rows go to the tie-break.
struct Klucz {
  int (*porownaj)(const ObrMagMiniRec&, const ObrMagMiniRec&);
  bool remis;
};

#define KV_OPIS(p) [](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return PorownajOpis(a, b, Opis::p); }
const Klucz kKlucze[23] = {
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
    {Liczba<&ObrMagMiniPola::IloscPocz>, true},
    {Liczba<&ObrMagMiniPola::WartPocz>, true},
    {Liczba<&ObrMagMiniPola::IloscPrzych>, true},
    {Liczba<&ObrMagMiniPola::WartPrzych>, false},
    {Liczba<&ObrMagMiniPola::IloscRozch>, true},
    {Liczba<&ObrMagMiniPola::WartRozch>, true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.IloscKoncowa(), b.IloscKoncowa()); }, true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.WartoscKoncowa(), b.WartoscKoncowa()); }, true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.Klucz, b.Klucz); }, false},
    {KV_OPIS(Pkwiu), true},
    {KV_OPIS(Sww), true},
    {[](const ObrMagMiniRec& a, const ObrMagMiniRec& b) { return KvCmp(a.Kolejnosc, b.Kolejnosc); }, false},
};
#undef KV_OPIS

// The description text a key compares (keys 2 to 10, 20 and 21).
bool OpisKlucza(int k, Opis& p) {
  static const Opis kOpisy[] = {Opis::Kod, Opis::JM, Opis::Stawka, Opis::Asortyment, Opis::Kategoria,
                                Opis::Opis1, Opis::Opis2, Opis::Opis3, Opis::Opis4};
  if (k >= 2 && k <= 10) p = kOpisy[k - 2];
  else if (k == 20) p = Opis::Pkwiu;
  else if (k == 21) p = Opis::Sww;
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

int PorownajKlucze(std::string_view a, std::string_view b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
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
  int r = d * kKlucze[k].porownaj(x, y);
  if (r != 0 || !kKlucze[k].remis) return r;
  r = d * Znak(LkStrCmp(x.Nazwa, y.Nazwa));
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

void ObrMagMiniBuf::SortujElementy(int klucz) {
  const int k = std::abs(klucz);
  const int d = klucz < 0 ? -1 : 1;
  if (k < 1 || k > 22 || Ilosc < 2) {
    DataBufBase::SortujElementy(klucz);
    return;
  }
  Opis opis{};
  const bool tekst = OpisKlucza(k, opis);
  const bool remis = kKlucze[k].remis;
  // The sort keys of every row in one block: the text's (when the row has it), then the name's.
  const int n = Ilosc;
  std::string klucze;
  std::vector<std::size_t> konce;
  konce.reserve(2 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const ObrMagMiniRec& w = *Rek(i);
    if (tekst) {
      const AnsiString* t = Tekst(w.Towar, opis);
      if (t && !rtl::CollateSortKey(*t, false, klucze)) break;
      konce.push_back(klucze.size());
    }
    if (remis) {
      if (!rtl::CollateSortKey(w.Nazwa, false, klucze)) break;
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
    e.bezTekstu = tekst && !Tekst(w.Towar, opis);
    if (tekst) e.tekst = nastepny();
    if (remis) e.nazwa = nastepny();
  }
  auto porownaj = [&](int i, int j) {
    const Wpis& a = wpisy[i];
    const Wpis& b = wpisy[j];
    int r = 0;
    if (tekst) r = a.bezTekstu || b.bezTekstu ? 0 : PorownajKlucze(a.tekst, b.tekst);
    else r = KvCmp(a.liczba, b.liczba);
    r *= d;
    if (r != 0 || !remis) return r;
    r = d * PorownajKlucze(a.nazwa, b.nazwa);
    return r != 0 ? r : KvCmp(a.Klucz, b.Klucz);
  };
  SortujHoare(0, n - 1, porownaj, [&](int i, int j) { std::swap(wpisy[i], wpisy[j]); });
  for (int i = 0; i < n; ++i) Elementy[i] = wpisy[i].rek;
}
