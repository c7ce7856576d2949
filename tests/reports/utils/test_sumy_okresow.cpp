// Per-key sums of two periods.
#include <gtest/gtest.h>

#include <vector>

#include "reports/utils/SumyOkresow.h"

namespace {

// Wartosc(w, p) reads column w of period p. Columns 2 and 5 hold the sum of the two before them:
// 100 + 23 = 123 and 200 + 46 = 246. Period 1 was never added to and stays 0.
TEST(SumyOkresow, FirstAddLeavesExactlyThePassedValues) {
  TSumyOkresow s;
  s.Dodaj(2300, 0, 100, 23, 200, 46);
  SumyOkresowRec* r = s.Znajdz(2300);
  EXPECT_EQ(r->Klucz, 2300);
  const double oczek[6] = {100, 23, 123, 200, 46, 246};
  for (int w = 0; w < 6; ++w) {
    EXPECT_DOUBLE_EQ(r->Wartosc(w, 0), oczek[w]) << w;
    EXPECT_DOUBLE_EQ(r->Wartosc(w, 1), 0) << w;
  }
}

// Item 800 gets 10 + 5 = 15 in period 0 and 1 in period 1. Suma is filled only by Sumuj, so it
// reads 0 before the call. Afterwards column 2 holds 15 + (0.8 + 0.4) = 16.2, and period 1's
// column 2 holds 1 + 0.08.
TEST(SumyOkresow, PeriodsStayApartAndTotalsWaitForSumuj) {
  TSumyOkresow s;
  s.Dodaj(800, 0, 10, 0.8, 0, 0);
  s.Dodaj(800, 0, 5, 0.4, 0, 0);
  s.Dodaj(800, 1, 1, 0.08, 0, 0);
  s.Dodaj(-1, 0, 0, 0, 7, 0);
  s.Dodaj(800, 2, 99, 99, 99, 99);  // no third period: ignored
  EXPECT_DOUBLE_EQ(s.Znajdz(800)->Wartosc(0, 0), 15);
  EXPECT_DOUBLE_EQ(s.Znajdz(800)->Wartosc(0, 1), 1);
  EXPECT_DOUBLE_EQ(s.Suma(0, 0), 0);  // stale until Sumuj
  s.Sumuj();
  EXPECT_DOUBLE_EQ(s.Suma(0, 0), 15);
  EXPECT_DOUBLE_EQ(s.Suma(2, 0), 15 + 1.2);
  EXPECT_DOUBLE_EQ(s.Suma(3, 0), 7);
  EXPECT_DOUBLE_EQ(s.Suma(5, 0), 7);
  EXPECT_DOUBLE_EQ(s.Suma(2, 1), 1.08);
  std::vector<int> klucze;
  // Wpisy iterates in ascending key order, so -1 comes before 800 even though it was added later.
  for (auto& e : s.Wpisy) klucze.push_back(e.first);
  EXPECT_EQ(klucze, (std::vector<int>{-1, 800}));
  s.Czysc();
  EXPECT_EQ(s.GetIlosc(), 0);
  s.Sumuj();
  // After Czysc and a fresh Sumuj, all twelve totals (six columns times two periods) are zero.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(s.Sumy[i], 0);
}

}  // namespace
