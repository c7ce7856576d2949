// The hidden forms of a windowless run: the run has Qt Core's application alone, its controls
// have no widgets, and an auto-sized label gets the size of its text measured as boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>

#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/TextBoxes.h"
#include "tests/platform/vcl/ControlStateCases.h"

namespace {

class WindowlessLabels : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    vcl::SetWindowlessRun();
    Application->Initialize();
  }
};

TEST_F(WindowlessLabels, TheRunHasQtCoreAloneAndMeasuresTextAsBoxes) {
  ASSERT_TRUE(vcl::TextAsBoxes());
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
  // The forms' fonts start from Qt's default font, 12 points: boxes of 16 pixels.
  EXPECT_EQ(QApplication::font().family(), "Helvetica");
  EXPECT_EQ(vcl::BoxPixels(QApplication::font()), 16);
}

TEST_F(WindowlessLabels, AutoSizedLabelHasTheSizeOfItsTextInBoxes) {
  // Single lines, lines apart, tabs, accents; the boxes' sizes stand beside QLabel's in
  // test_vcl_boxes.
  const char* teksty[] = {"Od", "Asortymenty:", "Od którego dnia miesiąca eksport:", "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż",
                          "&Plik", "  a  b  ", "100%", "x\ny", "Tab\tulator", "e\u0301", ""};
  // A panel's font height and the pixels of its boxes: none set (the application's 12 points),
  // character heights, a cell height.
  const std::pair<int, int> wysokosci[] = {{0, 16}, {-11, 11}, {-13, 13}, {16, 16}};
  TForm* form = vcl::Create<TForm>(nullptr);
  auto* bezTekstu = new TLabel(form);  // a label given no caption keeps its design size
  EXPECT_EQ(bezTekstu->GetWidth(), 65);
  EXPECT_EQ(bezTekstu->GetHeight(), 13);
  for (const auto& [h, px] : wysokosci) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    if (h) panel->Font()->SetHeight(h);
    for (const char* t : teksty) {
      auto* l = new TLabel(form);
      l->SetParent(panel);
      l->SetCaption(t);
      // An empty caption leaves the label without contents: one box wide and a line high.
      EXPECT_EQ(QSize(l->GetWidth(), l->GetHeight()), vcl::BoxTextSize(QString::fromUtf8(t), px, *t != 0))
          << "height " << h << " [" << t << "]";
    }
  }
  // Two of them as numbers: two boxes of the application's font; two lines of 13-pixel boxes
  // with the font's leading of 2 between them.
  auto* od = new TLabel(form);
  od->SetParent(form);
  od->SetCaption("Od");
  EXPECT_EQ(QSize(od->GetWidth(), od->GetHeight()), QSize(32, 16));
  auto* dwie = new TLabel(form);
  dwie->SetParent(form);
  dwie->Font()->SetHeight(-13);
  dwie->SetCaption("x\nyz");
  EXPECT_EQ(QSize(dwie->GetWidth(), dwie->GetHeight()), QSize(26, 28));
  EXPECT_EQ(dwie->TextWidth(), 4 * 13);
  // A text emptied again is one empty line.
  auto* oproznona = new TLabel(form);
  oproznona->SetParent(form);
  oproznona->SetCaption("tekst");
  oproznona->SetCaption("");
  EXPECT_EQ(QSize(oproznona->GetWidth(), oproznona->GetHeight()), QSize(0, 16));
  form->Free();
}

// A header without a widget widens its sections to their titles measured as boxes, with the
// margins and sort mark of the style a platform without a theme has.
TEST_F(WindowlessLabels, AHeaderFitsItsTitlesWithoutAWidget) {
  TForm* form = vcl::Create<TForm>(nullptr);
  auto* header = new TMHeader(form);
  header->SetParent(form);
  header->Font()->SetHeight(-11);
  TMSection* waska = header->GetSections()->Add();
  waska->SetTitle("Ilość\nsprzedana");
  waska->SetSize(20);
  TMSection* szeroka = header->GetSections()->Add();
  szeroka->SetTitle("Lp");
  szeroka->SetSize(200);
  header->FitTitles();
  EXPECT_EQ(header->Peer(), nullptr);
  EXPECT_EQ(waska->GetSize(), 9 * 11 + 2 * 4 + 16 + 8);  // "sprzedana", the longer line
  EXPECT_EQ(szeroka->GetSize(), 200);
  form->Free();
}

// A windowless run's form and its controls make no widgets; a window shown after all (an error
// path: such a run shows nothing) stays a form without a window, and a modal one answers at once.
TEST_F(WindowlessLabels, AHiddenFormsControlsHaveNoWidgets) {
  TForm* form = vcl::Create<TForm>(nullptr);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* edit = new TEdit(form);
  edit->SetParent(panel);
  auto* ukryty = new TEdit(form);
  ukryty->SetVisible(false);
  ukryty->SetParent(panel);
  for (TControl* c : {static_cast<TControl*>(form), static_cast<TControl*>(panel), static_cast<TControl*>(edit)})
    EXPECT_EQ(c->Peer(), nullptr);
  form->Show();
  EXPECT_TRUE(form->GetVisible());
  EXPECT_FALSE(edit->Showing());
  EXPECT_FALSE(ukryty->GetVisible());
  form->Hide();
  vcl::SetUserPresent(true);
  EXPECT_EQ(form->ShowModal(), mrCancel);
  form->Free();
}

// A window closed from its code closes without a widget: its OnClose runs once the handler
// has returned, and a form that asks to be freed is freed.
TEST_F(WindowlessLabels, AFormClosesWithoutAWindow) {
  TForm* form = vcl::Create<TForm>(nullptr);
  int closes = 0;
  bool freed = false;
  form->OnClose = [&](TObject*, TCloseAction& a) {
    ++closes;
    a = caFree;
  };
  form->OnDestroy = [&](TObject*) { freed = true; };
  form->Show();
  form->Close();
  form->Close();
  EXPECT_EQ(closes, 0);
  Application->ProcessMessages();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(freed);
}

// The controls keep what the run with widgets keeps and raise the same events.
TEST_F(WindowlessLabels, ControlsKeepTheirStateAndRaiseTheirEvents) {
  for (const control_state::Case& c : control_state::Cases()) {
    TForm* form = vcl::Create<TForm>(nullptr);
    EXPECT_EQ(c.run(form), c.expected) << c.kind;
    for (int i = 0; i < form->ComponentCount(); ++i) {
      if (auto* k = dynamic_cast<TControl*>(form->Components(i))) {
        EXPECT_EQ(k->Peer(), nullptr) << c.kind;
      }
    }
    form->Free();
  }
}

}  // namespace
