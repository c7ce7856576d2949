// The turnover report's chart answers by report kind, and its attaching to an output window.
#include "reports/turnover/core/RapObrMag.h"
#include "reports/windows/FmRapOutput.h"

namespace {

// A kind's chart: offered, the key of its settings, where its first chart kind comes from.
enum class Rodzaj { Domyslny, Sprzedazy, Stanow, StanowNaDzien, Slupkowy, Rankingu };
// One report kind's chart: whether it is offered, its settings key, and which member gives its
// chart type.
struct WykresRodzaju {
  int rodzaj;
  bool wykres;
  const char* klucz;
  Rodzaj typ;
};
// Kinds 14 and 16 share one key. Some kinds that offer no chart still keep a key, which
// getChartKey returns anyway.
constexpr WykresRodzaju kWykresy[] = {
    {2, true, "Okna\\Raporty\\ObrMag\\ObrotyMag\\Chart\\", Rodzaj::Domyslny},
    {3, false, "", Rodzaj::Domyslny},
    {4, true, "Okna\\Raporty\\ObrMag\\SprzKasy\\Chart\\", Rodzaj::Sprzedazy},
    {5, true, "Okna\\Raporty\\ObrMag\\StanyIlWart\\Chart\\", Rodzaj::Stanow},
    {8, true, "Okna\\Raporty\\ObrMag\\TowZalegajace\\Chart\\", Rodzaj::Domyslny},
    {9, true, "Okna\\Raporty\\StanyNaDzien\\Chart\\", Rodzaj::StanowNaDzien},
    {10, true, "Okna\\Raporty\\HistoriaStanu\\Chart\\", Rodzaj::Slupkowy},
    {11, false, "Okna\\Raporty\\ObrMag\\OpakZalegajace\\Chart\\", Rodzaj::Domyslny},
    {12, false, "", Rodzaj::Domyslny},
    {13, false, "Okna\\Raporty\\ObrMag\\WymianaOpakowan\\Chart\\", Rodzaj::Domyslny},
    {14, true, "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Chart\\", Rodzaj::Rankingu},
    {16, true, "Okna\\Raporty\\ObrMag\\RankingDostawcow\\Chart\\", Rodzaj::Rankingu},
};

// Null for a kind not listed, which then has no chart, an empty key and the base class's chart
// type.
const WykresRodzaju* Wykres(int rodzaj) {
  for (const WykresRodzaju& w : kWykresy)
    if (w.rodzaj == rodzaj) return &w;
  return nullptr;
}

}  // namespace

// True only for a listed kind whose entry offers a chart.
bool TRapObrMag::CzyWykres() {
  const WykresRodzaju* w = Wykres(RodzajRaportu);
  return w && w->wykres;
}

AnsiString TRapObrMag::getChartKey() {
  const WykresRodzaju* w = Wykres(RodzajRaportu);
  return w ? AnsiString(w->klucz) : AnsiString();
}

// A kind without an entry, or with Domyslny, uses the base class's type. Slupkowy is always type
// 1; the others come from members of this report.
int TRapObrMag::getChartType() {
  const WykresRodzaju* w = Wykres(RodzajRaportu);
  switch (w ? w->typ : Rodzaj::Domyslny) {
    case Rodzaj::Sprzedazy: return RodzajWykresuSprzedazy;
    case Rodzaj::Stanow: return RodzajWykresuStanow;
    case Rodzaj::StanowNaDzien: return RodzajWykresuStanowNaDzien;
    case Rodzaj::Slupkowy: return 1;
    case Rodzaj::Rankingu: return GetRodzajWykresuRankingu();
    case Rodzaj::Domyslny: break;
  }
  return TOrxRapBase::getChartType();
}

// The window is given this report to show.
void TRapObrMag::PodlaczOkno(TFmRapOutput* okno) { okno->UstawRaport(this); }
