// A text grid over a model of many rows: opening it and scrolling to the last row. The cells
// are asked of the closure only when painted, so the time and the memory should not follow
// the row count. Reports the peak resident memory of the process after each run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTableView>
#include <cstdlib>

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/TextGrid.h"

namespace {

long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void BM_SiatkaOtworzIPrzewin(benchmark::State& state) {
  const int wiersze = static_cast<int>(state.range(0));
  long zapytania = 0;
  for (auto _ : state) {
    auto* okno = vcl::Create<TForm>(nullptr);
    okno->SetBounds(0, 0, 640, 480);
    auto* hd = new TMHeader(okno);
    hd->SetParent(okno);
    hd->SetAlign(alTop);
    hd->SetHeight(20);
    for (const char* n : {"Lp", "Kod", "Nazwa"}) {
      TMSection* s = hd->GetSections()->Add();
      s->SetName(n);
      s->SetTitle(n);
      s->SetSize(150);
    }
    auto* gr = new TMTextGrid(okno);
    gr->SetParent(okno);
    gr->SetAlign(alClient);
    gr->SetHeader(hd);
    gr->OnGetText = [&zapytania](TObject*, int col, int row, AnsiString& t) {
      ++zapytania;
      t = AnsiString(row * 3 + col);
    };
    gr->SetRowCount(wiersze);
    okno->Show();
    QApplication::processEvents();
    gr->SetRow(wiersze - 1);
    gr->ScrollToRow(wiersze - 1);
    QApplication::processEvents();
    if (gr->GetBottomRow() != wiersze - 1) state.SkipWithError("the last row is not on screen");
    okno->Free();
    QApplication::processEvents();
  }
  state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
  state.counters["cells_asked_per_run"] = static_cast<double>(zapytania) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SiatkaOtworzIPrzewin)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->Initialize();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
