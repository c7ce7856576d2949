/*
 * Implements menu items, popup menus and the row menu. A popup builds a throwaway QMenu from its
 * visible items on each Popup, runs it modally, and clicks the chosen item only after it closed.
 * TORXMenu rebuilds a row of checkable tool buttons from its visible items whenever items are
 * added or the index moves. index_ counts visible items only, so buttons, CurrentItem and layout
 * positions agree. Keys reach DialogKey through PeerEvent; a click or Enter runs the item or opens
 * its submenu under its button.
 */
#include "platform/vcl/Menus.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"

namespace {

QString Q(const AnsiString& s) { return QString::fromStdString(s.str()); }

// The menu widget of a popup menu's visible items; a chosen item runs after the menu closed.
void Wypelnij(QMenu& menu, const std::vector<TMenuItem*>& pozycje, TMenuItem*& wybrana) {
  for (TMenuItem* p : pozycje) {
    QAction* a = menu.addAction(Q(p->GetCaption()));
    a->setEnabled(p->GetEnabled());
    if (p->GetShortCut()) a->setShortcut(QKeySequence(Q(ShortCutToText(p->GetShortCut()))));
    // The connection lives with the menu and only records the choice.
    QObject::connect(a, &QAction::triggered, &menu, [p, &wybrana] { wybrana = p; });
  }
}

}  // namespace

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

TMenuItem* TMenuItems::Find(const AnsiString& name) const {
  for (TMenuItem* p : items_)
    if (SameText(p->GetName(), name)) return p;
  return nullptr;
}

TMenuItem* TPopupMenu::Add(const AnsiString& name, const AnsiString& caption, TNotifyEvent onClick) {
  // The menu is the item's owner.
  auto* p = new TMenuItem(this);
  p->SetName(name);
  p->SetCaption(caption);
  p->OnClick = std::move(onClick);
  items_.items_.push_back(p);
  return p;
}

std::vector<TMenuItem*> TPopupMenu::VisibleItems() const {
  std::vector<TMenuItem*> v;
  for (TMenuItem* p : items_.items_)
    if (p->GetVisible()) v.push_back(p);
  return v;
}

void TPopupMenu::Popup(int X, int Y) {
  if (OnPopup) OnPopup(this);
  // Without a user nothing opens and no item runs, though OnPopup has already run.
  if (!vcl::UserPresent()) {
    vcl::LogUnattended(GetName() + ": no user to choose from the menu");
    return;
  }
  QMenu menu;
  TMenuItem* wybrana = nullptr;
  Wypelnij(menu, VisibleItems(), wybrana);
  // A menu with no visible items is not shown.
  if (menu.isEmpty()) return;
  menu.exec(QPoint(X, Y));
  // Clicked after exec returned, so the handler runs with the menu closed; closing without a
  // choice clicks nothing.
  if (wybrana) wybrana->Click();
}

// ---------------------------------------------------------------- TORXMenu

TORXMenu::TORXMenu(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetBounds(0, 0, 300, 24);
    SetTabStop(true);
    return;
  }
  auto* w = new QWidget;
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(1, 1, 1, 1);
  l->setSpacing(2);
  // Strong focus lets Tab and clicks give the row the keyboard, which PeerEvent turns into
  // DialogKey calls.
  w->setFocusPolicy(Qt::StrongFocus);
  SetPeer(w);
  SetBounds(0, 0, 300, 24);
  SetTabStop(true);
}

TMenuItem* TORXMenu::Add(const AnsiString& name, const AnsiString& caption, TNotifyEvent onClick) {
  auto* p = new TMenuItem(this);
  p->SetName(name);
  p->SetCaption(caption);
  p->OnClick = std::move(onClick);
  items_.items_.push_back(p);
  Rebuild();
  return p;
}

TMenuItem* TORXMenu::CurrentItem() const {
  int n = 0;
  for (TMenuItem* p : items_.items_)
    if (p->GetVisible() && n++ == index_) return p;
  return nullptr;
}

void TORXMenu::SetItemIndex(int i) {
  int widoczne = 0;
  for (TMenuItem* p : items_.items_) widoczne += p->GetVisible() ? 1 : 0;
  // Wraps around: with 3 visible items, -1 gives 2 and 3 gives 0; with none visible, -1.
  index_ = widoczne == 0 ? -1 : ((i % widoczne) + widoczne) % widoczne;
  Rebuild();
}

void TORXMenu::Rebuild() {
  QWidget* w = Peer();
  if (!w) return;
  auto* l = static_cast<QHBoxLayout*>(w->layout());
  // A button may be the one whose click rebuilds the row: it goes once its signal is done.
  while (QLayoutItem* it = l->takeAt(0)) {
    if (QWidget* b = it->widget()) {
      b->hide();
      b->deleteLater();
    }
    delete it;
  }
  int n = 0;
  for (TMenuItem* p : items_.items_) {
    if (!p->GetVisible()) continue;
    auto* b = new QToolButton(w);
    b->setText(Q(p->GetCaption()));
    b->setEnabled(p->GetEnabled());
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setChecked(n == index_);
    // Buttons take no focus, so the keys stay with the row widget.
    b->setFocusPolicy(Qt::NoFocus);
    const int nr = n++;
    QObject::connect(b, &QToolButton::clicked, b, [this, nr] {
      vcl::Guarded([this, nr] {
        SetItemIndex(nr);
        Run(CurrentItem());
      });
    });
    l->addWidget(b);
    b->show();
  }
  // The stretch comes after the buttons, so layout position n holds the n-th visible item.
  l->addStretch(1);
  // If items vanished, the index moves to the last button, or to -1 when none is left.
  if (index_ >= n) index_ = n - 1;
  if (index_ < 0 && n > 0) index_ = 0;
}

void TORXMenu::Run(TMenuItem* item) {
  if (!item || !item->GetEnabled()) return;
  if (TPopupMenu* m = item->GetSubMenu()) {
    QPoint p(0, GetHeight());
    if (QWidget* w = Peer()) {
      auto* l = w->layout();
      // Opens under the current button in screen coordinates, otherwise under the control's left
      // edge.
      if (QLayoutItem* it = l->itemAt(index_); it && it->widget()) p = it->widget()->mapToGlobal(QPoint(0, it->widget()->height()));
      else p = w->mapToGlobal(p);
    }
    m->Popup(p.x(), p.y());
    return;
  }
  item->Click();
}

bool TORXMenu::DialogKey(TShortCut sc) {
  // Keys count only while the row has the focus.
  if (!Focused()) return false;
  switch (sc) {
    case VK_LEFT:
    case scShift + VK_TAB: SetItemIndex(index_ - 1); return true;
    case VK_RIGHT:
    case VK_TAB: SetItemIndex(index_ + 1); return true;
    case VK_RETURN:
    case VK_SPACE: Run(CurrentItem()); return true;
    default: return false;
  }
}

bool TORXMenu::PeerEvent(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const TShortCut sc = vcl::ShortCutFromQt(k->key(), k->modifiers());
    bool uzyty = false;
    vcl::Guarded([&] { uzyty = DialogKey(sc); });
    if (uzyty) return true;
  }
  return TWinControl::PeerEvent(e);
}
