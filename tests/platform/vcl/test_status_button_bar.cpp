/*
 * Shortcut keys pressed in an edit reach the matching status button, disabled buttons do not
 * click, button names compare loosely, and each visible button shows its shortcut text before its
 * caption. The fixture builds a 417 x 473 form with an edit and a bar of five buttons. The first
 * button is added with false and gets no widget. OnButtonClick records each clicked name in order
 * and marks it handled. A separate test checks shortcut codes and their texts.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <string>
#include <vector>

#include "VclTestSupport.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StatusButtonBar.h"

namespace {

class StatusBarTest : public VclTest {
protected:
  void SetUp() override {
    VclTest::SetUp();
    form = vcl::Create<TForm>(nullptr);
    form->SetBounds(0, 0, 417, 473);
    edit = new TEdit(form);
    edit->SetParent(form);
    bar = new TMStatusButtonBar(form);
    bar->SetParent(form);
    auto* b = bar->Buttons();
    // The false argument gives PrevCtrl no widget on the bar, as a later test checks. Its shortcut
    // still works.
    b->Add("PrevCtrl", "Poprz. pole", VK_UP, false);
    b->Add("GenerujPlik", "Generuj plik", VK_F2);
    b->Add("Wyslij", "Wyślij", VK_F3);
    b->Add("Konfig", "Zap. Konfig.", ShortCut(VK_F2, scAlt));
    b->Add("Wyjscie", "Wyjście", VK_ESCAPE);
    bar->OnButtonClick = [this](TObject* s, TMStatusButton* btn, bool& handled) {
      EXPECT_EQ(s, bar);
      clicked.push_back(btn->GetName().str());
      handled = true;
    };
  }
  void TearDown() override {
    form->Free();
    VclTest::TearDown();
  }
  // A key press as the user's, sent to the focused edit.
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString()) {
    // The event goes straight to the edit's widget, so the bar must catch shortcuts that arrive at
    // another control.
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(edit->Peer(), &e);
  }
  TForm* form;
  TEdit* edit;
  TMStatusButtonBar* bar;
  std::vector<std::string> clicked;
};

TEST_F(StatusBarTest, ShortcutsFromAnyControlClickTheirButtons) {
  Press(Qt::Key_F2);
  Press(Qt::Key_F2, Qt::AltModifier);
  Press(Qt::Key_Escape);
  Press(Qt::Key_Up);  // hidden but enabled: its shortcut works
  Press(Qt::Key_A, Qt::NoModifier, "a");  // no button: the edit gets the key
  EXPECT_EQ(clicked, (std::vector<std::string>{"GenerujPlik", "Konfig", "Wyjscie", "PrevCtrl"}));
  // The edit's text shows that the plain key got through to it.
  EXPECT_EQ(edit->GetText(), "a");
}

TEST_F(StatusBarTest, AShortcutWhoseHandlerRaisesRunsOnceAndIsShownOnce) {
  vcl::ScriptedDialogs script;
  // The scripted dialogs are installed before the key press, so the error box is recorded in
  // Boxes.
  script.Install();
  int runs = 0;
  bar->OnButtonClick = [&](TObject*, TMStatusButton*, bool& handled) {
    ++runs;
    handled = true;
    throw Exception("Wystąpił błąd podczas pakowania plików");
  };
  Press(Qt::Key_F2);
  // The raising handler ran once, and its message showed in exactly one box.
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(script.Boxes.size(), 1u);
  EXPECT_EQ(script.Boxes[0].Text, "Wystąpił błąd podczas pakowania plików");
}

TEST_F(StatusBarTest, DisabledButtonsDoNothingAndNamesCompareLoosely) {
  // The lookup ignores surrounding spaces and letter case: " wyslij " finds Wyslij.
  TMStatusButton* w = bar->FindButton(" wyslij ");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(TMStatusButton::IsTheSameName("Wyjscie", "WYJSCIE"));
  // The member form compares with this button's own name, Wyslij, so Wyjscie does not match.
  EXPECT_FALSE(w->IsTheSameName("Wyjscie"));
  EXPECT_EQ(bar->ButtonByName("Zapisz"), nullptr);
  w->SetEnabled(false);
  Press(Qt::Key_F3);
  // DoClick returns false for the disabled button and true after running the handler. The F3 press
  // above added nothing to the list.
  EXPECT_FALSE(w->DoClick());
  EXPECT_TRUE(bar->ButtonByName("GenerujPlik")->DoClick());
  EXPECT_EQ(clicked, std::vector<std::string>{"GenerujPlik"});
}

TEST_F(StatusBarTest, BarShowsVisibleButtonsWithShortcutTexts) {
  EXPECT_EQ(bar->GetAlign(), alBottom);
  // Aligned to the bottom of the 473-high form, the 20-high bar starts at 453.
  EXPECT_EQ(bar->GetTop(), 473 - 20);
  EXPECT_EQ(bar->ButtonPeer(bar->FindButton("PrevCtrl")), nullptr);
  QToolButton* konfig = bar->ButtonPeer(bar->FindButton("Konfig"));
  ASSERT_NE(konfig, nullptr);
  // The button text is the shortcut text, a space, then the caption.
  EXPECT_EQ(konfig->text().toStdString(), "Alt+F2 Zap. Konfig.");
  konfig->click();
  EXPECT_EQ(clicked, std::vector<std::string>{"Konfig"});
  // After removal four buttons remain. A later text change also reaches the widget with its
  // shortcut prefix.
  bar->Buttons()->Remove(bar->FindButton("Konfig"));
  EXPECT_EQ(bar->FindButton("Konfig"), nullptr);
  EXPECT_EQ(bar->Buttons()->Count(), 4);
  bar->FindButton("Wyslij")->SetText("Wyślij teraz");
  EXPECT_EQ(bar->ButtonPeer(bar->FindButton("Wyslij"))->text().toStdString(), "F3 Wyślij teraz");
}

TEST(ShortCutTest, CodesAndTexts) {
  struct Case { int key, shift, code; const char* text; } cases[] = {
      {VK_F2, 0, 113, "F2"},           {VK_ESCAPE, 0, 27, "Esc"},
      {VK_F2, scAlt, 32881, "Alt+F2"}, {VK_RETURN, scCtrl, 16397, "Ctrl+Enter"},
      {'E', scCtrl, 16453, "Ctrl+E"},  {VK_OEM_2, scShift, 8383, "Shift+/"},
      {VK_UP, 0, 38, "Up"},
  };
  // Each case checks both directions: the code built from key and shift, and the text read back
  // from that code.
  for (const Case& c : cases) {
    EXPECT_EQ(ShortCut(c.key, c.shift), c.code);
    EXPECT_EQ(ShortCutToText(c.code), c.text);
  }
  // ShortCutFromQt turns Qt keys and modifiers into the same codes. Keypad plus with Shift gives
  // VK_ADD with scShift.
  EXPECT_EQ(vcl::ShortCutFromQt(Qt::Key_F2, Qt::AltModifier), 32881);
  EXPECT_EQ(vcl::ShortCutFromQt(Qt::Key_I, Qt::ControlModifier), 16457);
  EXPECT_EQ(vcl::ShortCutFromQt(Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier), VK_ADD | scShift);
}

}  // namespace
