#include <gtest/gtest.h>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

TEST(AnsiString, CountsAndCutsCodePoints) {
  AnsiString s("Łódź 2026");
  EXPECT_EQ(s.Length(), 9);
  EXPECT_EQ(s.SubString(1, 4), "Łódź");
  EXPECT_EQ(s.SubString(4, 100), "ź 2026");
  EXPECT_EQ(s.SubString(0, 2), "Ł");
  EXPECT_EQ(s.Pos("ź"), 4);
  EXPECT_EQ(s.Pos("x"), 0);
  EXPECT_EQ(s[2], "ó");
  EXPECT_THROW(AnsiString()[1], ERangeError);
  EXPECT_EQ(AnsiString("żółw").SetLength(2), "żó");
  EXPECT_EQ(AnsiString("ab").SetLength(4), "ab  ");
  EXPECT_EQ(AnsiString("gęś").Delete(2, 1), "gś");
  EXPECT_EQ(AnsiString("gś").Insert("ę", 2), "gęś");
}

TEST(AnsiString, CaseTrimAndNumbers) {
  EXPECT_EQ(AnsiString("zażółć gęślą jaźń").UpperCase(), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
  EXPECT_EQ(AnsiString("ZAŻÓŁĆ").LowerCase(), "zażółć");
  EXPECT_TRUE(SameText("bAza=", "BAZA="));
  EXPECT_EQ(AnsiString("  a b \r\n").Trim(), "a b");
  EXPECT_EQ(AnsiString(" 42 ").ToInt(), 42);
  EXPECT_EQ(AnsiString("-7").ToIntDef(0), -7);
  EXPECT_EQ(AnsiString("4x").ToIntDef(5), 5);
  EXPECT_EQ(AnsiString("99999999999").ToIntDef(5), 5);
  EXPECT_THROW(AnsiString("").ToInt(), EConvertError);
  EXPECT_DOUBLE_EQ(AnsiString("1,5").ToDouble(), 1.5);
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  EXPECT_EQ(AnsiString().sprintf("%s%02d", "a", 7), "a07");
}
