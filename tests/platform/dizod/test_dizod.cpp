/*
 * Tests the helper routines: Polish-aware string comparison, date texts and parts, rounding and
 * VAT conversion, file writing with Plik, and TLkStringList names. The Plik test writes and then
 * deletes a temp file named by process id.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/dizod/Dizod.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"

TEST(LkStrCmp, PolishOrderAndExactAnswers) {
  struct Case { const char* a; const char* b; int want; };
  // LkStrCmp puts Ł after L, ć after c, Ź and Ż after Z, lowercase before uppercase of the same
  // word, and a prefix before its longer text.
  const Case cases[] = {
      {"Lublin", "Łódź", -1}, {"Łódź", "Lublin", 1}, {"cma", "ćma", -1},   {"ćma", "dom", -1},
      {"Zebra", "Źródło", -1}, {"Źródło", "Żaba", -1}, {"Ser", "Ser", 0},  {"", "a", -1},
      {"ser", "Ser", -1},     {"Ser", "ser", 1},      {"ąb", "az", 1},     {"Mąka", "Mąka 1kg", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(LkStrCmp(c.a, c.b), c.want) << c.a << " / " << c.b;
  // Many different pairs: the answer is always one of -1, 0, 1.
  const char* words[] = {"żółw", "Żółw", "zolw", "Ą", "a", "Ala", "ala ma", "Ćma", "ć", "1", "10", "9"};
  for (const char* a : words)
    for (const char* b : words) {
      int r = LkStrCmp(a, b);
      EXPECT_TRUE(r == -1 || r == 0 || r == 1);
      // Swapping the arguments must flip the sign, over all 144 ordered pairs.
      EXPECT_EQ(r, -LkStrCmp(b, a));
    }
}

TEST(DizodDates, TextsAndParts) {
  TDateTime d = EncodeDate(2026, 12, 6);
  ASSERT_EQ(d.Val, 46362);
  EXPECT_EQ(Data2String(d), "2026-12-06");
  EXPECT_EQ(Data2SQLString(d + 0.75), "'2026-12-06'");
  EXPECT_EQ(String2Data("2026-12-06").Val, 46362);
  // Both year-first and day.month.year texts parse; month 13 throws EConvertError.
  EXPECT_EQ(String2Data("06.12.2026").Val, 46362);
  EXPECT_THROW(String2Data("2026-13-01"), EConvertError);
  TDateTime t = d + EncodeTime(9, 8, 7, 0).Val;
  EXPECT_EQ(DataCzas2StringNoSep(t), "20261206090807");
  EXPECT_EQ(DataCzas2StringFN(t), "2026-12-06_09-08-07");
  EXPECT_EQ(LkYear(d), 2026);
  EXPECT_EQ(LkMonth(d), 12);
  EXPECT_EQ(LkMonth2String(12), "grudzień");
  EXPECT_EQ(LkMonth2String(0), "");
  // At the turn of a year the week can be week 1 of the next year or week 53 of the one before.
  EXPECT_EQ(QFmtNrTygRoku(d), 49);
  EXPECT_EQ(QFmtNrTygRoku(EncodeDate(2024, 12, 30)), 1);
  EXPECT_EQ(QFmtNrTygRoku(EncodeDate(2027, 1, 2)), 53);
}

TEST(DizodNumbers, RoundingSignAndVat) {
  // Halves round away from zero: 2.675 gives 2.68, -2.675 gives -2.68, and -0.5 at no places gives
  // -1.
  EXPECT_EQ(round(2.675, 2), 2.68);
  EXPECT_EQ(round(-2.675, 2), -2.68);
  EXPECT_EQ(round(-0.5, 0), -1.0);
  EXPECT_EQ(round(0.0049, 2), 0.0);
  EXPECT_EQ(sign(-3.2), -1);
  EXPECT_EQ(sign(0.0), 0);
  EXPECT_EQ(sign(1e-9), 1);
  // Rates are read in hundredths of a percent: 2300 gives 23 and 550 gives 5.5; a negative rate
  // gives 0 as a number and ZW as text.
  EXPECT_EQ(LkVatNaL(2300), 23.0);
  EXPECT_EQ(LkVatNaL(550), 5.5);
  EXPECT_EQ(LkVatNaL(-1), 0.0);
  EXPECT_EQ(LkVatNaS(2300), "23");
  EXPECT_EQ(LkVatNaS(550), "5.5");
  EXPECT_EQ(LkVatNaS(0), "0");
  EXPECT_EQ(LkVatNaS(-1), "ZW");
  EXPECT_EQ(LkGetFileExt("/x.d/paczka.ZIP"), "ZIP");
  EXPECT_EQ(LkGetFileExt("/x.d/paczka"), "");
}

TEST(Plik, CreateAlwaysReplacesAndOpenAlwaysAppends) {
  AnsiString path = GetTempDir() + "kv_plik_" + IntToStr(::getpid()) + ".txt";
  {
    std::ofstream(path.str()) << "old content";
  }
  EXPECT_TRUE(Plik::CzyIstnieje(path));
  Plik p;
  ASSERT_EQ(p.Open(path, Plik::CreateAlways, 0xC0000000u), 0);
  EXPECT_EQ(p.BinaryPuts("a;b"), 0);
  EXPECT_EQ(p.BinaryPuts(""), 0);
  EXPECT_EQ(p.Close(), 0);
  ASSERT_EQ(p.Open(path, Plik::OpenAlways, 0xC0000000u), 0);
  EXPECT_EQ(p.BinaryPuts("c"), 0);
  p.Close();
  std::ifstream f(path.str(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), {});
  // Each BinaryPuts ends with \r\n, an empty call included; CreateAlways dropped the old content
  // and OpenAlways appended after the earlier bytes.
  EXPECT_EQ(bytes, "a;b\r\n\r\nc\r\n");
  // CreateNew refuses an existing file, and a missing directory fails.
  EXPECT_NE(p.Open(path, Plik::CreateNew, 0xC0000000u), 0);
  EXPECT_NE(p.Open(GetTempDir() + "no/such/dir/x.txt", Plik::CreateAlways, 0xC0000000u), 0);
  EXPECT_NE(p.BinaryPuts("x"), 0);  // not open
  DeleteFile(path);
  EXPECT_FALSE(Plik::CzyIstnieje(path));
}

TEST(TLkStringList, NamesAsText) {
  TLkStringList l;
  l.Add("Ilość=IloscKon");
  l.Add("Wartość");
  // Keeps the part before = and a whole entry without one, each followed by \r\n.
  EXPECT_EQ(l.NamesAsText(), "Ilość\r\nWartość\r\n");
}

TEST(DizodNumbers, RoundTakesAnyArithmeticValue) {
  long double ld = 1.005L;
  int whole = 3;
  // 1.005L held as long double rounds up to 1.01.
  EXPECT_EQ(round(ld, 2), 1.01);
  EXPECT_EQ(round(whole, 2), 3.0);
  EXPECT_EQ(round(2.5f, 0), 3.0);
}
