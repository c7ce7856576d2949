#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/CodePage.h"

using namespace win;

namespace {

struct CodePageCase {
  const char* utf8;
  std::string cp852;
  std::string cp1250;
};

const CodePageCase kCases[] = {
    {"zażółć gęślą jaźń",
     "\x7a\x61\xbe\xa2\x88\x86\x20\x67\xa9\x98\x6c\xa5\x20\x6a\x61\xab\xe4",
     "\x7a\x61\xbf\xf3\xb3\xe6\x20\x67\xea\x9c\x6c\xb9\x20\x6a\x61\x9f\xf1"},
    {"Łódź", "\x9d\xa2\x64\xab", "\xa3\xf3\x64\x9f"},
    {"ZAŻÓŁĆ GĘŚLĄ JAŹŃ",
     "\x5a\x41\xbd\xe0\x9d\x8f\x20\x47\xa8\x97\x4c\xa4\x20\x4a\x41\x8d\xe3",
     "\x5a\x41\xaf\xd3\xa3\xc6\x20\x47\xca\x8c\x4c\xa5\x20\x4a\x41\x8f\xd1"},
    {"ABC0307;12,50;\r\n", "ABC0307;12,50;\r\n", "ABC0307;12,50;\r\n"},
    {"", "", ""},
};

}  // namespace

TEST(CodePage, PolishTextInBothCodePagesAndBack) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp852(c.utf8), c.cp852);
    EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250);
    EXPECT_EQ(Cp852ToUtf8(c.cp852), c.utf8);
    EXPECT_EQ(Cp1250ToUtf8(c.cp1250), c.utf8);
    EXPECT_EQ(CharToOem(c.utf8), c.cp852);
  }
}

TEST(CodePage, UnmappableAndMalformedInputBecomesOneQuestionMarkEach) {
  struct {
    std::string in;
    std::string cp852;
    std::string cp1250;
  } cases[] = {
      {"a€b", "a?b", "a\x80" "b"},          // no euro sign in CP852
      {"x日本y", "x??y", "x??y"},            // three-byte characters
      {"😀ą", "?\xa5", "?\xb9"},             // four-byte character
      {"a\xff" "b", "a?b", "a?b"},           // a byte that starts nothing
      {"a\xc5", "a?", "a?"},                 // cut short at the end
      {"a\xc5" "b", "a?b", "a?b"},           // lead byte without its continuation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Utf8ToCp852(c.in), c.cp852);
    EXPECT_EQ(Utf8ToCp1250(c.in), c.cp1250);
  }
}

TEST(CodePage, EveryOemByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string utf8 = Cp852ToUtf8(all);
  EXPECT_EQ(Utf8ToCp852(utf8), all);
}

TEST(CodePage, UndefinedWindowsByteDecodesToQuestionMark) {
  EXPECT_EQ(Cp1250ToUtf8("a\x81" "b"), "a?b");
  EXPECT_EQ(Cp1250ToUtf8("\x80"), "€");
}

TEST(CodePage, LongTextCrossesTheConversionBuffer) {
  std::string utf8, oem;
  for (int i = 0; i < 3000; ++i) {
    utf8 += "ż€";
    oem += "\xbe?";
  }
  EXPECT_EQ(Utf8ToCp852(utf8), oem);
}

// The converters' built-in tables held to iconv's own answer (ConvertCodePage) byte for byte:
// every code point to the code page, every byte back to UTF-8.
namespace {

struct Route {
  const char* name;
  std::string (*fromUtf8)(std::string_view);
  std::string (*toUtf8)(std::string_view);
};

const Route kRoutes[] = {{"CP852", Utf8ToCp852, Cp852ToUtf8}, {"CP1250", Utf8ToCp1250, Cp1250ToUtf8}};

std::string EncodeUtf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// Compares both ways of converting each text; reports the first few differences only.
void ExpectSameAsIconv(const Route& r, const std::vector<std::string>& texts) {
  int differences = 0;
  for (const std::string& t : texts) {
    const std::string iconvBytes = ConvertCodePage(t, "UTF-8", r.name);
    if (r.fromUtf8(t) == iconvBytes) continue;
    if (++differences <= 5) ADD_FAILURE() << r.name << ": differs from iconv for " << ::testing::PrintToString(t);
  }
  EXPECT_EQ(differences, 0) << r.name;
}

}  // namespace

TEST(CodePage, EveryCodePointConvertsAsIconvDoes) {
  // Each code point alone, and in runs of 256 (iconv restarts after every character it
  // cannot map, so one text of them all would take it minutes).
  std::vector<std::string> texts;
  std::string run;
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    texts.push_back(EncodeUtf8(cp));
    run += texts.back();
    if (cp % 256 == 255) texts.push_back(std::move(run)), run.clear();
  }
  for (const Route& r : kRoutes) {
    SCOPED_TRACE(r.name);
    ExpectSameAsIconv(r, texts);
  }
  // Two of the cases the table has to know: tag characters vanish, others become "?".
  EXPECT_EQ(Utf8ToCp852("a\U000E0041\U000E007Fb\U0001F600"), "ab?");
  EXPECT_EQ(Utf8ToCp1250("\u00A0\u2122\u0100"), "\xA0\x99?");
}

TEST(CodePage, MalformedTextConvertsAsIconvDoes) {
  const std::vector<std::string> bad = {
      "\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF",  // stray, overlong
      "\xED\xA0\x80", "\xED\xBF\xBF",                                         // surrogates
      "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",             // overlong, too high
      "\xF8\x88\x80\x80\x80", "\xFC\x84\x80\x80\x80\x80", "\xFE", "\xFF",    // old long forms
      "\xC5", "\xE2\x82", "\xF0\x9F\x98", "\xE2\x82\xC5\xBC", "\xF0\x9F\x98\x41",  // cut short
  };
  std::vector<std::string> texts;
  for (const std::string& b : bad) {
    for (const std::string& t : {b, "a" + b + "\xC5\xBC", "\xC4\x85" + b, b + b + "\xE2\x82\xAC",
                                 std::string(2000, 'x') + "\xC5\xBC" + b + std::string(1, '\0') + "z"})
      texts.push_back(t);
  }
  // Every byte pair after a lead byte, and a spread of third bytes after each lead byte and
  // second byte, between well-formed neighbours.
  for (int b1 = 0x80; b1 < 0x100; ++b1) {
    for (int b2 = 0; b2 < 0x100; ++b2) {
      std::string pair{static_cast<char>(b1), static_cast<char>(b2)};
      texts.push_back("\xC4\x85" + pair + "b");
      if (b1 < 0xE0 || b2 < 0x80 || b2 > 0xBF) continue;
      for (int b3 : {0x00, 0x41, 0x7F, 0x80, 0xBF, 0xC0, 0xFF})
        texts.push_back("y" + pair + static_cast<char>(b3) + "\xC5\x82");
    }
  }
  for (const Route& r : kRoutes) {
    SCOPED_TRACE(r.name);
    ExpectSameAsIconv(r, texts);
  }
}

// Appending gives the converted bytes after what the text held, well-formed, broken or empty.
TEST(CodePage, AppendingAddsTheBytesOfTheConversion) {
  for (const std::string& t : {std::string("Żółw, 12 szt."), std::string("a\xC5"), std::string("\xE2\x82\xAC \xC4\x85"),
                               std::string(), std::string("\0\xC5\xBC", 3), std::string(3000, 'x') + "\xC5\x82"}) {
    std::string out = "przed,";
    AppendUtf8AsCp852(out, t);
    EXPECT_EQ(out, "przed," + Utf8ToCp852(t)) << t;
  }
}

TEST(CodePage, NulBytesAndEmptyTextPassThrough) {
  const std::string text("\0a\0\xC5\xBC\0", 6);
  EXPECT_EQ(Utf8ToCp852(text), std::string("\0a\0\xBE\0", 5));
  EXPECT_EQ(Utf8ToCp1250(text), std::string("\0a\0\xBF\0", 5));
  EXPECT_EQ(Cp852ToUtf8(std::string("\0\xBE\0", 3)), std::string("\0\xC5\xBC\0", 4));
  EXPECT_EQ(Utf8ToCp852(""), "");
  EXPECT_EQ(Cp1250ToUtf8(""), "");
}

TEST(CodePage, EveryByteDecodesAsIconvDoes) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string reversed(all.rbegin(), all.rend());
  for (const Route& r : kRoutes) {
    SCOPED_TRACE(r.name);
    for (int b = 0; b < 256; ++b) {
      const std::string one(1, static_cast<char>(b));
      EXPECT_EQ(r.toUtf8(one), ConvertCodePage(one, r.name, "UTF-8")) << "byte " << b;
    }
    EXPECT_EQ(r.toUtf8(all + reversed), ConvertCodePage(all + reversed, r.name, "UTF-8"));
  }
}
