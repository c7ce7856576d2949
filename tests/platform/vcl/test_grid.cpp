// Grids: cells asked of the closures only for the rows on screen, check boxes through the
// view's own data path, keys and the current cell, and the configuration grid's pick lists.
#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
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
  // The columns are the header's active sections.
  EXPECT_EQ(s.gr->View()->model()->columnCount(), 2);
  s.hd->GetSections()->GetItem(0)->SetActive(false);
  EXPECT_EQ(s.gr->View()->model()->columnCount(), 1);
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

}  // namespace
