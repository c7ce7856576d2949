// Menus: TMenuItem (caption, visible and enabled states, shortcut, OnClick), TPopupMenu (a
// menu of items opened at a point of the screen) and TORXMenu (the suite's menu control: a
// row of items inside a window that the keyboard walks; Left, Right and Tab move along it,
// Enter and Space run the current item, an item with a submenu opens it under itself).
#pragma once

#include <vector>

#include "platform/vcl/Control.h"

class QMenu;
class TPopupMenu;

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

  const AnsiString& GetCaption() const { return caption_; }
  void SetCaption(const AnsiString& v) { caption_ = v; }
  bool GetVisible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  TShortCut GetShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v) { shortCut_ = v; }
  // A submenu opened by the item in a TORXMenu (not owned).
  TPopupMenu* GetSubMenu() const { return subMenu_; }
  void SetSubMenu(TPopupMenu* m) { subMenu_ = m; }

  // Runs OnClick when the item is enabled.
  void Click();
  TNotifyEvent OnClick;

private:
  AnsiString caption_;
  bool visible_ = true;
  bool enabled_ = true;
  TShortCut shortCut_ = 0;
  TPopupMenu* subMenu_ = nullptr;
};

// The items of a menu in their order; the menu owns them.
class TMenuItems {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
  TMenuItem* Items(int i) const { return (*this)[i]; }
  // The item of that name (case-insensitive), or null.
  TMenuItem* Find(const AnsiString& name) const;

private:
  friend class TPopupMenu;
  friend class TORXMenu;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

  TMenuItems* Items() { return &items_; }
  // Adds an item owned by the menu.
  TMenuItem* Add(const AnsiString& name, const AnsiString& caption, TNotifyEvent onClick = nullptr);
  // The visible items, in order.
  std::vector<TMenuItem*> VisibleItems() const;

  // Opens the menu at a point of the screen and returns when the user has chosen an item (its
  // OnClick has run then) or closed the menu. Without a user nothing opens (logged). OnPopup
  // runs first, so it may change the items.
  void Popup(int X, int Y);
  TNotifyEvent OnPopup;

private:
  TMenuItems items_;
};

class TORXMenu : public TWinControl {
public:
  explicit TORXMenu(TComponent* AOwner);

  TMenuItems* Items() { return &items_; }
  TMenuItem* Add(const AnsiString& name, const AnsiString& caption, TNotifyEvent onClick = nullptr);
  // Shows the items again after they changed.
  void Rebuild();
  // The current item's index among the visible items; -1 when none is visible.
  int GetItemIndex() const { return index_; }
  void SetItemIndex(int i);
  TMenuItem* CurrentItem() const;

  // Left, Right and Tab (Shift+Tab back) move along the items, Enter and Space run the
  // current one; other keys are not the menu's.
  bool DialogKey(TShortCut sc) override;

protected:
  bool PeerEvent(QEvent* e) override;

private:
  void Run(TMenuItem* item);
  TMenuItems items_;
  int index_ = -1;
};
