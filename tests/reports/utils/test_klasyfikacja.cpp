// Document classifiers, position valuation and document-type functions as case tables.
#include <gtest/gtest.h>

#include <initializer_list>

#include "reports/utils/KlasyfikacjaDok.h"
#include "reports/utils/TypyDokumentow.h"
#include "tests/reports/utils/FakePozycja.h"

namespace {

// Sets each listed bit. A bit number of N or more makes std::bitset::set throw std::out_of_range.
template <std::size_t N>
std::bitset<N> Bity(std::initializer_list<int> bity) {
  std::bitset<N> b;
  for (int i : bity) b.set(i);
  return b;
}

std::bitset<42> Wszystkie42() { return std::bitset<42>().set(); }

}  // namespace

// Types 18 and 19 are never counted, even with dolicz. Type 14 needs dolicz, type 16 without it
// and 100 are not counted, and unlisted types such as 0 and 999 are.
TEST(KlasyfikacjaDok, CountedTypes) {
  struct Case {
    int typ;
    bool dolicz, wynik;
  } cases[] = {{18, true, false}, {19, true, false}, {14, false, false}, {14, true, true}, {16, false, false},
               {17, true, true},  {100, false, false}, {2, false, true}, {0, false, true}, {999, true, true}};
  for (auto c : cases) EXPECT_EQ(CzyTypDokumentuLiczony(c.typ, c.dolicz), c.wynik) << c.typ << " " << c.dolicz;
}

// Each row holds the type, its bit, the result with only that bit set, and the result with every
// bit but that one.
TEST(KlasyfikacjaDok, SalesSimpleTypesByTheirBit) {
  // (type, bit, result with the bit, result without it)
  const int tabela[][4] = {
      {10, 11, 1, 2}, {11, 17, 1, 2}, {18, 33, 1, 0}, {20, 4, 1, 2},   {21, 5, 1, 2},   {23, 10, 1, 2},
      {25, 12, 1, 2}, {28, 34, 1, 0}, {34, 2, 1, 2},  {37, 2, 1, 2},   {35, 2, 3, 4},   {38, 2, 3, 4},
      {36, 18, 1, 0}, {55, 16, 1, 2}, {64, 13, 1, 2}, {69, 15, 1, 2},  {73, 29, 3, 4},  {75, 19, 1, 2},
      {76, 20, 3, 4}, {78, 21, 1, 2}, {88, 22, 1, 2}, {100, 24, 1, 2}, {120, 35, 1, 0},
  };
  for (const auto& r : tabela) {
    SCOPED_TRACE(r[0]);
    // Whatever the other arguments.
    EXPECT_EQ(KlasyfikujDokumentSprzedazy(Bity<42>({r[1]}), r[0], true, 1, -5, 5, 1, 1, 1, true, 7, 1), r[2]);
    EXPECT_EQ(KlasyfikujDokumentSprzedazy(Wszystkie42().reset(r[1]), r[0], false, 0, 0, 0, 0, 0, 0, false, 0, 0),
              r[3]);
  }
  // These types give 0 even with every bit set.
  for (int typ : {0, 2, 3, 4, 9, 12, 13, 14, 15, 17, 19, 52, 82, 121, 145, 147, -1})
    EXPECT_EQ(KlasyfikujDokumentSprzedazy(Wszystkie42(), typ, false, 0, 1, 1, 0, 0, 1, true, 0, 0), 0) << typ;
}

TEST(KlasyfikacjaDok, SalesSpecialTypes) {
  struct Case {
    const char* opis;
    std::bitset<42> bity;
    int typ;
    bool rozliczony;
    int opcja1;
    double plus, minus;
    int opcja2, opcja4, pozostale;
    bool typ66;
    int grupa, drs;
    int wynik;
  };
  const auto B = [](std::initializer_list<int> b) { return Bity<42>(b); };
  // The fields after opis follow the argument order. For types 5, 7 and 80, settled documents need
  // a different bit: type 5 with rozliczony gives 1 for bit 25 but 0 for bit 9, which suffices
  // when unsettled. Type 16 is decided by the sign of plus minus minus when pozostale is 1.
  const Case cases[] = {
      {"1 group 1", Wszystkie42(), 1, false, 1, 0, 0, 0, 0, 0, false, 1, 0, 0},
      {"1 opcja1 1 bit 14", B({14}), 1, false, 1, 0, 0, 0, 0, 0, false, 0, 0, 3},
      {"1 opcja1 1 no bit", B({36}), 1, false, 1, 0, 0, 0, 0, 0, false, 2, 0, 4},
      {"1 opcja1 1 DRS bit 36", B({36}), 1, false, 1, 0, 0, 0, 0, 0, false, 0, 1, 3},
      {"1 opcja1 2 minus bit 37", B({37}), 1, false, 2, 0, 1, 0, 0, 0, false, 0, 0, 3},
      {"1 opcja1 2 minus DRS no 38", B({37}), 1, false, 2, 0, 1, 0, 0, 0, false, 0, 1, 4},
      {"1 opcja1 2 no minus", Wszystkie42(), 1, false, 2, 5, 0, 0, 0, 0, false, 0, 0, 0},
      {"1 other opcja1", Wszystkie42(), 1, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 4},
      {"5 bit 25 settled", B({25}), 5, true, 0, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"5 settled", B({9}), 5, true, 0, 0, 0, 0, 0, 0, false, 0, 0, 0},
      {"5 bit 9", B({9}), 5, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"5 none", B({}), 5, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 2},
      {"6 opcja1 bit 8", B({8}), 6, false, 3, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"6 opcja1 0 needs 7", B({8}), 6, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 2},
      {"7 bit 32 settled", B({32}), 7, true, 0, 0, 0, 0, 0, 0, false, 0, 0, 3},
      {"7 settled", B({3}), 7, true, 0, 0, 0, 0, 0, 0, false, 0, 0, 0},
      {"7 bit 3", B({3}), 7, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 3},
      {"7 none", B({}), 7, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 4},
      {"8 opcja1 1", Wszystkie42(), 8, false, 1, 0, 0, 0, 0, 0, false, 0, 0, 0},
      {"8 bit 6", B({6}), 8, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 3},
      {"8 none", B({}), 8, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 4},
      {"16 negative", B({}), 16, false, 0, 1, 2, 0, 0, 1, false, 0, 0, 4},
      {"16 positive", B({}), 16, false, 0, 2, 1, 0, 0, 1, false, 0, 0, 0},
      {"16 not counted", Wszystkie42(), 16, false, 0, 1, 2, 0, 0, 2, false, 0, 0, 0},
      {"33 opcja4 1", Wszystkie42(), 33, false, 0, 0, 0, 0, 1, 0, false, 0, 0, 0},
      {"33 opcja2 0 bit 1", B({1}), 33, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"33 opcja2 1 bit 0", B({0}), 33, false, 0, 0, 0, 1, 0, 0, false, 0, 0, 1},
      {"33 opcja2 1 bit 1 only", B({1}), 33, false, 0, 0, 0, 1, 0, 0, false, 0, 0, 2},
      {"66 off", Wszystkie42(), 66, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 0},
      {"66 bit 5", B({5}), 66, false, 0, 0, 0, 0, 0, 0, true, 0, 0, 1},
      {"66 none", B({}), 66, false, 0, 0, 0, 0, 0, 0, true, 0, 0, 2},
      {"80 bit 31", B({31}), 80, true, 0, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"80 settled", B({23}), 80, true, 0, 0, 0, 0, 0, 0, false, 0, 0, 0},
      {"80 bit 23", B({23}), 80, false, 0, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"146 opcja1 3", Wszystkie42(), 146, false, 3, 0, 0, 0, 0, 0, false, 0, 0, 0},
      {"146 bit 39", B({39}), 146, false, 4, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"146 none", B({}), 146, false, 4, 0, 0, 0, 0, 0, false, 0, 0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KlasyfikujDokumentSprzedazy(c.bity, c.typ, c.rozliczony, c.opcja1, c.plus, c.minus, c.opcja2, c.opcja4,
                                          c.pozostale, c.typ66, c.grupa, c.drs),
              c.wynik)
        << c.opis;
  }
}

TEST(KlasyfikacjaDok, PurchaseSide) {
  // The purchase side uses a 23-bit set, and its argument order is opcja1, grupa, drs, then a
  // quantity pointer.
  const auto B = [](std::initializer_list<int> b) { return Bity<23>(b); };
  const std::bitset<23> all = std::bitset<23>().set();
  const int simple[][4] = {{2, 0, 1, 0},   {4, 1, 3, 0},   {9, 4, 1, 0},   {12, 10, 1, 0}, {14, 8, 1, 0},
                           {16, 7, 1, 0},  {25, 5, 1, 0},  {26, 3, 1, 0},  {27, 6, 3, 0},  {73, 18, 1, 0},
                           {78, 12, 1, 0}, {81, 15, 1, 0}, {88, 13, 1, 0}, {91, 17, 1, 0}, {100, 16, 1, 0}};
  for (const auto& r : simple) {
    // The first call passes opcja1 1, grupa 5 and drs 1, the second zeros, so simple types depend
    // only on their bit.
    EXPECT_EQ(KlasyfikujDokumentZakupu(B({r[1]}), r[0], 1, 5, 1, nullptr), r[2]) << r[0];
    EXPECT_EQ(KlasyfikujDokumentZakupu(std::bitset<23>(all).reset(r[1]), r[0], 0, 0, 0, nullptr), r[3]) << r[0];
  }
  // Quantity is passed by address. For type 1 with opcja1 2, both a null pointer and a zero
  // quantity give 0.
  const double dodatnia = 2, zero = 0;
  struct Case {
    const char* opis;
    std::bitset<23> bity;
    int typ, opcja1, grupa, drs;
    const double* ilosc;
    int wynik;
  } cases[] = {
      {"1 group 1", all, 1, 0, 1, 0, &dodatnia, 0},
      {"1 opcja1 0 bit 9", B({9}), 1, 0, 0, 0, nullptr, 1},
      {"1 opcja1 0 DRS needs 20", B({9}), 1, 0, 2, 1, nullptr, 0},
      {"1 opcja1 0 DRS bit 20", B({20}), 1, 0, 2, 1, nullptr, 1},
      {"1 opcja1 2 bit 21", B({21}), 1, 2, 0, 0, &dodatnia, 1},
      {"1 opcja1 2 zero quantity", B({21}), 1, 2, 0, 0, &zero, 0},
      {"1 opcja1 2 no quantity", B({21}), 1, 2, 0, 0, nullptr, 0},
      {"1 opcja1 2 DRS bit 22", B({22}), 1, 2, 0, 1, &dodatnia, 1},
      {"1 opcja1 1", all, 1, 1, 0, 0, &dodatnia, 0},
      {"3 opcja1 1 bit 14", B({14}), 3, 1, 0, 0, nullptr, 1},
      {"3 opcja1 0 bit 14 only", B({14}), 3, 0, 0, 0, nullptr, 0},
      {"3 opcja1 0 bit 2", B({2}), 3, 0, 0, 0, nullptr, 1},
      {"82 without 11", B({15}), 82, 0, 0, 0, nullptr, 0},
      {"82 with 11", B({11}), 82, 0, 0, 0, nullptr, 1},
      {"82 with 11 and 15", B({11, 15}), 82, 0, 0, 0, nullptr, 3},
      {"unlisted", all, 5, 0, 0, 0, nullptr, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KlasyfikujDokumentZakupu(c.bity, c.typ, c.opcja1, c.grupa, c.drs, c.ilosc), c.wynik) << c.opis;
}

// Each case names the price picked (after discount or warehouse) and the single kind passed to
// NettoIPodatek.
TEST(KlasyfikacjaDok, PurchaseValuationChoosesPriceAndKind) {
  struct Case {
    int typ;
    bool minus;
    int przelacznik;
    bool skrocony, mag;
    int poziom;
    const char* cena;  // "R" after discount, "M" warehouse
    int rodzaj;
  } cases[] = {
      {2, false, 0, false, false, 0, "R", 0},   {27, false, 0, false, false, 0, "R", 0},
      {16, false, 0, false, false, 6, "R", 0},  {16, false, 0, false, false, 5, "M", 2},
      {6, false, 1, false, false, 6, "R", 0},   {6, false, 0, false, false, 6, "M", 2},
      {80, false, 1, false, false, 1, "M", 2},  {82, true, 0, false, false, 0, "R", 6},
      {82, false, 0, false, false, 0, "R", 0},  {5, false, 0, false, false, 0, "M", 2},
      {82, true, 0, false, true, 0, "M", 8},    {2, true, 0, false, true, 0, "M", 2},
      {69, false, 0, true, false, 0, "R", 0},   {1, false, 0, true, false, 0, "R", 0},
      {1, false, 1, true, false, 0, "M", 2},    {16, false, 0, true, false, 6, "M", 2},
      {82, true, 0, true, false, 0, "R", 8},    {82, false, 0, true, false, 0, "R", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "typ " << c.typ << " minus " << c.minus << " skrocony " << c.skrocony);
    FakePozycja p;
    p.efektywna = 1.23449;
    p.minus = 2.0006;
    p.poRabacie = 7.5;
    p.mag = 3.25;
    p.poziomCen = c.poziom;
    // Outputs start at -1 so any output left unwritten shows in the checks.
    double netto = -1, podatek = -1, ilosc = -1, cena = -1;
    WycenPozycjeZakupu(&p, c.typ, netto, podatek, ilosc, cena, c.minus, c.przelacznik, c.skrocony, c.mag);
    EXPECT_DOUBLE_EQ(cena, c.cena[0] == 'R' ? 7.5 : 3.25);
    ASSERT_EQ(p.rodzaje.size(), 1u);
    EXPECT_EQ(p.rodzaje[0], c.rodzaj);
    EXPECT_DOUBLE_EQ(netto, 100.0 * c.rodzaj + 1);
    // Quantity is rounded to 3 places: 1.23449 → 1.234. Type 82 with minus uses the minus quantity
    // instead: 2.0006 → 2.001.
    EXPECT_DOUBLE_EQ(ilosc, (c.typ == 82 && c.minus) ? 2.001 : 1.234);
  }
}

// Type 69 skips NettoIPodatek. Net is the entered value 21.0, tax is 21.0 × 2300/10000 = 4.83,
// quantity is 0, and the price is the one after discount.
TEST(KlasyfikacjaDok, PurchaseValuationOfType69TakesTheEnteredValue) {
  FakePozycja p;
  p.efektywna = 5;
  p.poRabacie = 4.2;
  p.jakWpisano = 21.0;
  p.stawka = 2300;
  double netto, podatek, ilosc, cena;
  WycenPozycjeZakupu(&p, 69, netto, podatek, ilosc, cena, false, 0, false, false);
  EXPECT_TRUE(p.rodzaje.empty());
  EXPECT_DOUBLE_EQ(netto, 21.0);
  EXPECT_DOUBLE_EQ(podatek, 4.83);
  EXPECT_DOUBLE_EQ(ilosc, 0.0);
  EXPECT_DOUBLE_EQ(cena, 4.2);
}

TEST(KlasyfikacjaDok, SalesValuation) {
  struct Case {
    int typ, wgDet, poziom;
    char cena;  // R after discount, D retail
    int rodzaj;
  } cases[] = {{5, 0, 0, 'R', 0},  {40, 1, 0, 'R', 0}, {76, 0, 0, 'R', 0}, {6, 1, 0, 'D', 1}, {7, 0, 0, 'R', 0},
               {80, 2, 0, 'D', 1}, {16, 0, 1, 'R', 0}, {16, 0, 2, 'D', 1}, {1, 0, 0, 'D', 1}, {39, 0, 0, 'D', 1}};
  for (const auto& c : cases) {
    FakePozycja p;
    // Rounds to -2.0 at 3 places, the quantity every case expects.
    p.efektywna = -2.0004;
    p.poRabacie = 9;
    p.det = 11;
    p.poziomCen = c.poziom;
    double netto, podatek, ilosc, cena;
    WycenPozycjeSprzedazy(&p, c.typ, c.wgDet, netto, podatek, ilosc, cena);
    EXPECT_DOUBLE_EQ(cena, c.cena == 'R' ? 9 : 11) << c.typ;
    ASSERT_EQ(p.rodzaje.size(), 1u) << c.typ;
    EXPECT_EQ(p.rodzaje[0], c.rodzaj) << c.typ;
    EXPECT_DOUBLE_EQ(ilosc, -2.0) << c.typ;
  }
  // Type 18: the difference between the sale-price and the retail-price values.
  FakePozycja p;
  p.poRabacie = 9;
  double netto, podatek, ilosc, cena;
  // Type 18 asks for kind 0, then kind 1, and subtracts: net 1 − 101 = −100 and tax 0.5 − 1.5 =
  // −1.
  WycenPozycjeSprzedazy(&p, 18, 0, netto, podatek, ilosc, cena);
  EXPECT_EQ(p.rodzaje, (std::vector<int>{0, 1}));
  EXPECT_DOUBLE_EQ(netto, 1.0 - 101.0);
  EXPECT_DOUBLE_EQ(podatek, 0.5 - 1.5);
  EXPECT_DOUBLE_EQ(cena, 9);
}

TEST(TypyDokumentow, ClassificationUnderThreeModes) {
  struct Case {
    int t, a, rodzaj;
    bool tryb1, tryb2;
    int klasa, znak;
    bool flaga;
  } cases[] = {
      // znak
      {5, 0, 0, false, false, 2, 0, false},   {52, 0, 0, false, false, 2, 0, false},
      {6, 1, 0, false, false, 0, 1, false},   {6, 0, 0, false, false, 0, 0, false},
      {14, 0, 1, false, false, 2, 0, false},  {16, 0, 2, false, false, 2, 1, false},
      // tryb1
      {69, 0, 0, true, false, 0, 1, false},   {9, 0, 0, true, true, 0, 1, false},
      {1, 0, 0, true, false, 0, 1, true},     {100, 0, 0, true, false, 0, 1, true},
      {7, 1, 0, true, false, 0, 1, true},     {7, 2, 0, true, false, 2, 1, false},
      {14, 0, 6, true, false, 0, 1, true},    {14, 0, 5, true, false, 2, 1, false},
      {82, 0, 0, true, false, 2, 1, false},
      // tryb2 only
      {2, 0, 0, false, true, 0, 1, false},    {1, 0, 0, false, true, 2, 1, false},
      {69, 0, 0, false, true, 2, 1, false},   {3, 0, 0, false, true, 0, 1, true},
      {80, 1, 0, false, true, 0, 1, true},    {14, 0, 5, false, true, 0, 1, true},
      {16, 0, 7, false, true, 0, 1, true},    {16, 0, 8, false, true, 2, 1, false},
      // neither
      {82, 0, 0, false, false, 0, 1, false},  {69, 0, 0, false, false, 0, 1, false},
      {23, 0, 6, false, false, 0, 1, true},   {23, 0, 5, false, false, 0, 1, false},
      {14, 0, 6, false, false, 0, 1, false},  {14, 0, 5, false, false, 0, 1, true},
      {16, 0, 7, false, false, 2, 1, false},  {999, 0, 0, false, false, 2, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " a " << c.a << " rodzaj " << c.rodzaj << " tryby " << c.tryb1
                                    << c.tryb2);
    // The outputs start at -7, -7 and true so each case proves all three are written.
    int klasa = -7, znak = -7;
    bool flaga = true;
    KlasyfikujTypDokumentu(c.t, c.a, c.rodzaj, c.tryb1, c.tryb2, klasa, znak, flaga);
    EXPECT_EQ(klasa, c.klasa);
    EXPECT_EQ(znak, c.znak);
    EXPECT_EQ(flaga, c.flaga);
  }
}

// For type 1 with a 0, the expected results are consistent with rounding to 3 places: 0.0004 →
// 0.000 passes, while 0.0006 → 0.001 does not.
TEST(TypyDokumentow, PositionTestByDocumentType) {
  struct Case {
    int typ, a;
    double q;
    int poziom;
    bool wynik;
  } cases[] = {
      {1, 0, 0.0004, 0, true}, {1, 0, 0.0006, 0, false}, {1, 1, 0, 0, false},  {26, 5, 0, 0, true},
      {26, 0, -1, 0, false},   {6, 1, 5, 0, true},       {7, 0, 5, 0, false},  {16, 0, 1, 6, false},
      {16, 0, 0, 5, true},     {16, 0, -1, 7, true},     {16, 0, 1, 4, true},  {55, 0, 3, 0, true},
      {100, 0, 3, 0, true},    {5, 0, 3, 0, false},      {0, 0, 0, 0, false},  {101, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    FakePozycja p;
    p.efektywna = c.q;
    p.poziomCen = c.poziom;
    EXPECT_EQ(SprawdzPozycjeDokumentu(&p, c.typ, c.a), c.wynik) << c.typ << " q " << c.q;
  }
}

TEST(TypyDokumentow, WarehouseValueOfAPosition) {
  FakePozycja p;
  p.efektywna = 3;
  p.plus = 4;
  p.minus = 1;
  p.mag = 1.23456;
  p.stawka = 2300;
  double netto, podatek;
  WartoscMagPozycji(&p, netto, podatek);
  // 3 × 1.23456 = 3.70368 → 3.7037. Tax comes from the rounded net: 3.7037 × 0.23 = 0.851851 →
  // 0.8519, whereas the raw value would give 0.8518.
  EXPECT_DOUBLE_EQ(netto, 3.7037);
  EXPECT_DOUBLE_EQ(podatek, 0.8519);
  WartoscMagPozycjiPlus(&p, netto, podatek);
  // 4 × 1.23456 = 4.93824 → 4.9382.
  EXPECT_DOUBLE_EQ(netto, 4.9382);
  WartoscMagPozycjiMinus(&p, netto, podatek);
  EXPECT_DOUBLE_EQ(netto, 1.2346);
  // 1.2346 × 0.23 = 0.283958 → 0.2840, again taken from the rounded net.
  EXPECT_DOUBLE_EQ(podatek, 0.284);
  // A negative rate gives zero tax.
  p.stawka = -1;  // exempt
  WartoscMagPozycji(&p, netto, podatek);
  EXPECT_DOUBLE_EQ(podatek, 0.0);
}
