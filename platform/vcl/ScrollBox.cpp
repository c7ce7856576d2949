#include "platform/vcl/ScrollBox.h"

#include <QScrollArea>

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner) {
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
  if (content_) content_->resize(GetClientWidth(), std::max(GetClientHeight(), contentBottom));
}
