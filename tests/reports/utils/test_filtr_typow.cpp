// The goods-type filter's sub-query and its test of one goods item.
#include <gtest/gtest.h>

#include "reports/utils/FiltrTypowTowarow.h"

// The output starts as "stare" to show that a false return still clears it. An inactive filter
// returns false.
TEST(FiltrTypowTowarow, SubQueryTexts) {
  TStanFiltruTypowTowarow f;
  AnsiString sql = "stare";
  EXPECT_FALSE(UtworzSQLFiltruTypowTowarow(f, sql));
  EXPECT_EQ(sql, "");

  f.Aktywny = true;
  // Group bits 1 and 2 become TypTowaru = 1 and 2. Kind bits 0 and 1 form the SledzPartii list for
  // TypTowaru 0.
  f.GrupyWlaczone.set(1).set(2);
  f.RodzajeZwyklych.set(0).set(1);
  ASSERT_TRUE(UtworzSQLFiltruTypowTowarow(f, sql));
  EXPECT_EQ(sql, "select TowId from Towar where (TypTowaru = 1) OR (TypTowaru = 2) OR "
                 "(TypTowaru = 0 and SledzPartii in ( 0, 1))");

  // With every bit set, groups 1 to 6 are listed and the type-0 clause drops its SledzPartii list.
  f.GrupyWlaczone.set();
  f.RodzajeZwyklych.set();
  ASSERT_TRUE(UtworzSQLFiltruTypowTowarow(f, sql));
  EXPECT_EQ(sql, "select TowId from Towar where (TypTowaru = 1) OR (TypTowaru = 2) OR (TypTowaru = 3) OR "
                 "(TypTowaru = 4) OR (TypTowaru = 5) OR (TypTowaru = 6) OR (TypTowaru = 0)");

  f.GrupyWlaczone.reset();
  f.RodzajeZwyklych.reset().set(6);
  ASSERT_TRUE(UtworzSQLFiltruTypowTowarow(f, sql));
  EXPECT_EQ(sql, "select TowId from Towar where (TypTowaru = 0 and SledzPartii in ( 6))");

  // Nothing switched on: selects no goods rather than a bare "where".
  f.RodzajeZwyklych.reset();
  // Group bit 0 alone adds no clause, so the result falls back to the always-false condition.
  f.GrupyWlaczone.set(0);
  ASSERT_TRUE(UtworzSQLFiltruTypowTowarow(f, sql));
  EXPECT_EQ(sql, "select TowId from Towar where (1=0)");
}

// A default, inactive filter passes anything. Type 0 passes kind 0, fails kind 1, but passes kinds
// 9 and -1, which lie outside the set bits. Types 7 and -1 fail until group bit 0 is set, after
// which type 7 passes.
TEST(FiltrTypowTowarow, GoodsItemTest) {
  TStanFiltruTypowTowarow f;
  EXPECT_TRUE(CzyTowarPrzechodziFiltrTypow(f, 2, 0));
  f.Aktywny = true;
  f.GrupyWlaczone.set(2);
  f.RodzajeZwyklych.set(0);
  struct Case {
    int typ, rodzaj;
    bool wynik;
  } cases[] = {{2, 0, true}, {3, 0, false}, {0, 0, true}, {0, 1, false}, {0, 9, true}, {0, -1, true},
               {7, 0, false}, {-1, 0, false}};
  for (auto c : cases) EXPECT_EQ(CzyTowarPrzechodziFiltrTypow(f, c.typ, c.rodzaj), c.wynik) << c.typ << "/" << c.rodzaj;
  f.GrupyWlaczone.set(0);
  EXPECT_TRUE(CzyTowarPrzechodziFiltrTypow(f, 7, 0));
}
