// The multi-choice list window on real widgets: Enter confirms the marks, Esc cancels them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <cstdlib>

#include "platform/suite/FmWyborWielu.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "tests/platform/vcl/VclTestSupport.h"

namespace {

class WyborWielu : public ::testing::Test {
protected:
  void SetUp() override {
    Application->Initialize();
    vcl::SetUserPresent(true);
    poprzedni_ = UstawWyborWielokrotny(&okno_);
  }
  void TearDown() override { UstawWyborWielokrotny(poprzedni_); }
  TWyborWieluOkno okno_;
  IWyborWielokrotny* poprzedni_ = nullptr;
  const std::vector<TElementListy> elementy_{{7, "Napoje"}, {9, "Pieczywo"}, {12, "Nabiał"}};
};

TEST_F(WyborWielu, ButtonsAnswerEnterAndEsc) {
  auto* form = vcl::Create<TFmWyborWielu>(nullptr);
  EXPECT_TRUE(form->BtnOK->GetDefault());
  EXPECT_FALSE(form->BtnOK->GetCancel());
  EXPECT_TRUE(form->BtnAnuluj->GetCancel());
  EXPECT_FALSE(form->BtnAnuluj->GetDefault());
  form->Free();
}

// The search field narrows the shown rows; "Wszystkie" and "Żadne" act on the shown rows only.
TEST_F(WyborWielu, SzukanieIZaznaczanieWidocznych) {
  auto* form = vcl::Create<TFmWyborWielu>(nullptr);
  for (const char* t : {"Napoje gazowane", "Pieczywo", "napoje niegazowane", "Nabiał"}) form->Lista->Add(t, false);
  form->Lista->SetChecked(1, true);
  struct P {
    const char* szukany;
    std::vector<bool> ukryte;
  };
  for (const P& p : {P{"NAPOJE", {false, true, false, true}}, P{"  nab ", {true, true, true, false}},
                     P{"", {false, false, false, false}}, P{"xyz", {true, true, true, true}}}) {
    SCOPED_TRACE(p.szukany);
    form->EdSzukaj->SetText(p.szukany);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Lista->GetRowHidden(i), p.ukryte[static_cast<size_t>(i)]) << i;
  }
  form->EdSzukaj->SetText("napoje");
  form->BtnWszystkie->OnClick(form->BtnWszystkie);
  EXPECT_EQ((std::vector<bool>{form->Lista->GetChecked(0), form->Lista->GetChecked(1), form->Lista->GetChecked(2),
                               form->Lista->GetChecked(3)}),
            (std::vector<bool>{true, true, true, false}));  // the hidden "Pieczywo" keeps its mark
  form->EdSzukaj->SetText("");
  form->BtnZadne->OnClick(form->BtnZadne);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(form->Lista->GetChecked(i));
  form->Free();
}

// Each key pressed in the list after marking the third row: what the choice answers and holds.
TEST_F(WyborWielu, KeysInTheListEndTheChoice) {
  struct Przypadek {
    Qt::Key klawisz;
    bool potwierdzone;
    std::vector<int> zaznaczone;
  };
  for (const Przypadek& p : {Przypadek{Qt::Key_Return, true, {9, 12}}, Przypadek{Qt::Key_Enter, true, {9, 12}},
                             Przypadek{Qt::Key_Escape, false, {9}}}) {
    SCOPED_TRACE(p.klawisz);
    AnsiString tytul;
    OnNextModal([&](QWidget* w) {
      tytul = AnsiString(w->windowTitle().toStdString());
      auto* lista = w->findChild<QListWidget*>();
      ASSERT_NE(lista, nullptr);
      ASSERT_EQ(lista->count(), 3);
      EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
      lista->item(2)->setCheckState(Qt::Checked);
      if (const char* dir = std::getenv("KV_SHOT_DIR")) w->grab().save(QString(dir) + "/wybor-wielu.png");
      QTest::keyClick(lista, p.klawisz);
    });
    TMacSetOfIntegers zaznaczone;
    zaznaczone.Add(9);
    EXPECT_EQ(WyborWielokrotny()->Wybierz("Kategorie", elementy_, zaznaczone), p.potwierdzone);
    EXPECT_EQ(zaznaczone.Values(), p.zaznaczone);
    EXPECT_EQ(tytul, "Kategorie");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// One element: the start is ticked and current, a tick clears the other, Enter takes the
// ticked row (or the current one when none is ticked), Esc changes nothing.
TEST_F(WyborWielu, OneElementTakesTheTickedOrTheCurrentRow) {
  struct Przypadek {
    int zaznacz;  // row ticked in the window, -1: the ticks cleared and row 0 made current
    Qt::Key klawisz;
    bool potwierdzone;
    int id;
  };
  for (const Przypadek& p : {Przypadek{2, Qt::Key_Return, true, 12}, Przypadek{-1, Qt::Key_Return, true, 7},
                             Przypadek{2, Qt::Key_Escape, false, 9}}) {
    SCOPED_TRACE(p.zaznacz);
    OnNextModal([&](QWidget* w) {
      auto* lista = w->findChild<QListWidget*>();
      ASSERT_NE(lista, nullptr);
      EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
      EXPECT_EQ(lista->currentRow(), 1);
      if (p.zaznacz >= 0) {
        lista->item(p.zaznacz)->setCheckState(Qt::Checked);
        EXPECT_EQ(lista->item(1)->checkState(), Qt::Unchecked);
      } else {
        lista->item(1)->setCheckState(Qt::Unchecked);
        lista->setCurrentRow(0);
      }
      if (const char* dir = std::getenv("KV_SHOT_DIR")) w->grab().save(QString(dir) + "/wybor-jeden.png");
      QTest::keyClick(lista, p.klawisz);
    });
    int id = 9;
    EXPECT_EQ(WyborWielokrotny()->WybierzJeden("Dostawcy", elementy_, id), p.potwierdzone);
    EXPECT_EQ(id, p.id);
  }
}

}  // namespace
