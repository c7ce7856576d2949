// TMPrintPageView: the pages of a laid-out document shown one at a time, each drawn when it is
// shown (at the screen's resolution times the zoom), so a preview holds one page's picture
// whatever the document's length. Page Up and Page Down turn the pages, Home and End go to
// the first and the last; the wheel turns the page past the page's end or its top.
#pragma once

#include <functional>

#include <QImage>
#include <QScrollArea>

class TMPrintDocument;

class TMPrintPageView : public QScrollArea {
  Q_OBJECT

public:
  explicit TMPrintPageView(const TMPrintDocument* doc, QWidget* parent = nullptr);

  int GetPageCount() const;
  int GetCurrentPage() const;  // from 1; 0 when there is no page
  void ShowPage(int page);     // a page outside the document is ignored
  double GetZoom() const { return zoom_; }
  void SetZoom(double zoom);
  void ZoomIn();
  void ZoomOut();
  // The whole page in the view, and kept so as the view changes its size.
  void FitToPage();

  // Called when the page or the zoom changes.
  std::function<void()> OnChange;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  friend class TMPrintPageCanvas;
  // The current page's picture at the current zoom, drawn once per page and zoom.
  const QImage& Picture();
  QSize PageSize() const;  // in screen pixels at the current zoom
  void Renew();

  const TMPrintDocument* doc_;
  QWidget* canvas_;
  int page_ = 0;  // from 0
  double zoom_ = 1.0;
  bool fit_ = true;
  QImage picture_;
  int picturePage_ = -1;
  double pictureZoom_ = 0;
};
