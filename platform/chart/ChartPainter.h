// Drawing of a chart model with QPainter: the same drawing serves the window, an image, a
// printout (a painter on any paint device) and PDF.
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <vector>

#include "platform/chart/ChartModel.h"

class QPainter;
class QPaintDevice;

namespace chart {

// The Qt colour of a Windows colour value; grey in monochrome mode.
QColor ToQColor(TColor c, bool monochrome);

// Where the drawing put its parts, in the painter's coordinates: the plot, the bars (with
// their 3-D sides), the marks and the value axis' labels.
struct TChartLayout {
  QRectF Plot;
  std::vector<QRectF> Bars, Marks, AxisLabels;
};

// Draws the whole chart into the rectangle; with layout, tells where its parts went.
void DrawChart(const TChartModel& model, QPainter& p, const QRect& r, TChartLayout* layout = nullptr);
// The chart alone in a new image of that size (white background).
QImage DrawToImage(const TChartModel& model, const QSize& size, TChartLayout* layout = nullptr);
// Prints the chart into the rectangle of a paint device (a printer, an image, a PDF page), the
// rectangle shrunk by the model's print margins (per cent of its size); false when the
// device cannot be painted on.
bool PrintRect(const TChartModel& model, QPaintDevice* device, const QRect& r);
// Writes the chart as a one-page landscape A4 PDF; false when the file cannot be written.
bool SaveToPdf(const TChartModel& model, const AnsiString& path, const AnsiString& title);

}  // namespace chart
