// Sorting a million-row goods-turnover table (kind 2) through the report's column sort,
// against std::sort of the same column's keys alone (texts in the Polish collation, amounts
// as numbers). The goal: the table sort takes at most twice the plain sort of its keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "platform/dizod/DizodText.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/utils/TekstTowaru.h"

namespace {

constexpr int kWiersze = 1000000;

// A column: its key, and the key value of a row (a text, or an amount when tekst is null).
struct Kolumna {
  const char* Klucz;
  std::string_view (*Tekst)(const ObrMagMiniRec&);
  double (*Liczba)(const ObrMagMiniRec&);
};
const Kolumna kKolumny[] = {
    {"Nazwa", [](const ObrMagMiniRec& w) { return w.Nazwa.Widok(); }, nullptr},
    {"Kod", [](const ObrMagMiniRec& w) { return TekstTowaru(*w.Towar, TTekstTowaru::Kod); }, nullptr},
    {"JMNazwa", [](const ObrMagMiniRec& w) { return TekstTowaru(*w.Towar, TTekstTowaru::JM); }, nullptr},
    {"Stawka", [](const ObrMagMiniRec& w) { return TekstTowaru(*w.Towar, TTekstTowaru::Stawka); }, nullptr},
    {"Asort", [](const ObrMagMiniRec& w) { return TekstTowaru(*w.Towar, TTekstTowaru::Asortyment); }, nullptr},
    {"Kat", [](const ObrMagMiniRec& w) { return TekstTowaru(*w.Towar, TTekstTowaru::Kategoria); }, nullptr},
    {"IloscPocz", nullptr, [](const ObrMagMiniRec& w) { return w.IloscPocz; }},
    {"WartPocz", nullptr, [](const ObrMagMiniRec& w) { return w.WartPocz; }},
    {"IloscPrzych", nullptr, [](const ObrMagMiniRec& w) { return w.IloscPrzych; }},
    {"WartPrzych", nullptr, [](const ObrMagMiniRec& w) { return w.WartPrzych; }},
    {"IloscRozch", nullptr, [](const ObrMagMiniRec& w) { return w.IloscRozch; }},
    {"WartRozch", nullptr, [](const ObrMagMiniRec& w) { return w.WartRozch; }},
    {"IloscKon", nullptr, [](const ObrMagMiniRec& w) { return w.IloscKoncowa(); }},
    {"WartKon", nullptr, [](const ObrMagMiniRec& w) { return w.WartoscKoncowa(); }},
};

// A shop of a million goods: units, rates, assortments and categories repeat; amounts are
// whole numbers below a thousand, so equal keys are common and the ties are ordered by name.
struct Sklep {
  Sklep() {
    std::mt19937 los(7);
    const char* jm[] = {"szt", "kg", "l", "opak", "m"};
    const int stawki[] = {2300, 800, 500, 0};
    opisy = std::make_unique<RapTowarRec[]>(kWiersze);
    raport.RodzajRaportu = 2;
    raport.DaneObrotow = std::make_unique<DaneObrotowMag>();
    ObrMagMiniBuf& w = raport.DaneObrotow->Wiersze;
    w.Rezerwuj(kWiersze);
    ObrMagMiniRec r;
    for (int i = 0; i < kWiersze; ++i) {
      RapTowarRec& o = opisy[i];
      o.TowId = i + 1;
      o.Wlasne.Ustaw(TTekstyWlasneTowaru::Kod, AnsiString::Format("590%09u", static_cast<unsigned>(los() % 1000000000u)));
      o.Slowniki.Ustaw(TTekstySlownikowTowaru::JM, jm[los() % 5]);
      o.Stawka = stawki[los() % 4];
      o.Slowniki.Ustaw(TTekstySlownikowTowaru::Asortyment, AnsiString::Format("Asortyment %03u", static_cast<unsigned>(los() % 200)));
      o.KatId = static_cast<int>(los() % 50) + 1;
      o.Slowniki.Ustaw(TTekstySlownikowTowaru::Kategoria, AnsiString::Format("Kategoria %02u", static_cast<unsigned>(o.KatId - 1)));
      r.Towar = &o;
      r.Klucz = i + 1;
      r.Nazwa = AnsiString::Format("Towar %s %07u", (los() % 2) ? "żółty" : "zielony", static_cast<unsigned>(los() % kWiersze));
      r.IloscPocz = los() % 1000, r.WartPocz = los() % 1000, r.IloscPrzych = los() % 1000;
      r.WartPrzych = los() % 1000, r.IloscRozch = los() % 1000, r.WartRozch = los() % 1000;
      w.Dodaj(r);
    }
    w.UszeregujNazwy();  // as the loading's summary leaves the rows
    szereg = w.SzeregNazw;
    poczatek.assign(w.Elementy, w.Elementy + w.Ilosc);
  }
  void Przywroc() {
    ObrMagMiniBuf& w = raport.DaneObrotow->Wiersze;
    std::memcpy(w.Elementy, poczatek.data(), poczatek.size() * sizeof(DataRecBase*));
  }
  std::unique_ptr<RapTowarRec[]> opisy;
  TRapObrMag raport{nullptr};
  std::vector<DataRecBase*> poczatek;
  uint32_t szereg = 0;
};

Sklep& DaneSklepu() {
  static Sklep s;
  return s;
}

// range(1): 1 sorts with the names ranked by the loading, 0 as without a ranking (every sort
// builds the names' collation keys).
void BM_SortTabeli(benchmark::State& state) {
  Sklep& s = DaneSklepu();
  const Kolumna& k = kKolumny[state.range(0)];
  state.SetLabel(AnsiString(k.Klucz).str() + (state.range(1) ? "" : " (bez rang)"));
  ObrMagMiniBuf& w = s.raport.DaneObrotow->Wiersze;
  w.SzeregNazw = state.range(1) ? s.szereg : 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.Przywroc();
    state.ResumeTiming();
    s.raport.Sortuj(k.Klucz, 1);
  }
  w.SzeregNazw = s.szereg;
}

// The ranking itself, once per loading.
void BM_UszeregujNazwy(benchmark::State& state) {
  Sklep& s = DaneSklepu();
  ObrMagMiniBuf& w = s.raport.DaneObrotow->Wiersze;
  for (auto _ : state) {
    state.PauseTiming();
    s.Przywroc();
    state.ResumeTiming();
    w.UszeregujNazwy();
  }
  s.szereg = w.SzeregNazw;
}

void BM_StdSortKluczy(benchmark::State& state) {
  Sklep& s = DaneSklepu();
  const Kolumna& k = kKolumny[state.range(0)];
  state.SetLabel(k.Klucz);
  const ObrMagMiniBuf& w = s.raport.DaneObrotow->Wiersze;
  std::vector<AnsiString> teksty;
  std::vector<double> liczby;
  for (int i = 0; i < w.Ilosc; ++i) {
    const ObrMagMiniRec& r = *static_cast<const ObrMagMiniRec*>(s.poczatek[i]);
    if (k.Tekst) teksty.push_back(AnsiString(k.Tekst(r)));
    else liczby.push_back(k.Liczba(r));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto t = teksty;
    auto l = liczby;
    state.ResumeTiming();
    if (k.Tekst) std::sort(t.begin(), t.end(), [](const AnsiString& a, const AnsiString& b) { return LkStrCmp(a, b) < 0; });
    else std::sort(l.begin(), l.end());
    benchmark::DoNotOptimize(t.data());
    benchmark::DoNotOptimize(l.data());
  }
}

}  // namespace

// Per column the table sort (ranked, then without ranks) and std::sort of its keys one after the
// other, so that a busy machine weighs on both sides of a ratio alike.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (int k = 0; k <= 13; ++k) {
    benchmark::RegisterBenchmark("BM_SortTabeli", BM_SortTabeli)->Args({k, 1})->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_StdSortKluczy", BM_StdSortKluczy)->Arg(k)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("BM_SortTabeli", BM_SortTabeli)->Args({k, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
  }
  benchmark::RegisterBenchmark("BM_UszeregujNazwy", BM_UszeregujNazwy)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
