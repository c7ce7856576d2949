// A windowless run has no window system's fonts and measures its labels' and headers' texts as
// boxes. Here the same measures stand beside Qt's own on its platform without fonts, where Qt
// draws every character as a box: a windowless run sizes its hidden controls as they would be
// sized there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "platform/vcl/Header.h"
#include "platform/vcl/TextBoxes.h"

namespace {

class TextBoxes : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static char nazwa[] = "test_vcl_boxes", platforma[] = "-platform", minimal[] = "minimal";
    static char* argv[] = {nazwa, platforma, minimal, nullptr};
    static int argc = 3;
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
  }

  // The size QLabel gives the text in the font, as given or, for a label never given a text,
  // without contents.
  static QSize Qlabel(const QString& t, const QFont& f, bool textLabel = true) {
    QLabel l;
    l.setFont(f);
    if (textLabel) {
      l.setText(QStringLiteral(" "));
      l.setText(t);
    }
    return l.sizeHint();
  }
};

TEST_F(TextBoxes, PlainTextHasTheSizeQLabelGivesIt) {
  ASSERT_EQ(QGuiApplication::platformName(), "minimal");
  const QString teksty[] = {"a", "Od którego dnia miesiąca eksport:", "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", "  a  b  ", "&Plik",
                            "a\nbc", "a\nb\nc\nd", "\n", "x\n", "wiersz\u2028drugi", "x\ty\tzzzzzzzzz\tq", "ab\t",
                            "e\u0301", "„Cudzysłów” – 12,50 €", ""};
  for (int px = 1; px <= 64; ++px) {
    QFont f;
    f.setPixelSize(px);
    for (const QString& t : teksty)
      EXPECT_EQ(vcl::BoxTextSize(t, px, true), Qlabel(t, f)) << px << " px [" << t.toStdString() << "]";
    EXPECT_EQ(vcl::BoxTextSize(QString(), px, false), Qlabel(QString(), f, false)) << px << " px, no text";
    EXPECT_EQ(vcl::BoxLineWidth(teksty[1], px), QFontMetrics(f).horizontalAdvance(teksty[1])) << px << " px";
  }
  // Fonts sized in points, and the application's font, which a form's font starts from.
  for (double pt = 5; pt <= 30; pt += 0.25) {
    QFont f;
    f.setPointSizeF(pt);
    EXPECT_EQ(vcl::BoxTextSize("abc\nd", vcl::BoxPixels(f), true), Qlabel("abc\nd", f)) << pt << " pt";
  }
  EXPECT_EQ(QApplication::font().family(), "Helvetica");
  EXPECT_EQ(QApplication::font().pointSize(), 12);
  EXPECT_EQ(vcl::BoxTextSize("Obroty", vcl::BoxPixels(QApplication::font()), true),
            Qlabel("Obroty", QApplication::font()));
}

TEST_F(TextBoxes, EveryCharacterOfTheCommonScriptsTakesTheBoxesQLabelGivesIt) {
  // Latin with its accents, Greek, Cyrillic, the punctuation and currency signs, arrows and box
  // drawing, CJK, Hangul and emoji; the combining accents take no box.
  const std::pair<char32_t, char32_t> zakresy[] = {
      {0x20, 0x7F},     {0xA0, 0x250},    {0x300, 0x370},   {0x370, 0x488},   {0x48A, 0x530},
      {0x2000, 0x2028}, {0x202A, 0x2065}, {0x2066, 0x2070}, {0x20A0, 0x20C0}, {0x20D0, 0x2100},
      {0x2100, 0x2200}, {0x2500, 0x2600}, {0x3000, 0x302E}, {0x4E00, 0x4E80}, {0xAC00, 0xAC80},
      {0xFB00, 0xFB07}, {0xFE00, 0xFE10}, {0xFEFF, 0xFF00}, {0xFF00, 0xFFF0}, {0x1F300, 0x1F700}};
  QFont f;
  f.setPixelSize(10);
  QLabel l;
  l.setFont(f);
  for (const auto& [od, doo] : zakresy)
    for (char32_t c = od; c < doo; ++c) {
      const QString t = QStringLiteral("a") + QString::fromUcs4(&c, 1) + QStringLiteral("b");
      l.setText(t);
      EXPECT_EQ(vcl::BoxTextSize(t, 10, true), l.sizeHint()) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST_F(TextBoxes, HeaderMarginsAreThoseOfTheStyleWithoutATheme) {
  QStyle* st = QApplication::style();
  EXPECT_EQ(TMHeader::kMarginesTytulu, st->pixelMetric(QStyle::PM_HeaderMargin));
  EXPECT_EQ(TMHeader::kZnacznikSortowania, st->pixelMetric(QStyle::PM_HeaderMarkSize));
}

}  // namespace
