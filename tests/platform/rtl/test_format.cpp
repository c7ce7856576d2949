#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/rtl/Format.h"

TEST(Format, RoundDecimalHalvesAwayFromZeroOnTheDecimalValue) {
  struct Case { double x; int places; double want; };
  const Case cases[] = {
      {1.005, 2, 1.01},   {2.675, 2, 2.68},   {-2.675, 2, -2.68}, {0.125, 2, 0.13},
      {-0.125, 2, -0.13}, {2.5, 0, 3},        {-2.5, 0, -3},      {1.0004999, 3, 1.0},
      {0.0005, 3, 0.001}, {-0.0004, 3, 0},    {1234.5678, 2, 1234.57}, {999.995, 2, 1000.0},
      {0.1 + 0.2, 2, 0.3}, {1e20, 2, 1e20},   {12345.6789, -2, 12300}, {0.00049999, 3, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rtl::RoundDecimal(c.x, c.places), c.want) << c.x << " @" << c.places;
  }
  EXPECT_FALSE(std::signbit(rtl::RoundDecimal(-0.0004, 3)));  // never -0
}

TEST(Format, RoundUpIsACeilingOnTheDecimalValue) {
  EXPECT_EQ(static_cast<double>(rtl::RoundUpDecimal(0.2L, 0)), 1.0);
  EXPECT_EQ(static_cast<double>(rtl::RoundUpDecimal(2.0L, 0)), 2.0);
  EXPECT_EQ(static_cast<double>(rtl::RoundUpDecimal(-1.5L, 0)), -1.0);
  EXPECT_EQ(static_cast<double>(rtl::RoundUpDecimal(1.0001L, 2)), 1.01);
}

TEST(Format, FixedTextAndFormatFloat) {
  struct Case { const char* pattern; double v; const char* want; };
  const Case cases[] = {
      {"0.00", 1234.5, "1234.50"}, {"0.00", -0.001, "0.00"}, {"0.00", 2.675, "2.68"},
      {"0.0", 99.95, "100.0"},     {"0", -2.5, "-3"},        {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"0.##", 1.5, "1.5"},        {"0.##", 2, "2"},         {"0.00 %", 12.345, "12.35 %"},
      {"0.00;(0.00)", -5, "(5.00)"}, {"00", 7, "07"},         {"0.00", -1.005, "-1.01"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.v), c.want) << c.pattern << " " << c.v;
  EXPECT_EQ(rtl::FixedText(2.5, 0, 3), "2.5");
  EXPECT_EQ(rtl::FixedText(3, 0, 3), "3");
  EXPECT_EQ(rtl::FixedText(-0.0001, 0, 3), "0");
  EXPECT_EQ(rtl::FixedText(1.0 / 3, 4, 4), "0.3333");
}

// The fixed text of a rounded value is the C library's "%.*Lf" of it, whatever the size, sign
// and places: values the direct digits take (amounts, quantities, halves, leading zeros) and
// those left to the general conversion (beyond 2^53 units of the last place).
TEST(Format, FixedTextIsTheCLibrarysTextOfTheRoundedValue) {
  const long double wartosci[] = {0.0L,        0.004L,      0.005L,        0.05L,           0.5L,
                                  1.0L,        2.675L,      9.995L,        10.0L,           99.9999L,
                                  1234.5678L,  0.000123L,   123456789.125L, 987654321012.34L, 4503599627370495.5L,
                                  1e16L,       12345678901234567890.0L, 1.0L / 3, 2.0L / 3, 1e-12L};
  for (long double v : wartosci)
    for (long double x : {v, -v})
      for (int miejsca : {0, 1, 2, 3, 4, 6, 9}) {
        char wzor[128];
        std::snprintf(wzor, sizeof wzor, "%.*Lf", miejsca, rtl::RoundDecimal(x, miejsca));
        std::string chce = wzor;
        if (chce[0] == '-' && chce.find_first_not_of("-0.") == std::string::npos) chce.erase(0, 1);
        EXPECT_EQ(rtl::FixedText(x, miejsca, miejsca).str(), chce) << static_cast<double>(x) << " " << miejsca;
      }
  EXPECT_EQ(rtl::FixedText(-0.0L, 2, 2), "0.00");
  EXPECT_EQ(rtl::FixedText(-0.004L, 2, 2), "0.00");
  EXPECT_EQ(rtl::FixedText(-0.005L, 2, 2), "-0.01");
}

// A pattern of zeros alone takes a shorter way: its text is the one the general reading gives
// the same pattern with a leading '#' (the sign of the rounded value, halves away from zero, no
// "-0"), for every count of places.
TEST(Format, ZeroPatternsGiveTheGeneralPatternsText) {
  const double wartosci[] = {0.0,   -0.0,     0.004,    -0.004,       0.005,  -0.005, -0.0049999, 2.675,
                             1.005, 1234.5,   -1234.555, 1e15,        -1e-9,  -12.5,  -0.5,   -0.45,
                             9007199254740993.0, 123456789.125, std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (const char* wzor : {"0", "0.0", "0.00", "0.000", "0.000000"})
    for (double v : wartosci)
      EXPECT_EQ(FormatFloat(wzor, v).str(), FormatFloat(std::string("#") + wzor, v).str()) << wzor << " " << v;
}

TEST(Format, PointSeparatorWhateverTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) GTEST_SKIP() << "no Polish locale installed";
  EXPECT_EQ(Format("%.2f", 1.5), "1.50");
  EXPECT_EQ(FormatFloat("0.00", 1.5), "1.50");
  EXPECT_EQ(FloatToStr(0.25), "0.25");
  EXPECT_EQ(AnsiString("2.5").ToDouble(), 2.5);
  EXPECT_EQ(AnsiString("2,5").ToDouble(), 2.5);
  std::setlocale(LC_ALL, saved.c_str());
}
