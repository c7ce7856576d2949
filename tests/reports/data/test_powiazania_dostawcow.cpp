// Goods-supplier links per shop on both engines: the two stages, id lists in SQL or in
// memory, the answers of CzyInniDostawcy, progress and stop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/PowiazaniaDostawcow.h"
#include "tests/support/TestDatabase.h"

namespace {

// Records each progress line as "line:text"; CzyPrzerwac counts its calls and asks to stop from
// call number przerwijPrzy on, while 0 never stops.
struct PostepPowiazan : IPostepWczytywania {
  void UpdateInfo(int32_t linia, AnsiString tekst) override { linie.push_back(std::to_string(linia) + ":" + tekst.str()); }
  bool CzyPrzerwac() override { return ++pytania >= przerwijPrzy && przerwijPrzy > 0; }
  std::vector<std::string> linie;
  int pytania = 0;
  int przerwijPrzy = 0;
};

std::string LiczbaTekstem(int v) { return std::to_string(v); }

class Powiazania : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
  void TearDown() override {
    wykazy.reset();
    kvtest::EngineTest::TearDown();
  }
  // Links goods item tow to supplier kontr in shop sklep (shop ids of both: 100 + id).
  void Link(int sklep, int tow, int kontr) {
    // Shop-side ids are 1000 + goods id and 2000 + supplier id; the NOT EXISTS guards let one
    // goods item or supplier be linked several times in a shop with a single SklepTowar or
    // SklepKontr row, while every call adds its own SklepDost row.
    Exec("INSERT INTO SklepTowar (SklepId, SklepTowId, TowId) SELECT " + LiczbaTekstem(sklep) + ", " + LiczbaTekstem(1000 + tow) + ", " + LiczbaTekstem(tow) +
         " WHERE NOT EXISTS (SELECT 1 FROM SklepTowar WHERE SklepId = " + LiczbaTekstem(sklep) + " AND SklepTowId = " +
         LiczbaTekstem(1000 + tow) + ")");
    Exec("INSERT INTO SklepKontr (SklepId, SklepKontrId, KontrId) SELECT " + LiczbaTekstem(sklep) + ", " + LiczbaTekstem(2000 + kontr) + ", " +
         LiczbaTekstem(kontr) + " WHERE NOT EXISTS (SELECT 1 FROM SklepKontr WHERE SklepId = " + LiczbaTekstem(sklep) +
         " AND SklepKontrId = " + LiczbaTekstem(2000 + kontr) + ")");
    Exec("INSERT INTO SklepDost (SklepId, SklepTowId, SklepKontrId) VALUES (" + LiczbaTekstem(sklep) + ", " + LiczbaTekstem(1000 + tow) + ", " +
         LiczbaTekstem(2000 + kontr) + ")");
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy;
};

TEST(PowiazaniaSql, StatementAndIdLists) {
  TMacSetOfIntegers ids;
  ids.Add(5);
  ids.Add(6);
  TMacSetOfIntegers pusty;
  // Ids are listed after the prefix, joined by ", " and closed by " ) "; an empty set gives an
  // empty string, so no condition is added at all.
  EXPECT_EQ(PowiazaniaDostawcow::ListaIds(" SK.KontrId IN (", ids), " SK.KontrId IN (5, 6 ) ");
  EXPECT_EQ(PowiazaniaDostawcow::ListaIds(" SK.KontrId IN (", pusty), "");
  EXPECT_EQ(PowiazaniaDostawcow::Zapytanie(" WHERE x"),
            "SELECT ST.TowId, SK.KontrId, SD.SklepId \n\rFROM SklepDost SD\n\r"
            "JOIN SklepTowar ST ON (SD.SklepId=ST.SklepId AND SD.SklepTowId=ST.SklepTowId)\n\r"
            "JOIN SklepKontr SK ON (SD.SklepId=SK.SklepId AND SD.SklepKontrId=SK.SklepKontrId)\n\r WHERE x");
}

TEST_P(Powiazania, OneChosenSupplierAgainstAllLinksOfItsGoods) {
  Link(3, 1, 5);
  Link(3, 1, 6);
  Link(3, 2, 5);
  Link(4, 2, 7);
  Link(4, 3, 6);  // goods 3 has no link to supplier 5
  PowiazaniaDostawcow p(wykazy.get());
  TMacSetOfIntegers dost, sklepy, piec_szesc;
  dost.Add(5);
  piec_szesc.Add(5);
  piec_szesc.Add(6);
  PostepPowiazan postep;
  p.Wczytaj(&postep, dost, sklepy);
  EXPECT_TRUE(p.CzyTowar(1));
  EXPECT_TRUE(p.CzyTowar(2));
  EXPECT_FALSE(p.CzyTowar(3));
  // CzyInniDostawcy(set, shop, goods) answers 0 when the goods' suppliers in that shop are exactly
  // the set, 1 when they differ, and 2 when nothing is loaded for that shop and goods, as for shop
  // 5 or goods 9.
  EXPECT_EQ(p.CzyInniDostawcy(dost, 3, 1), 1);        // 6 delivers it too
  EXPECT_EQ(p.CzyInniDostawcy(piec_szesc, 3, 1), 0);  // exactly the set
  EXPECT_EQ(p.CzyInniDostawcy(dost, 3, 2), 0);
  EXPECT_EQ(p.CzyInniDostawcy(piec_szesc, 3, 2), 1);  // counts differ
  EXPECT_EQ(p.CzyInniDostawcy(dost, 4, 2), 1);        // stage II brought shop 4's supplier 7
  EXPECT_EQ(p.CzyInniDostawcy(dost, 5, 2), 2);
  EXPECT_EQ(p.CzyInniDostawcy(dost, 3, 9), 2);
  TMacSetOfIntegers towary;
  towary.Add(42);
  // PobierzTowary replaces the set's contents, dropping 42, with the loaded goods and returns
  // their count.
  EXPECT_EQ(p.PobierzTowary(towary), 2);
  EXPECT_EQ(towary.GetCount(), 2);
  EXPECT_EQ(towary.GetValues(0), 1);
  EXPECT_EQ(postep.linie.front(), "1:Wczytywanie powiązań towarów z dostawcami -  etap I");
  EXPECT_EQ(postep.linie[2], "1:Wczytywanie powiązań towarów z dostawcami - etap II");

  // A shop restriction keeps goods of other shops out of stage I.
  TMacSetOfIntegers sklep4;
  sklep4.Add(4);
  TMacSetOfIntegers wszyscy;
  p.Wczytaj(nullptr, wszyscy, sklep4);
  EXPECT_FALSE(p.CzyTowar(1));
  EXPECT_TRUE(p.CzyTowar(3));
  // Goods 2 came in through shop 4, yet stage II reloads its shop 3 link, so in shop 3 it again
  // has exactly supplier 5.
  EXPECT_EQ(p.CzyInniDostawcy(dost, 3, 2), 0);  // all its links again in stage II
}

TEST_P(Powiazania, HundredSuppliersFilterInMemoryAndStopAtRow200) {
  // 250 links: goods 1..250 each with supplier (i % 150) + 1 in shop 3.
  std::string t = "INSERT INTO SklepTowar (SklepId, SklepTowId, TowId) VALUES ";
  std::string k = "INSERT INTO SklepKontr (SklepId, SklepKontrId, KontrId) VALUES ";
  std::string d = "INSERT INTO SklepDost (SklepId, SklepTowId, SklepKontrId) VALUES ";
  for (int i = 1; i <= 250; ++i) {
    t += "(3," + LiczbaTekstem(1000 + i) + "," + LiczbaTekstem(i) + ")" + (i < 250 ? "," : "");
    d += "(3," + LiczbaTekstem(1000 + i) + "," + LiczbaTekstem(2000 + i % 150 + 1) + ")" + (i < 250 ? "," : "");
  }
  for (int i = 1; i <= 150; ++i) k += "(3," + LiczbaTekstem(2000 + i) + "," + LiczbaTekstem(i) + ")" + (i < 150 ? "," : "");
  Exec(t);
  Exec(k);
  Exec(d);
  PowiazaniaDostawcow p(wykazy.get());
  TMacSetOfIntegers sto, sklepy;
  for (int i = 1; i <= 100; ++i) sto.Add(i);
  p.Wczytaj(nullptr, sto, sklepy);
  TMacSetOfIntegers towary;
  // Suppliers 1..100 deliver the goods i with i % 150 in 0..99: 1..99 and 150..249.
  EXPECT_EQ(p.PobierzTowary(towary), 199);
  EXPECT_FALSE(p.CzyTowar(100));  // supplier 101

  PostepPowiazan stop;
  stop.przerwijPrzy = 2;
  TMacSetOfIntegers pusty;
  // The second progress question stops the load with EAbort; the goods read up to that point, 200
  // of them, stay loaded.
  EXPECT_THROW(p.Wczytaj(&stop, pusty, sklepy), EAbort);
  EXPECT_EQ(p.PobierzTowary(towary), 200);
}

// Each fixture test runs once per database engine.
KV_INSTANTIATE_BOTH_ENGINES(Powiazania);

}  // namespace
