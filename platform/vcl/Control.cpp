/*
 * Implements the control tree. TControl keeps bounds, visibility, text, hint and font in its own
 * fields and applies them to an optional Qt peer widget. Each setter stores the field first and
 * then pushes it to the peer, so a windowless control keeps the same state. Every placement goes
 * through PlaceAt, which reports to the parent. TWinControl keeps the child and tab-order lists,
 * routes dialog keys and focus moves, and lays out aligned children inside its client area.
 */
#include "platform/vcl/Control.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "platform/vcl/Form.h"
#include "platform/vcl/RunMode.h"

// Forwards the events of a peer widget to its control.
class PeerFilter : public QObject {
public:
  PeerFilter(TControl* c, QObject* parent) : QObject(parent), c_(c) {}
  // The filter is a child of the peer, so it is deleted with the widget. Only the peer's own
  // events go to PeerEvent, whose result tells Qt whether to drop the event.
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (obj == parent()) return c_->PeerEvent(e);
    return false;
  }

private:
  TControl* c_;
};

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  // Any change to the control's TFont is pushed to the peer at once.
  font_.OnChange = [this] { ApplyFont(); };
}

QWidget* TControl::Peer() const { return peer_.data(); }

bool TControl::Windowless() { return vcl::WindowlessRun(); }

TControl::~TControl() {
  // The control leaves its parent's lists before it goes, so a later realign or tab walk never
  // meets it. Deleting the peer also deletes the PeerFilter parented to it.
  if (parent_) parent_->RemoveChild(this);
  parent_ = nullptr;
  delete peer_.data();
}

void TControl::SetPeer(QWidget* w) {
  peer_ = w;
  // The Apply calls push fields that were set before the peer existed.
  w->installEventFilter(new PeerFilter(this, w));
  ApplyGeometry();
  ApplyText();
  ApplyFont();
  w->setEnabled(enabled_);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (QWidget* w = Peer()) {
    QWidget* host = parent ? parent->ClientPeer() : nullptr;
    // setParent hides a widget in Qt, so it is called only when the host really differs.
    // ApplyVisible below then restores the visibility from visible_.
    if (!host || w->parentWidget() != host) w->setParent(host);
    ApplyGeometry();
  }
  if (parent_) parent_->AddChild(this);
  ApplyVisible();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Only a move along the alignment's axis counts: top for alTop and alBottom, left for alLeft and
  // alRight. For example, an alTop control given a new top is reordered among its alTop siblings
  // before the realign.
  bool moved = (align_ == alTop || align_ == alBottom) ? top != top_
             : (align_ == alLeft || align_ == alRight) ? left != left_ : false;
  PlaceAt(left, top, width, height);
  if (parent_ && align_ != alNone) {
    if (moved) parent_->Reorder(this);
    parent_->Realign();
  }
}

void TControl::PlaceAt(int left, int top, int width, int height) {
  // Whether the size changed is worked out before the fields are overwritten. Negative sizes are
  // stored as 0.
  bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  ApplyGeometry();
  BoundsChanged(sized);
  if (parent_) parent_->ChildPlaced(this);
}

void TControl::ApplyGeometry() {
  QWidget* w = Peer();
  if (!w) return;
  // A realign places every aligned sibling again, mostly where it is; Qt re-marks a widget placed
  // anew. One never placed (not Moved and Resized) is placed, or its first show would size it.
  const QRect r(left_, top_, width_, height_);
  if (w->geometry() == r && w->testAttribute(Qt::WA_Moved) && w->testAttribute(Qt::WA_Resized)) return;
  w->setGeometry(r);
}

void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  align_ = a;
  if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  ApplyVisible();
  if (parent_ && align_ != alNone) parent_->Realign();
  if (parent_) parent_->ChildPlaced(this);
}

void TControl::ApplyVisible() {
  QWidget* w = Peer();
  if (!w || !w->parentWidget()) return;
  // A child Qt has not hidden shows with its parent's window; in a windowless run no window
  // shows, and showing the child now would only polish it.
  if (visible_ && !w->isHidden() && vcl::WindowlessRun() && !w->parentWidget()->isVisible()) return;
  w->setVisible(visible_);
}

bool TControl::Showing() const {
  if (!visible_) return false;
  // A visible control shows only while its whole parent chain shows, and the chain must end in a
  // peer that is a visible window.
  if (parent_) return parent_->Showing();
  const QWidget* w = Peer();
  return w && w->isWindow() && w->isVisible();
}

void TControl::SetEnabled(bool v) {
  enabled_ = v;
  if (QWidget* w = Peer()) w->setEnabled(v);
}

void TControl::SetText(const AnsiString& v) {
  text_ = v;
  ApplyText();
}

void TControl::SetHint(const AnsiString& v) {
  hint_ = v;
  // The tooltip carries the hint only while showHint_ is set; SetShowHint calls this again to
  // apply the switch.
  if (QWidget* w = Peer()) w->setToolTip(showHint_ ? QString::fromStdString(hint_.str()) : QString());
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  SetHint(hint_);
}

namespace {

// The font with what a control's TFont sets.
void NadajCzcionke(QFont& f, const TFont& font) {
  if (!font.GetName().IsEmpty()) f.setFamily(QString::fromStdString(font.GetName().str()));
  // A non-zero height wins and sets the pixel size from its absolute value, so -13 and 13 both
  // give 13 pixels. Otherwise a positive Size sets points. With both at zero, the base font's size
  // stays.
  if (font.GetHeight() != 0) f.setPixelSize(std::abs(font.GetHeight()));
  else if (font.GetSize() > 0) f.setPointSize(font.GetSize());
  // Each style flag is set or cleared, so a TFont without bold also clears bold inherited from the
  // base font.
  f.setBold(font.GetStyle() & fsBold);
  f.setItalic(font.GetStyle() & fsItalic);
  f.setUnderline(font.GetStyle() & fsUnderline);
  f.setStrikeOut(font.GetStyle() & fsStrikeOut);
}

}  // namespace

QFont TControl::DrawnFont() const {
  if (const QWidget* w = Peer()) return w->font();
  // Without a peer the font is built by walking up the parents to the application font, applying
  // each set TFont on the way down.
  QFont f = parent_ ? parent_->DrawnFont() : QApplication::font();
  if (font_.IsSet()) NadajCzcionke(f, font_);
  return f;
}

void TControl::ApplyFont() {
  QWidget* w = Peer();
  if (!w || !font_.IsSet()) return;
  QFont f = w->font();
  NadajCzcionke(f, font_);
  w->setFont(f);
  if (font_.HasColor()) {
    unsigned c = font_.GetColor();
    QPalette p = w->palette();
    // The colour is packed with red in the low byte, green next and blue above, so 0x0000FF gives
    // pure red.
    QColor qc(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    p.setColor(QPalette::WindowText, qc);
    p.setColor(QPalette::Text, qc);
    p.setColor(QPalette::ButtonText, qc);
    w->setPalette(p);
  }
}

namespace {

// The product is taken in 64 bits so v*M cannot overflow int before the division, which truncates
// toward zero. For example, v=75, M=96, D=120 gives 60.
int Skaluj(int v, int M, int D) { return static_cast<int>(static_cast<long long>(v) * M / D); }

}  // namespace

void TControl::ChangeScale(int M, int D) {
  // An equal ratio changes nothing, and D=0 is ignored rather than divided by.
  if (M == D || D == 0) return;
  PlaceAt(Skaluj(left_, M, D), Skaluj(top_, M, D), Skaluj(width_, M, D), Skaluj(height_, M, D));
  // Only a pixel height is scaled; a point size stays as it is.
  if (font_.GetHeight() != 0) font_.SetHeight(Skaluj(font_.GetHeight(), M, D));
}

TForm* GetParentForm(const TControl* c) {
  // The walk starts at c itself, so a form yields itself.
  for (const TControl* p = c; p; p = p->GetParent())
    if (auto* f = dynamic_cast<const TForm*>(p)) return const_cast<TForm*>(f);
  return nullptr;
}

// ---------------------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // A windowless form keeps its active control in focus_, so a dying control clears that pointer
  // rather than leave it pointing at freed memory.
  if (Windowless())
    if (TForm* f = GetParentForm(this); f && f->focus_ == this) f->focus_ = nullptr;
  // dying_ is set before owned components are freed, so children leaving through RemoveChild
  // trigger no Realign on a half-destroyed parent.
  dying_ = true;
  DestroyComponents();
  // Children owned elsewhere outlive this control. With parent_ cleared, their destructors do not
  // call back into it.
  for (TControl* c : controls_) c->parent_ = nullptr;
  controls_.clear();
  tabList_.clear();
}

void TWinControl::AddChild(TControl* c) {
  // tabList_ takes only windowed children, in the order they are added, which is the first tab
  // order.
  if (auto* w = dynamic_cast<TWinControl*>(c)) tabList_.push_back(w);
  controls_.push_back(c);  // creation order is the design order
  if (c->align_ != alNone) Realign();
}

void TWinControl::RemoveChild(TControl* c) {
  // The child leaves the tab list even when it is not in controls_.
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), c), tabList_.end());
  auto it = std::find(controls_.begin(), controls_.end(), c);
  if (it == controls_.end()) return;
  controls_.erase(it);
  if (!dying_ && c->align_ != alNone) Realign();
}

void TWinControl::Reorder(TControl* c) {
  auto it = std::find(controls_.begin(), controls_.end(), c);
  if (it == controls_.end()) return;
  controls_.erase(it);
  bool vertical = c->align_ == alTop || c->align_ == alBottom;
  bool horizontal = c->align_ == alLeft || c->align_ == alRight;
  // Unaligned and client-aligned controls go to the end of the list.
  auto pos = controls_.end();
  if (vertical || horizontal) {
    // Before the first shown sibling of the same alignment that sits at or below the new
    // position; a tie puts the moved control first.
    pos = std::find_if(controls_.begin(), controls_.end(), [&](TControl* s) {
      // Example: alTop siblings at tops 0, 30 and 60. Moving c to top 30 puts it just before the
      // sibling at 30.
      if (s->align_ != c->align_ || !s->visible_) return false;
      return vertical ? s->top_ >= c->top_ : s->left_ >= c->left_;
    });
  }
  controls_.insert(pos, c);
}

void TWinControl::ChangeScale(int M, int D) {
  if (M == D || D == 0) return;
  // Alignment is held off so each child is scaled without realigning among half-scaled siblings.
  // The catch re-enables it before rethrowing, so alignDisabled_ stays balanced.
  DisableAlign();
  try {
    // A copy of controls_ is walked, so the loop is unaffected by reordering while children are
    // placed.
    for (TControl* c : std::vector<TControl*>(controls_)) c->ChangeScale(M, D);
    if (dynamic_cast<TForm*>(this)) {
      // A form scales its client size and pixel font height but not its own position. Any other
      // control scales its full bounds through TControl::ChangeScale.
      const int w = GetClientWidth(), h = GetClientHeight();
      if (Font()->GetHeight() != 0) Font()->SetHeight(Skaluj(Font()->GetHeight(), M, D));
      SetClientWidth(Skaluj(w, M, D));
      SetClientHeight(Skaluj(h, M, D));
    } else {
      TControl::ChangeScale(M, D);
    }
  } catch (...) {
    EnableAlign();
    throw;
  }
  EnableAlign();
}

void TWinControl::EnableAlign() {
  // Disables nest as a count, and only the EnableAlign that brings it to zero realigns.
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) Realign();
}

void TWinControl::Realign() {
  if (dying_ || alignDisabled_) return;
  // A child that changes its size in answer to being placed asks for one more round.
  if (realigning_) {
    realignAgain_ = true;
    return;
  }
  // At most three rounds run; a child still asking after the third is left where it is.
  for (int round = 0; round < 3; ++round) {
    realignAgain_ = false;
    RealignOnce();
    if (!realignAgain_) break;
  }
}

void TWinControl::RealignOnce() {
  realigning_ = true;
  // Example with a 400x300 client area: an alTop control 30 high gets (0,0,400,30), an alBottom
  // one 20 high gets (0,280,400,20), an alLeft one 100 wide gets (0,30,100,250), and alClient gets
  // (100,30,300,250).
  int x0 = 0, y0 = 0, x1 = GetClientWidth(), y1 = GetClientHeight();
  int bottom = 0;
  for (TControl* c : controls_)
    if (c->visible_ && c->align_ == alTop) {
      c->PlaceAt(x0, y0, x1 - x0, c->height_);
      y0 += c->height_;
    }
  // Bottom controls are walked from the end, so the last one listed sits lowest and list order
  // reads top to bottom. Right-aligned controls below work the same way, left to right.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->visible_ && c->align_ == alBottom) {
      y1 -= c->height_;
      c->PlaceAt(x0, y1, x1 - x0, c->height_);
    }
  }
  for (TControl* c : controls_)
    if (c->visible_ && c->align_ == alLeft) {
      c->PlaceAt(x0, y0, c->width_, std::max(0, y1 - y0));
      x0 += c->width_;
    }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->visible_ && c->align_ == alRight) {
      x1 -= c->width_;
      c->PlaceAt(x1, y0, c->width_, std::max(0, y1 - y0));
    }
  }
  for (TControl* c : controls_)
    if (c->visible_ && c->align_ == alClient) c->PlaceAt(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
  // bottom is the lowest edge of any visible child, aligned or not, and is handed to Realigned.
  for (TControl* c : controls_)
    if (c->visible_) bottom = std::max(bottom, c->top_ + c->height_);
  // The flag is cleared before Realigned, so a Realign called from there is not mistaken for a
  // request for one more round.
  realigning_ = false;
  Realigned(bottom);
}

void TWinControl::BoundsChanged(bool sizeChanged) {
  // Only a size change lays out the children again; a move alone does not.
  if (sizeChanged) Realign();
}

void TWinControl::ApplyVisible() { TControl::ApplyVisible(); }

bool TWinControl::Focused() const {
  const QWidget* w = Peer();
  if (!w) return false;
  if (w->hasFocus()) return true;
  // The window may not be the active one (another program's, or no window manager at all).
  const QWidget* f = w->window()->focusWidget();
  while (f && f != w) f = f->parentWidget() == w ? w : nullptr;
  return f == w && w->isVisible();
}

void TWinControl::SetFocus() {
  if (QWidget* w = Peer()) {
    w->setFocus(Qt::OtherFocusReason);
  } else if (Windowless() && GetEnabled()) {
    // Qt keeps the focus a hidden window will give when shown: the active control.
    if (TForm* f = GetParentForm(this); f && f != this) f->focus_ = this;
  }
}

bool TWinControl::CanFocus() const {
  // Every control up the chain must be enabled and visible, and the chain must end in a visible
  // window.
  for (const TControl* c = this; c; c = c->GetParent())
    if (!c->GetEnabled() || !c->GetVisible()) return false;
  return Showing();
}

void TWinControl::SetTabStop(bool v) {
  tabStop_ = v;
  if (QWidget* w = Peer())
    if (w->focusPolicy() != Qt::NoFocus) w->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

int TWinControl::GetTabOrder() const {
  TWinControl* p = GetParent();
  if (!p) return -1;
  auto it = std::find(p->tabList_.begin(), p->tabList_.end(), this);
  // Gives -1 without a parent, or for a control not in the tab list, such as a windowless child.
  return it == p->tabList_.end() ? -1 : static_cast<int>(it - p->tabList_.begin());
}

void TWinControl::SetTabOrder(int n) {
  TWinControl* p = GetParent();
  if (!p) return;
  auto& v = p->tabList_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // n is clamped to the list. With three other controls, n=10 places this one last and n=-5 places
  // it first.
  n = std::max(0, std::min(n, static_cast<int>(v.size())));
  v.insert(v.begin() + n, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    // Depth-first: each child is followed by all of its own descendants before the next sibling.
    c->GetTabOrderList(list);
  }
}

void TWinControl::SelectNext(TWinControl* cur, bool forward, bool checkTabStop) {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return;
  int n = static_cast<int>(list.size());
  int start = static_cast<int>(std::find(list.begin(), list.end(), cur) - list.begin());
  // When cur is not in the list, the start is set so the first step lands on index 0 going
  // forward, or on the last index going back.
  if (start == n) start = forward ? n - 1 : 0;
  for (int k = 1; k <= n; ++k) {
    // The double modulo keeps a backward step in range. With start 0 and n=4, k=1 gives (-1%4+4)%4
    // = 3.
    int i = ((start + (forward ? k : -k)) % n + n) % n;
    TWinControl* c = list[static_cast<size_t>(i)];
    // cur is skipped until the last step, where the index comes back to it, so with no other
    // candidate the focus stays on cur.
    if (c == cur && k < n) continue;
    if (c->CanFocus() && (!checkTabStop || c->GetTabStop())) {
      c->SetFocus();
      return;
    }
  }
}

bool TWinControl::DialogKey(TShortCut sc) {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i]->DialogKey(sc)) return true;
  return false;
}

bool TWinControl::PeerEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::FocusIn:
      if (OnEnter) OnEnter(this);
      break;
    case QEvent::FocusOut: {
      auto r = static_cast<QFocusEvent*>(e)->reason();
      // Losing focus to a window switch or a popup does not fire OnExit.
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && OnExit) OnExit(this);
      break;
    }
    default:
      break;
  }
  // False for every event, so Qt still handles each one normally.
  return false;
}
