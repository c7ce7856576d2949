// Golden texts of the lookup columns and filter conditions.
#include <gtest/gtest.h>

#include <string>

#include "platform/brk/MacSetOfIntegers.h"
#include "reports/utils/SqlWyszukiwania.h"
#include "tests/reports/utils/golden_sql.h"

namespace {
// The golden text with the table alias "P" put in for {a}.
std::string ZAliasemP(std::string s) {
  // The search resumes where the last replacement was made, and "P" holds no "{a}", so each
  // occurrence is replaced once and the loop ends when none is left.
  for (std::size_t pos = s.find("{a}"); pos != std::string::npos; pos = s.find("{a}", pos)) s.replace(pos, 3, "P");
  return s;
}
}  // namespace

// Each lookup column is built for alias "P" and compared with its golden text. For the four
// builders that take a bool, false must give the plain golden text and true the Sklep one.
// SqlNazwaAsortymentu and SqlAsortyment take no bool and have a single text each.
TEST(SqlWyszukiwania, LookupColumnsBothForms) {
  EXPECT_EQ(SqlStanMag("P", false).str(), ZAliasemP(golden::kStanMag));
  EXPECT_EQ(SqlStanMag("P", true).str(), ZAliasemP(golden::kStanMagSklep));
  EXPECT_EQ(SqlNazwaTowaru("P", false).str(), ZAliasemP(golden::kNazwa));
  EXPECT_EQ(SqlNazwaTowaru("P", true).str(), ZAliasemP(golden::kNazwaSklep));
  EXPECT_EQ(SqlKodTowaru("P", false).str(), ZAliasemP(golden::kKod));
  EXPECT_EQ(SqlKodTowaru("P", true).str(), ZAliasemP(golden::kKodSklep));
  EXPECT_EQ(SqlAsortymentTowaru("P", false).str(), ZAliasemP(golden::kAsort));
  EXPECT_EQ(SqlAsortymentTowaru("P", true).str(), ZAliasemP(golden::kAsortSklep));
  EXPECT_EQ(SqlNazwaAsortymentu("P").str(), ZAliasemP(golden::kNazwaAsort));
  EXPECT_EQ(SqlAsortyment("P").str(), ZAliasemP(golden::kAsortyment));
}

// Kinds 3 and 5 each expect their own labels. Kinds 4, 0 and 39 all expect the same kVatInny
// texts, so none of those three gets a label of its own.
TEST(SqlWyszukiwania, VatLabelByDatabaseKind) {
  struct Case {
    int rodzaj;
    const char *centralny, *sklepowy;
  } cases[] = {{3, golden::kVat3, golden::kVat3Sklep},
               {5, golden::kVat5, golden::kVat5Sklep},
               {4, golden::kVatInny, golden::kVatInnySklep},
               {0, golden::kVatInny, golden::kVatInnySklep},
               {39, golden::kVatInny, golden::kVatInnySklep}};
  // The kind is streamed into each failure message so that a mismatch names its case.
  for (const auto& c : cases) {
    EXPECT_EQ(SqlStawkaVat("P", c.rodzaj, false).str(), ZAliasemP(c.centralny)) << c.rodzaj;
    EXPECT_EQ(SqlStawkaVat("P", c.rodzaj, true).str(), ZAliasemP(c.sklepowy)) << c.rodzaj;
  }
}

TEST(SqlWyszukiwania, TillCondition) {
  using rapsql::FiltrKas;
  // An empty id list yields empty text in both forms.
  EXPECT_EQ(FiltrKas("P", {}, false).str(), "");
  EXPECT_EQ(FiltrKas("P", {}, true).str(), "");
  // The negative id -1 stays in the list. ListaIdow shows how ids are joined: {5, -7} becomes "5,
  // -7", separated by a comma and a space.
  EXPECT_EQ(FiltrKas("P", {3, -1, 12}, false).str(), golden::kKasyCentr);
  EXPECT_EQ(FiltrKas("P", {3, -1, 12}, true).str(), golden::kKasySklep);
  EXPECT_EQ(rapsql::ListaIdow({5, -7}).str(), "5, -7");
}

// Each of the two bools alone has its own golden text (kFiltrAktywne for the first, kFiltrBezTypu2
// for the second). With both set and assortment 11, the text differs from the one for assortment
// 11 with neither flag.
TEST(SqlWyszukiwania, GoodsCondition) {
  using rapsql::FiltrTowarow;
  EXPECT_EQ(FiltrTowarow("P", false, false, {}, {}, {}, false).str(), golden::kFiltrPusty);
  EXPECT_EQ(FiltrTowarow("P", false, false, {}, {}, {}, true).str(), golden::kFiltrPustySklep);
  EXPECT_EQ(FiltrTowarow("P", true, false, {}, {}, {}, false).str(), golden::kFiltrAktywne);
  EXPECT_EQ(FiltrTowarow("P", false, true, {}, {}, {}, false).str(), golden::kFiltrBezTypu2);
  EXPECT_EQ(FiltrTowarow("P", true, true, {11}, {}, {}, false).str(), golden::kFiltrOba11);
  EXPECT_EQ(FiltrTowarow("P", false, false, {11}, {}, {}, false).str(), golden::kFiltrTylko11);
  // Argument order assortments, goods, categories; text order assortments, categories, goods.
  EXPECT_EQ(FiltrTowarow("P", true, true, {11}, {22}, {33, 34}, true).str(), golden::kFiltrSklepPelny);
  // The central form ignores goods and categories.
  EXPECT_EQ(FiltrTowarow("P", true, true, {11}, {22}, {33, 34}, false).str(), golden::kFiltrOba11);
}

// Conditions built from TMacSetOfIntegers pointers must equal the texts FiltrKas and FiltrTowarow
// give for the same ids as initializer lists, which keeps both entry points in step.
TEST(SqlWyszukiwania, ConditionsFromIdSets) {
  TMacSetOfIntegers kasy, asort, towary, kat;
  // The set is still empty here, so the condition is empty, as with the empty list.
  EXPECT_EQ(SqlFiltrKas("P", &kasy, false).str(), "");
  for (int id : {3, -1, 12}) kasy.Add(id);
  EXPECT_EQ(SqlFiltrKas("P", &kasy, false).str(), golden::kKasyCentr);
  EXPECT_EQ(SqlFiltrKas("P", &kasy, true).str(), golden::kKasySklep);
  asort.Add(11);
  towary.Add(22);
  kat.Add(33);
  kat.Add(34);
  // 11, 22 and {33, 34} go into the same argument slots as in the list form, so the list-form
  // golden texts are expected.
  EXPECT_EQ(SqlFiltrTowarow("P", true, true, &asort, &towary, &kat, true).str(), golden::kFiltrSklepPelny);
  EXPECT_EQ(SqlFiltrTowarow("P", true, true, &asort, &towary, &kat, false).str(), golden::kFiltrOba11);
  // The shop form takes absent sets as empty.
  EXPECT_EQ(SqlFiltrTowarow("P", false, false, nullptr, nullptr, nullptr, true).str(), golden::kFiltrPustySklep);
}
