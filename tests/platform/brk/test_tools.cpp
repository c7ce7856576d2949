/*
 * Tests numeric, date and text helpers. These cover rounding long double and double values half
 * away from zero on their decimal value, number text in both directions, weekday numbering,
 * week-of-year with a year-boundary flag, date-time format codes, text cleaning, field parsing,
 * SQL quoting, and message boxes through the dialog service.
 */
#include <gtest/gtest.h>

#include "platform/brk/DialogService.h"
#include "platform/brk/Tools.h"
#include "platform/rtl/Exceptions.h"

TEST(TxfTools, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
  struct Case { long double x; int places; double want; };
  // 2.675 has no exact binary form and is stored slightly below it, so the expected 2.68 shows
  // rounding works on the decimal value; 1.0005 likewise gives 1.001, and -0.0004 to three places
  // gives 0.
  const Case cases[] = {
      {2.675L, 2, 2.68}, {-2.675L, 2, -2.68}, {0.5L, 0, 1}, {-0.5L, 0, -1}, {1.0005L, 3, 1.001},
      {-1.0005L, 3, -1.001}, {1.2344L, 3, 1.234}, {-0.0004L, 3, 0}, {12.3456789L, 4, 12.3457},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<double>(TxfTools::Round(c.x, c.places)), c.want) << static_cast<double>(c.x);
    // The double function and the instance method must give the same results as the long double
    // function.
    EXPECT_EQ(TfTools::Round(static_cast<double>(c.x), c.places), c.want);
    EXPECT_EQ(static_cast<double>(TxfTools(c.x).Round(c.places)), c.want);
  }
  // RoundUp goes up to the next whole number even from 0.2.
  EXPECT_EQ(TfTools::RoundUp(0.2, 0), 1.0);
}

TEST(TxfTools, TextsAndReading) {
  // ToString(min, max) shows at least min and at most max decimals, rounding the last one and
  // dropping extra trailing zeros; a value that rounds to zero prints "0".
  EXPECT_EQ(TfTools(2.5).ToString(0, 3), "2.5");
  EXPECT_EQ(TfTools(3).ToString(0, 3), "3");
  EXPECT_EQ(TfTools(-0.0001).ToString(0, 3), "0");
  EXPECT_EQ(TfTools(1.23456).ToString(0, 3), "1.235");
  EXPECT_EQ(TxfTools(1.0L / 3).ToString(4, 4), "0.3333");
  EXPECT_EQ(TxfTools(7).ToString(2, 2), "7.00");
  // Spaces group thousands and a comma marks decimals; with the last argument true bad text gives
  // 0, otherwise bad text, a dot decimal with comma groups or empty text throws EConvertError.
  EXPECT_EQ(static_cast<double>(TxfTools().FromString("1 234,5", 10, false).Value), 1234.5);
  EXPECT_EQ(static_cast<double>(TxfTools().FromString("abc", 10, true).Value), 0.0);
  EXPECT_THROW(TxfTools().FromString("1,000.5", 10, false), EConvertError);
  EXPECT_THROW(TxfTools().FromString("", 10, false), EConvertError);
}

TEST(TdtTools, WeekdaysIsoWeeksAndFormats) {
  TDateTime sunday = EncodeDate(2026, 12, 6);
  ASSERT_EQ(sunday.Val, 46362);
  // Serial 46362 is a Sunday; weekdays are numbered Monday 1 to Sunday 7, and with the second
  // argument true it gives 6.
  EXPECT_EQ(TdtTools::DayOfWeekPl(sunday), 7);
  EXPECT_EQ(TdtTools::DayOfWeekPl(sunday + 1.0), 1);
  EXPECT_EQ(TdtTools::DayOfWeekPl(sunday, true), 6);
  EXPECT_EQ(TdtTools::ToDayOfWeekNamePl(sunday), "niedziela");
  EXPECT_EQ(TdtTools::DayOfWeekNamePl(3), "środa");
  // Day number 8 has no name and gives empty text.
  EXPECT_EQ(TdtTools::DayOfWeekNamePl(8), "");

  struct Week { int y, m, d, week; bool other; };
  const Week weeks[] = {{2026, 12, 6, 49, false}, {2024, 12, 30, 1, true}, {2027, 1, 1, 53, true},
                        {2021, 1, 3, 53, true},   {2021, 1, 4, 1, false}};
  for (const auto& w : weeks) {
    // The flag starts opposite to the expected value, so the check shows WeekOfYearPl wrote it for
    // every date.
    bool other = !w.other;
    EXPECT_EQ(TdtTools::WeekOfYearPl(EncodeDate(w.y, w.m, w.d), other), w.week) << w.y << "-" << w.m << "-" << w.d;
    EXPECT_EQ(other, w.other);
  }

  // A serial's whole part is the day and its fraction the time, here 14:05:07 and 25 ms.
  TdtTools t(EncodeDate(2026, 3, 9).Val + EncodeTime(14, 5, 7, 25).Val);
  // Format codes: 9 quoted date, 10 quoted with milliseconds, 1 date, 3 time, 7 joined by T, 13
  // with _ and -; an unknown code throws EConvertError.
  EXPECT_EQ(t.ToDBField(9), "'2026-03-09'");
  EXPECT_EQ(t.ToDBField(10), "'2026-03-09 14:05:07.025'");
  EXPECT_EQ(t.ToString(1), "2026-03-09");
  EXPECT_EQ(t.ToString(3), "14:05:07");
  EXPECT_EQ(t.ToString(7), "2026-03-09T14:05:07");
  EXPECT_EQ(t.ToString(13), "2026-03-09_14-05-07");
  EXPECT_EQ(t.Date().Val, EncodeDate(2026, 3, 9).Val);
  EXPECT_THROW(t.ToString(99), EConvertError);

  TdtTools back;
  // Code 13 parses its own form back; a time-only code leaves the date part 0, and an impossible
  // day or a differently separated text throws.
  back.FromString(t.ToString(13), 13);
  EXPECT_EQ(back.ToString(6), "2026-03-09 14:05:07");
  back.FromString("08:30:00", 3);
  EXPECT_EQ(back.Date().Val, 0);
  EXPECT_EQ(back.ToString(4), "08:30");
  EXPECT_THROW(back.FromString("2026-02-30_10-00-00", 13), EConvertError);
  EXPECT_THROW(back.FromString("2026-02-03 10:00:00", 13), EConvertError);
  // DateCompare ignores the time of day.
  EXPECT_EQ(TdtTools::DateCompare(sunday + 0.9, sunday), 0);
  EXPECT_EQ(TdtTools::DateCompare(sunday, sunday + 1.0), -1);
}

TEST(TxTools, TextOperations) {
  // NoPl maps Polish letters to plain ASCII letters.
  EXPECT_EQ(TxTools("Łódź Żółć").NoPl().Text, "Lodz Zolc");
  EXPECT_EQ(TxTools("Baza-Sklep ąę_1").NoPl().DelAnyOtherChar("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_").Text,
            "BazaSklepae_1");
  EXPECT_EQ(TxTools("a'b/c?d*e:f[g]h").DelAnyChar("'/?*:[]").Text, "abcdefgh");
  // Every character from the set is replaced with the given character.
  EXPECT_EQ(TxTools::AnyChar2Char("1,5,x", ",", ' '), "1 5 x");
  EXPECT_TRUE(TxTools("12a").ContainsAnyOtherChar("0123456789"));
  EXPECT_EQ(TxTools("ab\r\ncd").FindAnyChar("\r\n"), 2);
  EXPECT_EQ(TxTools("ab").FindAnyChar("\r\n"), -1);
  EXPECT_EQ(TxTools("A\tB\x01").DelControlCodes().Text, "AB");
  // With width 2 PadLeft both pads and cuts, keeping the rightmost characters.
  EXPECT_EQ(TxTools("7").PadLeft('0', 2, 2).Text, "07");
  EXPECT_EQ(TxTools("2026").PadLeft('0', 2, 2).Text, "26");
  EXPECT_EQ(TxTools("HDR_Nazwa").DelCharsFrom(0, 4).Text, "Nazwa");
  // The last argument chooses a case-insensitive compare, and the case folding covers Polish
  // letters in ContainsStr too.
  EXPECT_EQ(TxTools("hdr_x").NCompare("HDR_", 4, true), 0);
  EXPECT_NE(TxTools("hdr_x").NCompare("HDR_", 4, false), 0);
  EXPECT_EQ(TxTools("plik_TMP").Compare("plik_tmp", true), 0);
  EXPECT_EQ(TxTools("a").Compare("b", false), -1);
  EXPECT_TRUE(TxTools("Wartość Sprzedaży").ContainsStr("SPRZEDAŻY", true));
  EXPECT_FALSE(TxTools("Wartość Sprzedaży").ContainsStr("SPRZEDAŻY", false));
  // SelectWord skips leading blanks and ends a word at a space or tab; a word number past the end
  // gives empty text.
  EXPECT_EQ(TxTools("  FV/1/2026 \tx").SelectWord(), "FV/1/2026");
  EXPECT_EQ(TxTools("a b").SelectWord(2), "");
  EXPECT_EQ(TxTools("raport.xlsx").FileExtension(), ".xlsx");
  // A dot in a folder name is not taken as an extension.
  EXPECT_EQ(TxTools("dir.d/raport").FileExtension(), "");

  TStringList fields;
  // ParseLineFields keeps empty fields and returns the count; GetField numbers fields from zero
  // and returns false past the last.
  EXPECT_EQ(TxTools("1;;3").ParseLineFields(fields, ';'), 3);
  EXPECT_EQ(fields[1], "");
  AnsiString f;
  EXPECT_TRUE(TxTools("a;b").GetField(1, ';', f));
  EXPECT_EQ(f, "b");
  EXPECT_FALSE(TxTools("a;b").GetField(2, ';', f));
}

TEST(TxTools, ToDBFieldQuotesSafely) {
  // Single quotes are doubled and the text wrapped in quotes, NUL bytes are dropped, and a
  // non-negative limit counts characters, so "Żółw" keeps four letters.
  EXPECT_EQ(TxTools("O'Brien").ToDBField(-1), "'O''Brien'");
  EXPECT_EQ(TxTools("x'; drop table Dok; --").ToDBField(-1), "'x''; drop table Dok; --'");
  EXPECT_EQ(TxTools(AnsiString("a\0b", 3)).ToDBField(-1), "'ab'");
  EXPECT_EQ(TxTools("Żółw'ik").ToDBField(4), "'Żółw'");
  EXPECT_EQ(TxTools("").ToDBField(-1), "''");
}

namespace {
struct DialogRecorder : dlg::IDialogService {
  AnsiString text, caption;
  int flags = -1, calls = 0;
  int MsgBox(const AnsiString& t, const AnsiString& c, int f) override {
    // Keeps the last call's arguments and a call count, and answers yes.
    text = t, caption = c, flags = f, ++calls;
    return dlg::IDYES;
  }
};
}  // namespace

TEST(TxTools, MsgBoxGoesThroughTheDialogService) {
  DialogRecorder r;
  dlg::IDialogService* old = dlg::SetDialogs(&r);
  EXPECT_EQ(TxTools::MsgBox("Pytanie?", "Uwaga", dlg::MB_YESNO | dlg::MB_ICONQUESTION), dlg::IDYES);
  dlg::SetDialogs(old);
  EXPECT_EQ(r.text, "Pytanie?");
  EXPECT_EQ(r.caption, "Uwaga");
  // The flags reach the service unchanged: the OR of the two constants equals 0x24.
  EXPECT_EQ(r.flags, 0x24);
}
