/*
 * Connects TChart to a Qt widget. ChartPeer paints the model through chart::DrawChart and turns Qt
 * wheel and mouse events into TShiftState and TMouseButton values. It calls TChart's MouseWheel,
 * MouseDown, MouseUp and MouseMove inside vcl::Guarded, and those methods forward to the On...
 * handlers only when the handlers are set. A peer is created only when Windowless() is false, and
 * Repaint updates only when a peer exists.
 */
#include "platform/chart/ChartControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

#include "platform/chart/ChartPainter.h"
#include "platform/vcl/Application.h"

namespace {

// Keyboard modifiers and currently held buttons merge into one set.
TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

TMouseButton ButtonOf(Qt::MouseButton b) {
  // Any button other than right or middle, extra buttons included, is reported as mbLeft.
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

class ChartPeer : public QWidget {
public:
  // Mouse tracking delivers moves even when no button is held.
  explicit ChartPeer(TChart* chart) : chart_(chart) { setMouseTracking(true); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    chart::DrawChart(*chart_, p, rect());
  }
  void wheelEvent(QWheelEvent* e) override {
    const QPoint at = e->position().toPoint();
    bool handled = false;
    vcl::Guarded([&] { handled = chart_->MouseWheel(ShiftOf(e->modifiers(), e->buttons()), e->angleDelta().y(), at.x(), at.y()); });
    // An unaccepted wheel event is passed on by Qt to the parent widget.
    e->setAccepted(handled);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    vcl::Guarded([&] { chart_->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), at.x(), at.y()); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    vcl::Guarded([&] { chart_->MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), at.x(), at.y()); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    vcl::Guarded([&] { chart_->MouseMove(ShiftOf(e->modifiers(), e->buttons()), at.x(), at.y()); });
  }

private:
  TChart* chart_;
};

}  // namespace

TChart::TChart(TComponent* AOwner) : TWinControl(AOwner) {
  if (!Windowless()) SetPeer(new ChartPeer(this));
  // Every new chart starts at 400 by 250.
  SetBounds(0, 0, 400, 250);
}

void TChart::Repaint() {
  if (QWidget* w = Peer()) w->update();
}

bool TChart::MouseWheel(TShiftState shift, int delta, int x, int y) {
  bool handled = false;
  // Without a handler, or when the handler leaves Handled unchanged, the wheel counts as
  // unhandled.
  if (OnMouseWheel) OnMouseWheel(this, shift, delta, x, y, handled);
  return handled;
}

void TChart::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TChart::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TChart::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}
