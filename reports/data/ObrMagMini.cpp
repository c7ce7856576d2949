#include "reports/data/ObrMagMini.h"

#include <cstdlib>

#include "platform/dizod/DizodText.h"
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
