// Labels of the hidden forms of a windowless run: their texts are boxes, and an auto-sized
// label gets the size QLabel would give it.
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
      wzor.setFont(l->Peer()->font());
      const QSize s = wzor.sizeHint();
      EXPECT_EQ(l->GetWidth(), s.width()) << "height " << h << " [" << t << "]";
      EXPECT_EQ(l->GetHeight(), s.height()) << "height " << h << " [" << t << "]";
    }
  }
  form->Free();
}

// The hidden form's controls are neither shown nor polished before the window is; a window
// shown after all shows what is not hidden.
TEST_F(WindowlessLabels, ControlsOfAHiddenFormWaitForItsWindow) {
  TForm* form = vcl::Create<TForm>(nullptr);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* edit = new TEdit(form);
  edit->SetParent(panel);
  auto* ukryty = new TEdit(form);
  ukryty->SetVisible(false);
  ukryty->SetParent(panel);
  auto* pokazany = new TEdit(form);
  pokazany->SetParent(panel);
  pokazany->SetVisible(false);
  pokazany->SetVisible(true);
  for (TControl* c : {static_cast<TControl*>(panel), static_cast<TControl*>(edit)})
    EXPECT_FALSE(c->Peer()->testAttribute(Qt::WA_WState_Polished)) << c->GetName().c_str();
  form->Show();
  EXPECT_TRUE(panel->Peer()->isVisible());
  EXPECT_TRUE(edit->Peer()->isVisible());
  EXPECT_FALSE(ukryty->Peer()->isVisible());
  EXPECT_TRUE(pokazany->Peer()->isVisible());
  form->Free();
}

}  // namespace
