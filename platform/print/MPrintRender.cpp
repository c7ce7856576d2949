/*
 * Turns a laid-out document's sheets into output in two ways. One draws each cell on a QPainter
 * for the preview, a printer or a PDF; the other writes each cell into a grid of characters for
 * text output. Layout positions are in tenths of a millimetre, and Skala turns them into device
 * pixels for the painter's resolution. RysujArkusz draws every cell as background, picture,
 * frames, then text, or hands the cell to the band's owner-draw callback instead. The text path
 * uses the cells' character positions and sizes and joins pages with form feeds.
 */
#include "platform/print/MPrintRender.h"

#include <algorithm>
#include <cmath>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/print/MPrintMetrics.h"
#include "platform/print/PlikZapisu.h"

namespace kvprint {

namespace {

// Red comes from the low byte, green from the next and blue from the third, the order in which the
// project reader stores colors.
QColor Kolor(TMColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

struct Skala {
  double dx, dy;
  // Converts tenths of a millimetre to pixels; an inch is 254 tenths. A 2100 (210 mm) width at 600
  // dpi is 2100 * 600 / 254, about 4961 pixels.
  double X(double v) const { return v * dx / 254.0; }
  double Y(double v) const { return v * dy / 254.0; }
};

void RysujObraz(QPainter& p, const TMPrintBandImage& img, const TMPrintCell& c, const QRectF& r, const Skala& s,
                int kind) {
  if (c.picture.isNull() || kind == poDraft || c.ppi <= 0) return;
  // Drawn at physical size: picture pixels over ppi give inches, which are then multiplied by the
  // device dpi. A 300-pixel picture at 300 ppi on a 600 dpi page is 600 pixels wide.
  QSizeF rozm(c.picture.width() * s.dx / c.ppi, c.picture.height() * s.dy / c.ppi);
  double x = c.alignH == maLeft ? r.left() : c.alignH == maCenter ? r.center().x() - rozm.width() / 2 : r.right() - rozm.width();
  // Vertical alignment reuses the horizontal constants: maLeft means top and maRight means bottom.
  double y = c.alignV == maLeft ? r.top() : c.alignV == maCenter ? r.center().y() - rozm.height() / 2 : r.bottom() - rozm.height();
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.drawImage(QRectF(QPointF(x, y), rozm), c.picture);
  p.restore();
}

void RysujRamki(QPainter& p, const TMPrintCell& c, const QRectF& r, const Skala& s, int kind) {
  // On screen and in PDF every frame is at least one pixel wide. For example, 1 tenth at 96 dpi is
  // 0.38 pixels, which is raised to 1. On the printer and in drafts the true scaled width is used.
  const double min = (kind == poPrinter || kind == poDraft) ? 0 : 1;
  for (int i = 0; i < 4; ++i) {
    if (c.frameW[i] <= 0) continue;
    bool pion = i == 0 || i == 2;
    // Indexes 0 and 2 are left and right, 1 and 3 are top and bottom. A width never exceeds the
    // cell, so a thick frame fills the cell rather than spilling out.
    double w = pion ? std::min(r.width(), std::max(min, s.X(c.frameW[i]))) : std::min(r.height(), std::max(min, s.Y(c.frameW[i])));
    if (w <= 0) continue;
    QRectF f = i == 0 ? QRectF(r.left(), r.top(), w, r.height())
             : i == 2 ? QRectF(r.right() - w, r.top(), w, r.height())
             : i == 1 ? QRectF(r.left(), r.top(), r.width(), w)
                      : QRectF(r.left(), r.bottom() - w, r.width(), w);
    p.fillRect(f, Kolor(c.frameColor));
  }
}

void RysujTekst(QPainter& p, const TMPrintCell& c, const QRectF& r, const Skala& s) {
  if (c.lines.empty()) return;
  const TMPrintStyle* st = c.style.get();
  static const TMPrintFont kDomyslna;
  const TMPrintFont& font = st ? st->Font() : kDomyslna;
  StyleMeasures m = Measure(st);
  const QFontMetricsF& fm = Metrics(font);
  // Style margins count in character widths for left and right and in line heights for top and
  // bottom, not in tenths.
  double lewy = r.left() + s.X(m.charWidth * (st ? st->GetMargin(0) : 0));
  double prawy = r.right() - s.X(m.charWidth * (st ? st->GetMargin(2) : 0));
  double gora = r.top() + s.Y(m.lineHeight * (st ? st->GetMargin(1) : 0));
  double dol = r.bottom() - s.Y(m.lineHeight * (st ? st->GetMargin(3) : 0));
  double krok = s.Y(m.lineStep);
  // The block is one full line plus one step for each further line. Three lines of height 50 with
  // step 60 give 50 + 2 * 60 = 170 tenths before scaling.
  double blok = s.Y(m.lineHeight) + krok * double(c.lines.size() - 1);
  double y = c.alignV == maLeft ? gora : c.alignV == maCenter ? (gora + dol - blok) / 2 : dol - blok;
  double ascent = s.Y(fm.ascent());
  p.setFont(QtFont(font));
  p.setPen(Kolor(font.GetColor()));
  if (c.clip) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
  }
  const int odstep = st ? st->GetCharSpacing() : 0;
  for (const QString& line : c.lines) {
    // Lines wholly above or below the cell, and empty lines, are skipped, but y still advances so
    // later lines keep their places.
    if (y + s.Y(m.lineHeight) > r.top() && y < r.bottom() && !line.isEmpty()) {
      double w = s.X(TextWidth(st, line));
      if (w > prawy - lewy && prawy > lewy && IsNumber(line)) {
        // A number wider than its field is narrowed to the field, never cut.
        p.save();
        p.translate(lewy, y + ascent);
        p.scale((prawy - lewy) / w, 1.0);
        p.drawText(QPointF(0, 0), line);
        p.restore();
        y += krok;
        continue;
      }
      double x = c.alignH == maLeft ? lewy : c.alignH == maCenter ? (lewy + prawy - w) / 2 : prawy - w;
      // With character spacing, each character is drawn on its own, i * spacing tenths from the
      // start and rounded to whole pixels.
      if (odstep > 0) {
        for (qsizetype i = 0; i < line.size(); ++i)
          p.drawText(QPointF(x + std::round(s.X(double(i) * odstep)), y + ascent), QString(line[i]));
      } else {
        p.drawText(QPointF(x, y + ascent), line);
      }
    }
    y += krok;
  }
  if (c.clip) p.restore();
}

}  // namespace

void RysujArkusz(QPainter& p, const TMPrintDocument&, const TMPrintPage& sheet, double dpiX, double dpiY, int kind) {
  Skala s{dpiX, dpiY};
  for (const TMPrintBandImage& img : sheet.Images()) {
    for (const TMPrintCell& c : img.cells) {
      QRectF r(s.X(img.x + c.x), s.Y(img.y + c.y), s.X(c.w), s.Y(c.h));
      // The callback gets the cell's unscaled rectangle and the device resolutions. Its drawing is
      // wrapped in save and restore, so painter state it changes does not reach later cells.
      if (c.ownerDrawn && img.ownerDraw) {
        p.save();
        img.ownerDraw(img.band, c.ownerDrawn.get(), &p, QRect(img.x + c.x, img.y + c.y, c.w, c.h), int(dpiX),
                      int(dpiY), kind, nullptr);
        p.restore();
        continue;
      }
      if (c.background) p.fillRect(r, Kolor(c.backgroundColor));
      RysujObraz(p, img, c, r, s, kind);
      RysujRamki(p, c, r, s, kind);
      RysujTekst(p, c, r, s);
    }
  }
}

void UstawPapier(const TMPrintDocument& doc, QPrinter& printer) {
  int w = doc.GetLandscape() ? doc.GetPaperHeight() : doc.GetPaperWidth();
  int h = doc.GetLandscape() ? doc.GetPaperWidth() : doc.GetPaperHeight();
  QPageLayout l(QPageSize(QSizeF(w / 10.0, h / 10.0), QPageSize::Millimeter), 
                doc.GetLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  printer.setFullPage(true);
  printer.setPageLayout(l);
  if (!doc.GetTitle().IsEmpty()) printer.setDocName(QString::fromUtf8(doc.GetTitle().c_str()));
}

void Drukuj(const TMPrintDocument& doc, QPrinter& printer, int kind) {
  QPainter p;
  if (!p.begin(&printer)) throw EMPrintError("Nie można rozpocząć wydruku na drukarce");
  for (int i = 0; i < doc.GetSheetCount(); ++i) {
    // newPage is called only between sheets, so no blank page comes before or after them.
    if (i > 0) printer.newPage();
    RysujArkusz(p, doc, *doc.GetSheet(i), printer.logicalDpiX(), printer.logicalDpiY(), kind);
  }
  p.end();
}

void ZapiszPdf(const TMPrintDocument& doc, const AnsiString& path) {
  // The PDF goes to a temporary file beside the target and takes the target's name only when
  // every byte reached the disk: a full disk leaves neither a broken file nor a success.
  PlikZapisu plik(path.str());
  if (!plik.Otworz()) throw EMPrintError("Nie można zapisać pliku PDF " + path + ": " + plik.Blad());
  {
    QPdfWriter w(&plik);
    // Fixed at 600 dpi, so PDF drawing uses the same Skala as a 600 dpi printer.
    w.setResolution(600);
    w.setCreator(QStringLiteral("Kestrovan"));
    if (!doc.GetTitle().IsEmpty()) w.setTitle(QString::fromUtf8(doc.GetTitle().c_str()));
    int pw = doc.GetLandscape() ? doc.GetPaperHeight() : doc.GetPaperWidth();
    int ph = doc.GetLandscape() ? doc.GetPaperWidth() : doc.GetPaperHeight();
    w.setPageLayout(QPageLayout(QPageSize(QSizeF(pw / 10.0, ph / 10.0), QPageSize::Millimeter),
                                doc.GetLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&w)) {
      // When the file has recorded an error, its message says more than the painter's failure
      // alone.
      const int kod = plik.Kod();
      throw EMPrintError("Nie można zapisać pliku PDF " + path + ": " +
                         (kod ? plik.Blad() : AnsiString("nie można rozpocząć zapisu PDF")));
    }
    // Stops drawing once the file has an error code, since further pages could not reach the disk.
    for (int i = 0; i < doc.GetSheetCount() && plik.Kod() == 0; ++i) {
      if (i > 0) w.newPage();
      RysujArkusz(p, doc, *doc.GetSheet(i), 600, 600, poPdf);
    }
    p.end();
  }
  // The last buffered bytes go out here: a failure of theirs is the file's (the temporary file
  // goes with the object).
  if (!plik.Zatwierdz()) throw EMPrintError("Nie można zapisać pliku PDF " + path + ": " + plik.Blad());
}

namespace {

// A page of characters that grows as text is written into it.
class Plansza {
public:
  void Pisz(int x, int y, QChar ch) {
    // Negative positions are dropped, so a number overflowing the page's left edge loses its
    // leading characters.
    if (x < 0 || y < 0) return;
    if (y >= static_cast<int>(linie_.size())) linie_.resize(static_cast<size_t>(y) + 1);
    QString& l = linie_[static_cast<size_t>(y)];
    if (x >= l.size()) l.append(QString(x - l.size() + 1, QLatin1Char(' ')));
    QChar& c = l[x];
    bool linia = ch == QLatin1Char('|') || ch == QLatin1Char('-');
    // A '-' written over a '|', or the reverse, makes '+', and a line character never overwrites a
    // '+'. Any other character simply replaces what was there.
    if (linia && ((c == QLatin1Char('|') && ch == QLatin1Char('-')) || (c == QLatin1Char('-') && ch == QLatin1Char('|')) ||
                  c == QLatin1Char('+')))
      c = QLatin1Char('+');
    else
      c = ch;
  }
  QString Tekst() const {
    size_t n = linie_.size();
    while (n > 0 && linie_[n - 1].trimmed().isEmpty()) --n;
    QString t;
    for (size_t i = 0; i < n; ++i) {
      QString l = linie_[i];
      while (l.endsWith(QLatin1Char(' '))) l.chop(1);
      t += l;
      t += QLatin1Char('\n');
    }
    return t;
  }

private:
  std::vector<QString> linie_;
};

void PiszKomorke(Plansza& pl, const TMPrintBandImage& img, const TMPrintCell& c) {
  int x0 = img.tx + c.tx, y0 = img.ty + c.ty;
  // Frame counts are in characters. A top frame of 2 draws two rows of '-' across the cell's full
  // width, and the side frames cross them into '+' at the corners.
  for (int k = 0; k < c.textFrame[1]; ++k)
    for (int i = 0; i < c.tw; ++i) pl.Pisz(x0 + i, y0 + k, QLatin1Char('-'));
  for (int k = 0; k < c.textFrame[3]; ++k)
    for (int i = 0; i < c.tw; ++i) pl.Pisz(x0 + i, y0 + c.th - 1 - k, QLatin1Char('-'));
  for (int k = 0; k < c.textFrame[0]; ++k)
    for (int j = 0; j < c.th; ++j) pl.Pisz(x0 + k, y0 + j, QLatin1Char('|'));
  for (int k = 0; k < c.textFrame[2]; ++k)
    for (int j = 0; j < c.th; ++j) pl.Pisz(x0 + c.tw - 1 - k, y0 + j, QLatin1Char('|'));
  // Text inside the frames.
  int lewy = x0 + c.textFrame[0], szer = c.tw - c.textFrame[0] - c.textFrame[2];
  int gora = y0 + c.textFrame[1], wys = c.th - c.textFrame[1] - c.textFrame[3];
  if (szer <= 0 || wys <= 0) return;
  int n = static_cast<int>(c.lines.size());
  // Centred text starts (wys - n) / 2 rows down, so 2 lines in 5 rows begin at row 1. More lines
  // than rows give a negative start, and the rows outside are skipped.
  int y = c.alignV == maLeft ? 0 : c.alignV == maCenter ? (wys - n) / 2 : wys - n;
  for (int i = 0; i < n; ++i, ++y) {
    if (y < 0 || y >= wys) continue;
    // Text is cut at the field's edge; a number prints whole, over the edge on its open side.
    QString l = c.lines[static_cast<size_t>(i)];
    if (l.size() > szer && !IsNumber(l)) l.truncate(szer);
    // A right-aligned number longer than the field gets a negative x and runs out to the left; a
    // centred one runs out on both sides.
    int x = c.alignH == maLeft ? 0 : c.alignH == maCenter ? (szer - int(l.size())) / 2 : szer - int(l.size());
    for (qsizetype k = 0; k < l.size(); ++k) pl.Pisz(lewy + x + int(k), gora + y, l[k]);
  }
}

}  // namespace

AnsiString TekstArkusza(const TMPrintDocument&, const TMPrintPage& sheet) {
  Plansza pl;
  for (const TMPrintBandImage& img : sheet.Images())
    for (const TMPrintCell& c : img.cells) PiszKomorke(pl, img, c);
  return AnsiString(pl.Tekst().toStdString());
}

AnsiString Tekst(const TMPrintDocument& doc) {
  std::string t;
  for (int i = 0; i < doc.GetSheetCount(); ++i) {
    // Each page's text ends with '\n', so "\f\n" puts the form feed on a line of its own.
    if (i > 0) t += "\f\n";
    t += TekstArkusza(doc, *doc.GetSheet(i)).str();
  }
  return AnsiString(std::move(t));
}

}  // namespace kvprint
