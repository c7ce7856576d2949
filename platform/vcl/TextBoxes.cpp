#include "platform/vcl/TextBoxes.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// Combining marks and format characters take no box: they belong to the character before (a
// paragraph separator inside a line takes none either).
bool BezPudelka(char32_t c) {
  const QChar::Category k = QChar::category(c);
  return k == QChar::Mark_NonSpacing || k == QChar::Other_Format || c == 0x2029;
}

// A line ends at a line feed and at a line separator.
bool KoniecLinii(QChar c) { return c == u'\n' || c == QChar::LineSeparator; }

}  // namespace

int BoxPixels(const QFont& f) {
  if (f.pixelSize() > 0) return f.pixelSize();
  return static_cast<int>(std::lround(f.pointSizeF() * 96.0 / 72.0));
}

int BoxLeading(int px) { return (px * 9 + 63) / 64; }

int BoxLineWidth(QStringView line, int px) {
  int kolumna = 0;
  for (auto it = line.begin(); it != line.end(); ++it) {
    char32_t c = it->unicode();
    if (it->isHighSurrogate() && it + 1 != line.end() && (it + 1)->isLowSurrogate()) {
      c = QChar::surrogateToUcs4(*it, *(it + 1));
      ++it;
    }
    if (c == u'\t') kolumna = (kolumna / 8 + 1) * 8;
    else if (!BezPudelka(c)) ++kolumna;
  }
  return kolumna * px;
}

QSize BoxTextSize(const QString& text, int px, bool textLabel) {
  if (!textLabel) return QSize(px, px + BoxLeading(px));
  int szerokosc = 0, linie = 1;
  qsizetype od = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !KoniecLinii(text[i])) continue;
    szerokosc = std::max(szerokosc, BoxLineWidth(QStringView(text).mid(od, i - od), px));
    if (i < text.size()) ++linie;
    od = i + 1;
  }
  return QSize(szerokosc, linie * px + (linie - 1) * BoxLeading(px));
}

}  // namespace vcl
