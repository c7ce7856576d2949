// Windows declared as rows of control descriptors and made by the one builder.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "VclTestSupport.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"

namespace {

class TFmProba : public TForm {
public:
  // BuildControls makes one control per row. It stores the control in the member named by Field,
  // sets its parent to the control named in the third column (empty means the form) and its text
  // from the fourth column, and binds each event to the handler of that name in the map passed
  // with the rows.
  explicit TFmProba(TComponent* owner) : TForm(owner) {
    SetBounds(0, 0, 300, 200);
    using F = TFmProba;
    // Each row holds a field or kind, the name, the parent's name, the text, left, top, width,
    // height and options.
    static constexpr vcl::TControlDesc kKontrolki[] = {
        {vcl::Field<&F::PanGora>(), "PanGora", "", "", 0, 0, 300, 30, {.Align = alTop}},
        {vcl::Field<&F::PanUkryty>(), "PanUkryty", "", "", 0, 30, 300, 30, {.Align = alTop, .Visible = false}},
        {vcl::Field<&F::PanDol>(), "PanDol", "", "", 0, 60, 300, 40, {.Align = alTop}},
        {vcl::Field<&F::LblNazwa>(), "LblNazwa", "PanGora", "Nazwa:", 4, 4, 60, 16},
        {vcl::Field<&F::EdNazwa>(), "EdNazwa", "PanGora", "abc", 70, 2, 120, 21, {.ReadOnly = true, .MaxLength = 8}},
        {vcl::Field<&F::CbRodzaj>(), "CbRodzaj", "PanDol", "", 70, 2, 120, 21,
         {.TabOrder = 0, .Items = "pierwszy\ndrugi\n", .Events = {{vcl::TEvent::OnChange, "Zmiana"}}}},
        {vcl::Field<&F::BtnOK>(), "BtnOK", "PanDol", "OK", 200, 2, 75, 25,
         {.Events = {{vcl::TEvent::OnClick, "Ok"}, {vcl::TEvent::OnEnter, "Wejscie"}}}},
        {vcl::Kind<TLabel>(), "LblBezPola", "PanDol", "bez pola", 4, 24, 60, 16},
    };
    vcl::BuildControls(this, kKontrolki,
                       {{"Zmiana", [this](TObject* s) { zdarzenia.push_back("zmiana " + Nazwa(s)); }},
                        {"Ok", [this](TObject* s) { zdarzenia.push_back("ok " + Nazwa(s)); }},
                        {"Wejscie", [this](TObject* s) { zdarzenia.push_back("wejscie " + Nazwa(s)); }}});
  }
  // Gives the sender's component name for the event record.
  static std::string Nazwa(TObject* s) { return dynamic_cast<TComponent*>(s)->GetName().str(); }

  // Each member starts null and is filled by BuildControls.
  TPanel* PanGora = nullptr;
  TPanel* PanUkryty = nullptr;
  TPanel* PanDol = nullptr;
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TComboBox* CbRodzaj = nullptr;
  TButton* BtnOK = nullptr;
  std::vector<std::string> zdarzenia;
};

using FormBuilderTest = VclTest;

TEST_F(FormBuilderTest, RowsBecomeControlsInTheirFieldsWithTheirProperties) {
  auto* f = vcl::Create<TFmProba>(nullptr);
  ASSERT_NE(f->BtnOK, nullptr);
  EXPECT_EQ(f->FindComponent("BtnOK"), f->BtnOK);
  EXPECT_EQ(f->BtnOK->GetOwner(), f);
  EXPECT_EQ(f->EdNazwa->GetParent(), f->PanGora);
  EXPECT_EQ(f->PanGora->GetParent(), f);
  EXPECT_EQ(f->LblNazwa->GetCaption(), "Nazwa:");
  EXPECT_EQ(f->EdNazwa->GetText(), "abc");
  EXPECT_TRUE(f->EdNazwa->GetReadOnly());
  EXPECT_EQ(f->EdNazwa->GetMaxLength(), 8);
  // The row sets no style, yet the combo box comes out as csDropDownList.
  EXPECT_EQ(f->CbRodzaj->GetStyle(), csDropDownList);
  // The trailing newline in the items text adds no empty third item.
  EXPECT_EQ(f->CbRodzaj->Items()->Count(), 2);
  EXPECT_EQ(f->CbRodzaj->Items()->Strings(1), "drugi");
  EXPECT_EQ(f->BtnOK->GetLeft(), 200);
  EXPECT_EQ(f->BtnOK->GetWidth(), 75);
  // Top-aligned panels stack by Top; the hidden one keeps its own flag and takes no room.
  EXPECT_FALSE(f->PanUkryty->GetVisible());
  // PanDol's row says Top 60, but the hidden panel above it takes no room, so it sits right under
  // PanGora at 30.
  EXPECT_EQ(f->PanDol->GetTop(), 30);
  EXPECT_EQ(f->PanDol->GetWidth(), f->GetClientWidth());
  // The tab order of a row moves the control before the earlier one.
  EXPECT_EQ(f->CbRodzaj->GetTabOrder(), 0);
  // The combo box's row asks for TabOrder 0, which pushes the button, created earlier in the same
  // panel, to 1.
  EXPECT_EQ(f->BtnOK->GetTabOrder(), 1);
  // A row without a field is found by name.
  auto* bezPola = dynamic_cast<TLabel*>(f->FindComponent("LblBezPola"));
  ASSERT_NE(bezPola, nullptr);
  EXPECT_EQ(bezPola->GetParent(), f->PanDol);
  f->Free();
}

TEST_F(FormBuilderTest, HandlersAnswerTheirControlsEvents) {
  auto* f = vcl::Create<TFmProba>(nullptr);
  f->Show();
  static_cast<QPushButton*>(f->BtnOK->Peer())->click();
  // Emitting activated stands for the user's pick and must reach the OnChange bound to "Zmiana".
  emit static_cast<QComboBox*>(f->CbRodzaj->Peer())->activated(1);  // the user picks the second item
  ASSERT_TRUE(f->BtnOK->OnEnter);
  // OnEnter is called directly to check that the second binding of the same row was made.
  f->BtnOK->OnEnter(f->BtnOK);
  EXPECT_EQ(f->zdarzenia, (std::vector<std::string>{"ok BtnOK", "zmiana CbRodzaj", "wejscie BtnOK"}));
  // EdNazwa's row names no events, so its OnChange stays empty.
  EXPECT_FALSE(f->EdNazwa->OnChange);
  f->Free();
}

// A row that names a parent, a handler or an event that is not there stops the build.
TEST_F(FormBuilderTest, WrongRowsThrow) {
  struct TFmPusty : TForm {
    using TForm::TForm;
    TEdit* Ed = nullptr;
  };
  using F = TFmPusty;
  struct Przypadek {
    vcl::TControlDesc wiersz;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {{vcl::Field<&F::Ed>(), "Ed", "PanBrak", "", 0, 0, 10, 10}, "No parent PanBrak for Ed"},
      {{vcl::Field<&F::Ed>(), "Ed", "", "", 0, 0, 10, 10, {.Events = {{vcl::TEvent::OnChange, "Brak"}}}},
       "No handler Brak for Ed"},
      {{vcl::Field<&F::Ed>(), "Ed", "", "", 0, 0, 10, 10, {.Events = {{vcl::TEvent::OnCloseUp, "Jest"}}}},
       "No such event on Ed"},
  };
  for (const Przypadek& p : przypadki) {
    auto* f = vcl::Create<TFmPusty>(nullptr);
    try {
      // Each case builds from a span of one row with only "Jest" in the handler map. The third
      // case names a handler that exists, but an event the edit control does not have.
      vcl::BuildControls(f, {&p.wiersz, 1}, {{"Jest", [](TObject*) {}}});
      ADD_FAILURE() << p.komunikat;
    } catch (const Exception& e) {
      // The exception's message must match the expected text exactly.
      EXPECT_EQ(e.Message, p.komunikat);
    }
    f->Free();
  }
}

}  // namespace
