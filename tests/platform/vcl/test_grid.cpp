// Grids: cells asked of the closures only for the rows on screen, check boxes through the
// view's own data path, keys and the current cell, and the configuration grid's pick lists.
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <set>

#include "VclTestSupport.h"
#include "platform/brk/MConfig.h"
#include "platform/vcl/CfgGrid.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/TextGrid.h"

namespace {

class GridTest : public VclTest {};

struct Siatka {
  TForm* okno = vcl::Create<TForm>(nullptr);
  TMHeader* hd = new TMHeader(okno);
  TMTextGrid* gr = new TMTextGrid(okno);
  explicit Siatka(std::initializer_list<const char*> kolumny) {
    okno->SetBounds(0, 0, 400, 300);
    hd->SetParent(okno);
    hd->SetAlign(alTop);
    hd->SetHeight(20);
    for (const char* k : kolumny) {
      TMSection* s = hd->GetSections()->Add();
      s->SetName(k);
      s->SetTitle(k);
      s->SetSize(90);
    }
    gr->SetParent(okno);
    gr->SetAlign(alClient);
    gr->SetHeader(hd);
  }
  // A totals row under the same header, as the report windows have.
  TMTextGrid* WierszSum() {
    auto* sumy = new TMTextGrid(okno);
    sumy->SetParent(okno);
    sumy->SetAlign(alBottom);
    sumy->SetHeader(hd);
    sumy->SetScrollBarsHidden(true);
    sumy->SetRowCount(1);
    return sumy;
  }
  ~Siatka() { okno->Free(); }
};

TEST_F(GridTest, AMillionRowsAsksOnlyTheRowsOnScreen) {
  Siatka s({"A", "B"});
  std::set<int> wiersze;
  s.gr->OnGetText = [&](TObject*, int col, int row, AnsiString& t) {
    wiersze.insert(row);
    t = AnsiString(row) + ":" + AnsiString(col);
  };
  s.gr->SetRowCount(1000000);
  s.okno->Show();
  QApplication::processEvents();
  EXPECT_EQ(s.gr->GetRow(), 0);
  EXPECT_EQ(s.gr->GetTopRow(), 0);
  EXPECT_FALSE(wiersze.empty());
  EXPECT_LT(*wiersze.rbegin(), 100);
  wiersze.clear();
  s.gr->SetRow(999999);
  s.gr->ScrollToRow(999999);
  QApplication::processEvents();
  EXPECT_EQ(s.gr->GetRow(), 999999);
  EXPECT_EQ(s.gr->GetBottomRow(), 999999);
  ASSERT_FALSE(wiersze.empty());
  EXPECT_GT(*wiersze.begin(), 999900);
  EXPECT_EQ(s.gr->GetCellText(1, 999999), "999999:1");
  // The view's model holds a window of the rows, whatever their count.
  EXPECT_LE(s.gr->ModelRows(), 4096);
  EXPECT_EQ(s.gr->View()->verticalHeader()->count(), s.gr->ModelRows());
  // The columns are the header's active sections.
  EXPECT_EQ(s.gr->View()->model()->columnCount(), 2);
  s.hd->GetSections()->GetItem(0)->SetActive(false);
  EXPECT_EQ(s.gr->View()->model()->columnCount(), 1);
}

// A million rows: the scroll bar beside the view covers all of them; moving it, the keys and
// the clicks reach any row, and the window of the model follows.
TEST_F(GridTest, ManyRowsScrollByTheOuterBarKeysAndClicks) {
  Siatka s({"A"});
  s.gr->OnGetText = [](TObject*, int, int row, AnsiString& t) { t = AnsiString(row); };
  std::vector<int> klikniete;
  s.gr->OnCellClick = [&](TObject*, int, int row, bool) { klikniete.push_back(row); };
  s.gr->SetRowCount(1000000);
  s.okno->Show();
  QApplication::processEvents();
  QTableView* v = s.gr->View();
  QScrollBar* pasek = nullptr;
  for (QScrollBar* b : v->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical && b->isVisible()) pasek = b;
  ASSERT_NE(pasek, nullptr);
  EXPECT_GT(pasek->maximum(), 999000);
  // The bar moved to a row far below: the view shows it, the cells are the grid's rows.
  pasek->setValue(500000);
  QApplication::processEvents();
  EXPECT_EQ(s.gr->GetTopRow(), 500000);
  const QModelIndex gora = v->indexAt(QPoint(5, 2));
  EXPECT_EQ(s.gr->GridRow(gora.row()), 500000);
  EXPECT_EQ(gora.data().toString(), "500000");
  // A click names the grid's row.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(gora).center());
  ASSERT_FALSE(klikniete.empty());
  EXPECT_EQ(klikniete.back(), 500000);
  EXPECT_EQ(s.gr->GetRow(), 500000);
  // The view's own scrolling (the wheel) near the window's edge: the window follows it.
  const int top = s.gr->GetTopRow();
  v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
  QApplication::processEvents();
  const int nowyTop = s.gr->GetTopRow();
  EXPECT_GT(nowyTop, top + 1000);
  EXPECT_EQ(pasek->value(), nowyTop);
  EXPECT_EQ(v->indexAt(QPoint(5, 2)).data().toString(), QString::number(nowyTop));
  EXPECT_LT(v->verticalScrollBar()->value(), v->verticalScrollBar()->maximum());  // room below again
  pasek->setValue(500000);
  QApplication::processEvents();
  // Down, row after row, past the window's edge: the window follows.
  s.gr->SetFocus();
  for (int i = 0; i < 3000; ++i) QTest::keyClick(v, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(s.gr->GetRow(), 503000);
  EXPECT_EQ(pasek->value(), s.gr->GetTopRow());
  // Ctrl+End and Ctrl+Home reach the grid's ends.
  QTest::keyClick(v, Qt::Key_End, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(s.gr->GetRow(), 999999);
  EXPECT_EQ(s.gr->GetBottomRow(), 999999);
  EXPECT_EQ(pasek->value(), pasek->maximum());
  QTest::keyClick(v, Qt::Key_Home, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(s.gr->GetRow(), 0);
  EXPECT_EQ(s.gr->GetTopRow(), 0);
  // Fewer rows again: no outer bar, the model holds them all.
  s.gr->SetRowCount(10);
  EXPECT_FALSE(pasek->isVisible());
  EXPECT_EQ(s.gr->ModelRows(), 10);
}

// Scrolled to the far right, the totals follow to the last column (the rows' view is narrower by
// its vertical bar), and a new sort mark or new rows leave the columns where they were.
TEST_F(GridTest, FarRightStaysThroughSortMarksAndNewRows) {
  Siatka s({"Kod", "Id towaru", "Sww", "Jm", "Ilosc", "Wartosc", "Marza", "Stan"});
  TMTextGrid* sumy = s.WierszSum();
  s.gr->OnGetText = [](TObject*, int col, int row, AnsiString& t) { t = AnsiString(row) + ":" + AnsiString(col); };
  s.gr->SetRowCount(50);
  s.okno->Show();
  QApplication::processEvents();
  QScrollBar* poziomy = s.gr->View()->horizontalScrollBar();
  ASSERT_TRUE(s.gr->View()->verticalScrollBar()->isVisible());
  struct {
    const char* co;
    std::function<void()> zmiana;
  } przypadki[] = {
      {"nothing", [] {}},
      {"sort mark", [&] { s.hd->GetSections()->GetItem(6)->SetImageIndex2(0); }},
      {"new rows", [&] { s.gr->SetRowCount(60); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.co);
    poziomy->setValue(poziomy->maximum());
    QApplication::processEvents();
    const int x = poziomy->value();
    p.zmiana();
    QApplication::processEvents();
    EXPECT_EQ(poziomy->value(), x);
    EXPECT_EQ(s.hd->HeaderPeer()->offset(), x);
    EXPECT_EQ(sumy->View()->horizontalScrollBar()->value(), x);
  }
}

// Columns wider than the view: the titles move with the data sideways, and a second grid
// under the same header (a totals row) follows the first one.
TEST_F(GridTest, HeaderAndTotalsFollowTheSidewaysScroll) {
  Siatka s({"Kod", "Id towaru", "Sww", "Jm", "Ilosc", "Wartosc", "Marza", "Stan"});
  TMTextGrid* sumy = s.WierszSum();
  s.gr->OnGetText = [](TObject*, int col, int row, AnsiString& t) { t = AnsiString(row) + ":" + AnsiString(col); };
  s.gr->SetRowCount(50);
  s.okno->Show();
  QApplication::processEvents();
  QTableView* v = s.gr->View();
  QHeaderView* naglowek = s.hd->HeaderPeer();
  QScrollBar* poziomy = v->horizontalScrollBar();
  ASSERT_GT(poziomy->maximum(), 300);  // 8 columns of 90 in a 400-wide window
  EXPECT_EQ(naglowek->offset(), 0);
  poziomy->setValue(300);
  QApplication::processEvents();
  // The header's offset is the grid's: the title above a column is that column's.
  EXPECT_EQ(naglowek->offset(), 300);
  EXPECT_EQ(s.hd->GetScrollOffset(), 300);
  EXPECT_EQ(naglowek->logicalIndexAt(10), v->columnAt(10));
  EXPECT_EQ(naglowek->logicalIndexAt(10), 3);  // "Jm" at the left edge now
  EXPECT_EQ(sumy->View()->horizontalScrollBar()->value(), 300);
  EXPECT_EQ(sumy->View()->columnAt(10), 3);
  // The totals grid has no scroll bar of its own.
  EXPECT_FALSE(sumy->View()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(sumy->View()->verticalScrollBar()->isVisible());
  poziomy->setValue(0);
  QApplication::processEvents();
  EXPECT_EQ(naglowek->offset(), 0);
  EXPECT_EQ(naglowek->logicalIndexAt(10), 0);
}

// 100 000 rows in a window that was shown before the rows came: the bar over all the rows is
// there, visible, inside the view, and covers them.
TEST_F(GridTest, ScrollBarOverAllRowsOfAShownGrid) {
  Siatka s({"A"});
  s.gr->OnGetText = [](TObject*, int, int row, AnsiString& t) { t = AnsiString(row); };
  s.okno->Show();
  QApplication::processEvents();
  s.gr->BeginUpdate();
  s.gr->SetRowCount(100000);
  s.gr->EndUpdate();
  QApplication::processEvents();
  QTableView* v = s.gr->View();
  QScrollBar* pasek = nullptr;
  for (QScrollBar* b : v->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical && b->isVisible()) pasek = b;
  ASSERT_NE(pasek, nullptr);
  EXPECT_GT(pasek->maximum(), 99000);
  EXPECT_GT(pasek->width(), 0);
  EXPECT_GT(pasek->height(), 50);
  EXPECT_TRUE(v->rect().contains(pasek->geometry())) << pasek->geometry().x() << " " << v->width();
  pasek->setValue(pasek->maximum());
  QApplication::processEvents();
  EXPECT_EQ(s.gr->GetBottomRow(), 99999);
}

TEST_F(GridTest, CheckBoxesFollowTheClosuresAndReportClicks) {
  Siatka s({"X"});
  std::vector<bool> stan{true, false, false};
  std::vector<bool> aktywne{true, true, false};
  s.gr->OnGetEditStyle = [](TObject*, int col, int, TMEditStyle& st, bool&) { st = col == 0 ? esCheckBox : esNone; };
  s.gr->OnGetCheckState = [&](TObject*, int, int row, bool& z, bool& a) {
    z = stan[row];
    a = aktywne[row];
  };
  s.gr->OnButtonClick = [&](TObject*, int, int row, bool nowy) { stan[row] = nowy; };
  s.gr->SetRowCount(3);
  s.okno->Show();
  QAbstractItemModel* m = s.gr->View()->model();
  EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(m->flags(m->index(2, 0)) & Qt::ItemIsUserCheckable);  // disabled box
  // The view's own path for a click on a box.
  m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole);
  EXPECT_TRUE(stan[1]);
  s.gr->ClickCheck(0, 0);
  EXPECT_FALSE(stan[0]);
  s.gr->ClickCheck(0, 2);  // disabled: nothing
  EXPECT_FALSE(stan[2]);
}

TEST_F(GridTest, KeysReachOnKeyDownAndTheCurrentCellMoves) {
  Siatka s({"X"});
  s.gr->OnGetText = [](TObject*, int, int row, AnsiString& t) { t = AnsiString(row); };
  std::vector<int> klawisze;
  std::vector<int> wybrane;
  s.gr->OnKeyDown = [&](TObject*, int& key, int shift) {
    klawisze.push_back(key | shift);
    if (key == VK_ADD) key = 0;  // handled here: the view does not see it
  };
  s.gr->OnSelectCell = [&](TObject*, int, int row, bool&) { wybrane.push_back(row); };
  s.gr->SetRowCount(5);
  s.okno->Show();
  s.gr->SetFocus();
  QTest::keyClick(s.gr->View(), Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(s.gr->View(), Qt::Key_Asterisk, Qt::KeypadModifier);
  QTest::keyClick(s.gr->View(), Qt::Key_Down);
  EXPECT_EQ(klawisze, (std::vector<int>{VK_ADD, VK_MULTIPLY, VK_DOWN}));
  EXPECT_EQ(s.gr->GetRow(), 1);
  EXPECT_EQ(wybrane, std::vector<int>{1});
  s.gr->SetRowCount(0);
  EXPECT_EQ(s.gr->GetRow(), -1);
}

TEST_F(GridTest, ConfigGridShowsTitlesValueTextsAndTakesPicks) {
  TForm* okno = vcl::Create<TForm>(nullptr);
  auto* hd = new TMHeader(okno);
  for (const char* n : {"ParName", "ParValue"}) hd->GetSections()->Add()->SetName(n);
  auto* gr = new TMCfgGrid(okno);
  gr->SetParent(okno);
  gr->SetHeader(hd);
  TMConfig cfg;
  int wybor = -1;
  TMCfgParam* p = cfg.GetParams()->Add("Sprzedaz", "1");
  p->SetTitle("Sprzedaż");
  p->SetEditStyle(esPickList);
  p->SetItems("Pomiń\r\nUwzględnij");
  p->OnGetText = [](TMCfgParam* q, AnsiString& t) { t = q->GetValue() == "1" ? "Uwzględnij" : "Pomiń"; };
  p->OnChoice = [&](TMCfgParam* q, int n) { wybor = n; q->SetValue(AnsiString(n)); };
  cfg.GetParams()->Add("Bez", "x");
  gr->SetConfig(&cfg);
  EXPECT_EQ(gr->GetRowCount(), 2);
  EXPECT_EQ(gr->GetCellText(0, 0), "Sprzedaż");
  EXPECT_EQ(gr->GetCellText(1, 0), "Uwzględnij");
  EXPECT_EQ(gr->GetCellText(0, 1), "Bez");  // no title: the name
  QAbstractItemModel* m = gr->View()->model();
  EXPECT_EQ(m->data(m->index(0, 1), Qt::UserRole).toStringList(), (QStringList{"Pomiń", "Uwzględnij"}));
  EXPECT_EQ(m->data(m->index(0, 1), Qt::EditRole).toInt(), 1);
  EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
  m->setData(m->index(0, 1), 0, Qt::EditRole);  // the drop-down list's pick
  EXPECT_EQ(wybor, 0);
  EXPECT_EQ(gr->GetCellText(1, 0), "Pomiń");
  gr->SetConfig(nullptr);
  EXPECT_EQ(gr->GetRowCount(), 0);
  okno->Free();
}

// A tree of rows by level: 0 A, 1 A1, 2 A1a, 1 A2, 0 B (A2 closed with children).
struct Drzewo {
  std::vector<int> poziomy{0, 1, 2, 1, 0};
  std::vector<bool> rozwiniete{true, true, false, false, false};
  std::vector<bool> dzieci{true, true, false, true, false};
  std::vector<std::pair<int, bool>> rozwijane;
  void Podlacz(TMTextGrid* gr) {
    gr->OnGetText = [](TObject*, int, int row, AnsiString& t) { t = AnsiString("w") + AnsiString(row); };
    gr->OnGetTreeNodeState = [this](TObject*, int row, int& l, bool& c, bool& e) {
      l = poziomy[static_cast<size_t>(row)];
      c = dzieci[static_cast<size_t>(row)];
      e = rozwiniete[static_cast<size_t>(row)];
    };
    gr->OnExpandOrCollapseTreeBranch = [this](TObject*, int row, int& sel, bool rozwin) {
      rozwijane.push_back({row, rozwin});
      rozwiniete[static_cast<size_t>(row)] = rozwin;
      sel = row;
    };
    gr->SetRowCount(static_cast<int>(poziomy.size()));
  }
};

TEST_F(GridTest, TreeRowsDrawTheirLinesAndMarkersAndExpandOnAClick) {
  Siatka s({"Nazwa"});
  Drzewo d;
  d.Podlacz(s.gr);
  // The lines that go on below each row, by level, the own slot last.
  struct Linie {
    int wiersz;
    std::vector<char> linie;
  } przypadki[] = {{0, {1}}, {1, {1, 1}}, {2, {1, 1, 0}}, {3, {1, 0}}, {4, {0}}};
  for (const Linie& c : przypadki)
    EXPECT_EQ(s.gr->TreeLines(c.wiersz, d.poziomy[static_cast<size_t>(c.wiersz)]), c.linie) << c.wiersz;
  // The owner's lines win when it gives them.
  s.gr->OnTreeBranches = [](int, void* b, int n, int) {
    std::fill_n(static_cast<char*>(b), n, 1);
    return true;
  };
  EXPECT_EQ(s.gr->TreeLines(4, 0), std::vector<char>{1});
  s.gr->OnTreeBranches = nullptr;

  s.okno->Show();
  QApplication::processEvents();
  QTableView* v = s.gr->View();
  const int slot = TMCustomGrid::TreeSlotWidth();
  auto obraz = [&] { return v->viewport()->grab().toImage(); };
  // Row 4 (B, level 0) has the line from above at the middle of its slot; row 1 (A1) the
  // line of A going on at slot 0 and its own at slot 1.
  QImage img = obraz();
  const QColor linia(0xFF, 0x8F, 0x8F);
  auto srodek = [&](int row, int k) {
    const QRect r = v->visualRect(v->model()->index(row, 0));
    return QPoint(r.left() + k * slot + slot / 2, r.top() + 1);
  };
  EXPECT_EQ(img.pixelColor(srodek(4, 0)), linia);
  EXPECT_EQ(img.pixelColor(srodek(1, 0)), linia);
  EXPECT_EQ(img.pixelColor(srodek(1, 1)), linia);
  EXPECT_EQ(img.pixelColor(srodek(2, 1)), linia);  // A1's sibling A2 comes below A1a
  EXPECT_NE(img.pixelColor(srodek(0, 0)), linia);  // nothing above the first row
  // The closed marker of A2 (row 3, own slot 1) is filled.
  const QRect r3 = v->visualRect(v->model()->index(3, 0));
  EXPECT_EQ(img.pixelColor(r3.left() + slot + slot / 2, r3.center().y()), QColor(0xEF, 0xEF, 0x9F));
  // A click on that marker expands it; a click on the text does not.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r3.left() + slot + slot / 2, r3.center().y()));
  ASSERT_EQ(d.rozwijane.size(), 1u);
  EXPECT_EQ(d.rozwijane[0], (std::pair<int, bool>{3, true}));
  EXPECT_EQ(s.gr->GetRow(), 3);
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r3.left() + 3 * slot + 20, r3.center().y()));
  EXPECT_EQ(d.rozwijane.size(), 1u);
  // A bound paint handler draws every slot in place of the grid.
  std::vector<std::pair<int, bool>> sloty;
  s.gr->OnPaintTreeStructure = [&](TObject*, QPainter* p, QRect& r, int row, bool, bool, bool prawo, bool, bool, bool,
                                   bool) {
    s.gr->PaintCell(p, r, 0, row);
    if (row == 2) sloty.push_back({r.left() - v->visualRect(v->model()->index(2, 0)).left(), prawo});
  };
  obraz();
  EXPECT_EQ(sloty, (std::vector<std::pair<int, bool>>{{0, false}, {slot, false}, {2 * slot, true}}));
}

}  // namespace
