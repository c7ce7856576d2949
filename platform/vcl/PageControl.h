// TPageControl with its TTabSheet pages. OnChange fires when the user picks another page;
// a page whose TabVisible is false has no tab.
#pragma once

#include <vector>

#include "platform/vcl/Control.h"

class TPageControl;

class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  TPageControl* GetPageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pc);
  bool GetTabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  int GetPageIndex() const;

protected:
  void ApplyText() override;
  void ApplyGeometry() override {}
  void ApplyVisible() override {}
  bool PeerEvent(QEvent* e) override;

private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const { return pages_.at(static_cast<size_t>(i)); }
  TTabSheet* GetActivePage() const;
  void SetActivePage(TTabSheet* p);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int i);  // from code: no OnChange

  TNotifyEvent OnChange;

private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* p);
  void RemovePage(TTabSheet* p);
  // Without a widget: the active page's tab went; the first shown tab from the page from on
  // (else the nearest before it) becomes active, as the tab bar picks it.
  void LeavePage(int from);
  std::vector<TTabSheet*> pages_;
  int active_ = -1;  // the active page without a widget
  bool settingFromCode_ = false;
};
