/*
 * Shows a caption in a QLabel, or, in a windowless run, keeps only a size measured from box
 * metrics. With AutoSize on and word wrap off, Fit resizes the label after each text or font
 * change. A text font set apart from Font is stored only while there is no widget.
 */
#include "platform/vcl/Label.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/vcl/RunMode.h"
#include "platform/vcl/TextBoxes.h"

namespace {

Qt::Alignment Wyrownanie(TAlignment a) {
  // The text always sits at the top; only the horizontal alignment varies.
  return (a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  // A windowless label has no widget, so a font change only refits it.
  if (Windowless()) {
    Font()->OnChange = [this] { Fit(); };
    SetBounds(0, 0, 65, 13);
    return;
  }
  auto* w = new QLabel;
  autoSize_ = false;  // the empty text is not measured: the design size below stands
  SetPeer(w);
  autoSize_ = true;
  // A font change reaches the widget before the size is refitted to it.
  Font()->OnChange = [this] { ApplyFont(); Fit(); };
  SetBounds(0, 0, 65, 13);
}

void TLabel::ApplyText() {
  if (auto* w = static_cast<QLabel*>(Peer())) w->setText(QString::fromStdString(text_.str()));
  else if (!Windowless()) return;  // Qt destroyed the widget
  else if (!text_.IsEmpty()) textLabel_ = true;
  Fit();
}

void TLabel::Fit() {
  // With AutoSize off or word wrap on, the size stays as set.
  if (!autoSize_ || wordWrap_) return;
  auto* w = static_cast<QLabel*>(Peer());
  QSize s;
  if (w) {
    s = w->sizeHint();
  } else {
    if (!Windowless()) return;
    s = vcl::BoxTextSize(QString::fromStdString(text_.str()), vcl::BoxPixels(TextFont()), textLabel_);
  }
  // Left and top are kept, and SetBounds runs only when the size really changes.
  if (s.width() != GetWidth() || s.height() != GetHeight()) SetBounds(GetLeft(), GetTop(), s.width(), s.height());
}

void TLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  Fit();
}

void TLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  // The flag is kept without a widget too, so Fit sees it.
  if (auto* w = static_cast<QLabel*>(Peer())) w->setWordWrap(v);
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  if (auto* w = static_cast<QLabel*>(Peer())) w->setAlignment(Wyrownanie(a));
}

// The stored text font counts only while there is no widget. With one, SetTextFont has already put
// it on the widget.
QFont TLabel::TextFont() const { return textFont_ && !Peer() ? *textFont_ : DrawnFont(); }

void TLabel::SetTextFont(const QFont& f) {
  if (QWidget* w = Peer()) w->setFont(f);
  else textFont_ = f;
}

int TLabel::TextWidth() const {
  const QString t = QString::fromStdString(text_.str());
  // Without a widget in a windowless run the width comes from box metrics; otherwise Qt measures
  // it.
  if (!Peer() && Windowless()) return vcl::BoxLineWidth(t, vcl::BoxPixels(TextFont()));
  return QFontMetrics(TextFont()).horizontalAdvance(t);
}
