// TChart: the chart control of a window: a chart model shown by a widget that paints it and
// hands the wheel and the mouse buttons to the window's handlers.
#pragma once

#include <functional>

#include "platform/chart/ChartModel.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Mouse.h"

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, int X, int Y, bool& Handled)>;

class TChart : public TWinControl, public TChartModel {
public:
  explicit TChart(TComponent* AOwner);

  // Paints the chart again from the model.
  void Repaint();

  // Events as the widget delivers them (also callable by tests as the user's input).
  bool MouseWheel(TShiftState shift, int delta, int x, int y);
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);

  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TMouseWheelEvent OnMouseWheel;
};
