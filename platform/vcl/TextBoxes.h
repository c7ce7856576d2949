// The text metrics of a windowless run. Such a run has no font of a window system: each character
// is a box as wide and as high as the font's pixel size, as Qt draws text on a platform without
// fonts, and a text is measured the way QLabel lays plain text out there: lines one under the
// other with the font's leading between them, a tab to the next eighth box, combining marks and
// format characters without a box of their own. Latin, Greek and Cyrillic text, the common
// signs, CJK and emoji measure as QLabel measures them there; a few characters of other scripts
// (letters Qt decomposes, Arabic number signs) count a box more or less.
#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

class QFont;

namespace vcl {

// The side of a box in the font: its pixel size, or its point size at 96 dots an inch.
int BoxPixels(const QFont& f);
// The gap between two lines of boxes of side px.
int BoxLeading(int px);
// The width of one line of text (a tab advances to the next eighth box).
int BoxLineWidth(QStringView line, int px);
// The size a label gives its plain text. textLabel: the label was given a text once (an empty
// text is then one empty line, else the label has no contents and is one box high and wide).
QSize BoxTextSize(const QString& text, int px, bool textLabel);

}  // namespace vcl
