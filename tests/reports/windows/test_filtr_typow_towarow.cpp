// The goods-type filter dropped below an edit: what it offers, what OK and Esc leave in the
// filter, and its one-line description.
#include <QListWidget>
#include <QTest>

#include "DialogiTestSupport.h"
#include "reports/windows/FmORXFiltrTypyTowarow.h"

namespace {

// Adds a helper for the filter's drop-down, which is found as any modal widget rather than by form
// class.
class FiltrTypowTowarow : public DialogiTest {
protected:
  // Acts on the filter's list once it is modal.
  static void PrzyLiscie(std::function<void(QWidget*, QListWidget*)> akcja) {
    // Polls every 1 ms and acts on the first modal widget it sees, without the class check or
    // guard lifting of PrzyPokazaniu. The list pointer may be null, which the action asserts
    // against.
    auto* zegar = new QTimer;
    QObject::connect(zegar, &QTimer::timeout, [zegar, akcja] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      zegar->stop();
      zegar->deleteLater();
      akcja(w, w->findChild<QListWidget*>());
    });
    zegar->start(1);
  }
};

TEST_F(FiltrTypowTowarow, OkLeavesTheTicksAndEscTheFilterAsItWas) {
  TStanFiltruTypowTowarow stan;
  stan.GrupyDostepne = 0b0000111;  // ordinary goods, packaging, services
  bool pokazany = false;
  int wiersz = 0, wysokosc = 0;
  // Escape runs first; the second round again expects every row ticked, which shows Escape kept
  // none of the unticks made on the same stan.
  for (Qt::Key klawisz : {Qt::Key_Escape, Qt::Key_Return}) {
    PrzyLiscie([klawisz](QWidget* w, QListWidget* l) {
      ASSERT_NE(l, nullptr);
      ASSERT_EQ(l->count(), 9);  // seven kinds, packaging, services
      EXPECT_EQ(l->item(7)->text().toStdString(), "opakowania");
      for (int i = 0; i < l->count(); ++i) EXPECT_EQ(l->item(i)->checkState(), Qt::Checked);
      l->item(1)->setCheckState(Qt::Unchecked);  // no press
      l->item(8)->setCheckState(Qt::Unchecked);  // no services
      if (const char* kat = std::getenv("KV_ZRZUTY")) w->grab().save(QString(kat) + "/FiltrTypowTowarow.png");
      QTest::keyClick(l, klawisz);
    });
    // Only the Return round answers true and leaves the filter active.
    const bool ok = TFmORXFiltrTypyTowarow::Pokaz(&stan, pokazany, wiersz, wysokosc, 10, 20, 190);
    EXPECT_EQ(ok, klawisz == Qt::Key_Return);
    EXPECT_EQ(stan.Aktywny, ok);
  }
  EXPECT_TRUE(pokazany);
  // These checks see only the Return round's choices: the press kind (row 1) is off in
  // RodzajeZwyklych, and services (list row 8) clear group bit 2.
  EXPECT_TRUE(stan.GrupyWlaczone.test(0));
  EXPECT_FALSE(stan.RodzajeZwyklych.test(1));
  EXPECT_TRUE(stan.GrupyWlaczone.test(1));
  EXPECT_FALSE(stan.GrupyWlaczone.test(2));
  bool pelny = false;
  // Two rows of the nine were unticked, so 7 of 9 remain.
  EXPECT_EQ(TFmORXFiltrTypyTowarow::SkroconyOpisUstawien(&stan, pelny).str(), "wybranych typów: 7 / 9");
  EXPECT_TRUE(pelny);
}

TEST_F(FiltrTypowTowarow, DescriptionNamesWhatPassesWhileItFits) {
  TStanFiltruTypowTowarow stan;
  bool pelny = true;
  // A fresh, inactive filter passes everything.
  EXPECT_EQ(TFmORXFiltrTypyTowarow::SkroconyOpisUstawien(&stan, pelny).str(), "<wszystkie>");
  EXPECT_FALSE(pelny);
  stan.Aktywny = true;
  stan.GrupyWlaczone.reset();
  stan.GrupyWlaczone.set(2);
  // With a single group left, the description names it.
  EXPECT_EQ(TFmORXFiltrTypyTowarow::SkroconyOpisUstawien(&stan, pelny).str(), "usługi");
  EXPECT_FALSE(pelny);
  stan.GrupyWlaczone.reset();
  // With no group left, the description says none pass.
  EXPECT_EQ(TFmORXFiltrTypyTowarow::SkroconyOpisUstawien(&stan, pelny).str(), "<żadne>");
}

}  // namespace
