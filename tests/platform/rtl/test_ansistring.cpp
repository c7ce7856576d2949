/*
 * Checks AnsiString's text operations. Length, positions and cuts count code points from 1, not
 * bytes. Comparison without case must follow the byte order of the upper-cased texts. The rest
 * covers Polish case mapping, trimming, and turning numbers into text and back.
 */
#include <gtest/gtest.h>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

TEST(AnsiString, CountsAndCutsCodePoints) {
  AnsiString s("Łódź 2026");
  // "Łódź 2026" has more bytes than characters, and Length gives 9, the count of characters.
  EXPECT_EQ(s.Length(), 9);
  EXPECT_EQ(s.SubString(1, 4), "Łódź");
  // A count running past the end is cut at the last character, so 100 from position 4 gives the
  // last six characters.
  EXPECT_EQ(s.SubString(4, 100), "ź 2026");
  // A start of 0 still spends one of the two counted positions, so only the first character comes
  // back.
  EXPECT_EQ(s.SubString(0, 2), "Ł");
  EXPECT_EQ(s.Pos("ź"), 4);
  EXPECT_EQ(s.Pos("x"), 0);
  EXPECT_EQ(s[2], "ó");
  // Indexing an empty string at 1 raises ERangeError rather than returning an empty text.
  EXPECT_THROW(AnsiString()[1], ERangeError);
  EXPECT_EQ(AnsiString("żółw").SetLength(2), "żó");
  // Growing with SetLength pads with spaces: "ab" at length 4 becomes "ab" plus two spaces.
  EXPECT_EQ(AnsiString("ab").SetLength(4), "ab  ");
  EXPECT_EQ(AnsiString("gęś").Delete(2, 1), "gś");
  EXPECT_EQ(AnsiString("gś").Insert("ę", 2), "gęś");
}

// Compared without case: the order of the upper-cased texts, also for Polish letters, a text
// that is the start of the other and a stray byte that is not UTF-8 (taken as Latin-1).
TEST(AnsiString, ComparesIgnoringCaseInTheOrderOfTheUpperCasedTexts) {
  struct Przypadek {
    const char* a;
    const char* b;
    int wynik;
  };
  const Przypadek przypadki[] = {
      {"", "", 0},
      {"", "a", -1},
      {"EdKod", "edkod", 0},
      {"ŻÓŁW", "żółw", 0},
      {"żółw", "żółwie", -1},
      {"Łódź", "Lodz", 1},
      {"z", "Ą", -1},
      {"Ą", "ą", 0},
      {"ab", "AC", -1},
      {"b", "A", 1},
      {"\xb1x", "\xb1X", 0},
      {"\xb1", "a", 1},
      {"é", "É", 0},
      {"é", "F", 1},
  };
  for (const Przypadek& p : przypadki) {
    const AnsiString a(p.a), b(p.b);
    EXPECT_EQ(a.AnsiCompareIC(b), p.wynik) << p.a << " / " << p.b;
    // Swapping the operands must negate the result, so the comparison stays antisymmetric.
    EXPECT_EQ(b.AnsiCompareIC(a), -p.wynik) << p.b << " / " << p.a;
    EXPECT_EQ(SameText(a, b), p.wynik == 0) << p.a << " / " << p.b;
    const std::string ga = a.UpperCase().str(), gb = b.UpperCase().str();
    // The result must equal a plain byte comparison of the two UpperCase results.
    EXPECT_EQ(a.AnsiCompareIC(b), ga < gb ? -1 : (ga == gb ? 0 : 1)) << p.a << " / " << p.b;
  }
}

TEST(AnsiString, CaseTrimAndNumbers) {
  EXPECT_EQ(AnsiString("zażółć gęślą jaźń").UpperCase(), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
  EXPECT_EQ(AnsiString("ZAŻÓŁĆ").LowerCase(), "zażółć");
  EXPECT_TRUE(SameText("bAza=", "BAZA="));
  EXPECT_EQ(AnsiString("  a b \r\n").Trim(), "a b");
  EXPECT_EQ(AnsiString(" 42 ").ToInt(), 42);
  EXPECT_EQ(AnsiString("-7").ToIntDef(0), -7);
  EXPECT_EQ(AnsiString("4x").ToIntDef(5), 5);
  // A number outside the int range falls back to the default, just as text that is not a number
  // does.
  EXPECT_EQ(AnsiString("99999999999").ToIntDef(5), 5);
  EXPECT_THROW(AnsiString("").ToInt(), EConvertError);
  // A comma is read as the decimal separator, the same as a point.
  EXPECT_DOUBLE_EQ(AnsiString("1,5").ToDouble(), 1.5);
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  EXPECT_EQ(AnsiString().sprintf("%s%02d", "a", 7), "a07");
}
