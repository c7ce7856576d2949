/*
 * Resizes the control that adjoins the splitter while the user drags it. PeerEvent turns a
 * left-button drag into MoveBy calls, and MoveBy finds the neighbour and clamps its new width or
 * height. OnMoved fires on release. The neighbour is found by geometry again at every move, so it
 * is whichever visible control with the same align currently touches the splitter's edge.
 */
#include "platform/vcl/Splitter.h"

#include <QFrame>
#include <QMouseEvent>
#include <algorithm>

TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner) {
  if (!Windowless()) {
    auto* w = new QFrame;
    w->setFrameShape(QFrame::NoFrame);
    w->setAutoFillBackground(true);
    SetPeer(w);
  }
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
}

bool TSplitter::Vertical() const { return GetAlign() == alLeft || GetAlign() == alRight; }

void TSplitter::ApplyGeometry() {
  TControl::ApplyGeometry();
  if (QWidget* w = Peer()) w->setCursor(Vertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

TControl* TSplitter::Neighbour() const {
  TWinControl* p = GetParent();
  if (!p) return nullptr;
  for (int i = 0; i < p->ControlCount(); ++i) {
    TControl* c = p->Controls(i);
    // Only an exact touch counts. For example, with alLeft, a panel at left 0 and width 120
    // adjoins a splitter at left 120.
    if (c == this || !c->GetVisible() || c->GetAlign() != GetAlign()) continue;
    bool przylega = false;
    switch (GetAlign()) {
      case alLeft: przylega = c->GetLeft() + c->GetWidth() == GetLeft(); break;
      case alRight: przylega = c->GetLeft() == GetLeft() + GetWidth(); break;
      case alTop: przylega = c->GetTop() + c->GetHeight() == GetTop(); break;
      case alBottom: przylega = c->GetTop() == GetTop() + GetHeight(); break;
      default: break;
    }
    if (przylega) return c;
  }
  return nullptr;
}

int TSplitter::MoveBy(int delta) {
  TControl* c = Neighbour();
  TWinControl* p = GetParent();
  if (!c || !p) return -1;
  // What the other aligned controls of the parent take leaves the rest to the client one.
  const int calosc = Vertical() ? p->GetClientWidth() : p->GetClientHeight();
  // zajete sums the sizes of the other visible controls aligned on this axis, the splitter
  // included. The neighbour is left out because it is the one being resized.
  int zajete = 0;
  for (int i = 0; i < p->ControlCount(); ++i) {
    TControl* k = p->Controls(i);
    if (!k->GetVisible() || k == c) continue;
    if (Vertical() ? (k->GetAlign() == alLeft || k->GetAlign() == alRight)
                   : (k->GetAlign() == alTop || k->GetAlign() == alBottom))
      zajete += Vertical() ? k->GetWidth() : k->GetHeight();
  }
  const int teraz = Vertical() ? c->GetWidth() : c->GetHeight();
  const bool wPrzod = GetAlign() == alLeft || GetAlign() == alTop;
  int nowy = teraz + (wPrzod ? delta : -delta);
  // The upper bound is applied before the lower, so minSize_ wins when space runs out. Example:
  // client 500, others 203, minSize 30 gives a cap of 267. A 120-wide left neighbour dragged by
  // +200 wants 320 and gets 267.
  nowy = std::min(nowy, calosc - zajete - minSize_);
  nowy = std::max(nowy, minSize_);
  if (nowy != teraz) {
    if (Vertical()) {
      c->SetWidth(nowy);
    } else {
      c->SetHeight(nowy);
    }
  }
  return nowy;
}

bool TSplitter::PeerEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) return false;
      dragging_ = true;
      // Only the coordinate along the drag axis is kept, in global coordinates, so it does not
      // change as the splitter itself moves.
      dragFrom_ = Vertical() ? static_cast<int>(m->globalPosition().x()) : static_cast<int>(m->globalPosition().y());
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      auto* m = static_cast<QMouseEvent*>(e);
      const int pos = Vertical() ? static_cast<int>(m->globalPosition().x()) : static_cast<int>(m->globalPosition().y());
      TControl* c = Neighbour();
      const int przed = c ? (Vertical() ? c->GetWidth() : c->GetHeight()) : 0;
      const int po = MoveBy(pos - dragFrom_);
      // dragFrom_ advances by how far the edge really moved, not by how far the mouse did, so
      // after a clamp the drag continues from the clamped edge. For alRight or alBottom the
      // neighbour grows as the splitter moves back, hence przed - po.
      if (po >= 0) dragFrom_ += (GetAlign() == alLeft || GetAlign() == alTop) ? po - przed : przed - po;
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (!dragging_ || m->button() != Qt::LeftButton) return false;
      dragging_ = false;
      if (OnMoved) OnMoved(this);
      return true;
    }
    default: return false;
  }
}
