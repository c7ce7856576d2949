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

}  // namespace
