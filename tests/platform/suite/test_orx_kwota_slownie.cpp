// Amounts in words: Polish numerals as ICU spells them, currency words declined with the number.
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/suite/ORXKwotaSlownie.h"
#include "platform/suite/ORXTekstyWartosci.h"

namespace {

struct Przypadek {
  long double kwota;
  const char* jednostka;
  const char* setna;
  const char* slownie;
};

const Przypadek kPrzypadki[] = {
    {0, "zł", "gr", "zero złotych zero groszy"},
    {1, "zł", "gr", "jeden złoty zero groszy"},
    {2, "zł", "gr", "dwa złote zero groszy"},
    {5, "zł", "gr", "pięć złotych zero groszy"},
    {11, "zł", "gr", "jedenaście złotych zero groszy"},
    {12, "zł", "gr", "dwanaście złotych zero groszy"},
    {21, "zł", "gr", "dwadzieścia jeden złotych zero groszy"},
    {22, "złoty", "grosz", "dwadzieścia dwa złote zero groszy"},
    {100, "zł", "gr", "sto złotych zero groszy"},
    {1000000, "zł", "gr", "milion złotych zero groszy"},
    {2000000, "zł", "gr", "dwa miliony złotych zero groszy"},
    {1234.56L, "zł", "gr", "tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy"},
    // hundredths
    {0.01L, "zł", "gr", "zero złotych jeden grosz"},
    {0.02L, "zł", "gr", "zero złotych dwa grosze"},
    {0.05L, "zł", "gr", "zero złotych pięć groszy"},
    {0.12L, "zł", "gr", "zero złotych dwanaście groszy"},
    {0.22L, "zł", "gr", "zero złotych dwadzieścia dwa grosze"},
    {0.005L, "zł", "gr", "zero złotych jeden grosz"},  // half a grosz rounds up
    {1.999L, "zł", "gr", "dwa złote zero groszy"},
    {-1.5L, "zł", "gr", "minus jeden złoty pięćdziesiąt groszy"},
    {-0.001L, "zł", "gr", "zero złotych zero groszy"},
    // other currencies
    {2.01L, "EUR", "ct", "dwa euro jeden eurocent"},
    {1, "euro", "eurocent", "jedno euro zero eurocentów"},
    {21.5L, "USD", "", "dwadzieścia jeden dolarów 50/100"},
    {3, "€", "", "trzy € 00/100"},
    {1, "CZK", "halerz", "jedna korona zero halerzy"},
    {2, "korona", "halerz", "dwie korony zero halerzy"},
    {22.02L, "CZK", "hal", "dwadzieścia dwie korony dwa halerze"},
    {5, "CZK", "hal", "pięć koron zero halerzy"},
    {14, "GBP", "p", "czternaście funtów zero pensów"},
    {3.33L, "NOK", "øre", "trzy NOK trzydzieści trzy øre"},
};

TEST(KwotaSlownie, TableOfCases) {
  for (const Przypadek& p : kPrzypadki)
    EXPECT_EQ(TekstKwotySlownie(p.kwota, p.jednostka, p.setna).str(), p.slownie)
        << static_cast<double>(p.kwota) << " " << p.jednostka;
}

// ICU's own Polish cardinal numeral of n in the given rule set.
class RegulyIcu {
public:
  explicit RegulyIcu(const char* zestaw) {
    UErrorCode st = U_ZERO_ERROR;
    f_ = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("pl"), st);
    f_->setDefaultRuleSet(icu::UnicodeString::fromUTF8(zestaw), st);
    EXPECT_TRUE(U_SUCCESS(st)) << u_errorName(st);
  }
  std::string operator()(long long n) const {
    icu::UnicodeString out;
    f_->format(static_cast<int64_t>(n), out);
    std::string s;
    out.toUTF8String(s);
    return s;
  }

private:
  std::unique_ptr<icu::RuleBasedNumberFormat> f_;
};

// Every number below 100 000, round numbers and their neighbours at each power of ten, and
// numbers of every length drawn at random.
std::vector<long long> LiczbyDoPorownania(long long granica) {
  std::vector<long long> v;
  for (long long n = 0; n < 100000; ++n) v.push_back(n);
  for (long long p = 1000; p < granica && p > 0; p *= 10)
    for (long long k : {1LL, 2LL, 3LL, 5LL, 9LL})
      for (long long d : {-1LL, 0LL, 1LL, 2LL, 21LL, 1001LL})
        if (k * p + d < granica) v.push_back(k * p + d);
  std::mt19937_64 los(20261214);
  for (long long p = 100000; p < granica && p > 0; p *= 10)
    for (int i = 0; i < 2000; ++i) v.push_back(static_cast<long long>(los() % static_cast<uint64_t>(p)) + p / 10);
  return v;
}

// The words are ICU's own for every gender, also past the word tables (ICU's formatter then).
TEST(KwotaSlownie, NumeralsAreIcusForEveryGender) {
  const RegulyIcu meskie("%spellout-cardinal-masculine"), zenskie("%spellout-cardinal-feminine"),
      nijakie("%spellout-cardinal-neuter");
  const long long kMax = std::numeric_limits<long long>::max();
  std::vector<long long> liczby = LiczbyDoPorownania(kMax);
  for (long long n : {kMax, std::numeric_limits<long long>::min(), -1LL, -21LL, -1000000000000001LL})
    liczby.push_back(n);
  for (long long n : liczby) ASSERT_EQ(LiczbaSlownie(n).str(), meskie(n)) << n;
  // Feminine (korona) and neuter (euro) numerals, through amounts held exactly in hundredths.
  struct Waluta {
    const char* nazwa;
    const RegulyIcu& reguly;
    std::vector<std::string> formy;
  };
  const Waluta waluty[] = {{"korona", zenskie, {"korona", "korony", "koron"}}, {"euro", nijakie, {"euro"}}};
  for (long long n : LiczbyDoPorownania(10000000000000LL))
    for (const Waluta& w : waluty) {
      const std::string tekst = TekstKwotySlownie(static_cast<long double>(n), w.nazwa, "").str();
      bool zgodny = false;
      for (const std::string& forma : w.formy) zgodny |= tekst == w.reguly(n) + " " + forma + " 00/100";
      ASSERT_TRUE(zgodny) << n << ": " << tekst << " / " << w.reguly(n);
    }
}

TEST(TekstyWartosci, AmountsQuantitiesRates) {
  EXPECT_EQ(TekstKwoty(1234.5L, false).str(), "1234.50");
  EXPECT_EQ(TekstKwoty(1234567.891L, true).str(), "1 234 567,89");
  EXPECT_EQ(TekstKwoty(-1234.5L, true).str(), "-1 234,50");
  EXPECT_EQ(TekstKwoty(0.005L, false).str(), "0.01");
  EXPECT_EQ(TekstIlosci(2.5L, 3, false, false).str(), "2.500");
  EXPECT_EQ(TekstIlosci(2.5L, 0, false, false).str(), "2.5");
  EXPECT_EQ(TekstIlosci(1500, 0, false, true).str(), "1 500");
  EXPECT_EQ(TekstKursu(4.32105L, true).str(), "4.3211");
}

// Typed texts long enough to live apart from their string (past the short-string buffer), as a
// user types them into a filter or a document field, are read back whole.
TEST(TekstyWartosci, TypedAmountsAndQuantitiesAreReadBack) {
  EXPECT_DOUBLE_EQ(AkceptujTekstKwoty("   1 234 567 890,125   "), 1234567890.13);
  EXPECT_DOUBLE_EQ(AkceptujTekstKwoty("1234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(AkceptujTekstIlosci("     12 345 678,125     ", 3, true), 12345678.125);
  EXPECT_DOUBLE_EQ(AkceptujTekstIlosci(" 2,5 ", 0, true), 3);
  EXPECT_DOUBLE_EQ(AkceptujTekstIlosci("   ", 3, false), 0);
}

}  // namespace
