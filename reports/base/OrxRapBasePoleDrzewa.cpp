// The printouts' tree field: tree lines, group markers, then the row's text, painted by the
// band's owner-draw closure from the tree-line codes that lead the field's text.
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "platform/print/MPrintMetrics.h"
#include "platform/print/MPrintBand.h"
#include "reports/base/OrxRapBase.h"

namespace {

// TMColor keeps red in the low byte, then green, then blue, so 0x0000FF gives pure red.
QColor Kolor(TMColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

// Points become pixels at dpiY, never below 1; 10 pt at 300 dpi gives 3000 / 72 = 41. A null field
// or style uses a default font, and the name DEFAULT in any case maps to MS Sans Serif before
// InstalledFamily.
void TOrxRapBase::UstawCzcionkeDrukarki(QFont& czcionka, int dpiY, TMPrintField* pole) {
  const TMPrintStyle* s = pole ? pole->GetStyle() : nullptr;
  static const TMPrintFont kDomyslna;
  const TMPrintFont& f = s ? s->Font() : kDomyslna;
  AnsiString nazwa = f.GetName().UpperCase() == "DEFAULT" ? AnsiString("MS Sans Serif") : f.GetName();
  czcionka = QFont(kvprint::InstalledFamily(nazwa));
  czcionka.setPixelSize(std::max(1, static_cast<int>(f.GetSize() * dpiY) / 72));
  czcionka.setWeight(f.Style & mfsBold ? QFont::Bold : QFont::Normal);
  czcionka.setItalic(f.Style & mfsItalic);
  czcionka.setUnderline(f.Style & mfsUnderline);
  czcionka.setStrikeOut(f.Style & mfsStrikeOut);
}

// Painting runs in this order: background, picture, frame sides, tree codes, then text. The
// field's rectangle is in units of 1/254 inch and is scaled to pixels by the device dpi.
void TOrxRapBase::RysujPoleDrzewa(TMPrintBand*, TMPrintField* pole, QPainter* plotno, const QRect& r, int dpiX,
                                  int dpiY, int rodzaj, const QRect* obcinanie) {
  // The field's rectangle in pixels.
  int L = r.left() * dpiX / 254, T = r.top() * dpiY / 254;
  // The right and bottom edges are scaled from left plus width and top plus height. Left 254 with
  // width 508 at 300 dpi gives L = 300 and R = 900.
  int R = (r.left() + r.width()) * dpiX / 254, B = (r.top() + r.height()) * dpiY / 254;
  // An empty field, or one outside the clip, draws nothing.
  if (R - L <= 0 || B - T <= 0) return;
  QRect pole_px(L, T, R - L, B - T);
  QRect klip = obcinanie ? *obcinanie : plotno->viewport();
  if (!klip.intersects(pole_px)) return;
  if (pole->GetBackground()) plotno->fillRect(pole_px, Kolor(pole->GetBackgroundColor()));
  // tlo fills the picture bitmap under any transparent parts: the field's background color, or
  // white.
  QColor tlo = pole->GetBackground() ? Kolor(pole->GetBackgroundColor()) : QColor(Qt::white);

  // Picture, placed by the alignment and clipped to the field.
  const QImage& obraz = pole->Picture();
  // Pictures are skipped in draft output and when the field's PPI is not positive. That check also
  // keeps the divisions below away from zero.
  if (!obraz.isNull() && obraz.width() > 0 && obraz.height() > 0 && rodzaj != poDraft && pole->GetPPI() > 0) {
    // Picture size scales from its PPI to the device dpi; 100 px at 96 PPI on 300 dpi gives 312
    // px.
    int w = obraz.width() * dpiX / pole->GetPPI(), h = obraz.height() * dpiY / pole->GetPPI();
    int x = pole->GetAlignmentH() == maLeft ? L : pole->GetAlignmentH() == maCenter ? (L + R - w) / 2 : R - w;
    // Vertical placement reuses the horizontal constants: maLeft means top, maCenter means middle,
    // and anything else means bottom.
    int y = pole->GetAlignmentV() == maLeft ? T : pole->GetAlignmentV() == maCenter ? (T + B - h) / 2 : B - h;
    QRect cel = QRect(x, y, w, h).intersected(pole_px);
    if (!cel.isEmpty()) {
      // Only the visible part is drawn, through a bitmap that is offset so the cut picture keeps
      // its place.
      QImage bitmapa(cel.size(), QImage::Format_ARGB32);
      bitmapa.fill(tlo);
      QPainter p(&bitmapa);
      p.drawImage(QRect(x - cel.left(), y - cel.top(), w, h), obraz);
      p.end();
      plotno->drawImage(cel.topLeft(), bitmapa);
    }
  }

  // Frame sides fill the bounding column or row.
  const int minimum = (rodzaj == poPrinter || rodzaj == poDraft) ? 0 : 1;
  for (int bok = 0; bok < 4; ++bok) {
    if (pole->GetFrame(bok) <= 0) continue;
    bool pion = bok == 0 || bok == 2;
    int szer = 0;
    if (pion) {
      TMPrintColumn* a = pole->GetColBegin();
      TMPrintColumn* b = pole->GetColEnd();
      // The left side (0) takes the lower-index of the begin and end columns, and the right side
      // (2) the higher; when one is missing, the other is used. Rows work the same for top (1) and
      // bottom (3). Thickness is that column's width or row's height, capped to the field.
      TMPrintColumn* c = (a && b) ? ((bok == 0) == (a->GetIndex() <= b->GetIndex()) ? a : b) : (a ? a : b);
      szer = c ? c->GetRealWidth() * dpiX / 254 : 0;
      szer = std::min(szer, R - L);
    } else {
      TMPrintRow* a = pole->GetRowBegin();
      TMPrintRow* b = pole->GetRowEnd();
      TMPrintRow* c = (a && b) ? ((bok == 1) == (a->GetIndex() <= b->GetIndex()) ? a : b) : (a ? a : b);
      szer = c ? c->GetRealHeight() * dpiY / 254 : 0;
      szer = std::min(szer, B - T);
    }
    szer = std::max(szer, minimum);
    if (szer <= 0) continue;
    QRect f = bok == 0 ? QRect(L, T, szer, B - T)
            : bok == 2 ? QRect(R - szer, T, szer, B - T)
            : bok == 1 ? QRect(L, T, R - L, szer)
                       : QRect(L, B - szer, R - L, szer);
    plotno->fillRect(f, Kolor(pole->GetFrameColor()));
  }

  // Text: the codes run up to the first "_".
  std::vector<AnsiString> linie = pole->ComputeTrueLines(false);
  const TMPrintStyle* styl = pole->GetStyle();
  if (linie.empty() || !styl) return;
  QFont czcionka;
  UstawCzcionkeDrukarki(czcionka, dpiY, pole);
  plotno->setFont(czcionka);
  plotno->setPen(Kolor(styl->Font().GetColor()));
  plotno->setBrush(Qt::NoBrush);
  // Lines before the first '_', and the part of its line before it, are all codes. The rest of
  // that line and the lines after it are shown. With no '_' at all, every line counts both as
  // codes and as shown text.
  std::string kody;
  std::vector<QString> pokaz;
  size_t k = 0;
  for (; k < linie.size(); ++k)
    if (linie[k].str().find('_') != std::string::npos) break;
  if (k < linie.size()) {
    for (size_t i = 0; i < k; ++i) kody += linie[i].str();
    const std::string& l = linie[k].str();
    size_t p = l.find('_');
    kody += l.substr(0, p);
    pokaz.push_back(QString::fromStdString(l.substr(p + 1)));
    for (size_t i = k + 1; i < linie.size(); ++i) pokaz.push_back(QString::fromStdString(linie[i].str()));
  } else {
    for (const AnsiString& l : linie) {
      kody += l.str();
      pokaz.push_back(QString::fromStdString(l.str()));
    }
  }
  QFontMetricsF fm(czcionka, plotno->device());
  // x is the width of 'x' and h the line height, each at least 1. krok is the line step with the
  // style's spacing, and blok is the height of all shown lines.
  double x = std::max(1.0, fm.horizontalAdvance(QLatin1Char('x')));
  double h = std::max(1.0, fm.height());
  int krok = std::max(0, static_cast<int>(std::lround(h * styl->GetLineSpacing())));
  double blok = h + double(krok) * double(pokaz.size() - 1);

  // Tree lines and group markers.
  double u = x / 5.0, przes = 2 * u;
  int srodek = T + (B - T) / 2;
  for (size_t i = 0; i < kody.size(); ++i) {
    char c = kody[i];
    int pion = static_cast<int>(L + przes + 2 * u);
    char nast = i + 1 < kody.size() ? kody[i + 1] : '\0';
    // Codes 1 and 3 draw a full vertical line, and 2 draws one from the top to the middle. Codes 1
    // and 2 add a horizontal branch of 4u at the middle unless the next code is a marker, 4 or 5.
    if (c == '1' || c == '2' || c == '3') plotno->drawLine(pion, T, pion, c == '2' ? srodek : B);
    if ((c == '1' || c == '2') && nast != '4' && nast != '5') plotno->drawLine(pion, srodek, static_cast<int>(pion + 4 * u), srodek);
    // Markers are drawn left of the current indent and do not move it. Code 5 is a triangle with
    // its right angle at the lower right, and 4 is a triangle pointing right, drawn with a black
    // pen that is restored afterwards.
    if (c == '4' || c == '5') {
      double cx = L + przes + static_cast<int>(10 * u) / 2 - 12 * u;
      QPolygonF tr;
      if (c == '5') tr << QPointF(int(cx - 4 * u), int(srodek + 4 * u)) << QPointF(int(cx + 4 * u), int(srodek + 4 * u))
                       << QPointF(int(cx + 4 * u), int(srodek - 4 * u));
      else tr << QPointF(int(cx - 2 * u), int(srodek + 6 * u)) << QPointF(int(cx + 4 * u), srodek)
              << QPointF(int(cx - 2 * u), int(srodek - 6 * u));
      plotno->save();
      plotno->setPen(QPen(Qt::black, 0, Qt::SolidLine));
      plotno->drawPolygon(tr);
      plotno->restore();
    }
    if (c >= '0' && c <= '3') przes += 8 * u;
  }

  // The text block inside the margins.
  int lewy = static_cast<int>(L + std::lround(x * styl->GetMargin(0)) + przes);
  int prawy = static_cast<int>(R - std::lround(x * styl->GetMargin(2)));
  int gora = static_cast<int>(T + std::lround(h * styl->GetMargin(1)));
  int dol = static_cast<int>(B - std::lround(h * styl->GetMargin(3)));
  // maLeft places the block at the top, maCenter in the middle, and anything else at the bottom,
  // as with the picture.
  double y = pole->GetAlignmentV() == maLeft ? gora : pole->GetAlignmentV() == maCenter ? (gora + dol - blok) / 2 : dol - blok;
  plotno->save();
  plotno->setClipRect(pole_px, Qt::IntersectClip);
  int odstep = styl->GetCharSpacing();
  for (const QString& l : pokaz) {
    // A positive character spacing, in 1/254 inch, sets each character at a fixed step, so the
    // line width is that step times the length. Otherwise the font measures the line.
    double szer = odstep > 0 ? std::ceil(double(odstep) * l.size() * dpiX / 254.0) : fm.horizontalAdvance(l);
    double lx = pole->GetAlignmentH() == maLeft ? lewy : pole->GetAlignmentH() == maCenter ? (lewy + prawy - szer) / 2 : prawy - szer;
    // Lines wholly outside the field are not drawn but still advance y.
    if (y + h > T && y < B) {
      // On a printer a style may ask for its text through a bitmap as wide as the field.
      bool bitmapa = rodzaj == poPrinter && styl->GetBitmapText() > 0;
      QImage linia;
      QPainter pl;
      QPainter* cel = plotno;
      double dx = 0, dy = 0;
      if (bitmapa) {
        // The transparent line bitmap is one line high. It is drawn with offsets -L and -y so the
        // same coordinates land inside it, then copied to (L, y).
        linia = QImage(R - L, static_cast<int>(std::ceil(h)), QImage::Format_ARGB32);
        linia.fill(Qt::transparent);
        pl.begin(&linia);
        pl.setFont(czcionka);
        pl.setPen(plotno->pen());
        cel = &pl;
        dx = -L;
        dy = -y;
      }
      if (odstep > 0) {
        for (qsizetype i = 0; i < l.size(); ++i)
          cel->drawText(QPointF(lx + dx + std::lround(double(i) * odstep * dpiX / 254.0), y + dy + fm.ascent()),
                        QString(l[i]));
      } else {
        cel->drawText(QPointF(lx + dx, y + dy + fm.ascent()), l);
      }
      if (bitmapa) {
        pl.end();
        plotno->drawImage(QPointF(L, y), linia);
      }
    }
    y += krok;
  }
  plotno->restore();
}
