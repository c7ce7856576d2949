// A 2 000-row printout laid out by the print engine and written as PDF, against drawing the
// same texts and frame lines at the same places straight onto a QPdfWriter. The places come
// from one layout made before the timed runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintMetrics.h"
#include "platform/print/MPrintProject.h"
#include "platform/print/MPrintRender.h"
#include "platform/vcl/RunMode.h"

namespace {

// The record count each layout is given; the pages follow from the layout.
constexpr int kWiersze = 2000;

// Unlike the memory benchmark's project, it has column text widths and a title for every data
// column, and its record row is 40 high.
const char kProjekt[] = R"({"format": "m5p", "version": 1, "bands": [
 {"name": "Linia",
  "styles": [{"name": "S", "font": "Arial", "size": 8}, {"name": "B", "font": "Arial", "size": 8, "bold": true}],
  "columns": [{"name": "_0", "width": 3, "textWidth": 1}, {"name": "Lp", "width": 100, "textWidth": 5},
              {"name": "_1", "width": 3, "textWidth": 1}, {"name": "Nazwa", "width": 700, "textWidth": 30},
              {"name": "_2", "width": 3, "textWidth": 1}, {"name": "Ilosc", "width": 250, "textWidth": 10},
              {"name": "_3", "width": 3, "textWidth": 1}, {"name": "Cena", "width": 250, "textWidth": 10},
              {"name": "_4", "width": 3, "textWidth": 1}, {"name": "Wartosc", "width": 300, "textWidth": 12},
              {"name": "_5", "width": 3, "textWidth": 1}, {"name": "Vat", "width": 150, "textWidth": 6},
              {"name": "_6", "width": 3, "textWidth": 1}],
  "rows": [{"name": "_G", "height": 3}, {"name": "Nagl", "height": 45}, {"name": "_D", "height": 3},
           {"name": "Rek", "height": 40}],
  "fields": [
   {"name": "RN", "columns": ["_0", "_6"], "rows": ["_G", "_D"], "frames": [1, 1, 1, 1]},
   {"name": "TLp", "columns": "Lp", "rows": "Nagl", "style": "B", "text": "Lp."},
   {"name": "TNazwa", "columns": "Nazwa", "rows": "Nagl", "style": "B", "text": "Nazwa towaru"},
   {"name": "TIlosc", "columns": "Ilosc", "rows": "Nagl", "style": "B", "alignH": "right", "text": "Ilość"},
   {"name": "TCena", "columns": "Cena", "rows": "Nagl", "style": "B", "alignH": "right", "text": "Cena"},
   {"name": "TWartosc", "columns": "Wartosc", "rows": "Nagl", "style": "B", "alignH": "right", "text": "Wartość"},
   {"name": "TVat", "columns": "Vat", "rows": "Nagl", "style": "B", "alignH": "right", "text": "VAT"},
   {"name": "R", "columns": ["_0", "_6"], "rows": "Rek", "frames": [1, 0, 1, 0]},
   {"name": "Lp", "columns": "Lp", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Nazwa", "columns": "Nazwa", "rows": "Rek", "style": "S"},
   {"name": "Ilosc", "columns": "Ilosc", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Cena", "columns": "Cena", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Wartosc", "columns": "Wartosc", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Vat", "columns": "Vat", "rows": "Rek", "style": "S", "alignH": "right"}]},
 {"name": "Stopka", "styles": [{"name": "S", "font": "Arial", "size": 8}],
  "columns": [{"name": "C", "width": 1900, "textWidth": 80}], "rows": [{"name": "R", "height": 40}],
  "fields": [{"name": "NrStrony", "columns": "C", "rows": "R", "alignH": "right"}]}
]})";

// The bands are read once and reused. Zbuduj lays them out into whatever document it is given, so
// each timed iteration can start from a fresh document.
struct Wydruk {
  TMPrintBand linia, stopka;
  Wydruk(const std::string& plik) {
    TMPrintProject p;
    p.SetPath(plik.c_str());
    p.ReadBand(&linia, "Linia", true);
    p.ReadBand(&stopka, "Stopka", true);
    // The same record texts as in the memory benchmark, derived from RecordIndex + 1.
    linia.OnPlacement = [](TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
      int r = o->RecordIndex + 1;
      for (const char* w : {"_G", "Nagl", "_D"}) b->RowByName(w)->SetActive(!o->SkipHeader);
      b->FieldByName("Lp")->GetLines()->SetText(AnsiString(r));
      b->FieldByName("Nazwa")->GetLines()->SetText(AnsiString::Format("Towar numer %d, opakowanie zbiorcze", r));
      b->FieldByName("Ilosc")->GetLines()->SetText(AnsiString::Format("%d,000", r % 97 + 1));
      b->FieldByName("Cena")->GetLines()->SetText(AnsiString::Format("%d,%02d", r % 50 + 1, r % 100));
      b->FieldByName("Wartosc")->GetLines()->SetText(AnsiString::Format("%d,%02d", (r % 97 + 1) * (r % 50 + 1), r % 100));
      b->FieldByName("Vat")->GetLines()->SetText("23%");
    };
    // Uses the total page count, so it must be applied after all records are placed.
    stopka.OnModification = [](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
      b->FieldByName("NrStrony")->GetLines()->SetText(AnsiString(o->PageIndex + 1) + " / " + AnsiString(d->GetPageCount()));
    };
  }
  void Zbuduj(TMPrintDocument& doc) {
    int a = 0, b = 0;
    // Captures this so each new page gets &stopka; the Wydruk must outlive the layout call.
    TMPageBeginEvent strona = [this](TMPrintDocument*, TMPrintPage* s, int t, const AnsiString& x, int& g, int& d) {
      s->AddFooterBandImage(&stopka, g, d, 2, t, x, true);
    };
    doc.AddRecordsInOneColumnEx(kWiersze, &linia, 0, strona, 0, "", a, b, true, 0);
    // Fills the footers now that the page count is known.
    doc.CountAndModifyRecords(&stopka);
  }
};

// What the direct drawing draws: per sheet, the texts with their fonts and the frame lines.
struct Tekst {
  QFont font;
  QPointF miejsce;
  QString tekst;
};
struct Arkusz {
  std::vector<Tekst> teksty;
  std::vector<QRectF> linie;
};

// A function-local static, so the project is written once per process under a pid-based name and
// shared by both benchmarks.
std::string PlikProjektu() {
  static std::string plik = [] {
    std::string p = (std::filesystem::temp_directory_path() / ("kv_bench_wydruk_" + std::to_string(::getpid()) + ".m5p")).string();
    std::ofstream(p) << kProjekt;
    return p;
  }();
  return plik;
}

// Turns one layout into device coordinates, treating engine units as 254 to the inch. At 600 dpi,
// a 3-unit frame becomes 3 * 600 / 254 ≈ 7.09 px.
std::vector<Arkusz> Miejsca(const TMPrintDocument& doc, double dpi) {
  std::vector<Arkusz> wynik;
  auto px = [dpi](double v) { return v * dpi / 254.0; };
  for (int i = 0; i < doc.GetSheetCount(); ++i) {
    Arkusz a;
    for (const TMPrintBandImage& img : doc.GetSheet(i)->Images())
      for (const TMPrintCell& c : img.cells) {
        // Cell offsets are relative to their band image.
        double x = img.x + c.x, y = img.y + c.y;
        // Each frame side becomes a filled strip inside the cell: [0] left and [2] right run the
        // cell's height, [1] top and [3] bottom its width.
        if (c.frameW[0]) a.linie.emplace_back(px(x), px(y), px(c.frameW[0]), px(c.h));
        if (c.frameW[2]) a.linie.emplace_back(px(x + c.w - c.frameW[2]), px(y), px(c.frameW[2]), px(c.h));
        if (c.frameW[1]) a.linie.emplace_back(px(x), px(y), px(c.w), px(c.frameW[1]));
        if (c.frameW[3]) a.linie.emplace_back(px(x), px(y + c.h - c.frameW[3]), px(c.w), px(c.frameW[3]));
        // Only the first text line of a cell is drawn; cells without one draw frames only.
        if (c.lines.empty() || c.lines[0].isEmpty()) continue;
        kvprint::StyleMeasures m = kvprint::Measure(c.style.get());
        const QFontMetricsF& fm = kvprint::Metrics(c.style->Font());
        double w = kvprint::TextWidth(c.style.get(), c.lines[0]);
        // Margins are counted in character widths of the cell's style.
        double lewy = x + m.charWidth * c.style->GetMargin(0), prawy = x + c.w - m.charWidth * c.style->GetMargin(2);
        // alignH 0 starts at the left margin; any other value ends the text at the right margin.
        double tx = c.alignH == 0 ? lewy : prawy - w;
        // Centres the line box in the cell and puts the baseline one ascent below the box's top.
        double ty = y + (c.h - m.lineHeight) / 2 + fm.ascent();
        a.teksty.push_back({kvprint::QtFont(c.style->Font()), QPointF(px(tx), px(ty)), c.lines[0]});
      }
    wynik.push_back(std::move(a));
  }
  return wynik;
}

// Times the layout as well as the PDF writing, since each iteration builds a new document.
void BM_Silnik(benchmark::State& state) {
  vcl::EnsureQt();
  Wydruk w(PlikProjektu());
  std::string pdf = (std::filesystem::temp_directory_path() / ("kv_bench_silnik_" + std::to_string(::getpid()) + ".pdf")).string();
  int arkusze = 0;
  for (auto _ : state) {
    TMPrintDocument doc;
    w.Zbuduj(doc);
    kvprint::ZapiszPdf(doc, pdf.c_str());
    // Taken from the last iteration; every iteration lays out the same records.
    arkusze = doc.GetSheetCount();
  }
  state.counters["pages"] = arkusze;
  // kIsRate divides by the elapsed time, giving pages per second over all iterations.
  state.counters["pages_per_s"] = benchmark::Counter(double(arkusze) * double(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove(pdf);
}

// The layout and the placing run once before the loop, so only the drawing and writing are timed.
void BM_Bezposrednio(benchmark::State& state) {
  vcl::EnsureQt();
  Wydruk w(PlikProjektu());
  TMPrintDocument doc;
  w.Zbuduj(doc);
  // 600 matches the writer's resolution below, so the pixels land where the layout put them.
  std::vector<Arkusz> arkusze = Miejsca(doc, 600);
  std::string pdf = (std::filesystem::temp_directory_path() / ("kv_bench_qt_" + std::to_string(::getpid()) + ".pdf")).string();
  for (auto _ : state) {
    QPdfWriter pisarz(QString::fromStdString(pdf));
    pisarz.setResolution(600);
    pisarz.setPageSize(QPageSize(QPageSize::A4));
    // With zero margins, the pixel coordinates are page coordinates.
    pisarz.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pisarz);
    for (size_t i = 0; i < arkusze.size(); ++i) {
      // A page is opened before every sheet but the first; the writer starts with one.
      if (i > 0) pisarz.newPage();
      for (const QRectF& l : arkusze[i].linie) p.fillRect(l, Qt::black);
      for (const Tekst& t : arkusze[i].teksty) {
        p.setFont(t.font);
        p.drawText(t.miejsce, t.tekst);
      }
    }
    // Ending the painter finishes the PDF, and that is inside the timed loop.
    p.end();
  }
  state.counters["pages"] = double(arkusze.size());
  state.counters["pages_per_s"] = benchmark::Counter(double(arkusze.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove(pdf);
}

// A fixed five iterations each, reported in milliseconds.
BENCHMARK(BM_Silnik)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Bezposrednio)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
