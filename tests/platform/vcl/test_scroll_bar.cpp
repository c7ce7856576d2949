// TScrollBar: the position kept within the range, OnChange on every change of the position
// from code, from a new range and from the user's widget.
#include <QScrollBar>

#include "VclTestSupport.h"
#include "platform/vcl/ScrollBar.h"

TEST_F(VclTest, ScrollBarKeepsItsPositionInRangeAndReportsChanges) {
  TScrollBar sb(nullptr);
  std::vector<int> zmiany;
  sb.OnChange = [&](TObject*) { zmiany.push_back(sb.GetPosition()); };
  sb.SetParams(290, 270, 360);
  struct P {
    const char* krok;
    std::function<void()> zrob;
    int pozycja, min, max;
  };
  const P kroki[] = {
      {"inside", [&] { sb.SetPosition(300); }, 300, 270, 360},
      {"same position", [&] { sb.SetPosition(300); }, 300, 270, 360},
      {"above the maximum", [&] { sb.SetPosition(400); }, 360, 270, 360},
      {"below the minimum", [&] { sb.SetPosition(10); }, 270, 270, 360},
      {"minimum lowered", [&] { sb.SetMin(0); }, 270, 0, 360},
      {"maximum below the position", [&] { sb.SetMax(200); }, 200, 0, 200},
  };
  for (const P& k : kroki) {
    k.zrob();
    EXPECT_EQ(sb.GetPosition(), k.pozycja) << k.krok;
    EXPECT_EQ(sb.GetMin(), k.min) << k.krok;
    EXPECT_EQ(sb.GetMax(), k.max) << k.krok;
  }
  EXPECT_EQ(zmiany, (std::vector<int>{290, 300, 360, 270, 200}));
  auto* w = static_cast<QScrollBar*>(sb.Peer());
  EXPECT_EQ(w->value(), 200);
  EXPECT_EQ(w->maximum(), 200);
  w->setValue(150);  // the user's move
  EXPECT_EQ(sb.GetPosition(), 150);
  EXPECT_EQ(zmiany.back(), 150);
}
