#include "platform/vcl/ScrollBox.h"

#include <QScrollArea>
#include <QStyle>
#include <algorithm>

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetBounds(0, 0, 185, 41);
    return;
  }
  auto* w = new QScrollArea;
  w->setFrameShape(QFrame::NoFrame);
  w->setWidgetResizable(false);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  content_ = new QWidget;
  w->setWidget(content_);
  SetPeer(w);
  SetBounds(0, 0, 185, 41);
}

QWidget* TScrollBox::ClientPeer() const { return content_; }

void TScrollBox::Realigned(int contentBottom) {
  contentHeight_ = contentBottom;
  SizeContent();
}

void TScrollBox::ChildPlaced(TControl*) {
  if (!Realigning()) SizeContent();  // a realign sizes the content once, when it is done
}

void TScrollBox::SizeContent() {
  if (!content_) return;
  int prawa = 0, dol = contentHeight_;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->GetVisible()) continue;
    prawa = std::max(prawa, c->GetLeft() + c->GetWidth());
    dol = std::max(dol, c->GetTop() + c->GetHeight());
  }
  // The content fills what the scroll bars it needs leave of the box, and no more: a bar for one
  // direction narrows the other, which may then need its bar too.
  const int w = GetClientWidth(), h = GetClientHeight();
  const QWidget* box = Peer();
  const int pasek = box ? box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box) : 0;
  bool poziomy = prawa > w, pionowy = dol > h;
  if (poziomy && !pionowy) pionowy = dol > h - pasek;
  if (pionowy && !poziomy) poziomy = prawa > w - pasek;
  content_->resize(std::max(prawa, w - (pionowy ? pasek : 0)), std::max(dol, h - (poziomy ? pasek : 0)));
}
