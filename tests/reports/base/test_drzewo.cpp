// The assortment tree index of a report.
#include <gtest/gtest.h>

#include <vector>

#include "TestowyRaport.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "tests/support/TestDatabase.h"

namespace {

class Drzewo : public ::testing::Test {
protected:
  void SetUp() override {
    tdb.Exec("insert into Asort (AsId, Nazwa, AsIdNadrz) values (1, 'Napoje', null), (2, 'Woda', 1), "
             "(3, 'Soki', 1), (4, 'Chleb', null)");
  }
  std::vector<AnsiString> Widoczne(TestowyRaport& r) {
    std::vector<AnsiString> w;
    for (TORXAsIdxNode* n : *r.GetIndeksDrzewa())
      w.push_back(AnsiString(n->Poziom) + ":" + n->Wezel->Nazwa + (n->Wezel->Rodzaj == 3 ? "*" : ""));
    return w;
  }
  kvtest::TestDatabase tdb{kvtest::Engine::SQLite};
  TDmORXWDWykazy wykazy{nullptr, nullptr, tdb.Db(), nullptr};
};

TEST_F(Drzewo, BaseCollapsesNothingAndEveryLineHasData) {
  TestowyRaport r(&wykazy);
  EXPECT_EQ(r.UtworzDrzewoAsortymentow(), 6);
  EXPECT_TRUE(r.TrybDrzewa);
  EXPECT_EQ(Widoczne(r), (std::vector<AnsiString>{"0:", "1:Chleb", "1:Napoje", "2:Soki", "2:Woda", "2:Napoje*"}));
  EXPECT_EQ(r.getIndeksWezla(5), 5);
  EXPECT_EQ(r.getIndeksWezla(6), -1);
  EXPECT_EQ(r.getWierszDanych(-1), -1);
  EXPECT_EQ(r.ZnajdzWezelAsortymentu(-1), 2);  // the group
  EXPECT_EQ(r.ZnajdzWezelAsortymentu(1), 5);   // its own goods
  EXPECT_EQ(r.PrzeliczWidoczneWezly(), 4);     // expanded root and group give no point
  AnsiString nazwa;
  EXPECT_EQ(r.getWierszDrzewa(3, nazwa), 5);
  EXPECT_EQ(nazwa, "Napoje <bez podasort.>");
  EXPECT_EQ(r.getWierszDrzewa(4, nazwa), -1);
}

TEST_F(Drzewo, TreeLineCodesFollowLaterSiblingsWithData) {
  TestowyRaport r(&wykazy);
  r.UtworzDrzewoAsortymentow();
  std::vector<AnsiString> kody;
  for (int w = 0; w <= 6; ++w) kody.push_back(r.getKodyLiniiDrzewa(w) + "|" + TOrxRapBase::getZnakiLiniiDrzewa(r.getKodyLiniiDrzewa(w)));
  // root; Chleb (a leaf) and Napoje (an expanded branch, the last) under it; the leaves Soki and
  // Woda and Napoje's own goods (the last) under Napoje
  EXPECT_EQ(kody, (std::vector<AnsiString>{"|", "1|~", "25|+", "01| ~", "01| ~", "02| ~", "|"}));
}

TEST_F(Drzewo, BranchWithoutDataShowsOnlyItsTopNode) {
  TestowyRaport r(&wykazy);
  r.ZDanymi = [](TORXAsTreeNode* w) { return w->Nazwa == "Chleb"; };
  EXPECT_EQ(r.UtworzDrzewoAsortymentow(), 3);
  EXPECT_EQ(Widoczne(r), (std::vector<AnsiString>{"0:", "1:Chleb", "1:Napoje"}));
  EXPECT_EQ(r.getLiniaWiersza(1), 1);
  EXPECT_EQ(r.getLiniaWiersza(2), -1);  // the collapsed group has no data of its own
  EXPECT_EQ(r.getWierszDanych(2), 2);
  EXPECT_EQ(r.PrzeliczWidoczneWezly(), 1);
}

TEST_F(Drzewo, SortOrderSurvivesExpandingAgain) {
  TestowyRaport r(&wykazy);
  r.UtworzDrzewoAsortymentow();
  TMacIntegerIndex kolejnosc;
  kolejnosc.Add(-1, 0);  // Napoje first
  kolejnosc.Add(4, 1);
  kolejnosc.Add(2, 0);  // Woda before Soki, own goods last
  kolejnosc.Add(3, 1);
  kolejnosc.Add(1, 2);
  r.OdbudujIndeksAsortymentow(&kolejnosc, false);
  r.OdbudujIndeksDrzewa();
  std::vector<AnsiString> oczek = {"0:", "1:Napoje", "2:Woda", "2:Soki", "2:Napoje*", "1:Chleb"};
  EXPECT_EQ(Widoczne(r), oczek);
  EXPECT_EQ(r.getWierszDanych(5), 1);  // line 5 is Chleb, node position 1
  r.GetIndeksDrzewa()->at(1)->Wezel->ZwinRozwinRazemZDziecmi(false);
  r.PrzebudujDrzewo();
  r.OdbudujIndeksDrzewa();
  EXPECT_EQ(Widoczne(r), (std::vector<AnsiString>{"0:", "1:Napoje", "1:Chleb"}));
  r.GetIndeksDrzewa()->at(1)->Wezel->ZwinRozwinRazemZDziecmi(true);
  r.PrzebudujDrzewo();
  EXPECT_EQ(Widoczne(r), oczek);
  r.OdbudujIndeksAsortymentow(nullptr, true);
  EXPECT_EQ(Widoczne(r), (std::vector<AnsiString>{"0:", "1:Chleb", "1:Napoje", "2:Soki", "2:Woda", "2:Napoje*"}));
}

TEST_F(Drzewo, ReportWithoutTreeAnswersNull) {
  TestowyRaport r(&wykazy);
  EXPECT_EQ(r.GetIndeksDrzewa(), nullptr);
  r.UtworzDrzewoAsortymentow();
  r.CzyscDrzewoAsortymentow();
  EXPECT_EQ(r.GetIndeksDrzewa(), nullptr);
  EXPECT_EQ(r.GetDrzewoAsortymentow(), nullptr);
  r.UtworzDrzewoAsortymentow();  // freed by the destructor
}

}  // namespace
