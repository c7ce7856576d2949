/*
 * Measures text for the print engine on one fixed image of 254 dpi, so every width and height
 * comes out in tenths of a millimetre. Print fonts become Qt fonts through a table of substitute
 * family names, and their metrics are cached by name, size and style for the program's life.
 * Measure and TextWidth build on those metrics. SplitLines, BreakLines and FitLines then turn a
 * field's text into the lines that fit its box, and IsNumber keeps numeric lines from being broken
 * or cut.
 */
#include "platform/print/MPrintMetrics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include <QImage>

#include "platform/rtl/StringList.h"
#include "platform/vcl/RunMode.h"

namespace kvprint {

namespace {

// One row of the substitution table: an upper-case family name and the installed family drawn in
// its place.
struct Substitute {
  const char* name;
  const char* family;
};
// Families of the printouts and the metric-compatible families installed in their place.
const Substitute kSubstitutes[] = {
    {"ARIAL", "Liberation Sans"},        {"HELVETICA", "Liberation Sans"},
    {"MS SANS SERIF", "Liberation Sans"}, {"TAHOMA", "Liberation Sans"},
    {"DEFAULT", "Liberation Sans"},       {"ARIAL NARROW", "Liberation Sans Narrow"},
    {"TIMES NEW ROMAN", "Liberation Serif"}, {"COURIER NEW", "Liberation Mono"},
    {"COURIER", "Liberation Mono"},
};

// Made on the first call and never freed; 10000 dots per metre make one pixel 0.1 mm, so every
// metric is already in the layout's unit.
QPaintDevice* MeasureDevice() {
  static QImage* image = [] {
    vcl::EnsureQt();
    auto* i = new QImage(1, 1, QImage::Format_RGB32);
    i->setDotsPerMeterX(10000);  // 254 dpi
    i->setDotsPerMeterY(10000);
    return i;
  }();
  return image;
}

}  // namespace

// The name is trimmed and upper-cased only for the lookup, so " arial " matches; a name not in the
// table is passed on unchanged, read as UTF-8.
QString InstalledFamily(const AnsiString& name) {
  AnsiString u = name.Trim().UpperCase();
  for (const Substitute& s : kSubstitutes)
    if (u == s.name) return QString::fromLatin1(s.family);
  return QString::fromUtf8(name.c_str());
}

QFont QtFont(const TMPrintFont& f) {
  QFont q(InstalledFamily(f.GetName()));
  // A size of zero or less falls back to 10 points.
  q.setPointSizeF(f.GetSize() > 0 ? f.GetSize() : 10);
  q.setBold(f.Style & mfsBold);
  q.setItalic(f.Style & mfsItalic);
  q.setUnderline(f.Style & mfsUnderline);
  q.setStrikeOut(f.Style & mfsStrikeOut);
  q.setKerning(false);
  return q;
}

// Cached by name, size and style bits; charset and colour are not in the key, so fonts differing
// only in those share one entry. Entries are never erased, so the returned reference stays valid.
const QFontMetricsF& Metrics(const TMPrintFont& f) {
  using Key = std::tuple<std::string, double, int>;
  static std::map<Key, std::unique_ptr<QFontMetricsF>> cache;
  Key k{f.GetName().str(), f.GetSize(), f.Style};
  auto it = cache.find(k);
  if (it == cache.end()) {
    QPaintDevice* dev = MeasureDevice();
    it = cache.emplace(k, std::make_unique<QFontMetricsF>(QtFont(f), dev)).first;
  }
  return *it->second;
}

StyleMeasures Measure(const TMPrintStyle* style) {
  static const TMPrintFont kDefault;
  const QFontMetricsF& m = Metrics(style ? style->Font() : kDefault);
  StyleMeasures r;
  // Both measures are kept at least 1, so neither can be zero.
  r.charWidth = std::max(1.0, m.horizontalAdvance(QLatin1Char('x')));
  r.lineHeight = std::max(1.0, m.height());
  // The step is rounded to whole units: a line height of 45.3 with spacing 1.5 gives round(67.95)
  // = 68.
  r.lineStep = std::max(0.0, std::round(r.lineHeight * (style ? style->GetLineSpacing() : 1.0)));
  return r;
}

double TextWidth(const TMPrintStyle* style, const QString& text) {
  // With fixed character spacing the font plays no part: 8 characters at spacing 25 measure 200.
  if (style && style->GetCharSpacing() > 0) return double(style->GetCharSpacing()) * text.size();
  static const TMPrintFont kDefault;
  return Metrics(style ? style->Font() : kDefault).horizontalAdvance(text);
}

void SplitLines(const TStringList& lines, std::vector<QString>& out) {
  out.clear();
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string& s = lines[i].str();
    // Lines without line ends are copied as they are. Others are split at '\n' with a trailing
    // '\r' dropped, so "a\r\nb" gives "a" and "b", and "a\n" gives "a" and an empty line.
    if (s.find('\n') == std::string::npos && s.find('\r') == std::string::npos) {
      out.push_back(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
      continue;
    }
    const QStringList parts = QString::fromUtf8(s.c_str()).split(QLatin1Char('\n'));
    for (QString p : parts) {
      if (p.endsWith(QLatin1Char('\r'))) p.chop(1);
      out.push_back(p);
    }
  }
}

void BreakLines(const std::vector<QString>& in, const TMPrintStyle* style, double width, bool textMode,
                std::vector<QString>& out) {
  out.clear();
  auto w = [&](const QString& s) { return textMode ? double(s.size()) : TextWidth(style, s); };
  for (const QString& line : in) {
    // No width, a line that fits, or a number: kept as one line.
    if (width <= 0 || w(line) <= width || IsNumber(line)) {
      out.push_back(line);
      continue;
    }
    QString rest = line;
    while (!rest.isEmpty()) {
      if (w(rest) <= width) {
        out.push_back(rest);
        break;
      }
      // The longest head that fits, cut at the last blank in it when there is one.
      qsizetype lo = 1, hi = rest.size();
      // lo starts at 1, so each round takes at least one character even when that character alone
      // is too wide, and the loop always ends.
      while (lo < hi) {
        qsizetype mid = (lo + hi + 1) / 2;
        if (w(rest.left(mid)) <= width) lo = mid;
        else hi = mid - 1;
      }
      qsizetype cut = lo;
      // One character past the head is searched too, so a blank right after the head becomes the
      // cut. With width 10 in text mode, "alpha beta gamma" fits to lo = 10, the blank at 10 is
      // the cut, "alpha beta" is emitted, and "gamma" follows once the blanks are stripped.
      qsizetype blank = rest.left(lo + 1).lastIndexOf(QLatin1Char(' '));
      if (blank > 0) cut = blank;
      out.push_back(rest.left(cut).trimmed());
      rest = rest.mid(cut);
      while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
    }
  }
}

// An optional sign (the Unicode minus too), then digits mixed with dots, commas and plain or
// non-breaking spaces. "-1 234,50 zł" and "12 %" are numbers; "12abcde" (five letters) and "1-2"
// are not.
bool IsNumber(const QString& line) {
  const QString t = line.trimmed();
  qsizetype i = 0, n = t.size();
  bool cyfra = false;
  if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+') || t[i] == QChar(0x2212))) ++i;
  for (; i < n; ++i) {
    const QChar c = t[i];
    if (c.isDigit()) cyfra = true;
    else if (c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char(' ') && c != QChar(0xA0) &&
             c != QChar(0x202F))
      break;
  }
  if (!cyfra) return false;
  // What may follow: a percent sign or one short word of letters (a currency or a unit).
  while (i < n && t[i].isSpace()) ++i;
  if (i == n) return true;
  if (t[i] == QLatin1Char('%')) return i + 1 == n;
  qsizetype litery = 0;
  for (; i < n && t[i].isLetter(); ++i) ++litery;
  return i == n && litery <= 4;
}

namespace {

// The longest head of the line that fits the width with an ellipsis after it.
QString ZWielokropkiem(const QString& line, const TMPrintStyle* style, double width) {
  // Binary search over head lengths from 0, each head trimmed and measured with the ellipsis after
  // it.
  static const QString kWielokropek(QChar(0x2026));
  qsizetype lo = 0, hi = line.size();
  while (lo < hi) {
    qsizetype mid = (lo + hi + 1) / 2;
    if (TextWidth(style, line.left(mid).trimmed() + kWielokropek) <= width) lo = mid;
    else hi = mid - 1;
  }
  // Empty when even the ellipsis alone is too wide; otherwise the result may be just the ellipsis.
  return lo == 0 && TextWidth(style, kWielokropek) > width ? QString() : line.left(lo).trimmed() + kWielokropek;
}

}  // namespace

bool FitLines(std::vector<QString>& lines, const TMPrintStyle* style, double width, double height) {
  if (lines.empty()) return true;
  StyleMeasures m = Measure(style);
  bool miesci = true;
  // As many lines as the height holds; at least one, which the output then clips.
  size_t ile = lines.size();
  // n lines need one line height plus n-1 steps, with half a unit to spare. For height 100, line
  // height 40, step 48 and three lines, 136 is too much: (100.5 - 40) / 48 = 1.26 gives 1, plus 1,
  // so two lines stay.
  if (m.lineHeight + m.lineStep * double(ile - 1) > height + 0.5) {
    ile = m.lineHeight > height + 0.5 || m.lineStep <= 0 ? 1 : size_t((height + 0.5 - m.lineHeight) / m.lineStep) + 1;
    ile = std::max<size_t>(1, std::min(ile, lines.size()));
    if (m.lineHeight > height + 0.5) miesci = false;
    // Empty lines at the end carry nothing: dropping them cuts nothing.
    while (lines.size() > ile && lines.back().isEmpty()) lines.pop_back();
  }
  // Taken after the trailing empty lines go, so lines dropped only for being empty add no
  // ellipsis.
  const bool uciete = ile < lines.size();
  lines.resize(ile);
  // With no width the lines are cut to the height only, and the result is false.
  if (width <= 0) return false;
  for (size_t i = 0; i < lines.size(); ++i) {
    QString& l = lines[i];
    if (uciete && i + 1 == lines.size()) {
      // The last line kept says that more follows.
      QString z = l.trimmed() + QChar(0x2026);
      l = TextWidth(style, z) <= width ? z : ZWielokropkiem(l, style, width);
    } else if (TextWidth(style, l) > width && !IsNumber(l)) {
      l = ZWielokropkiem(l, style, width);
    }
  }
  return miesci;
}

}  // namespace kvprint
