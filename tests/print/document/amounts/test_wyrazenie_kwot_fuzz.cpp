// Random and mutated amount expressions: every text either gives a finite value with the
// position on a ")" inside the text, or ends with the expression error 4006; nothing else
// escapes. A fixed seed and a fixed number of texts keep the run short and repeatable.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "print/document/core/ORXPrintError.h"
#include "print/document/amounts/ORXWyrazenieKwot.h"

namespace {

const char* const kZiarna[] = {
    "2+3*4)", "(1+2)*3)", "-2*3)", "MIN(5;3)+1)", "max(1;2;3))", "RND(2.3456;2))", "1/3)", "NETTO*KURS-1,5)",
    "RND(MAX(1;-(2/7));4)*(3+4))", "((((1))))+2)", "min(rnd(1.25;1);max(0,5;1e3))))",
};
const char kZnaki[] = "0123456789.,+-*/();  \tMINAXRDminaxrd_NETTO\r\n)(#ą";

std::string Losowy(std::mt19937& g) {
  std::uniform_int_distribution<int> dl(0, 60), znak(0, sizeof(kZnaki) - 2);
  std::string s;
  for (int i = dl(g); i > 0; --i) s += kZnaki[znak(g)];
  return s;
}

std::string Zmieniony(std::mt19937& g) {
  std::string s = kZiarna[std::uniform_int_distribution<int>(0, std::size(kZiarna) - 1)(g)];
  std::uniform_int_distribution<int> znak(0, sizeof(kZnaki) - 2), rodzaj(0, 3);
  for (int k = std::uniform_int_distribution<int>(1, 4)(g); k > 0; --k) {
    size_t at = s.empty() ? 0 : std::uniform_int_distribution<size_t>(0, s.size() - 1)(g);
    switch (rodzaj(g)) {
      case 0: if (!s.empty()) s[at] = kZnaki[znak(g)]; break;
      case 1: s.insert(at, 1, kZnaki[znak(g)]); break;
      case 2: if (!s.empty()) s.erase(at, 1); break;
      default: s.insert(at, s.substr(at, 8)); break;  // a repeated piece
    }
  }
  return s;
}

TEST(WyrazenieKwotFuzz, EveryTextEndsWithAValueOrTheExpressionError) {
  std::mt19937 g(20261212);
  int wartosci = 0, bledy = 0;
  for (int i = 0; i < 40000; ++i) {
    std::string s = i % 2 ? Losowy(g) : Zmieniony(g);
    int start = s.empty() ? -1 : std::uniform_int_distribution<int>(-1, static_cast<int>(s.size()) - 1)(g);
    int p = start;
    try {
      TORXWyrazenieKwot w;
      w.Czytaj(s, p);
      // Names take made-up values, as the lookup would give them.
      for (ElementWyrazenia& e : w.GetTablica())
        if (!e.Nazwa.IsEmpty()) e.Wartosc = static_cast<double>(e.Nazwa.Length());
      double v = TORXWyrazenieKwot::Redukuj(w.GetTablica(), s);
      ASSERT_TRUE(std::isfinite(v)) << s;
      ASSERT_GT(p, start) << s;
      ASSERT_LT(p, static_cast<int>(s.size())) << s;
      ASSERT_EQ(s[static_cast<size_t>(p)], ')') << s;
      ++wartosci;
    } catch (const EORXPrintError& e) {
      ASSERT_EQ(e.GetCode(), 4006) << s;
      ASSERT_EQ(e.TekstDodatkowy.str(), s);
      ++bledy;
    }
  }
  // Both outcomes are exercised.
  EXPECT_GT(wartosci, 1000);
  EXPECT_GT(bledy, 1000);
}

TEST(WyrazenieKwotFuzz, LongAndDeepTextsStayBounded) {
  const std::string przypadki[] = {
      std::string(100000, '('),                    std::string(100000, '(') + "1" + std::string(100000, ')'),
      "MIN(" + std::string(50000, '(') + "1;2)",   std::string(100000, '-') + "1)",
      std::string(100000, '9') + ")",              "1" + std::string(100000, ' ') + ")",
  };
  for (const std::string& s : przypadki) {
    try {
      int p = -1;
      TORXWyrazenieKwot w;
      w.Czytaj(s, p);
      double v = TORXWyrazenieKwot::Redukuj(w.GetTablica(), s);
      EXPECT_TRUE(std::isfinite(v)) << s.size();
    } catch (const EORXPrintError& e) {
      EXPECT_EQ(e.GetCode(), 4006);
    }
  }
}

}  // namespace
