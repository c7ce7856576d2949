// The print window base with real controls (offscreen): the commit of a grid, a cell editor and
// an edit, the change handler's edit selection and grids, and the cell editor's handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Grid.h"
#include "platform/vcl/MEditor.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ShortCut.h"
#include "print/FmORXPrintBase.h"

namespace {

// A print window that records what the base asks of it; a control named in `odrzuc` rejects
// its value.
class OknoProbne : public TFmORXPrintBase {
public:
  explicit OknoProbne(TComponent* owner) : TFmORXPrintBase(owner) {
    Edycja = new TEdit(this);
    Edycja->SetParent(this);
    Edytor = new TMEditor(this);
    Edytor->SetParent(this);
    Siatka = new TMCustomGrid(this);
    Siatka->SetParent(this);
    PodlaczEditor(Edytor);
  }
  void PobiezTekst(AnsiString& tekst, TWinControl* k, bool doWyswietlenia) override {
    if (k == Edytor) tekst = doWyswietlenia ? "12,50 zł" : "12,5";
  }
  void OdczytajKontrolke(TWinControl* k) override {
    Odczytane.push_back(Nazwa(k) + (k == Edytor ? "=" + Edytor->GetText().str() : ""));
    if (k == odrzuc) throw Exception("zła wartość");
  }
  void OdswiezKontrolke(TWinControl* k) override { Odswiezone.push_back(Nazwa(k)); }
  std::string Nazwa(TWinControl* k) const { return k == Edycja ? "edycja" : k == Edytor ? "edytor" : "siatka"; }

  TEdit* Edycja;
  TMEditor* Edytor;
  TMCustomGrid* Siatka;
  TWinControl* odrzuc = nullptr;
  std::vector<std::string> Odczytane, Odswiezone;
};

class OknoWydrukuBazowe : public ::testing::Test {
protected:
  void SetUp() override {
    Application->Initialize();
    okno = vcl::Create<OknoProbne>(nullptr);
  }
  void TearDown() override { okno->Free(); }
  OknoProbne* okno = nullptr;
};

// The commit takes the window's text to edit into the editor and over, an edit's value over,
// and nothing of a grid; a read-only editor (nothing typed) keeps its text.
TEST_F(OknoWydrukuBazowe, CommitTakesEditorAndEditButNoGrid) {
  okno->ZatwierdzEdycje();
  EXPECT_EQ(okno->Odczytane, (std::vector<std::string>{"edycja", "edytor=12,5"}));
  EXPECT_FALSE(okno->Zajety);

  okno->Odczytane.clear();
  okno->Edytor->SetText("7");
  okno->Edytor->SetReadOnly(true);
  okno->ZatwierdzEdycje();
  EXPECT_EQ(okno->Odczytane, (std::vector<std::string>{"edycja"}));
  EXPECT_EQ(okno->Edytor->GetText(), "7");
}

// A change of an edit that is not the active control clears its selection; a grid's change is
// refreshed but not taken over.
TEST_F(OknoWydrukuBazowe, ChangeClearsAnEditsSelectionAndLeavesGridsValue) {
  okno->Edycja->SetText("abcdef");
  okno->Edycja->SetSelStart(2);
  okno->Edycja->SetSelLength(3);
  ASSERT_EQ(okno->Edycja->GetSelLength(), 3);
  okno->ZmianaKontrolki(okno->Edycja);
  EXPECT_EQ(okno->Edycja->GetSelStart(), 0);
  EXPECT_EQ(okno->Edycja->GetSelLength(), 0);
  okno->ZmianaKontrolki(okno->Siatka);
  EXPECT_EQ(okno->Odczytane, (std::vector<std::string>{"edycja"}));
  EXPECT_EQ(okno->Odswiezone, (std::vector<std::string>{"edycja", "siatka"}));
  EXPECT_FALSE(okno->Zajety);
}

// The editor's accepted text is taken over; a rejected one is refreshed, the busy flag cleared
// and the failure passed on; while busy the handler does nothing. The texts to edit and to
// show come from the window.
TEST_F(OknoWydrukuBazowe, EditorHandlersTakeOverAndSupplyTexts) {
  okno->Edytor->OnAcceptText(okno->Edytor, 0, 0, "3,75");
  EXPECT_EQ(okno->Odczytane, (std::vector<std::string>{"edytor=3,75"}));
  EXPECT_EQ(okno->Odswiezone, (std::vector<std::string>{"edytor"}));

  okno->odrzuc = okno->Edytor;
  EXPECT_THROW(okno->Edytor->OnAcceptText(okno->Edytor, 0, 0, "x"), Exception);
  EXPECT_FALSE(okno->Zajety);
  EXPECT_EQ(okno->Odswiezone.size(), 2u);

  okno->Zajety = true;
  okno->Edytor->OnAcceptText(okno->Edytor, 0, 0, "9");
  EXPECT_EQ(okno->Odczytane.size(), 2u);
  okno->Zajety = false;

  AnsiString edycja, pokaz;
  okno->Edytor->OnGetEditText(okno->Edytor, 0, 0, edycja);
  okno->Edytor->OnGetText(okno->Edytor, 0, 0, pokaz);
  EXPECT_EQ(edycja, "12,5");
  EXPECT_EQ(pokaz, "12,50 zł");
}

// Tab and the side arrows go to the suite's menu while it is the active control; Ctrl+Tab is
// taken by the window; otherwise the keys move the focus as usual.
TEST_F(OknoWydrukuBazowe, MenuTakesTabAndSideArrowsWhenActive) {
  auto* menu = new TORXMenu(okno);
  menu->SetParent(okno);
  for (const char* n : {"A", "B", "C"}) menu->Add(n, n);
  menu->Rebuild();
  menu->SetItemIndex(0);
  okno->Show();
  okno->SetActiveControl(menu);
  ASSERT_EQ(okno->GetActiveControl(), menu);
  EXPECT_TRUE(okno->DialogKey(VK_TAB));
  EXPECT_EQ(menu->GetItemIndex(), 1);
  EXPECT_TRUE(okno->DialogKey(VK_RIGHT));
  EXPECT_EQ(menu->GetItemIndex(), 2);
  EXPECT_TRUE(okno->DialogKey(VK_TAB | scCtrl));
  EXPECT_EQ(menu->GetItemIndex(), 2);

  okno->SetActiveControl(okno->Edycja);
  okno->DialogKey(VK_TAB);
  EXPECT_EQ(menu->GetItemIndex(), 2);
  okno->Hide();
}

}  // namespace
