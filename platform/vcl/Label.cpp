#include "platform/vcl/Label.h"

#include <QLabel>

#include "platform/vcl/RunMode.h"

namespace {

// The size QLabel gives a single line of plain text drawn as boxes, without laying the text
// out: one box per character, as high as one. False for what boxes alone do not decide (an
// empty text, line breaks, tabs, markup, combining marks, a font sized in points).
bool BoxSize(const QLabel* w, QSize& s) {
  const QString& t = w->text();
  const int px = w->font().pixelSize();
  if (t.isEmpty() || px <= 0 || w->textFormat() == Qt::RichText || w->margin() != 0 || w->indent() >= 0 ||
      w->frameWidth() != 0 || !w->contentsMargins().isNull() || w->buddy())
    return false;
  for (QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() >= 0x300 || c == u'<') return false;
  s = QSize(static_cast<int>(t.size()) * px, px);
  return true;
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  auto* w = new QLabel;
  autoSize_ = false;  // the empty text is not measured: the design size below stands
  SetPeer(w);
  autoSize_ = true;
  Font()->OnChange = [this] { ApplyFont(); Fit(); };
  SetBounds(0, 0, 65, 13);
}

void TLabel::ApplyText() {
  if (auto* w = static_cast<QLabel*>(Peer())) {
    w->setText(QString::fromStdString(text_.str()));
    Fit();
  }
}

void TLabel::Fit() {
  auto* w = static_cast<QLabel*>(Peer());
  if (!w || !autoSize_ || wordWrap_) return;
  QSize s;
  if (!vcl::TextAsBoxes() || !BoxSize(w, s)) s = w->sizeHint();
  if (s.width() != GetWidth() || s.height() != GetHeight()) SetBounds(GetLeft(), GetTop(), s.width(), s.height());
}

void TLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  Fit();
}

void TLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (auto* w = static_cast<QLabel*>(Peer())) w->setWordWrap(v);
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Qt::Alignment q = a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  if (auto* w = static_cast<QLabel*>(Peer())) w->setAlignment(q | Qt::AlignTop);
}
