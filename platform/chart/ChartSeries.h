// TChartSeries: one series of a chart: its kind, title, points (x, y, label, colour), label
// marks, outline pen and, for a pie, the "other" slice that groups the small slices.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

// Colours are Windows colour values: 0x00BBGGRR.
using TColor = int;
// A point added with this colour takes the series colour.
inline constexpr TColor clTeeColor = 0x20000000;

enum class TChartSeriesKind { Pie, Bar, Area, Line, FastLine };

// Label styles of the point marks (the chart control's values).
enum TSeriesMarksStyle { smsValue = 0, smsPercent = 1, smsLabel = 2, smsLabelPercent = 3 };

struct TChartValue {
  double X = 0, Y = 0;
  AnsiString Label;
  TColor Color = clTeeColor;
};

struct TChartPen {
  bool Visible = true;
  int Width = 1;
};

struct TSeriesMarks {
  bool Visible = false;
  int Style = smsValue;
  TColor BackColor = 0xE1FFFF;
  bool Transparent = false;
  bool SymbolVisible = true;  // the frame around a mark
};

// Style 0: no grouping; style 1: the slices below Value per cent of the total form one slice.
struct TPieOtherSlice {
  int Style = 0;
  AnsiString Text;
  double Value = 0;
};

class TChartSeries {
public:
  TChartSeries(TChartSeriesKind kind, const AnsiString& name, const AnsiString& title)
      : Name(name), Title(title), kind_(kind) {}

  TChartSeriesKind Kind() const { return kind_; }
  void Clear() { values_.clear(); }
  int Count() const { return static_cast<int>(values_.size()); }
  const std::vector<TChartValue>& Values() const { return values_; }
  const TChartValue& Value(int i) const { return values_.at(static_cast<size_t>(i)); }
  void AddXY(double x, double y, const AnsiString& label, TColor color) { values_.push_back({x, y, label, color}); }
  // A slice: x is its position in the pie.
  void AddPie(double value, const AnsiString& label, TColor color) {
    values_.push_back({static_cast<double>(values_.size()), value, label, color});
  }
  // The colour a point is drawn with.
  TColor PointColor(const TChartValue& v) const { return v.Color == clTeeColor ? SeriesColor : v.Color; }

  // The slices of a pie as drawn: every slice below the other slice's share of the total joins
  // one last slice titled by the other slice's text (none when nothing is that small).
  std::vector<TChartValue> PieSlices() const;
  // Sum of the absolute values (the base of the percent marks).
  double Total() const;
  // The text of a point's mark in the marks' style.
  AnsiString MarkText(const TChartValue& v) const;

  // The outline pen goes by the kind's name in the chart control; all name one pen.
  TChartPen& PiePen() { return Pen; }
  TChartPen& BarPen() { return Pen; }
  TChartPen& LinePen() { return Pen; }
  TChartPen& AreaLinesPen() { return Pen; }

  AnsiString Name;
  AnsiString Title;
  bool Active = true;
  TColor SeriesColor = 0x0000FF;
  bool ShowInLegend = true;
  bool ColorEachPoint = false;
  bool SlantedCube = false;  // bars drawn as slanted cubes
  int ExplodeBiggest = 0;    // per cent of the radius the biggest slice moves out
  bool OtherSliceInLegend = true;
  TSeriesMarks Marks;
  TChartPen Pen;
  TPieOtherSlice OtherSlice;

private:
  TChartSeriesKind kind_;
  std::vector<TChartValue> values_;
};
