#include <gtest/gtest.h>

#include <string>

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
