// The navigation buttons of a print dialog around the controls that keep the keys for
// themselves: a grid leaves its rows to its own movement and lets the focus go only from its
// first row upwards, from its last row downwards or when empty; the suite's menu takes every
// status-bar key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Grid.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StatusButtonBar.h"
#include "print/FmORXPrintDlgBase.h"

namespace {

// A dialog of an edit, a grid and another edit, in this tab order, with one button of its own.
class DialogProbny : public TFmORXPrintDlgBase {
public:
  explicit DialogProbny(TComponent* owner) : TFmORXPrintDlgBase(owner) {
    Przed = new TEdit(this);
    Przed->SetParent(this);
    Siatka = new TMCustomGrid(this);
    Siatka->SetParent(this);
    Po = new TEdit(this);
    Po->SetParent(this);
    StatBar->Buttons()->Add("Wlasny", "Własny", 0, true);
  }
  bool ObsluzPrzycisk(TMStatusButton*, bool dozwolone, bool wykonaj) override {
    Wywolania.push_back(std::string(dozwolone ? "d" : "-") + (wykonaj ? "w" : "-"));
    return wykonaj;
  }
  TEdit* Przed;
  TMCustomGrid* Siatka;
  TEdit* Po;
  std::vector<std::string> Wywolania;
};

class DialogWydruku : public ::testing::Test {
protected:
  void SetUp() override {
    Application->Initialize();
    d = vcl::Create<DialogProbny>(nullptr);
    d->Show();
  }
  void TearDown() override {
    d->Hide();
    d->Free();
  }
  bool Nacisnij(const char* przycisk) {
    bool obsluzony = false;
    d->StatBarButtonClick(d->StatBar, d->StatBar->FindButton(przycisk), obsluzony);
    return obsluzony;
  }
  DialogProbny* d = nullptr;
};

TEST_F(DialogWydruku, GridLetsTheFocusGoOnlyAtItsEnds) {
  struct Przypadek {
    int wiersze, wiersz;
    const char* przycisk;
    bool obsluzony;
    const char* potem;  // the active control afterwards
  };
  const Przypadek przypadki[] = {
      {3, 0, "PrevCtrl", true, "przed"}, {3, 0, "NextCtrl", false, "siatka"},
      {3, 1, "PrevCtrl", false, "siatka"}, {3, 1, "NextCtrl", false, "siatka"},
      {3, 2, "NextCtrl", true, "po"},      {3, 2, "PrevCtrl", false, "siatka"},
      {0, -1, "NextCtrl", true, "po"},     {0, -1, "PrevCtrl", true, "przed"},
  };
  auto nazwa = [this](TWinControl* k) {
    return std::string(k == d->Przed ? "przed" : k == d->Siatka ? "siatka" : k == d->Po ? "po" : "?");
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.wiersze) + " rows, row " + std::to_string(p.wiersz) + ", " + p.przycisk);
    d->Siatka->SetRowCount(p.wiersze);
    if (p.wiersz >= 0) d->Siatka->SetRow(p.wiersz);
    d->SetActiveControl(d->Siatka);
    ASSERT_EQ(d->GetActiveControl(), d->Siatka);
    EXPECT_EQ(Nacisnij(p.przycisk), p.obsluzony);
    EXPECT_EQ(nazwa(d->GetActiveControl()), p.potem);
  }
  // The dialog's own buttons act from a grid.
  d->SetActiveControl(d->Siatka);
  EXPECT_TRUE(Nacisnij("Wlasny"));
  EXPECT_EQ(d->Wywolania.back(), "dw");
}

TEST_F(DialogWydruku, MenuKeepsEveryStatusBarKey) {
  auto* menu = new TORXMenu(d);
  menu->SetParent(d);
  for (const char* n : {"A", "B"}) menu->Add(n, n);
  menu->Rebuild();
  d->SetActiveControl(menu);
  ASSERT_EQ(d->GetActiveControl(), menu);
  for (const char* b : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"}) {
    EXPECT_FALSE(Nacisnij(b)) << b;
    EXPECT_EQ(d->GetActiveControl(), menu) << b;
  }
  EXPECT_FALSE(Nacisnij("Wlasny"));
  EXPECT_EQ(d->Wywolania.back(), "--");
}

}  // namespace
