#include "platform/vcl/StatusButtonBar.h"

#include <QCursor>
#include <QFrame>
#include <QToolButton>
#include <algorithm>

#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PageControl.h"

bool TMStatusButton::IsTheSameName(const AnsiString& a, const AnsiString& b) {
  return SameText(Trim(a), Trim(b));
}

void TMStatusButton::SetText(const AnsiString& v) { text_ = v; Changed(); }
void TMStatusButton::SetShortCut(TShortCut sc) { shortCut_ = sc; Changed(); }
void TMStatusButton::SetShortCutText(const AnsiString& v) { shortCutText_ = v; Changed(); }
void TMStatusButton::SetVisible(bool v) { visible_ = v; Changed(); }
void TMStatusButton::SetEnabled(bool v) { enabled_ = v; Changed(); }

AnsiString TMStatusButton::GetShortCutText() const {
  return shortCutText_.IsEmpty() ? ShortCutToText(shortCut_) : shortCutText_;
}

void TMStatusButton::Changed() {
  if (bar_) bar_->Rebuild();
}

void TMStatusButton::DoPopupMenu(TPopupMenu* menu, bool atMouse) {
  if (!menu) return;
  QPoint miejsce = QCursor::pos();
  if (!atMouse && bar_)
    if (QToolButton* w = bar_->ButtonPeer(this)) miejsce = w->mapToGlobal(QPoint(0, 0));
  menu->Popup(miejsce.x(), miejsce.y());
}

bool TMStatusButton::DoClick() {
  if (!enabled_) return false;
  return bar_ ? bar_->Click(this) : false;
}

TMStatusButton* TMStatusButtons::Add() {
  buttons_.push_back(std::make_unique<TMStatusButton>());
  buttons_.back()->bar_ = bar_;
  return buttons_.back().get();
}

TMStatusButton* TMStatusButtons::Add(const AnsiString& name, const AnsiString& text, TShortCut sc, bool visible) {
  TMStatusButton* b = Add();
  b->name_ = name;
  b->text_ = text;
  b->shortCut_ = sc;
  b->visible_ = visible;
  b->Changed();
  return b;
}

TMStatusButton* TMStatusButtons::ByName(const AnsiString& name) const {
  for (const auto& b : buttons_)
    if (b->HasName(name)) return b.get();
  return nullptr;
}

void TMStatusButtons::Delete(int i) {
  buttons_.erase(buttons_.begin() + i);
  if (bar_) bar_->Rebuild();
}

void TMStatusButtons::Remove(TMStatusButton* b) {
  auto it = std::find_if(buttons_.begin(), buttons_.end(), [b](const auto& p) { return p.get() == b; });
  if (it != buttons_.end()) Delete(static_cast<int>(it - buttons_.begin()));
}

TMStatusButtonBar::TMStatusButtonBar(TComponent* AOwner) : TWinControl(AOwner), buttons_(this) {
  if (!Windowless()) SetPeer(new QFrame);
  SetBounds(0, 0, 300, 20);
  SetAlign(alBottom);
}

TMStatusButtonBar::~TMStatusButtonBar() { dying_ = true; }

void TMStatusButtonBar::Rebuild() {
  if (dying_ || !Peer()) return;
  // A window adds its buttons one by one, each add rebuilding the bar: the tool buttons of
  // buttons still shown are kept and only brought up to date, so a bar of n buttons makes n
  // tool buttons, not n squared.
  std::vector<std::pair<const TMStatusButton*, QToolButton*>> stare;
  stare.swap(peers_);
  for (int i = 0; i < buttons_.Count(); ++i) {
    TMStatusButton* b = buttons_.Items(i);
    if (!b->GetVisible()) continue;
    QToolButton* tb = nullptr;
    for (auto& p : stare)
      if (p.first == b) {
        tb = p.second;
        p.second = nullptr;
        break;
      }
    if (!tb) {
      tb = new QToolButton(Peer());
      tb->setAutoRaise(true);
      tb->setFocusPolicy(Qt::NoFocus);
      QObject::connect(tb, &QToolButton::clicked, tb, [b] { vcl::Guarded([b] { b->DoClick(); }); });
    }
    AnsiString sct = b->GetShortCutText();
    AnsiString label = sct.IsEmpty() ? b->GetText() : sct + " " + b->GetText();
    // A kept tool button is told only what changed (a new tooltip or a show is an event sent).
    tb->setText(QString::fromStdString(label.str()));
    tb->setEnabled(b->GetEnabled());
    const QString hint = QString::fromStdString(b->GetHint().str());
    if (tb->toolTip() != hint) tb->setToolTip(hint);
    if (tb->isHidden()) tb->show();
    peers_.emplace_back(b, tb);
  }
  for (auto& p : stare) delete p.second;
  LayOut();
}

void TMStatusButtonBar::BoundsChanged(bool sizeChanged) {
  // A height set from outside is one row's; the bar's own rows keep it.
  if (!sizing_ && GetHeight() != rowHeight_ * rows_) rowHeight_ = GetHeight();
  TWinControl::BoundsChanged(sizeChanged);
  if (sizeChanged && !sizing_) LayOut();
}

void TMStatusButtonBar::LayOut() {
  if (dying_ || !Peer()) return;
  constexpr int kMargines = 1, kOdstep = 2;
  const int szer = GetWidth();
  int x = kMargines, wiersz = 0;
  for (auto& p : peers_) {
    QToolButton* tb = p.second;
    const int w = tb->sizeHint().width();
    if (x > kMargines && x + w > szer - kMargines) {
      ++wiersz;
      x = kMargines;
    }
    tb->setGeometry(x, wiersz * rowHeight_, w, rowHeight_);
    x += w + kOdstep;
  }
  rows_ = wiersz + 1;
  const int wys = rowHeight_ * rows_;
  if (wys != GetHeight()) {
    sizing_ = true;
    try {
      SetHeight(wys);
    } catch (...) {
      sizing_ = false;
      throw;
    }
    sizing_ = false;
  }
}

QToolButton* TMStatusButtonBar::ButtonPeer(const TMStatusButton* b) const {
  for (const auto& p : peers_)
    if (p.first == b) return p.second;
  return nullptr;
}

bool TMStatusButtonBar::Click(TMStatusButton* b) {
  bool handled = false;
  if (OnButtonClick) OnButtonClick(this, b, handled);
  return handled;
}

namespace {
// What the widget's visibility in its window says, from the controls: every control up to the
// window is visible, and a page is the active one of its page control.
bool ShownInWindow(const TControl* c) {
  for (; c && c->GetParent(); c = c->GetParent()) {
    if (!c->GetVisible()) return false;
    auto* strona = dynamic_cast<const TTabSheet*>(c);
    if (strona && strona->GetPageControl() && strona->GetPageControl()->GetActivePage() != strona) return false;
  }
  return true;
}
}  // namespace

bool TMStatusButtonBar::DialogKey(TShortCut sc) {
  if (sc == 0 || !GetEnabled()) return false;
  // A bar on a page that is not shown (another tab of a page control) leaves its keys to the
  // bars that are; a never-shown window's bars still take them.
  if (const QWidget* w = Peer()) {
    if (w->window() && !w->isVisibleTo(w->window())) return false;
  } else if (!ShownInWindow(this)) {
    return false;
  }
  // The key is used only when a button's handler says it handled it.
  for (int i = 0; i < buttons_.Count(); ++i) {
    TMStatusButton* b = buttons_.Items(i);
    if (b->GetShortCut() == sc && b->GetEnabled() && b->DoClick()) return true;
  }
  return false;
}
