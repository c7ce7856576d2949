/*
 * Holds tab sheets in pages_ in tab order and shows them in a QTabWidget, which then owns the
 * current index. Without a widget, active_ stands for that index and is moved by hand when pages
 * go or hide. OnChange fires for the user's tab changes and for leaving a hidden active page, but
 * settingFromCode_ silences it for inserts, removals and SetActivePageIndex. Each sheet points
 * back to its control, and either side's destructor breaks that link.
 */
#include "platform/vcl/PageControl.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

#include "platform/vcl/Application.h"

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  if (!Windowless()) SetPeer(new QWidget);
}

TTabSheet::~TTabSheet() {
  // Unregisters itself so the control keeps no pointer to a destroyed sheet.
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  pageControl_ = pc;
  SetParent(pc);
  if (pc) pc->InsertPage(this);
}

int TTabSheet::GetPageIndex() const {
  if (!pageControl_) return -1;
  auto& v = pageControl_->pages_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void TTabSheet::SetTabVisible(bool v) {
  tabVisible_ = v;
  if (!pageControl_) return;
  if (auto* tw = static_cast<QTabWidget*>(pageControl_->Peer())) tw->setTabVisible(GetPageIndex(), v);
  else if (!v && pageControl_->active_ == GetPageIndex()) pageControl_->LeavePage(GetPageIndex() + 1);
}

void TTabSheet::ApplyText() {
  if (pageControl_)
    if (auto* tw = static_cast<QTabWidget*>(pageControl_->Peer()))
      tw->setTabText(GetPageIndex(), QString::fromStdString(text_.str()));
}

bool TTabSheet::PeerEvent(QEvent* e) {
  if (e->type() == QEvent::Resize) {
    QSize s = static_cast<QResizeEvent*>(e)->size();
    // Keeps the control's bounds in step with the size the tab widget gave the page; an unchanged
    // size is not placed again.
    if (s.width() != GetWidth() || s.height() != GetHeight()) PlaceAt(0, 0, s.width(), s.height());
  }
  return TWinControl::PeerEvent(e);
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
    return;
  }
  auto* w = new QTabWidget;
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
  QObject::connect(w, &QTabWidget::currentChanged, w, [this] {
    if (!settingFromCode_ && OnChange) vcl::Guarded([this] { OnChange(this); });
  });
}

TPageControl::~TPageControl() {
  // Sheets outliving the control must not call RemovePage on it.
  for (TTabSheet* p : pages_) p->pageControl_ = nullptr;
}

void TPageControl::InsertPage(TTabSheet* p) {
  pages_.push_back(p);
  auto* tw = static_cast<QTabWidget*>(Peer());
  if (!tw) {
    // The first page becomes the active one (its tab hidden, it stays: no other is shown).
    if (active_ < 0) active_ = 0;
    p->PlaceAt(0, 0, std::max(0, GetWidth() - 8), std::max(0, GetHeight() - 30));
    return;
  }
  if (!p->Peer()) return;
  settingFromCode_ = true;
  tw->addTab(p->Peer(), QString::fromStdString(p->GetCaption().str()));
  // The tab keeps the visibility that was set before the sheet was inserted.
  tw->setTabVisible(tw->count() - 1, p->tabVisible_);
  settingFromCode_ = false;
  // The page's size before the tab widget has laid itself out.
  p->PlaceAt(0, 0, std::max(0, GetWidth() - 8), std::max(0, GetHeight() - 30));
}

void TPageControl::RemovePage(TTabSheet* p) {
  auto it = std::find(pages_.begin(), pages_.end(), p);
  if (it == pages_.end()) return;
  int i = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  if (auto* tw = static_cast<QTabWidget*>(Peer())) {
    settingFromCode_ = true;
    tw->removeTab(i);
    settingFromCode_ = false;
  } else if (i < active_) {
    // A page removed before the active one shifts the active index left by one.
    --active_;
  } else if (i == active_) {
    // The tab to the right takes the place, else the last one.
    active_ = -1;
    if (PageCount() > 0) {
      settingFromCode_ = true;
      LeavePage(std::min(i, PageCount() - 1));
      settingFromCode_ = false;
    }
  }
}

void TPageControl::LeavePage(int from) {
  int i = -1;
  // Searches right from from, then left below it: with tabs visible, hidden, visible and the
  // hidden middle one active, LeavePage(2) picks 2; had tab 2 been hidden as well, it picks 0.
  for (int k = from; k < PageCount() && i < 0; ++k)
    if (pages_[static_cast<size_t>(k)]->tabVisible_) i = k;
  for (int k = std::min(from, PageCount()) - 1; k >= 0 && i < 0; --k)
    if (pages_[static_cast<size_t>(k)]->tabVisible_) i = k;
  if (i < 0 || i == active_) return;  // no tab shown: the active page stays
  active_ = i;
  if (!settingFromCode_ && OnChange) OnChange(this);
}

TTabSheet* TPageControl::GetActivePage() const {
  int i = GetActivePageIndex();
  return i >= 0 ? pages_[static_cast<size_t>(i)] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* p) {
  auto it = std::find(pages_.begin(), pages_.end(), p);
  if (it != pages_.end()) SetActivePageIndex(static_cast<int>(it - pages_.begin()));
}

int TPageControl::GetActivePageIndex() const {
  auto* tw = static_cast<QTabWidget*>(Peer());
  // With a widget, its current index is the truth and active_ is not kept up to date.
  return tw ? tw->currentIndex() : active_;
}

void TPageControl::SetActivePageIndex(int i) {
  auto* tw = static_cast<QTabWidget*>(Peer());
  // Out-of-range indexes are ignored.
  if (i < 0 || i >= PageCount()) return;
  if (!tw) {
    active_ = i;
    return;
  }
  settingFromCode_ = true;
  tw->setCurrentIndex(i);
  settingFromCode_ = false;
}
