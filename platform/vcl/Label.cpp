#include "platform/vcl/Label.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/vcl/RunMode.h"

namespace {

// The size QLabel gives a single line of plain text drawn as boxes, without laying the text
// out: one box per character, as high as one. False for what boxes alone do not decide (an
// empty text, line breaks, tabs, markup, combining marks, a font sized in points).
bool BoxSize(const QString& t, int px, QSize& s) {
  if (t.isEmpty() || px <= 0) return false;
  for (QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() >= 0x300 || c == u'<') return false;
  s = QSize(static_cast<int>(t.size()) * px, px);
  return true;
}

bool BoxSize(const QLabel* w, QSize& s) {
  if (w->textFormat() == Qt::RichText || w->margin() != 0 || w->indent() >= 0 || w->frameWidth() != 0 ||
      !w->contentsMargins().isNull() || w->buddy())
    return false;
  return BoxSize(w->text(), w->font().pixelSize(), s);
}

// The size QLabel gives a text in a font, for a label without a widget: one hidden label of the
// process measures what boxes do not decide.
// textLabel: the label was given a text once (QLabel measures an empty text then as a line,
// else as a label without contents).
QSize SizeHint(const QString& t, bool textLabel, const QFont& f, Qt::Alignment a) {
  static QLabel* wzor = new QLabel;  // lives as long as the process, as the Qt application does
  wzor->setFont(f);
  wzor->setAlignment(a);
  if (!textLabel) {
    wzor->clear();
  } else {
    if (t.isEmpty()) wzor->setText(QStringLiteral(" "));
    wzor->setText(t);
  }
  return wzor->sizeHint();
}

Qt::Alignment Wyrownanie(TAlignment a) {
  return (a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  if (Windowless()) {
    Font()->OnChange = [this] { Fit(); };
    SetBounds(0, 0, 65, 13);
    return;
  }
  auto* w = new QLabel;
  autoSize_ = false;  // the empty text is not measured: the design size below stands
  SetPeer(w);
  autoSize_ = true;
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
  if (!autoSize_ || wordWrap_) return;
  auto* w = static_cast<QLabel*>(Peer());
  QSize s;
  if (w) {
    if (!vcl::TextAsBoxes() || !BoxSize(w, s)) s = w->sizeHint();
  } else {
    if (!Windowless()) return;
    const QString t = QString::fromStdString(text_.str());
    const QFont f = TextFont();
    if (!vcl::TextAsBoxes() || !BoxSize(t, f.pixelSize(), s)) s = SizeHint(t, textLabel_, f, Wyrownanie(alignment_));
  }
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
  if (auto* w = static_cast<QLabel*>(Peer())) w->setAlignment(Wyrownanie(a));
}

QFont TLabel::TextFont() const { return textFont_ && !Peer() ? *textFont_ : DrawnFont(); }

void TLabel::SetTextFont(const QFont& f) {
  if (QWidget* w = Peer()) w->setFont(f);
  else textFont_ = f;
}

int TLabel::TextWidth() const {
  return QFontMetrics(TextFont()).horizontalAdvance(QString::fromStdString(text_.str()));
}
