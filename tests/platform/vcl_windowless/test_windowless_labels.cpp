// The hidden forms of a windowless run: their controls have no widgets, their labels' texts are
// boxes, and an auto-sized label gets the size QLabel would give it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RunMode.h"
#include "tests/platform/vcl/ControlStateCases.h"

namespace {

class WindowlessLabels : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    vcl::SetWindowlessRun();
    Application->Initialize();
  }
};

TEST_F(WindowlessLabels, TheRunDrawsTextAsBoxes) {
  ASSERT_TRUE(vcl::TextAsBoxes());
  EXPECT_EQ(QGuiApplication::platformName(), "minimal");
  QFont f("Arial");
  f.setPixelSize(13);
  QFontMetrics fm(f);
  EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("W")), 13);
  EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("i")), 13);
  EXPECT_EQ(fm.height(), 13);
}

TEST_F(WindowlessLabels, AutoSizedLabelHasTheSizeQLabelGives) {
  // Single lines of plain text (measured as boxes) and what only a layout decides.
  const char* teksty[] = {"Od", "Asortymenty:", "Od którego dnia miesiąca eksport:", "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż",
                          "&Plik", "  a  b  ", "100%", "x\ny", "Tab\tulator", "<b>gruby</b>", "e\u0301", ""};
  const int wysokosci[] = {0, -11, -13, 16};
  TForm* form = vcl::Create<TForm>(nullptr);
  auto* bezTekstu = new TLabel(form);  // a label given no caption keeps its design size
  EXPECT_EQ(bezTekstu->GetWidth(), 65);
  EXPECT_EQ(bezTekstu->GetHeight(), 13);
  for (int h : wysokosci) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    if (h) panel->Font()->SetHeight(h);
    for (const char* t : teksty) {
      auto* l = new TLabel(form);
      l->SetParent(panel);
      l->SetCaption(t);
      QLabel wzor(QString::fromUtf8(t));
      wzor.setFont(l->DrawnFont());
      const QSize s = wzor.sizeHint();
      EXPECT_EQ(l->GetWidth(), s.width()) << "height " << h << " [" << t << "]";
      EXPECT_EQ(l->GetHeight(), s.height()) << "height " << h << " [" << t << "]";
    }
  }
  // A text emptied again is measured as QLabel measures an emptied text.
  auto* oproznona = new TLabel(form);
  oproznona->SetCaption("tekst");
  oproznona->SetCaption("");
  QLabel wzor(QStringLiteral("tekst"));
  wzor.setText(QString());
  wzor.setFont(oproznona->DrawnFont());
  EXPECT_EQ(QSize(oproznona->GetWidth(), oproznona->GetHeight()), wzor.sizeHint());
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
