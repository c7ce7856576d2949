/*
 * Shows one page of a laid-out document in a scroll area. A canvas widget sized to the page at the
 * current zoom paints a picture that the view draws on demand. Every change of page, zoom or
 * fitting goes through Renew, which works out the fitting zoom if needed, resizes the canvas and
 * calls OnChange. Picture redraws only when the page or the zoom differs from the last drawing.
 */
#include "platform/print/MPrintPageView.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/print/MPrintRender.h"

// The page as a widget of its size on screen; it paints the view's picture of it.
class TMPrintPageCanvas : public QWidget {
public:
  explicit TMPrintPageCanvas(TMPrintPageView* view) : view_(view) {}

protected:
  // Picture returns the cached drawing unless the page or the zoom has changed.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, view_->Picture());
  }

private:
  TMPrintPageView* view_;
};

namespace {

// Zoom steps by 1.25 (1.0, 1.25, 1.5625) and stays between 0.1 and 8.
constexpr double kKrok = 1.25;
constexpr double kNajmniej = 0.1, kNajwiecej = 8.0;

}  // namespace

TMPrintPageView::TMPrintPageView(const TMPrintDocument* doc, QWidget* parent)
    : QScrollArea(parent), doc_(doc), canvas_(new TMPrintPageCanvas(this)) {
  setAlignment(Qt::AlignCenter);
  setBackgroundRole(QPalette::Dark);
  setFocusPolicy(Qt::StrongFocus);
  setWidget(canvas_);
  Renew();
}

int TMPrintPageView::GetPageCount() const { return doc_->GetSheetCount(); }

int TMPrintPageView::GetCurrentPage() const { return GetPageCount() > 0 ? page_ + 1 : 0; }

void TMPrintPageView::ShowPage(int page) {
  // Pages count from 1 here but page_ from 0; asking for the current page does nothing and keeps
  // the scroll position.
  if (page < 1 || page > GetPageCount() || page == page_ + 1) return;
  page_ = page - 1;
  verticalScrollBar()->setValue(0);
  Renew();
}

// An explicit zoom ends fitting, so later resizes keep this zoom.
void TMPrintPageView::SetZoom(double zoom) {
  fit_ = false;
  zoom_ = std::clamp(zoom, kNajmniej, kNajwiecej);
  Renew();
}

void TMPrintPageView::ZoomIn() { SetZoom(zoom_ * kKrok); }
void TMPrintPageView::ZoomOut() { SetZoom(zoom_ / kKrok); }

void TMPrintPageView::FitToPage() {
  fit_ = true;
  Renew();
}

QSize TMPrintPageView::PageSize() const {
  // Paper lengths divided by 254 give inches: at 96 dpi and zoom 1, a width of 2100 gives 794
  // pixels, never less than one.
  const double dpiX = logicalDpiX() * zoom_, dpiY = logicalDpiY() * zoom_;
  return QSize(std::max(1, int(std::lround(doc_->GetPaperWidth() * dpiX / 254.0))),
               std::max(1, int(std::lround(doc_->GetPaperHeight() * dpiY / 254.0))));
}

void TMPrintPageView::Renew() {
  if (fit_) {
    // The page's size at zoom 1 against the room the view has (a margin of a few pixels).
    const QSize room = viewport()->size() - QSize(8, 8);
    const double w = doc_->GetPaperWidth() * logicalDpiX() / 254.0;
    const double h = doc_->GetPaperHeight() * logicalDpiY() / 254.0;
    // An empty viewport or paper keeps the previous zoom.
    if (room.width() > 0 && room.height() > 0 && w > 0 && h > 0)
      zoom_ = std::clamp(std::min(room.width() / w, room.height() / h), kNajmniej, kNajwiecej);
  }
  canvas_->resize(PageSize());
  canvas_->update();
  if (OnChange) OnChange();
}

const QImage& TMPrintPageView::Picture() {
  // The zoom is compared exactly, so any change of zoom forces a redraw.
  if (picturePage_ == page_ && pictureZoom_ == zoom_ && !picture_.isNull()) return picture_;
  const QSize rozmiar = PageSize();
  picture_ = QImage(rozmiar, QImage::Format_RGB32);
  // The picture's resolution is the screen's times the zoom: fonts take their size from it.
  const double dpiX = logicalDpiX() * zoom_, dpiY = logicalDpiY() * zoom_;
  // 0.0254 metres per inch turns dots per inch into dots per metre.
  picture_.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
  picture_.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
  picture_.fill(Qt::white);
  picturePage_ = page_;
  pictureZoom_ = zoom_;
  // With no pages the picture stays blank white.
  if (page_ < GetPageCount()) {
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    kvprint::RysujArkusz(p, *doc_, *doc_->GetSheet(page_), dpiX, dpiY, poPreview);
  }
  return picture_;
}

void TMPrintPageView::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    // ShowPage ignores a page outside the document, but the key is accepted anyway and does not
    // scroll.
    case Qt::Key_PageDown: ShowPage(GetCurrentPage() + 1); break;
    case Qt::Key_PageUp: ShowPage(GetCurrentPage() - 1); break;
    case Qt::Key_Home: ShowPage(1); break;
    case Qt::Key_End: ShowPage(GetPageCount()); break;
    default: QScrollArea::keyPressEvent(e); return;
  }
  e->accept();
}

void TMPrintPageView::wheelEvent(QWheelEvent* e) {
  QScrollBar* v = verticalScrollBar();
  const int krok = e->angleDelta().y();
  // The page turns only when the view is already scrolled to its end in the wheel's direction;
  // otherwise the area scrolls as usual.
  if (krok < 0 && v->value() >= v->maximum() && GetCurrentPage() < GetPageCount()) {
    ShowPage(GetCurrentPage() + 1);
  } else if (krok > 0 && v->value() <= v->minimum() && GetCurrentPage() > 1) {
    ShowPage(GetCurrentPage() - 1);
    // After going back, the view lands at the bottom of the previous page, so reading by wheel
    // continues.
    v->setValue(v->maximum());
  } else {
    QScrollArea::wheelEvent(e);
    return;
  }
  e->accept();
}

void TMPrintPageView::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  // A resize changes the zoom only in fit mode.
  if (fit_) Renew();
}
