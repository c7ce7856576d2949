/*
 * Checks the Polish text layer. Collation is tested through comparisons, appended sort keys and a
 * first-level rank table, the last checked against ICU's Polish collator. TStringList is tested
 * with name=value lines, line splitting, sorting and saving. Path helpers, folder and file calls,
 * and command-line switches follow. Sort keys and ranks are appended to an existing string whose
 * prefix must stay untouched.
 */
#include <gtest/gtest.h>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/tblcoll.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Collate.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/StringList.h"

TEST(Collate, PolishOrderAndCase) {
  // Polish letters with marks sort after their base letters: Ł after L, ć after c, and ź and then
  // ż after z.
  EXPECT_EQ(AnsiCompareText("Lublin", "Łódź"), -1);
  EXPECT_EQ(AnsiCompareText("cma", "ćma"), -1);
  EXPECT_EQ(AnsiCompareText("ŻABA", "żaba"), 0);
  EXPECT_EQ(AnsiCompareText("zeta", "źdźbło"), -1);
  EXPECT_EQ(AnsiCompareText("źdźbło", "żaba"), -1);
  // AnsiCompareStr keeps case, and a lowercase letter sorts before its capital.
  EXPECT_EQ(AnsiCompareStr("a", "A"), -1);
  EXPECT_EQ(AnsiCompareStr("b", "a"), 1);
}

// Sort keys order every pair as CollateCompare does, in both strengths.
TEST(Collate, SortKeysOrderAsTheComparison) {
  // The list mixes Polish words, spacing and punctuation variants, digits, unusual byte sequences
  // and an embedded NUL. Every pair is then compared, so the key builder meets each kind of input
  // against each other kind.
  const std::vector<std::string> teksty = {
      "", " ", "  ", "a", "A", "ą", "Ą", "b", "ć", "Ćma", "cma", "Łódź", "lodz", "Lublin", "żaba", "ŻABA",
      "źdźbło", "zeta", "Żółw 1", "żółw 1", "zolw 1", "Towar 10", "Towar 9", "Towar  9", " Towar 9", "Towar 9 ",
      "towar-9", "towar9", "e\xcc\x81", "\xc3\xa9", "e", "\xff", "a\xc3", "a\xe2\x82", "\xc3\x28", "ﬁ", "fi",
      std::string("a\0b", 3), "ab", "Ó", "ó", "o", "ö", "x\tx", "x x", "1", "10", "2", "ß", "ss"};
  // false compares with case and true compares without it. The keys are rebuilt for each strength.
  for (bool bezWielkosci : {false, true}) {
    std::vector<std::string> klucze;
    for (const std::string& t : teksty) {
      std::string k = "prefix";  // keys are appended
      ASSERT_TRUE(rtl::CollateSortKey(AnsiString(t), bezWielkosci, k));
      ASSERT_EQ(k.compare(0, 6, "prefix"), 0);
      klucze.push_back(k.substr(6));
    }
    // Each text is also paired with itself, so identical texts must give identical keys.
    for (std::size_t i = 0; i < teksty.size(); ++i)
      for (std::size_t j = 0; j < teksty.size(); ++j) {
        const int c = klucze[i].compare(klucze[j]);
        // The sign of a byte comparison of two keys must match CollateCompare's result for the
        // same texts.
        EXPECT_EQ(c < 0 ? -1 : (c > 0 ? 1 : 0), rtl::CollateCompare(AnsiString(teksty[i]), AnsiString(teksty[j]), bezWielkosci))
            << "'" << teksty[i] << "' vs '" << teksty[j] << "' ignoreCase=" << bezWielkosci;
      }
  }
}

// The first level's ranks: where both texts have them, a difference orders them as the
// collation does, and equal ranks are equal on the collation's first level. Characters outside
// the table (expansions, ignorables, other scripts) and broken text have none.
TEST(Collate, PrimaryRanksOrderTheFirstLevel) {
  const std::vector<std::string> teksty = {
      "", " ", "  ", "a", "A", "ą", "Ą", "b", "ć", "Ćma", "cma", "Łódź", "lodz", "Lublin", "żaba", "ŻABA",
      "źdźbło", "zeta", "Żółw 1", "żółw 1", "zolw 1", "Towar 10", "Towar 9", "Towar  9", " Towar 9", "Towar 9 ",
      "towar-9", "towar9", "\xc3\xa9", "e", "Ó", "ó", "o", "ö", "x x", "1", "10", "2", "(1)", "[1]", "a,b", "a.b",
      "Ser żółty (96)", "Ser zolty (96)", "Ser Żółty (96)", "Chleb graham 400 g", "Chleb Graham 400 g", "đ", "ĸ"};
  // For these texts the rank table has no entry, so CollatePrimaryRanks returns false and leaves
  // the output string as it was.
  const std::vector<std::string> bez = {"ß", "æ", "Œ", "e\xcc\x81", "\xff", "a\xc3", "\xc3\x28", "ﬁ", "x\tx",
                                         "\xc2\xad", "€", "ж", std::string("a\0b", 3)};
  for (const std::string& t : bez) {
    std::string k = "k";
    EXPECT_FALSE(rtl::CollatePrimaryRanks(t, k)) << t;
    EXPECT_EQ(k, "k");
  }
  std::vector<std::string> rangi;
  for (const std::string& t : teksty) {
    std::string k = "prefix";
    // Every text in the first list must be fully covered by the table, so a false here fails the
    // whole test.
    ASSERT_TRUE(rtl::CollatePrimaryRanks(t, k)) << t;
    ASSERT_EQ(k.compare(0, 6, "prefix"), 0);
    rangi.push_back(k.substr(6));
  }
  for (std::size_t i = 0; i < teksty.size(); ++i)
    for (std::size_t j = 0; j < teksty.size(); ++j) {
      const int c = rangi[i].compare(rangi[j]);
      std::string ki, kj;
      // This uses the string_view overload, so the key does not depend on passing the text through
      // AnsiString.
      ASSERT_TRUE(rtl::CollateSortKey(std::string_view(teksty[i]), false, ki));
      ASSERT_TRUE(rtl::CollateSortKey(std::string_view(teksty[j]), false, kj));
      // The first level of a sort key runs to its first 01 byte.
      const std::string pi = ki.substr(0, ki.find('\x01')), pj = kj.substr(0, kj.find('\x01'));
      const int p = pi.compare(pj);
      // The order of the rank strings, including equality, must match the order of the sort keys'
      // first levels.
      EXPECT_EQ(c < 0 ? -1 : (c > 0 ? 1 : 0), p < 0 ? -1 : (p > 0 ? 1 : 0)) << "'" << teksty[i] << "' vs '" << teksty[j] << "'";
      // Equal ranks leave the order to the collation's later levels, such as case. So only pairs
      // whose ranks differ are checked against the full comparison.
      if (c != 0) {
        EXPECT_EQ(c < 0 ? -1 : 1, rtl::CollateCompareViews(teksty[i], teksty[j], false));
      }
    }
}

// The table holds exactly the characters of its range that ICU's collation element iterator
// gives one first-level element (the table tells them apart by the case level instead).
TEST(Collate, PrimaryRanksHoldTheCharactersOfOneFirstLevelElement) {
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale("pl", "PL"), err));
  ASSERT_TRUE(U_SUCCESS(err));
  // A rule-based collator is needed for createCollationElementIterator, so the test stops if the
  // Polish collator is not one.
  auto* rbc = dynamic_cast<icu::RuleBasedCollator*>(c.get());
  ASSERT_NE(rbc, nullptr);
  int wTabeli = 0;
  // The range 0x20 to 0x17f is scanned, skipping the control codes 0x7f to 0x9f.
  for (char32_t z = 0x20; z < 0x180; ++z) {
    if (z >= 0x7f && z < 0xa0) continue;
    const icu::UnicodeString t(static_cast<UChar32>(z));
    std::unique_ptr<icu::CollationElementIterator> it(rbc->createCollationElementIterator(t));
    int elementy = 0;
    for (int32_t ce; U_SUCCESS(err) && (ce = it->next(err)) != icu::CollationElementIterator::NULLORDER;)
      if ((ce & 0xc0) != 0xc0 && icu::CollationElementIterator::primaryOrder(ce) != 0) ++elementy;
    ASSERT_TRUE(U_SUCCESS(err));
    std::string utf8, k;
    t.toUTF8String(utf8);
    const bool wTablicy = rtl::CollatePrimaryRanks(utf8, k);
    // A character belongs in the table exactly when it yields one counted element, not none and
    // not several.
    EXPECT_EQ(wTablicy, elementy == 1) << "U+" << std::hex << static_cast<unsigned>(z) << " elements " << elementy;
    wTabeli += wTablicy;
  }
  // More than 250 characters of the scanned range must be in the table.
  EXPECT_GT(wTabeli, 250);
}

TEST(StringList, NameValueLinesAndLookups) {
  TStringList l;
  l.Add("Wybor=3");
  l.Add("DataPocz=2026-01-05");
  l.Add("bare");
  EXPECT_EQ(l.IndexOf("WYBOR=3"), 0);
  EXPECT_EQ(l.IndexOf("none"), -1);
  EXPECT_EQ(l.Values("wybor"), "3");
  // A line without '=' is its own name and has an empty value.
  EXPECT_EQ(l.Names(2), "bare");
  EXPECT_EQ(l.ValueFromIndex(2), "");
  l.SetValue("Wybor", "4");
  // SetValue replaces an existing name's value and appends a new name. Values returns everything
  // after the first '=', so "x=y" survives intact.
  l.SetValue("Nowy", "x=y");
  EXPECT_EQ(l[0], "Wybor=4");
  EXPECT_EQ(l.Values("Nowy"), "x=y");
  l.SetValue("DataPocz", "");
  // Three lines plus the new one make four, and Count is 3, so setting an empty value removes that
  // line.
  EXPECT_EQ(l.Count(), 3);
  // Reading or deleting outside 0 to Count-1 raises EListError.
  EXPECT_THROW(l.Get(3), EListError);
  EXPECT_THROW(l.Delete(-1), EListError);
}

TEST(StringList, TextSortAndFiles) {
  TStringList l;
  // CRLF, LF and a lone CR all end a line. Text then joins the lines with CRLF, including after
  // the last.
  l.SetText("b\r\na\nc\rŁ\r\n");
  ASSERT_EQ(l.Count(), 4);
  EXPECT_EQ(l.Text(), "b\r\na\r\nc\r\nŁ\r\n");
  l.Sort();
  EXPECT_EQ(l.CommaText(), "a,b,c,Ł");

  // The process id keeps the file name apart from other test runs.
  AnsiString path = GetTempDir() + "kv_rtl_sl_" + IntToStr(::getpid()) + ".txt";
  l.SaveToFile(path);
  std::ifstream f(path.str(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), {});
  // The saved file holds the sorted lines, each ending in CRLF, with the multibyte letter written
  // unchanged.
  EXPECT_EQ(bytes, "a\r\nb\r\nc\r\nŁ\r\n");
  TStringList back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.Count(), 4);
  EXPECT_TRUE(DeleteFile(path));
  // Once the file is deleted, loading it raises EFOpenError instead of leaving the list empty.
  EXPECT_THROW(back.LoadFromFile(path), EFOpenError);
}

TEST(Files, PathFunctions) {
  EXPECT_EQ(ExtractFilePath("/a/b/c.txt"), "/a/b/");
  EXPECT_EQ(ExtractFileName("/a/b/c.txt"), "c.txt");
  // A dot in a folder name is not an extension, and only the last dot of the file name starts one.
  EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
  EXPECT_EQ(ExtractFileExt("/a/b/c.tar.gz"), ".gz");
  EXPECT_EQ(ChangeFileExt("/a/b/c.dat", ".inf"), "/a/b/c.inf");
  EXPECT_EQ(ChangeFileExt("/a.b/c", ".7z"), "/a.b/c.7z");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  // All trailing delimiters are removed, not just one.
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a//"), "/a");
}

TEST(Files, FoldersAndFiles) {
  AnsiString root = GetTempDir() + "kv_rtl_dirs_" + IntToStr(::getpid());
  AnsiString deep = root + "/x/y/z";
  EXPECT_FALSE(DirectoryExists(deep));
  // ForceDirectories creates every missing level, and a trailing slash on the same path still
  // succeeds.
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_TRUE(ForceDirectories(deep + "/"));
  EXPECT_TRUE(DirectoryExists(deep));
  EXPECT_FALSE(FileExists(deep));
  AnsiString file = deep + "/f.txt";
  std::ofstream(file.str()) << "x";
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(FileSizeOf(file), 1);
  // RemoveDir removes only empty folders, so the clean-up below goes from the deepest folder up.
  EXPECT_FALSE(RemoveDir(deep));  // not empty
  std::ofstream(file.str() + "2") << "y";
  // Renaming onto an existing file fails. The target is deleted first, and only then does the
  // rename succeed.
  EXPECT_FALSE(RenameFile(file, file + "2"));  // never replaces
  EXPECT_TRUE(DeleteFile(file + "2"));
  EXPECT_TRUE(RenameFile(file, file + "2"));
  EXPECT_TRUE(DeleteFile(file + "2"));
  // Deleting a file that is no longer there returns false.
  EXPECT_FALSE(DeleteFile(file));
  EXPECT_TRUE(RemoveDir(deep));
  EXPECT_TRUE(RemoveDir(root + "/x/y"));
  EXPECT_TRUE(RemoveDir(root + "/x"));
  EXPECT_TRUE(RemoveDir(root));
}

TEST(Files, CommandLineSwitches) {
  // The first entry is the program, so ParamCount counts the three after it, and ParamStr past the
  // count gives an empty string.
  rtl::SetCommandLine({"/opt/kv/kestrovan", "/TrybRapParam", "-x", "plain"});
  EXPECT_EQ(ParamCount(), 3);
  EXPECT_EQ(ParamStr(3), "plain");
  EXPECT_EQ(ParamStr(4), "");
  // Without further arguments the switch is matched ignoring case after '/' or '-'. With false as
  // the third argument case matters, so the lowercase name no longer matches.
  EXPECT_TRUE(FindCmdLineSwitch("trybrapparam"));
  EXPECT_FALSE(FindCmdLineSwitch("trybrapparam", "-/", false));
  // An argument without a leading switch character is not a switch.
  EXPECT_FALSE(FindCmdLineSwitch("plain"));
  // An empty list falls back to the real command line, so ParamStr(0) names the running program.
  rtl::SetCommandLine({});
  EXPECT_FALSE(ParamStr(0).IsEmpty());  // the running program
}
