// The transfer window bases on Qt's offscreen platform: the status bar's navigation through a
// memo, Enter, the flags a button is handed, the button lock and the embedded forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/TextGrid.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/StatusButtonBar.h"
#include "transfer/FmDlgBase.h"

namespace {

// Each vector records what the overridden hooks were handed, in order; flagiB holds the b argument
// of every button press the dialog recorded.
struct Slady {
  std::vector<std::string> przyciski, odczytane, wybory, modyfikacje;
  std::vector<bool> flagiB;
};

class Dialog : public TFmDlgBase {
public:
  using TFmDlgBase::TFmDlgBase;
  // The base class gets each press first; only presses it leaves unhandled are recorded, and these
  // are then reported as handled.
  bool ObsluzPrzycisk(TMStatusButton* p, bool a, bool b) override {
    if (TFmDlgBase::ObsluzPrzycisk(p, a, b)) return true;
    s.przyciski.push_back(p->GetName().str());
    s.flagiB.push_back(b);
    return true;
  }
  void OdczytajKontrolke(TWinControl* k) override { s.odczytane.push_back(k->GetName().str()); }
  void ModyfikujPrzyciski(TMStatusButtonBar* b) override {
    TFmDlgBase::ModyfikujPrzyciski(b);
    s.modyfikacje.push_back("dialog");
  }
  // Each selection is recorded by control name, with "+Ctrl" added when it came with Ctrl.
  void WywolajWybor(TWinControl* k, bool&, bool zCtrl) override {
    s.wybory.push_back(k->GetName().str() + (zCtrl ? "+Ctrl" : ""));
  }
  Slady s;
};

class Osadzony : public TFmBase {
public:
  using TFmBase::TFmBase;
  // Every press that reaches the embedded form is recorded, but only the button named "Osadzony"
  // counts as handled.
  bool ObsluzPrzycisk(TMStatusButton* p, bool, bool) override {
    s.przyciski.push_back(p->GetName().str());
    return p->HasName("Osadzony");
  }
  void ModyfikujPrzyciski(TMStatusButtonBar*) override { s.modyfikacje.push_back("osadzony"); }
  Slady s;
};

class TransferWindowBases : public ::testing::Test {
protected:
  void SetUp() override {
    vcl::EnsureQt();
    d = std::make_unique<Dialog>(nullptr);
    d->SetBounds(0, 0, 300, 200);
    e1 = Edit("E1", 0);
    memo = new TMemo(d.get());
    memo->SetName("M");
    memo->SetParent(d.get());
    memo->SetBounds(0, 30, 200, 60);
    memo->SetTabOrder(1);
    // In this text, caret 3 falls in "pierwsza" and caret 12 falls in "druga", whether the line
    // break is stored as "\r\n" (10 characters) or "\n" (9).
    memo->SetText("pierwsza\r\ndruga\r\n");
    e2 = Edit("E2", 2);
    d->Show();
    QApplication::processEvents();
  }
  TORXEdit* Edit(const char* name, int order) {
    auto* e = new TORXEdit(d.get());
    e->SetName(name);
    e->SetParent(d.get());
    // Controls are stacked 50 pixels apart by tab order: E1 at 0, the memo at 30, E2 at 100.
    e->SetBounds(0, order * 50, 100, 20);
    e->SetTabOrder(order);
    return e;
  }
  bool Press(const char* name) {
    bool handled = false;
    // The named button is clicked with a null sender, and the handled flag that StatBarButtonClick
    // sets is returned.
    d->StatBarButtonClick(nullptr, d->StatBar->FindButton(name), handled);
    QApplication::processEvents();
    return handled;
  }
  std::string Active() {
    TWinControl* a = d->AktywnaKontrolka();
    return a ? a->GetName().str() : "";
  }

  std::unique_ptr<Dialog> d;
  TORXEdit *e1 = nullptr, *e2 = nullptr;
  TMemo* memo = nullptr;
};

}  // namespace

TEST_F(TransferWindowBases, MemoKeepsTheFocusUntilItsFirstOrLastLine) {
  struct Case {
    const char* button;
    int caret, selection;
    bool moves;
    const char* after;
  } cases[] = {
      {"PrevCtrl", 12, 0, false, "M"},   // caret on the second line
      {"PrevCtrl", 3, 0, true, "E1"},    // first line
      {"NextCtrl", 3, 0, false, "M"},    // first line of two
      {"NextCtrl", 12, 0, true, "E2"},   // last line
      {"NextCtrl", 12, 2, false, "M"},   // text selected
  };
  for (const Case& c : cases) {
    d->SetActiveControl(memo);
    QApplication::processEvents();
    ASSERT_EQ(Active(), "M");
    memo->SetSelStart(c.caret);
    memo->SetSelLength(c.selection);
    // Cleared in each round, so the check below sees only the read made by this press.
    d->s.odczytane.clear();
    EXPECT_EQ(Press(c.button), c.moves) << c.button << " " << c.caret;
    EXPECT_EQ(Active(), c.after) << c.button << " " << c.caret;
    // Leaving commits the memo first.
    EXPECT_EQ(d->s.odczytane, c.moves ? std::vector<std::string>{"M"} : std::vector<std::string>{});
  }
}

TEST_F(TransferWindowBases, MovingTheFocusRefreshesTheStatusBar) {
  d->SetActiveControl(e1);
  QApplication::processEvents();
  const std::size_t before = d->s.modyfikacje.size();
  d->SetActiveControl(e2);
  QApplication::processEvents();
  // Moving the focus between two edits must call ModyfikujPrzyciski at least once more.
  EXPECT_GT(d->s.modyfikacje.size(), before);
}

TEST_F(TransferWindowBases, EnterInAMemoThatTakesLineBreaksStaysThere) {
  d->SetActiveControl(memo);
  QApplication::processEvents();
  // While the memo takes line breaks, Enter is left unhandled and no selection is made. With
  // SetWantReturns(false), Enter selects the memo and moves on to E2, and CtrlEnter then selects
  // E2 and keeps the focus there.
  EXPECT_FALSE(Press("Enter"));
  EXPECT_TRUE(d->s.wybory.empty());
  memo->SetWantReturns(false);
  EXPECT_TRUE(Press("Enter"));
  EXPECT_EQ(d->s.wybory, std::vector<std::string>{"M"});
  EXPECT_EQ(Active(), "E2");
  EXPECT_TRUE(Press("CtrlEnter"));
  EXPECT_EQ(d->s.wybory, (std::vector<std::string>{"M", "E2+Ctrl"}));
  EXPECT_EQ(Active(), "E2");
}

TEST_F(TransferWindowBases, ReadOnlyRowGridGetsNoDataChanges) {
  auto* g = new TMTextGrid(d.get());
  g->SetName("G");
  g->SetParent(d.get());
  g->SetBounds(0, 150, 200, 40);
  g->SetTabOrder(3);
  TMStatusButton* b = d->StatBar->Buttons()->Add("Usun", "Usuń", 0, true);
  struct Case {
    TMGridSelectStyle style;
    bool readOnly;
    bool b;
  } cases[] = {{gsRow, true, false}, {gsRow, false, true}, {gsCell, true, true}};
  for (const Case& c : cases) {
    g->SetSelectStyle(c.style);
    g->SetReadOnly(c.readOnly);
    d->SetActiveControl(g);
    QApplication::processEvents();
    ASSERT_EQ(Active(), "G");
    d->s.flagiB.clear();
    bool handled = false;
    d->StatBarButtonClick(nullptr, b, handled);
    ASSERT_EQ(d->s.flagiB.size(), 1u);
    EXPECT_EQ(d->s.flagiB[0], c.b);
  }
}

TEST_F(TransferWindowBases, LockedButtonsDoNothingAndHiddenEmbeddedFormsAreAsked) {
  auto* o = new Osadzony(d.get());
  o->SetParent(d.get());
  o->SetVisible(false);
  TMStatusButton* b = d->StatBar->Buttons()->Add("Osadzony", "Osadzony", 0, true);
  // The embedded form is hidden, yet refreshing the status bar still has it adjust the buttons.
  d->OdswiezPasekStatusu();
  EXPECT_EQ(o->s.modyfikacje, std::vector<std::string>{"osadzony"});
  d->ZablokujPrzyciski();
  // handled starts true so the test can show that a locked click sets it back to false and
  // forwards nothing.
  bool handled = true;
  d->StatBarButtonClick(nullptr, b, handled);
  EXPECT_FALSE(handled);
  EXPECT_TRUE(o->s.przyciski.empty());
  d->OdblokujPrzyciski();
  d->StatBarButtonClick(nullptr, b, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(o->s.przyciski, std::vector<std::string>{"Osadzony"});
  // The embedded form handles the press, so the dialog's own handler records nothing.
  EXPECT_TRUE(d->s.przyciski.empty());
  // Embedded forms forward the lock to the dialog.
  o->ZablokujPrzyciski();
  EXPECT_TRUE(d->CzyPrzyciskiZablokowane());
  EXPECT_TRUE(o->CzyPrzyciskiZablokowane());
}

TEST_F(TransferWindowBases, SuiteMenuFocusedGivesButtonsNothingToActOn) {
  auto* m = new TORXMenu(d.get());
  m->SetName("Menu");
  m->SetParent(d.get());
  m->SetBounds(0, 170, 200, 24);
  m->Add("A", "A");
  TMStatusButton* b = d->StatBar->Buttons()->Add("Usun", "Usuń", 0, true);
  d->SetActiveControl(m);
  QApplication::processEvents();
  ASSERT_EQ(Active(), "Menu");
  bool handled = false;
  d->StatBarButtonClick(nullptr, b, handled);
  ASSERT_EQ(d->s.flagiB.size(), 1u);
  // With the menu focused, the dialog gets b = false, and the menu's navigation takes NextCtrl, so
  // the status bar leaves it unhandled.
  EXPECT_FALSE(d->s.flagiB[0]);
  EXPECT_FALSE(Press("NextCtrl"));  // the navigation is the menu's
}
