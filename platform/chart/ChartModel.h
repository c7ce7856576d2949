// TChartModel: what a chart shows: its series (found by position), title, legend, axes,
// walls, margins and the 3-D view. The painter (ChartPainter.h) draws it anywhere.
#pragma once

#include <memory>
#include <vector>

#include "platform/chart/ChartSeries.h"

struct TChartTitle {
  AnsiString Text;
  bool Visible = true;
  TColor FontColor = 0xFF0000;
};

struct TChartLegend {
  bool Visible = true;
  bool SymbolContinuous = false;
  bool SymbolGradient = false;
};

struct TChartAxis {
  AnsiString TitleCaption;
  int TitleSize = 0;  // room kept for the title, pixels
  bool GridVisible = true;
  bool AxisVisible = true;
  bool LabelsVisible = true;
};

struct TChartView3DOptions {
  int Perspective = 15;
  int Rotation = 345;   // degrees; 360 looks straight at the front
  int Elevation = 345;  // degrees; 360 looks straight at the front
  int Zoom = 100;       // per cent
  bool Orthogonal = true;
};

struct TChartMargins {
  int Left = 3, Top = 4, Right = 3, Bottom = 4;  // per cent of the chart's size
};

class TChartModel {
public:
  TChartModel() = default;
  TChartModel(const TChartModel&) = delete;
  TChartModel& operator=(const TChartModel&) = delete;
  virtual ~TChartModel() = default;

  TChartSeries* AddSeries(TChartSeriesKind kind, const AnsiString& name, const AnsiString& title) {
    series_.push_back(std::make_unique<TChartSeries>(kind, name, title));
    return series_.back().get();
  }
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  TChartSeries* Series(int i) const { return series_.at(static_cast<size_t>(i)).get(); }

  TChartTitle Title;
  TChartLegend Legend;
  TChartAxis LeftAxis, BottomAxis;
  bool WallsVisible = true;
  TChartMargins Margins;
  TChartMargins PrintMargins{15, 15, 15, 15};
  bool View3D = true;
  int Chart3DPercent = 15;
  bool View3DWalls = true;
  TChartView3DOptions View3DOptions;
  bool Monochrome = false;

private:
  std::vector<std::unique_ptr<TChartSeries>> series_;
};
