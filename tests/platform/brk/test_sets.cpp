/*
 * Tests the integer containers and config lookup: an insertion-ordered set of integers without
 * duplicates, a key-sorted integer index, a set of coordinate pairs, and TMConfig's handling of
 * missing keys and parameter status. The index accessors throw EListError one past the last
 * element.
 */
#include <gtest/gtest.h>

#include "platform/brk/MConfig.h"
#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/Exceptions.h"

TEST(MacSets, SetOfIntegersKeepsInsertionOrderWithoutDuplicates) {
  TMacSetOfIntegers s(100);
  for (int v : {42, 7, 42, -3, 7, 100000}) s.Add(v);
  ASSERT_EQ(s.GetCount(), 4);
  const int want[] = {42, 7, -3, 100000};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.GetValues(i), want[i]);
  EXPECT_TRUE(s.Contains(-3));
  EXPECT_FALSE(s.Contains(8));
  EXPECT_THROW(s.GetValues(4), EListError);
  // Removing keeps the order of the rest, so -3 moves up to index 1.
  EXPECT_TRUE(s.Remove(7));
  EXPECT_EQ(s.GetValues(1), -3);
  s.Clear();
  EXPECT_EQ(s.GetCount(), 0);
  EXPECT_FALSE(s.Contains(42));
  for (int i = 0; i < 1000; ++i) s.Add(i);  // grows past its capacity
  EXPECT_EQ(s.GetCount(), 1000);
}

// A value held in the hash set stays found, unique and removable when the bitmap grows over it.
TEST(MacSets, SetOfIntegersValuesOnBothSidesOfTheBitmap) {
  TMacSetOfIntegers s;
  const int daleko = 50000, ogromna = 2147483647;
  for (int v : {daleko, -1, ogromna, 0}) EXPECT_TRUE(s.Add(v));
  for (int i = 1; i < 2000; ++i) s.Add(i);  // the bitmap grows past `daleko`
  EXPECT_TRUE(s.Add(daleko + 1));
  for (int v : {daleko, -1, ogromna, 0, 1999, daleko + 1}) {
    EXPECT_TRUE(s.Contains(v)) << v;
    EXPECT_FALSE(s.Add(v)) << v;
  }
  // 2004 is the four first values, plus 1999 from the loop (1 to 1999), plus daleko + 1; removing
  // four leaves 2000.
  EXPECT_EQ(s.GetCount(), 2004);
  for (int v : {daleko, -1, 1999, daleko + 1}) {
    EXPECT_TRUE(s.Remove(v)) << v;
    EXPECT_FALSE(s.Contains(v)) << v;
    EXPECT_FALSE(s.Remove(v)) << v;
  }
  EXPECT_EQ(s.GetCount(), 2000);
  // The two earliest values still held, 2147483647 and then 0, lead the insertion order.
  EXPECT_EQ(s.GetValues(0), ogromna);
  EXPECT_EQ(s.GetValues(1), 0);
  EXPECT_FALSE(s.Contains(2000));
}

TEST(MacSets, IntegerIndexIsSortedByKey) {
  TMacIntegerIndex idx(100);
  idx.Add(30, 3);
  idx.Add(10, 1);
  idx.Add(20, 2);
  // An existing key keeps its place; the value is replaced and Add returns the key's position, 0
  // since keys are kept sorted.
  EXPECT_EQ(idx.Add(10, 11), 0);  // same key: value replaced
  ASSERT_EQ(idx.GetCount(), 3);
  EXPECT_EQ(idx.GetKeys(0), 10);
  EXPECT_EQ(idx.GetPointers(0), 11);
  EXPECT_EQ(idx.GetKeys(2), 30);
  int v = -1;
  // IndexOf returns the position and writes the value into v; for a missing key it returns a
  // negative number and leaves v unchanged.
  EXPECT_EQ(idx.IndexOf(20, v), 1);
  EXPECT_EQ(v, 2);
  v = -1;
  EXPECT_LT(idx.IndexOf(25, v), 0);
  EXPECT_EQ(v, -1);
  idx.SetPointers(idx.IndexOf(30), 4);
  EXPECT_EQ(idx.GetPointers(2), 4);
  EXPECT_THROW(idx.GetKeys(3), EListError);
}

TEST(MacSets, SetOfCoords) {
  TMacSetOfCoords c;
  EXPECT_TRUE(c.Add(5, -1));
  EXPECT_FALSE(c.Add(5, -1));
  EXPECT_TRUE(c.Add(-1, 5));
  EXPECT_TRUE(c.Contains(5, -1));
  EXPECT_FALSE(c.Contains(5, 5));
  int a, b;
  // Pairs come back by index in the order added, and (-1, 5) counts as distinct from (5, -1).
  c.GetValues(1, a, b);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, 5);
  c.Clear();
  EXPECT_EQ(c.GetCount(), 0);
}

TEST(MConfig, MissingKeysAndStatus) {
  TMConfig cfg(nullptr);
  // FindParam gives null for a missing name, while ParamByName throws EConfigError; name lookup
  // ignores case.
  EXPECT_EQ(cfg.FindParam("Brak"), nullptr);
  EXPECT_THROW(cfg.ParamByName("Brak"), EConfigError);
  TMCfgParam* p = cfg.GetParams()->Add();
  p->SetName("ParDzien");
  p->SetValue("15");
  EXPECT_EQ(cfg.ParamByName("pardzien")->GetAsInteger(), 15);
  EXPECT_EQ(cfg.GetValue("Brak", "x"), "x");
  cfg.ParamByName("ParDzien")->SetValue("abc");
  EXPECT_THROW(cfg.ParamByName("ParDzien")->GetAsInteger(), EConvertError);
  // A parameter built with a value starts normal, and a later SetValue marks it changed.
  TMCfgParam loaded("Stary", "1");
  EXPECT_EQ(loaded.GetStatus(), TMCfgParam::StatusNormal);
  loaded.SetValue("2");
  EXPECT_EQ(loaded.GetStatus(), TMCfgParam::StatusChanged);
}
