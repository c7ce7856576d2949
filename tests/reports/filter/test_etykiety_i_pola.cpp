// The rows of the filter window as the widgets' font draws them: no label's text runs into the
// field beside it, and every lone list of a row ends at the field column's right edge.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

namespace {

class EtykietyIPola : public FiltrTest {};

// For each kind the show handler runs and the window is shown, then events are processed so the Qt
// peers have laid out their text before anything is measured; with KV_ZRZUTY set each kind is
// saved as Filtr<kind>.png.
TEST_F(EtykietyIPola, LabelsClearTheirFieldsAndListsFillTheColumn) {
  for (int rodzaj : {1, 2, 5, 9, 12, 13, 19}) {
    auto o = Okno(rodzaj);
    o->FormShow(nullptr);
    o->Show();
    QApplication::processEvents();
    if (const char* kat = std::getenv("KV_ZRZUTY"))
      o->Peer()->grab().save(QString::fromStdString(std::string(kat) + "/Filtr" + std::to_string(rodzaj) + ".png"));
    int wiersze = 0;
    for (int i = 0; i < o->ScrollBox->ControlCount(); ++i) {
      auto* panel = dynamic_cast<TPanel*>(o->ScrollBox->Controls(i));
      if (!panel || !panel->GetVisible()) continue;
      for (int k = 0; k < panel->ControlCount(); ++k) {
        auto* l = dynamic_cast<TLabel*>(panel->Controls(k));
        if (!l || !l->GetVisible()) continue;
        auto* q = static_cast<QLabel*>(l->Peer());
        // The label's drawn end is its left edge plus the pixel advance of its text in its own
        // font, not the control's width, so only the text itself must stop before the field.
        const int koniec = l->GetLeft() + QFontMetrics(q->font()).horizontalAdvance(q->text());
        TControl* pole = nullptr;
        int pola = 0;
        for (int j = 0; j < panel->ControlCount(); ++j) {
          TControl* x = panel->Controls(j);
          if (x == l || !x->GetVisible() || dynamic_cast<TLabel*>(x)) continue;
          // A control whose vertical span does not overlap the label's is on another row; e.g. a
          // label at top 10, height 20 and a field at top 30 are skipped, since 30 >= 10 + 20.
          if (x->GetTop() >= l->GetTop() + l->GetHeight() || l->GetTop() >= x->GetTop() + x->GetHeight()) continue;
          ++pola;
          // The paired field is the nearest one to the label's right, while pola counts every
          // overlapping field on either side.
          if (x->GetLeft() > l->GetLeft() && (!pole || x->GetLeft() < pole->GetLeft())) pole = x;
        }
        if (!pole) continue;
        ++wiersze;
        EXPECT_LE(koniec, pole->GetLeft()) << rodzaj << " " << q->text().toStdString() << " / " << pole->GetName();
        // Only a combo box alone on its row must end at x = 360 and start at 170 or further.
        if (dynamic_cast<TComboBox*>(pole) && pola == 1) {
          EXPECT_EQ(pole->GetLeft() + pole->GetWidth(), 360) << rodzaj << " " << pole->GetName();
          EXPECT_GE(pole->GetLeft(), 170) << rodzaj << " " << pole->GetName();
        }
      }
    }
    // More than five label-field pairs must be found, so an empty or hidden scroll box cannot
    // pass.
    EXPECT_GT(wiersze, 5) << rodzaj;
    o->Hide();
  }
}

}  // namespace
