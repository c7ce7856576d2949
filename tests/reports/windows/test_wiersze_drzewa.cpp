// Rows of a report-text tree: what a row answers with and without a node, and its line codes.
#include <gtest/gtest.h>

#include "reports/windows/DaneRapTreeRow.h"

namespace {

struct Wezel : IDaneRapTreeObject {
  explicit Wezel(bool dzieci) : dzieci(dzieci) {}
  void GetTekst(AnsiString& t, int, int) override { t = "węzeł"; }
  bool MaPotomkow() override { return dzieci; }
  bool dzieci;
};

TEST(WierszeDrzewa, RowAnswersWithAndWithoutANode) {
  Wezel lisc(false), galaz(true);
  struct P {
    IDaneRapTreeObject* obiekt;
    bool zwiniety;  // the node's flag set before asking
    bool czyZwiniety, czyMaPodrzedne;
    const char* tekst;
  };
  const P przypadki[] = {
      {nullptr, false, true, true, ""},
      {&lisc, false, true, false, "węzeł"},  // a leaf counts as collapsed
      {&galaz, false, false, true, "węzeł"},
      {&galaz, true, true, true, "węzeł"},
  };
  for (const P& p : przypadki) {
    TDaneRapTreeRow w(2, p.obiekt, "01", 3);
    w.UstawZwiniety(p.zwiniety);
    EXPECT_EQ(w.CzyZwiniety(), p.czyZwiniety);
    EXPECT_EQ(w.CzyMaPodrzedne(), p.czyMaPodrzedne);
    AnsiString t = "stary";
    w.GetTekst(t, 1, 2);
    EXPECT_EQ(t, p.tekst);
  }
  Wezel nowy(true);
  EXPECT_FALSE(nowy.Zwiniety);
}

TEST(WierszeDrzewa, LineCodesEndWithAnUnderscoreAndListsClear) {
  Wezel w(true);
  w.Zwiniety = true;
  TDaneRapTreeRow wiersz(2, &w, "014", 2);  // the middle of three, below the root's last child
  EXPECT_EQ(wiersz.LinieDrzewa, "014_");
  EXPECT_EQ(TDaneRapTreeRow(0, &w, "", 0).LinieDrzewa, "_");
  TListaWierszyDrzewa lista;
  lista.push_back(std::make_unique<TDaneRapTreeRow>(0, &w, "", 0));
  CzyscListeWierszy(&lista);
  EXPECT_TRUE(lista.empty());
  CzyscListeWierszy(nullptr);
}

}  // namespace
