// Fonts and text measures of the print engine. Measures are in tenths of a millimetre: the
// fonts are measured on a device of 254 dots per inch.
#pragma once

#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "platform/print/MPrintItems.h"

class TStringList;

namespace kvprint {

// The installed family that stands in for a family name of the printouts (Arial: Liberation Sans).
QString InstalledFamily(const AnsiString& name);
// The font of a print font, sized in points.
QFont QtFont(const TMPrintFont& f);
// Metrics of the font at 254 dpi (one unit = 0.1 mm); kept for the program's life.
const QFontMetricsF& Metrics(const TMPrintFont& f);

// What a style gives the layout, in tenths of a millimetre.
struct StyleMeasures {
  double charWidth;   // width of "x"
  double lineHeight;  // height of "Wg"
  double lineStep;    // line height times the style's line spacing
};
StyleMeasures Measure(const TMPrintStyle* style);

// Width of a line of text in tenths of a millimetre (character spacing when the style has one).
double TextWidth(const TMPrintStyle* style, const QString& text);

// Breaks text lines to a width: characters in text mode, else tenths of a millimetre. Breaks
// at blanks where it can, inside a word where the word alone is too wide; a number stays whole.
void BreakLines(const std::vector<QString>& in, const TMPrintStyle* style, double width, bool textMode,
                std::vector<QString>& out);

// A line that states a number (an amount, a quantity, a rate or a count, with its sign,
// separators and a short unit such as "zł", "EUR" or "%"): it is never cut, a cut number reads
// as another number.
bool IsNumber(const QString& line);

// Fits lines into a field of that width and height (tenths of a millimetre): the lines the
// height does not hold are dropped, and a line too wide, or the last one kept when lines were
// dropped, is cut to end with an ellipsis; a number too wide stays whole (the output narrows
// it to the width). False when not even one line's height fits (the output clips it).
bool FitLines(std::vector<QString>& lines, const TMPrintStyle* style, double width, double height);

// The field's lines split at line ends.
void SplitLines(const TStringList& lines, std::vector<QString>& out);

}  // namespace kvprint
