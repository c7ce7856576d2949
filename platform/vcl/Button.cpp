/*
 * Wraps a QPushButton as a 75x25 tab-stop control, or no widget in a windowless run. The widget's
 * clicked signal and DialogKey both route to Click. Click hands a non-zero ModalResult to the
 * parent form before OnClick runs.
 */
#include "platform/vcl/Button.h"

#include <QPushButton>

#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    return;
  }
  auto* w = new QPushButton;
  w->setAutoDefault(false);
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
  QObject::connect(w, &QPushButton::clicked, w, [this] { vcl::Guarded([this] { Click(); }); });
}

void TButton::Click() {
  if (!GetEnabled()) return;
  if (modalResult_ != 0)
    if (TForm* f = GetParentForm(this)) f->SetModalResult(modalResult_);
  if (OnClick) OnClick(this);
}

void TButton::SetDefault(bool d) {
  default_ = d;
  if (auto* w = static_cast<QPushButton*>(Peer())) w->setDefault(d);
}

bool TButton::DialogKey(TShortCut sc) {
  // Example: a Default button given VK_RETURN takes the key and clicks. The same button disabled
  // or not showing returns false, so TWinControl::DialogKey goes on to the next control.
  bool key = (default_ && sc == VK_RETURN) || (cancel_ && sc == VK_ESCAPE);
  if (!key || !GetEnabled() || !Showing()) return false;
  Click();
  return true;
}

void TButton::ApplyText() {
  if (auto* w = static_cast<QPushButton*>(Peer())) w->setText(QString::fromStdString(text_.str()));
}
