#include "platform/chart/ChartPainter.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <map>

namespace chart {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rad(double deg) { return deg * kPi / 180.0; }

QString Q(const AnsiString& s) { return QString::fromStdString(s.str()); }

// The page the 3-D view casts: how far the back of the chart stands from its front.
struct Depth {
  double dx = 0, dy = 0;
};

Depth DepthOf(const TChartModel& m, double size) {
  if (!m.View3D) return {};
  const double d = size * m.Chart3DPercent / 100.0 * 0.6;
  const double rot = std::clamp(360 - m.View3DOptions.Rotation, 0, 90);
  const double elev = std::clamp(360 - m.View3DOptions.Elevation, 0, 90);
  return {d * (0.35 + 0.65 * std::sin(Rad(rot))), d * (0.35 + 0.65 * std::sin(Rad(elev)))};
}

QRectF Zoomed(const TChartModel& m, const QRectF& r) {
  if (!m.View3D || m.View3DOptions.Zoom == 100) return r;
  const double z = std::max(0, m.View3DOptions.Zoom) / 100.0;
  QRectF z2(0, 0, r.width() * z, r.height() * z);
  z2.moveCenter(r.center());
  return z2;
}

struct Entry {
  QColor color;
  QString text;
  bool kept = false;  // stays when the legend has no room for every entry (the "other" slice)
};

// Legend entries: the slices of a pie, the points of a lone coloured series, else the series.
std::vector<Entry> LegendEntries(const TChartModel& m, const std::vector<const TChartSeries*>& active) {
  std::vector<Entry> e;
  const TChartSeries* pie = nullptr;
  std::vector<const TChartSeries*> shown;
  for (const TChartSeries* s : active) {
    if (s->Kind() == TChartSeriesKind::Pie) pie = s;
    else if (s->ShowInLegend) shown.push_back(s);
  }
  if (pie) {
    const std::vector<TChartValue> kawalki = pie->PieSlices();
    for (const TChartValue& v : kawalki) {
      if (v.Color == clTeeColor && !pie->OtherSliceInLegend && pie->OtherSlice.Style != 0) continue;
      // the grouped slice comes last
      const bool reszta = pie->OtherSlice.Style == 1 && &v == &kawalki.back() && v.Color == clTeeColor &&
                          v.Label == pie->OtherSlice.Text;
      e.push_back({ToQColor(pie->PointColor(v), m.Monochrome), Q(v.Label), reszta});
    }
  } else if (shown.size() == 1 && shown[0]->ColorEachPoint) {
    for (const TChartValue& v : shown[0]->Values())
      e.push_back({ToQColor(shown[0]->PointColor(v), m.Monochrome), Q(v.Label)});
  } else {
    for (const TChartSeries* s : shown) e.push_back({ToQColor(s->SeriesColor, m.Monochrome), Q(s->Title)});
  }
  return e;
}

void DrawLegend(const TChartModel& m, QPainter& p, const QRectF& r, const std::vector<Entry>& entries) {
  const QFontMetricsF fm(p.font());
  const double h = fm.height() + 2;
  const double box = fm.height() - 4;
  double top = r.top() + std::max(0.0, (r.height() - h * entries.size()) / 2);
  p.setPen(QPen(Qt::black));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left(), top - 2, r.width(), std::min(r.height(), h * entries.size() + 4)));
  // Without room for all, the last rows go to the kept entries.
  const size_t miejsca = static_cast<size_t>(std::max(0.0, std::floor((r.bottom() - top) / h)));
  size_t zachowane = 0;
  for (const Entry& e : entries) zachowane += e.kept;
  size_t zwykle = entries.size() > miejsca ? miejsca - std::min(miejsca, zachowane) : entries.size();
  for (const Entry& e : entries) {
    if (top + h > r.bottom()) break;
    if (!e.kept) {
      if (zwykle == 0) continue;
      --zwykle;
    }
    QRectF sym(r.left() + 4, top + 2, box * 1.6, box);
    if (m.Legend.SymbolGradient) {
      QLinearGradient g(sym.topLeft(), sym.topRight());
      g.setColorAt(0, e.color.lighter(160));
      g.setColorAt(1, e.color);
      p.setBrush(g);
    } else {
      p.setBrush(e.color);
    }
    p.setPen(m.Legend.SymbolContinuous ? QPen(Qt::NoPen) : QPen(Qt::black));
    p.drawRect(sym);
    p.setPen(Qt::black);
    p.drawText(QRectF(sym.right() + 4, top, r.right() - sym.right() - 6, h), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(e.text, Qt::ElideRight, r.right() - sym.right() - 6));
    top += h;
  }
}

// Draws a point's mark above the point; with taken, a mark that would cover one drawn before
// moves down (on the lower half of a pie) or up until it is free.
// A mark's box moves up (or down) off the boxes already taken; within bounds, where it would
// leave them at the top or bottom it moves sideways instead.
// With skip, a mark that would cover one drawn before is left out instead (the marks of many
// bars close together).
// A mark that would end on `avoid` (the pie itself) is left out too.
// With skip and down the mark stands below the point (the foot of a negative bar); a mark
// that does not fit within bounds is left out. Answers the box drawn, empty when none.
QRectF DrawMark(const TChartModel& m, QPainter& p, const TChartSeries& s, const TChartValue& v, QPointF at,
                std::vector<QRectF>* taken = nullptr, bool down = false, const QRectF* bounds = nullptr,
                bool skip = false, const QRectF* avoid = nullptr) {
  const QString t = Q(s.MarkText(v));
  if (t.isEmpty()) return {};
  const QFontMetricsF fm(p.font());
  QRectF box(0, 0, fm.horizontalAdvance(t) + 6, fm.height() + 2);
  box.moveCenter(QPointF(at.x(), at.y() - box.height() / 2 - 3));
  if (taken && skip) {
    if (down) box.moveTop(at.y() + 3);
    if (bounds) {
      box.moveLeft(std::clamp(box.left(), bounds->left(), std::max(bounds->left(), bounds->right() - box.width())));
      if (box.top() < bounds->top() || box.bottom() > bounds->bottom() || box.width() > bounds->width()) return {};
    }
    for (const QRectF& r : *taken)
      if (r.intersects(box)) return {};
    taken->push_back(box);
  } else if (taken) {
    bool sideways = false;
    for (bool moved = true; moved;) {
      moved = false;
      for (const QRectF& r : *taken)
        if (r.intersects(box)) {
          if (sideways) {
            if (at.x() < (bounds ? bounds->center().x() : at.x())) box.moveRight(r.left() - 1);
            else box.moveLeft(r.right() + 1);
          } else {
            box.moveTop(down ? r.bottom() + 1 : r.top() - box.height() - 1);
          }
          moved = true;
        }
      if (bounds && !sideways && (box.top() < bounds->top() || box.bottom() > bounds->bottom())) {
        box.moveTop(std::clamp(box.top(), bounds->top(), std::max(bounds->top(), bounds->bottom() - box.height())));
        sideways = moved = true;
      }
      // Sideways the mark stops at the edges: a mark out there would stand on the legend.
      if (bounds && sideways && (box.left() < bounds->left() || box.right() > bounds->right())) {
        box.moveLeft(std::clamp(box.left(), bounds->left(), std::max(bounds->left(), bounds->right() - box.width())));
        break;
      }
    }
    if (bounds) box.moveLeft(std::clamp(box.left(), bounds->left(), std::max(bounds->left(), bounds->right() - box.width())));
    if (avoid && box.intersects(*avoid)) return {};
    for (const QRectF& r : *taken)
      if (r.intersects(box)) return {};
    taken->push_back(box);
  }
  p.setPen(s.Marks.SymbolVisible ? QPen(Qt::black) : QPen(Qt::NoPen));
  p.setBrush(s.Marks.Transparent ? QBrush(Qt::NoBrush) : QBrush(ToQColor(s.Marks.BackColor, m.Monochrome)));
  p.drawRect(box);
  p.setPen(Qt::black);
  p.drawText(box, Qt::AlignCenter, t);
  return box;
}

QPen OutlinePen(const TChartSeries& s) {
  if (!s.Pen.Visible) return QPen(Qt::NoPen);
  QPen pen(Qt::black);
  pen.setWidthF(std::max(1, s.Pen.Width) * 0.5);
  return pen;
}

void DrawPie(const TChartModel& m, QPainter& p, const QRectF& area, const TChartSeries& s, TChartLayout* layout) {
  const std::vector<TChartValue> slices = s.PieSlices();
  double total = 0;
  for (const TChartValue& v : slices) total += std::fabs(v.Y);
  if (total <= 0) return;
  const QFontMetricsF fm(p.font());
  // Room beside the pie for the widest mark, so that marks on both sides stay inside the area.
  double side = fm.height() * 3;
  if (s.Marks.Visible) {
    double widest = 0;
    for (const TChartValue& v : slices) widest = std::max(widest, fm.horizontalAdvance(Q(s.MarkText(v))) + 6);
    side = std::min(std::max(side, widest + fm.height()), area.width() / 4);
  }
  const QRectF plot = Zoomed(m, area.adjusted(side, fm.height() * 2, -side, -fm.height() * 2));
  double rx = std::min(plot.width(), plot.height() * 1.6) / 2;
  // The biggest slice moved out from the centre still stays inside the plot.
  if (s.ExplodeBiggest > 0) rx /= 1 + s.ExplodeBiggest / 100.0;
  double squash = 1;
  double thick = 0;
  if (m.View3D) {
    squash = std::max(0.35, std::sin(Rad(std::clamp(m.View3DOptions.Elevation - 270, 0, 90))));
    thick = rx * m.Chart3DPercent / 100.0 * (1.2 - squash);
  }
  double ry = rx * squash;
  if (ry * 2 + thick > plot.height()) {
    const double k = plot.height() / (ry * 2 + thick);
    rx *= k, ry *= k, thick *= k;
  }
  const QPointF c(plot.center().x(), plot.center().y() - thick / 2);
  const double start = 90.0 + (m.View3D ? 360 - m.View3DOptions.Rotation : 0);
  int biggest = -1;
  if (s.ExplodeBiggest > 0)
    for (size_t i = 0; i < slices.size(); ++i)
      if (biggest < 0 || std::fabs(slices[i].Y) > std::fabs(slices[static_cast<size_t>(biggest)].Y)) biggest = int(i);
  struct Slice {
    double a0, span;
    QPointF shift;
    QColor color;
  };
  std::vector<Slice> drawn;
  double a = start;
  for (size_t i = 0; i < slices.size(); ++i) {
    const double span = std::fabs(slices[i].Y) / total * 360.0;
    QPointF shift;
    if (int(i) == biggest) {
      const double mid = Rad(a + span / 2);
      shift = QPointF(std::cos(mid) * rx * s.ExplodeBiggest / 100.0, -std::sin(mid) * ry * s.ExplodeBiggest / 100.0);
    }
    drawn.push_back({a, span, shift, ToQColor(s.PointColor(slices[i]), m.Monochrome)});
    a += span;
  }
  const QPen pen = OutlinePen(s);
  for (int layer = static_cast<int>(thick); layer >= 0; --layer) {
    for (const Slice& d : drawn) {
      QRectF e(c.x() - rx + d.shift.x(), c.y() - ry + d.shift.y() + layer, rx * 2, ry * 2);
      p.setPen(layer == 0 || layer == static_cast<int>(thick) ? pen : QPen(Qt::NoPen));
      p.setBrush(layer == 0 ? d.color : d.color.darker(140));
      QPainterPath path;
      path.moveTo(e.center());
      path.arcTo(e, d.a0, d.span);
      path.closeSubpath();
      p.drawPath(path);
    }
  }
  if (!s.Marks.Visible) return;
  // Marks that find no free place beside the pie are left out (the legend names every slice):
  // none is drawn over the pie or over another mark. The biggest slices take their places first.
  std::vector<QRectF> taken;
  const QRectF kolo = QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 2 + thick).adjusted(rx / 5, ry / 5, -rx / 5, -ry / 5);
  std::vector<size_t> kolejnosc(slices.size());
  for (size_t i = 0; i < kolejnosc.size(); ++i) kolejnosc[i] = i;
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [&](size_t x, size_t y) { return std::fabs(slices[x].Y) > std::fabs(slices[y].Y); });
  for (size_t i : kolejnosc) {
    const double mid = Rad(drawn[i].a0 + drawn[i].span / 2);
    QPointF at(c.x() + drawn[i].shift.x() + std::cos(mid) * (rx + fm.height()),
               c.y() + drawn[i].shift.y() - std::sin(mid) * (ry + fm.height()) + fm.height() / 2);
    // Under the lower half the mark hangs below its point, clear of the pie and its rim.
    if (std::sin(mid) < -0.3) at.ry() += fm.height() + 5 + thick;
    const QRectF box = DrawMark(m, p, s, slices[i], at, &taken, std::sin(mid) < 0, &area, false, &kolo);
    if (layout && !box.isNull()) layout->Marks.push_back(box);
  }
}

QString AxisNumber(double v) { return QString::number(v, 'g', 6); }

// Tick step of about n steps over the span: 1, 2 or 5 times a power of ten.
double TickStep(double span, int n) {
  if (span <= 0) return 1;
  const double raw = span / std::max(1, n);
  const double pow10 = std::pow(10.0, std::floor(std::log10(raw)));
  for (double f : {1.0, 2.0, 5.0, 10.0})
    if (raw <= f * pow10) return f * pow10;
  return 10 * pow10;
}

void DrawCartesian(const TChartModel& m, QPainter& p, const QRectF& area, const std::vector<const TChartSeries*>& active,
                   TChartLayout* layout) {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool any = false;
  int bars = 0;
  for (const TChartSeries* s : active) {
    if (s->Kind() == TChartSeriesKind::Bar) ++bars;
    for (const TChartValue& v : s->Values()) {
      if (!any) xmin = xmax = v.X, any = true;
      xmin = std::min(xmin, v.X), xmax = std::max(xmax, v.X);
      ymin = std::min(ymin, v.Y), ymax = std::max(ymax, v.Y);
    }
  }
  if (ymax <= ymin) ymax = ymin + 1;
  const double ystep = TickStep(ymax - ymin, 6);
  ymin = std::floor(ymin / ystep) * ystep;
  ymax = std::ceil(ymax / ystep) * ystep;
  const QFontMetricsF fm(p.font());
  // The value axis' labels; its room is that of the widest one.
  std::vector<std::pair<double, QString>> ticks;
  for (int i = 0; ymin + i * ystep <= ymax + ystep / 2; ++i) {
    const double y = ymin + i * ystep;
    ticks.emplace_back(y, AxisNumber(std::fabs(y) < ystep * 1e-9 ? 0.0 : y));
  }
  double widest = 0;
  for (const auto& t : ticks) widest = std::max(widest, fm.horizontalAdvance(t.second));
  const double leftRoom = (m.LeftAxis.LabelsVisible ? std::ceil(widest) + 8 : 4) + m.LeftAxis.TitleSize;
  const double bottomRoom = fm.height() + 6 + m.BottomAxis.TitleSize;
  // Room above the highest point for its mark.
  bool marks = false;
  for (const TChartSeries* s : active) marks = marks || s->Marks.Visible;
  const double markRoom = marks ? fm.height() + 6 : 0;
  QRectF outer = area.adjusted(leftRoom, fm.height() / 2 + markRoom, 0, -bottomRoom);
  const QRectF markBounds = outer.adjusted(0, -markRoom, 0, 0);
  const Depth d = DepthOf(m, std::min(outer.width(), outer.height()));
  QRectF front = Zoomed(m, outer.adjusted(0, d.dy, -d.dx, 0));
  const double places = std::max(1.0, xmax - xmin + 1);
  const double slotW = front.width() / places;
  auto X = [&](double x) { return front.left() + (x - xmin + 0.5) * slotW; };
  auto Y = [&](double y) { return front.bottom() - (y - ymin) / (ymax - ymin) * front.height(); };
  const QPointF back(d.dx, -d.dy);

  // walls
  if (m.WallsVisible) {
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0)));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRect(front.translated(back));
    if (m.View3D) {
      p.setBrush(QColor(0xE0, 0xE0, 0xE0));
      p.drawPolygon(QPolygonF({front.bottomLeft(), front.bottomLeft() + back, front.bottomRight() + back, front.bottomRight()}));
      p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + back, front.bottomLeft() + back, front.bottomLeft()}));
    }
  }
  // grids
  p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0, Qt::DotLine));
  if (m.LeftAxis.GridVisible)
    for (double y = ymin; y <= ymax + ystep / 2; y += ystep)
      p.drawLine(QPointF(front.left(), Y(y)) + back, QPointF(front.right(), Y(y)) + back);
  if (m.BottomAxis.GridVisible)
    for (double x = xmin; x <= xmax; x += std::max(1.0, std::ceil(places / 20)))
      p.drawLine(QPointF(X(x), front.top()) + back, QPointF(X(x), front.bottom()) + back);
  // axes and their labels
  p.setPen(Qt::black);
  if (m.LeftAxis.AxisVisible) p.drawLine(front.topLeft(), front.bottomLeft());
  if (m.BottomAxis.AxisVisible) p.drawLine(QPointF(front.left(), Y(std::max(ymin, 0.0))), QPointF(front.right(), Y(std::max(ymin, 0.0))));
  if (m.LeftAxis.LabelsVisible)
    for (const auto& [y, t] : ticks) {
      const QRectF box(area.left() + m.LeftAxis.TitleSize, Y(y) - fm.height() / 2, leftRoom - m.LeftAxis.TitleSize - 4,
                       fm.height());
      p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, t);
      if (layout) {
        const double w = fm.horizontalAdvance(t);
        layout->AxisLabels.push_back(QRectF(box.right() - w, box.top(), w, box.height()));
      }
    }
  if (m.BottomAxis.LabelsVisible && any) {
    // the points' own labels where the first series has one at that x, else the number
    std::map<double, QString> labels;
    for (const TChartValue& v : active.front()->Values())
      if (!v.Label.IsEmpty()) labels.emplace(v.X, Q(v.Label));
    double nextFree = -1e9;
    const double step = std::max(1.0, std::ceil(places / std::max(1.0, front.width() / 12)));
    for (double x = xmin; x <= xmax; x += step) {
      const auto it = labels.find(x);
      const QString t = it != labels.end() ? it->second : AxisNumber(x);
      const double w = fm.horizontalAdvance(t);
      // a label kept whole inside the area, moved in from its edges
      const double left = std::clamp(X(x) - w / 2, area.left() + 2, std::max(area.left() + 2, area.right() - w - 2));
      if (left < nextFree || left + w > area.right()) continue;
      p.drawText(QRectF(left - 2, front.bottom() + 3, w + 4, fm.height()), Qt::AlignCenter, t);
      nextFree = left + w + 6;
    }
  }
  if (layout) layout->Plot = front;
  // series; their marks come after all of them, off every bar
  struct MarkAt {
    const TChartSeries* s;
    const TChartValue* v;
    QPointF at;
    bool below;
  };
  std::vector<MarkAt> markAt;
  std::vector<QRectF> barBoxes;
  int barNo = 0;
  for (const TChartSeries* s : active) {
    const QPen pen = OutlinePen(*s);
    const std::vector<TChartValue>& vs = s->Values();
    const QColor seriesColor = ToQColor(s->SeriesColor, m.Monochrome);
    switch (s->Kind()) {
      case TChartSeriesKind::Bar: {
        const double w = slotW * 0.7 / std::max(1, bars);
        for (const TChartValue& v : vs) {
          const double left = X(v.X) - slotW * 0.35 + w * barNo;
          QRectF bar(QPointF(left, Y(std::max(v.Y, 0.0))), QPointF(left + w, Y(std::min(v.Y, 0.0))));
          const QColor c = ToQColor(s->PointColor(v), m.Monochrome);
          p.setPen(pen);
          if (m.View3D) {
            const QPointF b = s->SlantedCube ? back * 0.5 : back;
            p.setBrush(c.darker(130));
            p.drawPolygon(QPolygonF({bar.topRight(), bar.topRight() + b, bar.bottomRight() + b, bar.bottomRight()}));
            p.setBrush(c.lighter(115));
            p.drawPolygon(QPolygonF({bar.topLeft(), bar.topLeft() + b, bar.topRight() + b, bar.topRight()}));
          }
          p.setBrush(c);
          p.drawRect(bar);
          // the bar with its 3-D sides
          const QRectF whole = m.View3D ? bar.united(bar.translated(s->SlantedCube ? back * 0.5 : back)) : bar;
          barBoxes.push_back(whole);
          if (s->Marks.Visible)
            markAt.push_back(v.Y < 0 ? MarkAt{s, &v, QPointF(bar.center().x(), whole.bottom()), true}
                                     : MarkAt{s, &v, QPointF(bar.center().x(), whole.top()), false});
        }
        ++barNo;
        break;
      }
      case TChartSeriesKind::Area: {
        if (vs.empty()) break;
        const double base = Y(std::max(ymin, 0.0));
        for (size_t i = 0; i + 1 < vs.size(); ++i) {
          QPolygonF poly({QPointF(X(vs[i].X), base), QPointF(X(vs[i].X), Y(vs[i].Y)), QPointF(X(vs[i + 1].X), Y(vs[i + 1].Y)),
                          QPointF(X(vs[i + 1].X), base)});
          const QColor c = ToQColor(s->PointColor(vs[i]), m.Monochrome);
          if (m.View3D) {
            p.setPen(Qt::NoPen);
            p.setBrush(c.lighter(115));
            p.drawPolygon(QPolygonF({poly[1], poly[1] + back, poly[2] + back, poly[2]}));
          }
          p.setPen(pen);
          p.setBrush(c);
          p.drawPolygon(poly);
        }
        if (vs.size() == 1) {
          p.setPen(pen);
          p.setBrush(ToQColor(s->PointColor(vs[0]), m.Monochrome));
          p.drawRect(QRectF(QPointF(X(vs[0].X) - slotW / 4, Y(vs[0].Y)), QPointF(X(vs[0].X) + slotW / 4, base)));
        }
        break;
      }
      case TChartSeriesKind::Line: {
        for (size_t i = 0; i + 1 < vs.size(); ++i) {
          const QPointF a(X(vs[i].X), Y(vs[i].Y)), b(X(vs[i + 1].X), Y(vs[i + 1].Y));
          const QColor c = ToQColor(s->PointColor(vs[i]), m.Monochrome);
          p.setPen(pen);
          p.setBrush(c);
          if (m.View3D) p.drawPolygon(QPolygonF({a, a + back, b + back, b}));
          else p.drawPolyline(QPolygonF({a, b}));
        }
        break;
      }
      case TChartSeriesKind::FastLine: {
        QPolygonF line;
        for (const TChartValue& v : vs) line << QPointF(X(v.X), Y(v.Y));
        p.setPen(QPen(seriesColor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        break;
      }
      case TChartSeriesKind::Pie: break;
    }
    if (s->Marks.Visible && s->Kind() != TChartSeriesKind::Bar)
      for (const TChartValue& v : vs) markAt.push_back({s, &v, QPointF(X(v.X), Y(std::max(v.Y, 0.0))), false});
  }
  std::vector<QRectF> taken = barBoxes;
  for (const MarkAt& k : markAt) {
    const QRectF box = DrawMark(m, p, *k.s, *k.v, k.at, &taken, k.below, &markBounds, true);
    if (layout && !box.isNull()) layout->Marks.push_back(box);
  }
  if (layout) layout->Bars = barBoxes;
  // axis titles
  p.setPen(Qt::black);
  if (!m.BottomAxis.TitleCaption.IsEmpty())
    p.drawText(QRectF(front.left(), area.bottom() - m.BottomAxis.TitleSize - fm.height(), front.width(), fm.height()), Qt::AlignCenter,
               Q(m.BottomAxis.TitleCaption));
}

}  // namespace

QColor ToQColor(TColor c, bool monochrome) {
  QColor q(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  if (!monochrome) return q;
  const int g = qGray(q.rgb());
  return QColor(g, g, g);
}

void DrawChart(const TChartModel& m, QPainter& p, const QRect& r, TChartLayout* layout) {
  if (layout) *layout = TChartLayout();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Sizes in pixels of the layout, so a printout scales the picture as a whole.
  QFont font = p.font();
  font.setPixelSize(12);
  font.setBold(false);
  p.setFont(font);
  p.fillRect(r, Qt::white);
  QRectF area(r.left() + r.width() * m.Margins.Left / 100.0, r.top() + r.height() * m.Margins.Top / 100.0,
              r.width() * (100 - m.Margins.Left - m.Margins.Right) / 100.0,
              r.height() * (100 - m.Margins.Top - m.Margins.Bottom) / 100.0);
  const QFontMetricsF fm(p.font());
  if (m.Title.Visible && !m.Title.Text.IsEmpty()) {
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(ToQColor(m.Title.FontColor, m.Monochrome));
    p.drawText(QRectF(area.left(), area.top(), area.width(), fm.height() + 4), Qt::AlignCenter, Q(m.Title.Text));
    f.setBold(false);
    p.setFont(f);
    area.setTop(area.top() + fm.height() + 6);
  }
  std::vector<const TChartSeries*> active;
  const TChartSeries* pie = nullptr;
  for (int i = 0; i < m.SeriesCount(); ++i) {
    const TChartSeries* s = m.Series(i);
    if (!s->Active) continue;
    if (s->Kind() == TChartSeriesKind::Pie) pie = s;
    active.push_back(s);
  }
  if (m.Legend.Visible) {
    const std::vector<Entry> entries = LegendEntries(m, active);
    if (!entries.empty()) {
      double w = 0;
      for (const Entry& e : entries) w = std::max(w, fm.horizontalAdvance(e.text));
      w = std::min(w + fm.height() * 2 + 12, area.width() / 3);
      DrawLegend(m, p, QRectF(area.right() - w, area.top(), w, area.height()), entries);
      area.setRight(area.right() - w - 8);
    }
  }
  // Nothing of the plot is drawn over the title or the legend.
  p.setClipRect(area.adjusted(0, 0, 1, 1), Qt::IntersectClip);
  if (pie) DrawPie(m, p, area, *pie, layout);
  else if (!active.empty()) DrawCartesian(m, p, area, active, layout);
  p.restore();
}

QImage DrawToImage(const TChartModel& model, const QSize& size, TChartLayout* layout) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  DrawChart(model, p, QRect(QPoint(0, 0), size), layout);
  return img;
}

bool PrintRect(const TChartModel& model, QPaintDevice* device, const QRect& r) {
  QPainter p;
  if (!p.begin(device)) return false;
  const TChartMargins& pm = model.PrintMargins;
  const QRect inner(r.left() + r.width() * pm.Left / 100, r.top() + r.height() * pm.Top / 100,
                    r.width() * (100 - pm.Left - pm.Right) / 100, r.height() * (100 - pm.Top - pm.Bottom) / 100);
  // The chart is laid out at screen size and scaled, so fonts keep their proportion.
  const double scale = std::max(1.0, device->logicalDpiX() / 96.0);
  p.translate(inner.topLeft());
  p.scale(scale, scale);
  DrawChart(model, p, QRect(0, 0, static_cast<int>(inner.width() / scale), static_cast<int>(inner.height() / scale)));
  return true;
}

bool SaveToPdf(const TChartModel& model, const AnsiString& path, const AnsiString& title) {
  // Written under a temporary name that takes the target's only when every byte reached the disk.
  QSaveFile plik(Q(path));
  if (!plik.open(QIODevice::WriteOnly)) return false;
  bool ok;
  {
    QPdfWriter pdf(&plik);
    pdf.setTitle(Q(title));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
    pdf.setResolution(300);
    ok = PrintRect(model, &pdf, QRect(QPoint(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()));
  }
  // A failed write of the last buffered bytes shows at the flush; the temporary file goes
  // with the object.
  return ok && plik.flush() && plik.error() == QFileDevice::NoError && plik.commit();
}

}  // namespace chart
