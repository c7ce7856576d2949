// The goods-sales report over the generated shop of the export benchmarks (SklepBench.h):
// own receipts of the second half of 2026, per goods item, against one SQL aggregate of the
// same sums the report's rows carry (quantity, gross sales and its VAT, gross retail value and
// its VAT for the discounts, purchase net and VAT) on the same engine, read through the same
// query layer. Before it is timed, the aggregate is compared goods item by goods item
// with a report run; a difference stops the benchmark with an error.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "bench/SklepBench.h"
#include "platform/db/KMQuery.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/support/RapBuforTowarow.h"
#include "tests/reports/sales/RaportSprzedazy.h"

namespace {

using kvbench::Sklep;

std::unique_ptr<Sklep> g_sklepy[2];

Sklep& DajSklep(bool pg) {
  if (!g_sklepy[pg]) g_sklepy[pg] = std::make_unique<Sklep>(pg);
  return *g_sklepy[pg];
}

struct Sumy {
  double ilosc = 0, brutto = 0, vat = 0, zak = 0, zakVat = 0, det = 0, detVat = 0;
};
using SumyTowarow = std::map<int, Sumy>;

// One run of the report; with `czytnik` the receipts go through the position reader instead
// of the grouped receipts query.
std::unique_ptr<TRaportSprzedazy> Uruchom(TDmORXWDWykazy& wykazy, bool czytnik) {
  auto r = std::make_unique<TRaportSprzedazy>(&wykazy);
  r->DokSprzedazy.set(5);
  r->CzyParagonyWlasne = true;
  r->CzyParagony = !czytnik;
  r->Wybor = wtWszystkieTowary;
  r->CzyWierszeTowarowe = true;
  r->PominZerowe = true;
  r->DataPocz = StrToDate("2026-07-01");
  r->DataKon = StrToDate("2026-12-31");
  const long towary = kvbench::Towarow();
  for (int i = 1; i <= towary; ++i) r->Towary.Add(i);
  TRapBuforTowarow* b = r->GetBuforTowarow();
  b->Wykazy = &wykazy;
  for (bool& k : b->Kolumny) k = true;
  b->KopiujTowaryZBazy(nullptr);
  TORXRapSprzedazTowarow::Przygotuj(r.get());
  return r;
}

// Sales are issues, kept in IloscMinus: sold quantities and the values that follow them count
// IloscMinus - IloscPlus.
const char* kAgregat =
    "SELECT P.TowId, SUM(ROUND(P.IloscMinus-P.IloscPlus,3)) AS Ilosc, "
    "SUM(CASE WHEN P.Stawka>0 THEN ROUND(P.Wartosc*(1.0+P.Stawka/10000.0),2) ELSE P.Wartosc END) AS Brutto, "
    "SUM(CASE WHEN P.Stawka>0 THEN ROUND((P.Stawka/10000.0)*ROUND(P.Wartosc*(1.0+P.Stawka/10000.0),2)"
    "/(1.0+P.Stawka/10000.0),2) ELSE 0 END) AS Vat, "
    "SUM(ROUND((P.IloscMinus-P.IloscPlus)*ROUND(P.CenaMag,2),2)) AS Zak, "
    "SUM(ROUND(ROUND((P.IloscMinus-P.IloscPlus)*ROUND(P.CenaMag,2),2)*P.Stawka/10000.0,2)) AS ZakVat, "
    "SUM(ROUND(ROUND((1.0+P.Stawka/10000.0)*P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)) AS Det, "
    "SUM(ROUND(ROUND(ROUND((1.0+P.Stawka/10000.0)*P.CenaDet,2)*(P.IloscMinus-P.IloscPlus),2)*(P.Stawka/10000.0)"
    "/(1.0+P.Stawka/10000.0),2)) AS DetVat "
    "FROM PozDok P JOIN Dok D ON P.DokId = D.DokId "
    "WHERE D.TypDok = 21 AND D.Aktywny <> 0 AND D.Data >= '2026-07-01' AND D.Data < '2027-01-01' "
    "GROUP BY P.TowId";

double Agregat(TORXBazaDanych* db, SumyTowarow* sumy) {
  TKMQuery q(nullptr);
  db->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add(kAgregat);
  q.Open();
  TMField *t = q.FieldByName("TowId"), *i = q.FieldByName("Ilosc"), *b = q.FieldByName("Brutto"),
          *v = q.FieldByName("Vat"), *z = q.FieldByName("Zak"), *zv = q.FieldByName("ZakVat"),
          *d = q.FieldByName("Det"), *dv = q.FieldByName("DetVat");
  double slad = 0;
  for (; !q.Eof(); q.Next()) {
    const Sumy s{i->GetAsFloat(), b->GetAsFloat(), v->GetAsFloat(), z->GetAsFloat(),
                 zv->GetAsFloat(), d->GetAsFloat(), dv->GetAsFloat()};
    slad += t->GetAsInteger() + s.ilosc + s.brutto + s.vat + s.zak + s.zakVat + s.det + s.detVat;
    if (sumy) (*sumy)[t->GetAsInteger()] = s;
  }
  q.Close();
  return slad;
}

std::string Roznica(const SumyTowarow& agregat, TSprzListaWierszy* lista) {
  if (!lista) return "the report has no rows";
  std::size_t n = 0;
  for (SprzWierszRec* w : lista->GetWiersze()) {
    auto it = agregat.find(w->Id);
    if (it == agregat.end()) return "goods item " + std::to_string(w->Id) + " not in the aggregate";
    const SprzWartosciRec& v = w->Wartosci[0];
    const Sumy& a = it->second;
    if (std::fabs(v.Ilosc - a.ilosc) > 1e-6 || std::fabs(v.WartSprzBrt - a.brutto) > 0.006 ||
        std::fabs(v.GetWartSprzVAT() - a.vat) > 0.011 || std::fabs(v.WartZakNet - a.zak) > 0.006 ||
        std::fabs(v.GetWartZakVAT() - a.zakVat) > 0.011 || std::fabs(v.RabatBrutto - (a.det - a.brutto)) > 0.011 ||
        std::fabs(v.RabatVat - (a.detVat - a.vat)) > 0.011)
      return "goods item " + std::to_string(w->Id) + " differs";
    ++n;
  }
  if (n != agregat.size()) return "row count differs";
  return std::string();
}

void BM_Agregat(benchmark::State& state, bool pg) {
  Sklep& s = DajSklep(pg);
  SumyTowarow sumy;
  Agregat(s.Db(), &sumy);
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  auto r = Uruchom(wykazy, false);
  r->WczytajDane(nullptr);
  if (const std::string b = Roznica(sumy, r->BiezacaLista); !b.empty()) state.SkipWithError(b.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(Agregat(s.Db(), nullptr));
  state.counters["wierszy"] = static_cast<double>(sumy.size());
}

void BM_Raport(benchmark::State& state, bool pg, bool czytnik) {
  Sklep& s = DajSklep(pg);
  TDmORXWDWykazy wykazy(nullptr, nullptr, s.Db());
  auto r = Uruchom(wykazy, czytnik);
  for (auto _ : state) {
    r->WczytajDane(nullptr);
    state.counters["wierszy"] = r->BiezacaLista ? static_cast<double>(r->BiezacaLista->GetWiersze().size()) : 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto dodaj = [](const char* nazwa, auto f) {
    benchmark::RegisterBenchmark(nazwa, f)->Unit(benchmark::kMillisecond)->Iterations(5);
  };
  dodaj("BM_AgregatSQL", [](benchmark::State& s) { BM_Agregat(s, false); });
  dodaj("BM_RaportSprzedazy", [](benchmark::State& s) { BM_Raport(s, false, false); });
  dodaj("BM_RaportSprzedazy_Czytnik", [](benchmark::State& s) { BM_Raport(s, false, true); });
  if (kvtest::FindPgServer().Available()) {
    dodaj("BM_AgregatSQL_PostgreSQL", [](benchmark::State& s) { BM_Agregat(s, true); });
    dodaj("BM_RaportSprzedazy_PostgreSQL", [](benchmark::State& s) { BM_Raport(s, true, false); });
    dodaj("BM_RaportSprzedazy_PostgreSQL_Czytnik", [](benchmark::State& s) { BM_Raport(s, true, true); });
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_sklepy[0].reset();
  g_sklepy[1].reset();
  return 0;
}
