// Amounts in words: Polish numerals from ICU, currency words declined with the number.
#include <gtest/gtest.h>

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
