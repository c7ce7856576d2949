// The chart model and its drawing: series and their points, the pie's grouped slice, the
// mark texts, the same picture drawn twice, grey mode, printing into a part of a device, PDF,
// and the control handing the wheel and the mouse to its handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/chart/ChartControl.h"
#include "platform/chart/ChartPainter.h"
#include "platform/vcl/Application.h"
#include "tests/support/TempDir.h"

namespace {

struct Punkt {
  double y;
  const char* etykieta;
};

// Gives each point an X equal to its index and the colour 0x0000FF plus index times 0x302000. The
// first point is 0x0000FF, the second 0x3020FF and the fifth 0xC080FF, so neighbouring points
// never share a colour.
void Wypelnij(TChartSeries* s, std::initializer_list<Punkt> punkty) {
  int x = 0;
  for (const Punkt& p : punkty) {
    s->AddXY(x, p.y, p.etykieta, 0x0000FF + x * 0x302000);
    ++x;
  }
}

// A chart of every kind over the same values: a pie alone, or the series at its position.
void Zbuduj(TChartModel& m, TChartSeriesKind rodzaj) {
  // One series with a colour per point and visible marks. Its five values add up to 66, and that
  // total is the base of every share and percent drawn from it.
  TChartSeries* s = m.AddSeries(rodzaj, "S", "Sprzedaż");
  s->ColorEachPoint = true;
  s->Marks.Visible = true;
  Wypelnij(s, {{30, "Chleb"}, {10, "Mleko"}, {20, "Masło"}, {5, "Sól"}, {1, "Pieprz"}});
  m.Title.Text = "Sprzedaż";
}

// Counts the pixels whose red, green and blue differ anywhere. White, black and every grey count
// as zero, so a result of 0 means a picture with no colour at all.
int KolorowePiksele(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() != c.green() || c.green() != c.blue()) ++n;
    }
  return n;
}

class Wykres : public ::testing::Test {
protected:
  // Each fixture test initializes the application before any chart is drawn into an image.
  void SetUp() override { Application->Initialize(); }
};

}  // namespace

// A point added with clTeeColor takes SeriesColor; a point with its own colour keeps it.
TEST(SeriaWykresu, PointsTakeTheirColourOrTheSeriesColour) {
  TChartSeries s(TChartSeriesKind::Bar, "Series1", "BAR");
  s.SeriesColor = 0x123456;
  s.AddXY(3, 7, "a", 0x00FF00);
  s.AddXY(4, -2, "b", clTeeColor);
  s.AddPie(5, "c", 0x0000FF);
  ASSERT_EQ(s.Count(), 3);
  EXPECT_EQ(s.Value(1).X, 4);
  EXPECT_EQ(s.PointColor(s.Value(0)), 0x00FF00);
  EXPECT_EQ(s.PointColor(s.Value(1)), 0x123456);
  // Running through the three points, the third one gets X = 2 from AddPie.
  EXPECT_EQ(s.Value(2).X, 2);  // a slice stands at its position
  // Total sums values by size: 7 + |-2| + 5 = 14, where a plain sum would give 10.
  EXPECT_EQ(s.Total(), 14);
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  // every pen name is the one outline pen
  s.BarPen().Width = 2;
  EXPECT_EQ(s.PiePen().Width, 2);
  EXPECT_EQ(s.LinePen().Width, 2);
}

// Each case gives the values, the grouping style, the share in per cent, the expected slices in
// order and whether the last one is the grouped slice.
TEST(SeriaWykresu, PieGroupsTheSlicesBelowTheShare) {
  struct P {
    const char* nazwa;
    std::vector<double> wartosci;
    int styl;
    double procent;
    std::vector<double> oczekiwane;  // the last one is the grouped slice when there is one
    bool zgrupowane;
  };
  // Worked cases: 30+1+20+2+47 = 100, whose 5% is 5, so 1 and 2 join into 3 at the end. In 95 and
  // 5 the 5 is exactly 5% and stays, so only slices strictly below the share group. For -2, 50, 48
  // the total by size is 100 and -2 groups with its own sign. Style 0 groups nothing, whatever the
  // share, and a zero total groups nothing either.
  const P przypadki[] = {
      {"no grouping style", {30, 10, 20, 1}, 0, 50, {30, 10, 20, 1}, false},
      {"nothing below the share", {30, 10, 20}, 1, 5, {30, 10, 20}, false},
      {"small slices joined at the end", {30, 1, 20, 2, 47}, 1, 5, {30, 20, 47, 3}, true},
      {"a slice at the share stays", {95, 5}, 1, 5, {95, 5}, false},
      {"every slice below", {1, 1, 1}, 1, 50, {3}, true},
      {"negative values count by size", {-2, 50, 48}, 1, 5, {50, 48, -2}, true},
      {"zero total groups nothing", {0, 0}, 1, 5, {0, 0}, false},
  };
  for (const P& p : przypadki) {
    TChartSeries s(TChartSeriesKind::Pie, "Series2", "PIE");
    for (double v : p.wartosci) s.AddPie(v, "x", 0x112233);
    // OtherSlice holds the style, the label of the grouped slice and the share in per cent.
    s.OtherSlice = {p.styl, "< pozostałe >", p.procent};
    const std::vector<TChartValue> kawalki = s.PieSlices();
    ASSERT_EQ(kawalki.size(), p.oczekiwane.size()) << p.nazwa;
    for (size_t i = 0; i < kawalki.size(); ++i) EXPECT_DOUBLE_EQ(kawalki[i].Y, p.oczekiwane[i]) << p.nazwa;
    // A grouped slice is recognised only by its label standing last.
    EXPECT_EQ(!kawalki.empty() && kawalki.back().Label == "< pozostałe >", p.zgrupowane) << p.nazwa;
  }
}

TEST(SeriaWykresu, MarkTextFollowsTheStyle) {
  TChartSeries s(TChartSeriesKind::Bar, "Series1", "BAR");
  s.AddXY(0, 25, "Chleb", clTeeColor);
  s.AddXY(1, 75.5, "", clTeeColor);
  struct P {
    int styl, punkt;
    const char* tekst;
  };
  // 25 of 100.5 is 24.875..., written as "24.88%", and 75.5 gives "75.12%". With the label style,
  // the second point's empty label falls back to its value. With the label-percent style it falls
  // back to the percent alone.
  for (P p : {P{smsValue, 0, "25"}, P{smsValue, 1, "75.5"}, P{smsPercent, 0, "24.88%"}, P{smsLabel, 0, "Chleb"},
              P{smsLabel, 1, "75.5"}, P{smsLabelPercent, 0, "Chleb 24.88%"}, P{smsLabelPercent, 1, "75.12%"}}) {
    s.Marks.Style = p.styl;
    EXPECT_EQ(s.MarkText(s.Value(p.punkt)), p.tekst) << p.styl << " " << p.punkt;
  }
}

// Ten pictures, one for each kind both in 3D and flat. Drawing the same model twice must give
// identical images, each must hold over 500 coloured pixels, and each must differ from every
// picture drawn before it.
TEST_F(Wykres, TheSamePictureTwiceForEveryKind) {
  const TChartSeriesKind rodzaje[] = {TChartSeriesKind::Pie, TChartSeriesKind::Bar, TChartSeriesKind::Area,
                                      TChartSeriesKind::Line, TChartSeriesKind::FastLine};
  std::vector<QImage> obrazy;
  for (TChartSeriesKind rodzaj : rodzaje) {
    for (bool trojwymiar : {true, false}) {
      TChartModel m;
      Zbuduj(m, rodzaj);
      m.View3D = trojwymiar;
      const QImage a = chart::DrawToImage(m, QSize(480, 320));
      const QImage b = chart::DrawToImage(m, QSize(480, 320));
      EXPECT_EQ(a, b) << static_cast<int>(rodzaj) << trojwymiar;
      EXPECT_GT(KolorowePiksele(a), 500) << static_cast<int>(rodzaj);
      for (const QImage& inny : obrazy) EXPECT_NE(a, inny) << static_cast<int>(rodzaj) << trojwymiar;
      obrazy.push_back(a);
    }
  }
}

// Each change goes onto a fresh model built like the base one, so every picture differs from the
// base by that one setting only.
TEST_F(Wykres, ViewSettingsChangeThePicture) {
  TChartModel m;
  Zbuduj(m, TChartSeriesKind::Bar);
  const QImage bazowy = chart::DrawToImage(m, QSize(400, 300));
  const std::vector<std::function<void(TChartModel&)>> zmiany = {
      [](TChartModel& x) { x.View3DOptions.Rotation = 300; },
      [](TChartModel& x) { x.View3DOptions.Zoom = 60; },
      [](TChartModel& x) { x.WallsVisible = false; },
      [](TChartModel& x) { x.LeftAxis.GridVisible = false; },
      [](TChartModel& x) { x.Legend.Visible = false; },
      [](TChartModel& x) { x.Series(0)->Marks.Visible = false; },
      [](TChartModel& x) { x.Title.Visible = false; },
  };
  for (size_t i = 0; i < zmiany.size(); ++i) {
    TChartModel inny;
    Zbuduj(inny, TChartSeriesKind::Bar);
    zmiany[i](inny);
    EXPECT_NE(chart::DrawToImage(inny, QSize(400, 300)), bazowy) << i;
  }
}

// In Monochrome mode no pixel may have unequal channels, for a pie and for bars alike.
TEST_F(Wykres, GreyModeDrawsNoColour) {
  for (TChartSeriesKind rodzaj : {TChartSeriesKind::Pie, TChartSeriesKind::Bar}) {
    TChartModel m;
    Zbuduj(m, rodzaj);
    m.Monochrome = true;
    EXPECT_EQ(KolorowePiksele(chart::DrawToImage(m, QSize(300, 200))), 0);
  }
}

// The red page receives the chart only in its right half, x from 300 to 599. The points (10,10)
// and (299,399) lie left of it and must stay red, while (450,200) lies in the middle of the chart.
TEST_F(Wykres, PrintsIntoItsRectangleOnly) {
  TChartModel m;
  Zbuduj(m, TChartSeriesKind::Pie);
  QImage strona(600, 400, QImage::Format_ARGB32);
  strona.fill(Qt::red);
  ASSERT_TRUE(chart::PrintRect(m, &strona, QRect(300, 0, 300, 400)));
  EXPECT_EQ(strona.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(strona.pixelColor(299, 399), QColor(Qt::red));
  EXPECT_NE(strona.pixelColor(450, 200), QColor(Qt::red));
  // the print margins (per cent) stay untouched too
  m.PrintMargins = {10, 10, 10, 10};
  strona.fill(Qt::red);
  chart::PrintRect(m, &strona, QRect(0, 0, 600, 400));
  EXPECT_EQ(strona.pixelColor(30, 30), QColor(Qt::red));
  EXPECT_NE(strona.pixelColor(70, 50), QColor(Qt::red));
}

// The PDF is read back through the pdftotext tool, which has to be on the path. The title and the
// first and last labels must appear in its text.
TEST_F(Wykres, PdfHoldsTheChartTexts) {
  kvtest::TempDir kat;
  TChartModel m;
  Zbuduj(m, TChartSeriesKind::Bar);
  m.Title.Text = "Obroty magazynu";
  const std::string plik = kat.Path() + "/wykres.pdf";
  ASSERT_TRUE(chart::SaveToPdf(m, plik, "Wykres"));
  QProcess p;
  p.start("pdftotext", {QString::fromStdString(plik), "-"});
  // Waits at most 30 seconds for pdftotext to finish.
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* t : {"Obroty magazynu", "Chleb", "Pieprz"}) EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
  // Saving into a directory that does not exist returns false instead of throwing.
  EXPECT_FALSE(chart::SaveToPdf(m, kat.Path() + "/brak/wykres.pdf", "Wykres"));
}

// Each handler writes one line into zdarzenia, so the final comparison checks both the arguments
// and the order of the calls.
TEST_F(Wykres, ControlHandsTheMouseToItsHandlers) {
  TChart wykres(nullptr);
  std::vector<std::string> zdarzenia;
  wykres.OnMouseWheel = [&](TObject*, TShiftState, int delta, int, int, bool& h) {
    zdarzenia.push_back("kolko " + std::to_string(delta));
    // Handled is set only for a positive delta, and the test expects the Qt wheel event to be
    // accepted exactly then.
    h = delta > 0;
  };
  wykres.OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    zdarzenia.push_back("wcisniety " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," +
                        std::to_string(y));
  };
  wykres.OnMouseMove = [&](TObject*, TShiftState s, int x, int y) {
    zdarzenia.push_back("ruch " + std::to_string(s) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  wykres.OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) {
    zdarzenia.push_back("puszczony " + std::to_string(b));
  };
  QWidget* w = wykres.Peer();
  // A wheel turn of +120 on the vertical axis at (5,5), with no button and no modifier.
  QWheelEvent kolko(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &kolko);
  EXPECT_TRUE(kolko.isAccepted());
  QWheelEvent wstecz(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &wstecz);
  EXPECT_FALSE(wstecz.isAccepted());
  QMouseEvent wcisniecie(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::MiddleButton,
                         Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(w, &wcisniecie);
  QMouseEvent ruch(QEvent::MouseMove, QPointF(30, 5), QPointF(30, 5), Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(w, &ruch);
  QMouseEvent puszczenie(QEvent::MouseButtonRelease, QPointF(30, 5), QPointF(30, 5), Qt::MiddleButton, Qt::NoButton,
                         Qt::NoModifier);
  QApplication::sendEvent(w, &puszczenie);
  // The middle button arrives as 2. While it is held, the press and the move carry the shift state
  // 32. The release reports the button that went up.
  const std::vector<std::string> oczekiwane = {"kolko 120", "kolko -120", "wcisniety 2 32 10,20", "ruch 32 30,5",
                                               "puszczony 2"};
  EXPECT_EQ(zdarzenia, oczekiwane);
}

// Two points 2e9 apart on X; the line must still be drawn with some colour.
TEST_F(Wykres, WideXRangesDrawWithoutAPlaceForEveryNumber) {
  TChartModel m;
  TChartSeries* s = m.AddSeries(TChartSeriesKind::Line, "S", "Wstęga");
  s->AddXY(-1e9, 1, "", clTeeColor);
  s->AddXY(1e9, 2, "", clTeeColor);
  const QImage img = chart::DrawToImage(m, QSize(300, 200));
  EXPECT_GT(KolorowePiksele(img), 0);
}

// Marks of many small slices crowd together; none is pushed over the title or out of the
// picture.
TEST_F(Wykres, CrowdedPieMarksStayBelowTheTitle) {
  // Mark backgrounds are found by the exact colour 0xFFFFE1 and the title by pure blue, the
  // colours the painter is expected to use.
  const QColor tloEtykiety(0xFF, 0xFF, 0xE1), tytul(0x00, 0x00, 0xFF);
  for (int obrot : {0, 90, 180, 270}) {
    TChartModel m;
    TChartSeries* s = m.AddSeries(TChartSeriesKind::Pie, "S", "Sprzedaż");
    s->ColorEachPoint = true;
    s->Marks.Visible = true;
    // Sixteen slices of 1 next to one slice of 60 make a total of 76. Each small slice is about
    // 1.3% of it, so their marks crowd together.
    for (int i = 0; i < 16; ++i) s->AddXY(i, 1, "Towar numer " + AnsiString(i), clTeeColor);
    s->AddXY(16, 60, "Reszta", clTeeColor);
    m.View3D = true;
    m.View3DOptions.Rotation = 360 - obrot;  // where the small slices start
    m.Title.Text = "Wartość wg towarów";
    const QImage obraz = chart::DrawToImage(m, QSize(640, 360));
    // dolTytulu ends as the lowest row in the top quarter that holds a title pixel. -1 means no
    // title was found there.
    int dolTytulu = -1;
    for (int y = 0; y < obraz.height() / 4; ++y)
      for (int x = 0; x < obraz.width(); ++x)
        if (obraz.pixelColor(x, y) == tytul) dolTytulu = y;
    ASSERT_GE(dolTytulu, 0) << obrot;
    // Any mark pixel on or above the title's last row counts as pushed over the title.
    int nadTytulem = 0, etykiety = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x)
        if (obraz.pixelColor(x, y) == tloEtykiety) {
          ++etykiety;
          if (y <= dolTytulu) ++nadTytulem;
        }
    EXPECT_GT(etykiety, 0) << obrot;
    EXPECT_EQ(nadTytulem, 0) << obrot;
  }
}

namespace {

// A pie as the report windows draw it at their defaults (marks, legend, the biggest slice moved
// out): no mark stands on the legend, and the pie with its marks is not cut at the left edge.
TEST_F(Wykres, PieMarksStayOffTheLegendAndInsideThePicture) {
  const QColor tloEtykiety(0xFF, 0xFF, 0xE1);
  for (int obrot : {0, 90, 180, 270}) {
    TChartModel m;
    TChartSeries* s = m.AddSeries(TChartSeriesKind::Pie, "S", "Wartość");
    s->ColorEachPoint = true;
    s->Marks.Visible = true;
    s->ExplodeBiggest = 30;
    for (int i = 0; i < 12; ++i) s->AddXY(i, 3 + i, "Towar o długiej nazwie " + AnsiString(i), clTeeColor);
    s->AddXY(12, 90, "< pozostałe >", clTeeColor);
    m.Legend.Visible = true;
    m.View3D = true;
    m.View3DOptions.Rotation = 360 - obrot;
    const QImage obraz = chart::DrawToImage(m, QSize(640, 360));
    // The legend is the column of entries at the right: from its first symbol leftwards
    // nothing of the plot may reach it.
    const QImage bezEtykiet = [&] {
      // The same model is redrawn with its marks hidden, which leaves only the pie and the legend.
      // The marks are turned back on afterwards.
      s->Marks.Visible = false;
      m.Legend.Visible = true;
      QImage i = chart::DrawToImage(m, QSize(640, 360));
      s->Marks.Visible = true;
      return i;
    }();
    int lewaLegendy = obraz.width();
    for (int x = obraz.width() - 1; x > obraz.width() / 2; --x)
      for (int y = 0; y < obraz.height(); ++y)
        if (bezEtykiet.pixelColor(x, y) != Qt::white) lewaLegendy = std::min(lewaLegendy, x);
    // the plot's right edge is somewhere left of the legend: look for a white gap column
    int przerwa = -1;
    // Scans leftwards through the right half for the first column that is white from top to bottom
    // and at least 10 px in from the right edge. That column separates the plot from the legend.
    for (int x = obraz.width() - 1; x > obraz.width() / 2 && przerwa < 0; --x) {
      bool bialy = true;
      for (int y = 0; y < obraz.height() && bialy; ++y) bialy = bezEtykiet.pixelColor(x, y) == Qt::white;
      if (bialy && x < obraz.width() - 10) przerwa = x;
    }
    ASSERT_GT(przerwa, 0) << obrot;
    int naLegendzie = 0, etykiety = 0, przyLewejKrawedzi = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) {
        const QColor c = obraz.pixelColor(x, y);
        if (c == tloEtykiety) {
          ++etykiety;
          // A mark pixel to the right of the white column counts as standing on the legend.
          if (x > przerwa) ++naLegendzie;
        }
        // Any pixel in columns 0 and 1 that is not white counts as the picture being cut at the
        // left edge.
        if (x < 2 && c != Qt::white) ++przyLewejKrawedzi;
      }
    EXPECT_GT(etykiety, 0) << obrot;
    EXPECT_EQ(naLegendzie, 0) << obrot;
    EXPECT_EQ(przyLewejKrawedzi, 0) << obrot;
  }
}

}  // namespace

// Bar marks stand above their bars (below a negative one), on no bar and inside the picture, or
// are left out; the value axis' labels, the widest of them too, stand whole inside the picture.
TEST_F(Wykres, BarMarksOffTheBarsAndAxisLabelsWhole) {
  // The cases include a nearly empty bar (2), a negative bar among millions and a small 300x200
  // picture.
  struct Przypadek {
    std::vector<double> wartosci;
    bool trojwymiar;
    QSize rozmiar;
  };
  const Przypadek przypadki[] = {
      {{320, 210, 150, 90, 2, 60}, true, QSize(800, 480)},
      {{320, 210, 150, 90, 2, 60}, false, QSize(800, 480)},
      {{1500000, -250000, 980000, 1250000}, true, QSize(640, 400)},
      {{12.5, 30, 7.25, 30, 29, 1}, false, QSize(300, 200)},
  };
  for (const Przypadek& p : przypadki) {
    TChartModel m;
    m.View3D = p.trojwymiar;
    TChartSeries* s = m.AddSeries(TChartSeriesKind::Bar, "S", "Sprzedaż");
    s->ColorEachPoint = true;
    s->SlantedCube = true;
    s->Marks.Visible = true;
    s->Marks.Style = smsLabelPercent;
    for (int x = 0; x < static_cast<int>(p.wartosci.size()); ++x)
      s->AddXY(x, p.wartosci[x], ("Grupa " + std::to_string(x + 1)).c_str(), clTeeColor);
    // DrawToImage fills the layout with the rectangles it drew: bars, marks, axis labels and the
    // plot area.
    chart::TChartLayout u;
    const QImage obraz = chart::DrawToImage(m, p.rozmiar, &u);
    const QRectF calosc(QPointF(0, 0), QSizeF(p.rozmiar));
    const std::string nazwa = std::to_string(p.wartosci.size()) + " bars, 3D " + std::to_string(p.trojwymiar);
    ASSERT_EQ(u.Bars.size(), p.wartosci.size()) << nazwa;
    EXPECT_FALSE(u.Marks.empty()) << nazwa;
    // Every mark must lie inside the picture, clear of every bar and clear of every other mark.
    // Comparing addresses skips the mark itself.
    for (const QRectF& e : u.Marks) {
      EXPECT_TRUE(calosc.contains(e)) << nazwa;
      for (const QRectF& b : u.Bars) EXPECT_FALSE(e.intersects(b)) << nazwa;
      for (const QRectF& inna : u.Marks)
        if (&inna != &e) { EXPECT_FALSE(e.intersects(inna)) << nazwa; }
    }
    ASSERT_FALSE(u.AxisLabels.empty()) << nazwa;
    for (const QRectF& e : u.AxisLabels) {
      EXPECT_TRUE(calosc.contains(e)) << nazwa;
      // Every axis label must end left of the plot.
      EXPECT_LT(e.right(), u.Plot.left()) << nazwa;
    }
    // When KV_SCREENSHOT_DIR is set, each picture is saved as slupki-<case index>.png. The index
    // is the pointer distance into przypadki.
    if (const char* dokad = std::getenv("KV_SCREENSHOT_DIR"))
      obraz.save(QString::fromStdString(std::string(dokad) + "/slupki-" + std::to_string(&p - przypadki) + ".png"));
  }
}

// With room enough every bar has its mark, the highest one's too.
TEST_F(Wykres, EveryBarHasItsMarkWhereThereIsRoom) {
  TChartModel m;
  m.View3D = false;
  TChartSeries* s = m.AddSeries(TChartSeriesKind::Bar, "S", "Sprzedaż");
  s->Marks.Visible = true;
  s->Marks.Style = smsValue;
  // The bars get the values 10, 20, 10, 20.
  for (int x = 0; x < 4; ++x) s->AddXY(x, 10 + 10 * (x % 2), "", clTeeColor);
  chart::TChartLayout u;
  chart::DrawToImage(m, QSize(800, 400), &u);
  EXPECT_EQ(u.Marks.size(), 4u);
  // The loop is bounded by both lists, so a short list of marks fails the size check above instead
  // of reading past its end.
  for (size_t i = 0; i < u.Marks.size() && i < u.Bars.size(); ++i) {
    // Each mark ends at or above its bar's top, and its centre lies within 1 px of the bar's
    // centre.
    EXPECT_LE(u.Marks[i].bottom(), u.Bars[i].top()) << i;
    EXPECT_NEAR(u.Marks[i].center().x(), u.Bars[i].center().x(), 1.0) << i;
  }
}

// The grouped slice is the biggest one among many small shown slices (stock values of a shop):
// it keeps its mark and its legend entry, however few of the others find room.
TEST_F(Wykres, BiggestGroupedSliceKeepsItsMarkAndLegendEntry) {
  kvtest::TempDir kat;
  for (int pokazane : {20, 60}) {
    TChartModel m;
    m.Legend.Visible = true;
    TChartSeries* s = m.AddSeries(TChartSeriesKind::Pie, "S", "Wartość");
    s->ColorEachPoint = true;
    s->Marks.Visible = true;
    s->Marks.Style = smsLabelPercent;
    // Style 1 at 0.1%. With 20 shown slices the total is 20*1.5 + 9100*0.1 = 940, whose 0.1% is
    // 0.94, so every 0.1 groups into one slice of 910 and every 1.5 stays. With 60 shown slices
    // the total is 1000 and the share is 1.0, with the same outcome.
    s->OtherSlice = {1, "< pozostałe >", 0.1};
    int x = 0;
    for (int i = 0; i < pokazane; ++i, ++x) s->AddXY(x, 1.5, "Towar " + AnsiString(i), 0x0000FF + i * 0x030200);
    for (int i = 0; i < 9100; ++i, ++x) s->AddXY(x, 0.1, "Drobny " + AnsiString(i), 0x00FF00);
    const std::string plik = kat.Path() + "/kolo" + std::to_string(pokazane) + ".pdf";
    ASSERT_TRUE(chart::SaveToPdf(m, plik, "Wykres"));
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(plik), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    // "pozostałe" must appear at least twice, once in the grouped slice's mark and once in its
    // legend entry.
    EXPECT_GE(tekst.count(QStringLiteral("pozostałe")), 2) << pokazane << "\n" << tekst.toStdString();
  }
}
