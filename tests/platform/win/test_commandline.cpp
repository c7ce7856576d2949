/*
 * Tests that a command line splits into arguments as the Windows C runtime splits it, that joining
 * arguments and splitting the result gives them back unchanged, and that arguments become a
 * desktop entry's Exec line under its quoting rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/AutoStart.h"
#include "platform/win/CommandLine.h"

using namespace win;
using Args = std::vector<std::string>;

// Backslashes count only before a quote: 2n of them give n backslashes and let the quote group,
// while 2n+1 give n and a literal quote.
TEST(CommandLine, SplitsLikeTheWindowsRuntime) {
  struct {
    std::string line;
    Args args;
  } cases[] = {
      {"\"/opt/kv dir/kestrovan\" BAZA=Sklep1 IDENT=Jan", {"/opt/kv dir/kestrovan", "BAZA=Sklep1", "IDENT=Jan"}},
      {"  a\t b  ", {"a", "b"}},
      {"", {}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\"", {""}},
      {"a\\\\b", {"a\\\\b"}},            // backslashes not before a quote stay
      {"\"a\\\\\" b", {"a\\", "b"}},      // 2n backslashes + quote: n backslashes, quote groups
      {"a\\\"b", {"a\"b"}},               // 2n+1: literal quote
      {"\"a \"\"b\"\" c\"", {"a \"b\" c"}},
      {"\"unclosed arg", {"unclosed arg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitCommandLine(c.line), c.args);
  }
}

TEST(CommandLine, JoinReadsBackUnchanged) {
  const Args samples[] = {
      {"7z", "a", "-tzip", "/tmp/ABC0307.zip", "/tmp/ABC0307.dat"},
      {"/opt/kv dir/kestrovan", "BAZA=Sklep 1", "", "quote\"in", "tail\\", "mid\\\"x", "dir with\\ slash\\"},
  };
  // Round trip only: the samples hold an empty argument, inner quotes and trailing backslashes,
  // which JoinCommandLine has to escape for SplitCommandLine to read them back.
  for (const Args& a : samples) EXPECT_EQ(SplitCommandLine(JoinCommandLine(a)), a);
}

TEST(DesktopExec, QuotesArgumentsPerTheDesktopEntryRules) {
  struct {
    Args argv;
    std::string exec;
  } cases[] = {
      {{"/opt/kv/kestrovan", "BAZA=Sklep1", "IDENT=Jan"}, "/opt/kv/kestrovan BAZA=Sklep1 IDENT=Jan"},
      {{"/opt/kv dir/kestrovan", "IDENT=Jan"}, "\"/opt/kv dir/kestrovan\" IDENT=Jan"},
      {{"/bin/k", "50%"}, "/bin/k 50%%"},
      {{"/bin/k", "a$b", "x`y`"}, "/bin/k \"a\\\\$b\" \"x\\\\`y\\\\`\""},
      {{"/bin/k", "c:\\x"}, "/bin/k \"c:\\\\\\\\x\""},
      {{"/bin/k", "say \"hi\""}, "/bin/k \"say \\\\\"hi\\\\\"\""},
      {{"/bin/k", ""}, "/bin/k \"\""},
      {{"/bin/k", "Łódź;rm"}, "/bin/k \"Łódź;rm\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exec);
    EXPECT_EQ(DesktopExecLine(c.argv), c.exec);
  }
}
