#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "VclTestSupport.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/UpDown.h"

namespace {

class ControlsTest : public VclTest {
protected:
  void SetUp() override {
    VclTest::SetUp();
    form = vcl::Create<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
  }
  void TearDown() override {
    form->Free();
    VclTest::TearDown();
  }
  template <class T>
  T* Add(TWinControl* parent = nullptr) {
    T* c = new T(form);
    c->SetParent(parent ? parent : form);
    return c;
  }
  TForm* form = nullptr;
};

TEST_F(ControlsTest, ChildOfHiddenFormKeepsItsOwnVisible) {
  auto* group = Add<TGroupBox>();
  auto* edit = Add<TEdit>(group);
  EXPECT_TRUE(edit->GetVisible());
  EXPECT_FALSE(edit->Showing());
  group->SetVisible(false);
  EXPECT_TRUE(edit->GetVisible());  // the parent's flag does not change the child's
  edit->SetVisible(false);
  form->Show();
  EXPECT_FALSE(edit->GetVisible());
  group->SetVisible(true);
  EXPECT_FALSE(edit->Peer()->isVisible());
  edit->SetVisible(true);
  EXPECT_TRUE(edit->Showing());
  EXPECT_TRUE(edit->Peer()->isVisible());
}

TEST_F(ControlsTest, CheckBoxOnClickFiresForCodeAndUserChangesOnly) {
  auto* cb = Add<TORXCheckBox>();
  std::vector<bool> seen;
  cb->OnClick = [&](TObject* s) { seen.push_back(static_cast<TCheckBox*>(s)->GetChecked()); };
  cb->SetChecked(true);
  cb->SetChecked(true);  // no change, no click
  static_cast<QCheckBox*>(cb->Peer())->click();  // the user unticks it
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(cb->GetChecked());
  EXPECT_FALSE(static_cast<QCheckBox*>(cb->Peer())->isChecked());
}

TEST_F(ControlsTest, RadioButtonTurnsItsSiblingsOff) {
  auto* group = Add<TGroupBox>();
  auto* ftp = Add<TRadioButton>(group);
  auto* sftp = Add<TRadioButton>(group);
  auto* elsewhere = Add<TRadioButton>();
  std::vector<std::string> clicks;
  ftp->OnClick = [&](TObject*) { clicks.push_back("ftp"); };
  sftp->OnClick = [&](TObject*) { clicks.push_back("sftp"); };
  elsewhere->SetChecked(true);
  ftp->SetChecked(true);
  static_cast<QRadioButton*>(sftp->Peer())->click();
  EXPECT_FALSE(ftp->GetChecked());
  EXPECT_TRUE(sftp->GetChecked());
  EXPECT_TRUE(elsewhere->GetChecked());  // another parent, another group
  static_cast<QRadioButton*>(sftp->Peer())->click();  // clicking the checked one keeps it
  EXPECT_TRUE(sftp->GetChecked());
  EXPECT_TRUE(static_cast<QRadioButton*>(sftp->Peer())->isChecked());
  EXPECT_EQ(clicks, (std::vector<std::string>{"ftp", "sftp"}));
}

TEST_F(ControlsTest, ComboItemIndexRules) {
  auto* cb = Add<TORXComboBox>();
  int changes = 0;
  cb->OnChange = [&](TObject*) { ++changes; };
  cb->SetItemIndex(0);  // empty list: silently nothing
  EXPECT_EQ(cb->GetItemIndex(), -1);
  cb->Items()->Add("netto");
  cb->Items()->Add("brutto");
  cb->SetItemIndex(1);
  EXPECT_EQ(cb->GetText(), "brutto");
  EXPECT_EQ(static_cast<QComboBox*>(cb->Peer())->currentIndex(), 1);
  cb->SetItemIndex(5);  // outside the list: no choice, no exception
  EXPECT_EQ(cb->GetItemIndex(), -1);
  cb->SetItemIndex(0);
  cb->Items()->SetString(0, "netto ");  // replacing the text keeps the choice
  EXPECT_EQ(cb->GetItemIndex(), 0);
  EXPECT_EQ(cb->GetText(), "netto ");
  cb->Items()->Clear();
  EXPECT_EQ(cb->GetItemIndex(), -1);
  EXPECT_EQ(changes, 0);  // nothing done from code fires OnChange
  EXPECT_THROW(cb->Items()->Strings(0), EListError);
}

TEST_F(ControlsTest, ComboItemsAsOneText) {
  auto* cb = Add<TComboBox>();
  cb->Items()->SetText("pierwszy\r\ndrugi\ntrzeci ");
  ASSERT_EQ(cb->Items()->Count(), 3);
  EXPECT_EQ(cb->Items()->Strings(2), "trzeci ");
  EXPECT_EQ(cb->Items()->GetText(), "pierwszy\ndrugi\ntrzeci \n");
  cb->Items()->SetText(cb->Items()->GetText());  // a round trip keeps N items
  EXPECT_EQ(cb->Items()->Count(), 3);
  cb->Items()->SetText("");
  EXPECT_EQ(cb->Items()->Count(), 0);
  EXPECT_EQ(static_cast<QComboBox*>(cb->Peer())->count(), 0);
}

// The widget shows the list as it is after every kind of edit, with the chosen item current.
TEST_F(ControlsTest, ComboWidgetFollowsEveryListEdit) {
  auto* cb = Add<TComboBox>();
  auto* w = static_cast<QComboBox*>(cb->Peer());
  auto pokazane = [&] {
    std::vector<std::string> v;
    for (int i = 0; i < w->count(); ++i) v.push_back(w->itemText(i).toStdString());
    return v;
  };
  struct Krok {
    std::function<void()> zmiana;
    std::vector<std::string> lista;
    int wybrany;
  };
  const Krok kroki[] = {
      {[&] { cb->Items()->Add("a"); }, {"a"}, -1},
      {[&] { cb->Items()->Add("b"); cb->Items()->Add("c"); cb->SetItemIndex(2); }, {"a", "b", "c"}, 2},
      {[&] { cb->Items()->Insert(0, "z"); }, {"z", "a", "b", "c"}, 2},
      {[&] { cb->Items()->Delete(1); }, {"z", "b", "c"}, 2},
      {[&] { cb->Items()->SetString(2, "cc"); }, {"z", "b", "cc"}, 2},
      {[&] { cb->Items()->Delete(2); }, {"z", "b"}, -1},
      {[&] { cb->Items()->SetText("x\ny\n"); cb->SetItemIndex(0); }, {"x", "y"}, 0},
      {[&] { cb->Items()->Clear(); }, {}, -1},
      {[&] { cb->Items()->SetText("q\n"); }, {"q"}, -1},
  };
  for (size_t k = 0; k < std::size(kroki); ++k) {
    kroki[k].zmiana();
    EXPECT_EQ(pokazane(), kroki[k].lista) << "step " << k;
    EXPECT_EQ(w->currentIndex(), kroki[k].wybrany) << "step " << k;
    EXPECT_EQ(cb->GetItemIndex(), kroki[k].wybrany) << "step " << k;
  }
}

// A free-text combo gets its edit when its window is shown: the text set before stands in it,
// and what the user types there is the combo's text and fires OnChange; a list-only combo has
// no edit.
TEST_F(ControlsTest, FreeTextComboTakesTypingOnceShown) {
  auto* wolny = Add<TComboBox>();
  auto* lista = Add<TComboBox>();
  lista->SetStyle(csDropDownList);
  lista->Items()->SetText("a\nb\n");
  wolny->Items()->SetText("Kraków\nWarszawa\n");
  wolny->SetText("Gdańsk");
  int changes = 0;
  wolny->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  auto* w = static_cast<QComboBox*>(wolny->Peer());
  ASSERT_TRUE(w->isEditable());
  EXPECT_EQ(w->currentText().toStdString(), "Gdańsk");
  EXPECT_FALSE(static_cast<QComboBox*>(lista->Peer())->isEditable());
  w->lineEdit()->selectAll();
  QTest::keyClicks(w->lineEdit(), "Opole");
  EXPECT_EQ(wolny->GetText(), "Opole");
  EXPECT_EQ(wolny->GetItemIndex(), -1);
  EXPECT_GT(changes, 0);
  form->Hide();
}

// Placed in a window, a combo makes no drop-down list until it is opened; the list then has
// the combo's font, the window's own one included, and all the items. A combo disabled before
// it was ever opened makes none either.
TEST_F(ControlsTest, ComboMakesItsListWhenOpenedWithTheWindowFont) {
  auto* panel = Add<TPanel>();
  panel->SetBounds(0, 0, 300, 100);
  panel->Font()->SetName("DejaVu Serif");
  panel->Font()->SetHeight(23);
  auto* cb = Add<TComboBox>(panel);
  cb->SetStyle(csDropDownList);
  cb->Items()->SetText("Kraków\nWarszawa\nGdańsk\n");
  cb->SetEnabled(false);
  cb->SetEnabled(true);
  auto* w = static_cast<QComboBox*>(cb->Peer());
  EXPECT_EQ(w->font().pixelSize(), 23);
  EXPECT_TRUE(w->findChildren<QAbstractItemView*>().isEmpty());
  form->Show();
  w->showPopup();
  ASSERT_TRUE(w->view()->isVisible());
  EXPECT_EQ(w->view()->font(), w->font());
  EXPECT_EQ(w->view()->window()->font(), w->font());
  EXPECT_EQ(w->view()->model()->rowCount(), 3);
  EXPECT_GE(w->view()->visualRect(w->view()->model()->index(2, 0)).height(), 23);
  w->hidePopup();
  EXPECT_FALSE(w->view()->isVisible());
  // A font set once the list is made reaches the list.
  panel->Font()->SetHeight(17);
  EXPECT_EQ(w->view()->font().pixelSize(), 17);
  form->Hide();
}

TEST_F(ControlsTest, ComboUserChoiceFiresClickThenChange) {
  auto* cb = Add<TComboBox>();
  cb->SetStyle(csDropDownList);
  cb->Items()->SetText("a\nb\nc\n");
  std::vector<std::string> events;
  cb->OnClick = [&](TObject*) { events.push_back("click"); };
  cb->OnChange = [&](TObject*) { events.push_back("change " + cb->GetText().str()); };
  auto* w = static_cast<QComboBox*>(cb->Peer());
  w->setCurrentIndex(2);
  emit w->activated(2);  // what the list emits when the user picks a row
  EXPECT_EQ(events, (std::vector<std::string>{"click", "change c"}));
  EXPECT_EQ(cb->GetItemIndex(), 2);
  cb->SetDropDownCount(11);
  EXPECT_EQ(w->maxVisibleItems(), 11);
}

TEST_F(ControlsTest, EditTextMaxLengthPasswordAndEvents) {
  auto* ed = Add<TORXEdit>();
  int changes = 0, exits = 0;
  ed->OnChange = [&](TObject*) { ++changes; };
  ed->SetText("1");
  ed->SetText("1");
  EXPECT_EQ(changes, 1);
  ed->SetMaxLength(8);
  ed->SetText("");
  changes = 0;
  QTest::keyClicks(ed->Peer(), "1234567890");
  EXPECT_EQ(ed->GetText(), "12345678");
  EXPECT_EQ(changes, 8);
  ed->SetText("ZbytDługiKod");  // code is not cut, as in the class library
  EXPECT_EQ(ed->GetText(), "ZbytDługiKod");
  EXPECT_EQ(static_cast<QLineEdit*>(ed->Peer())->text().toStdString(), "ZbytDługiKod");
  ed->SetPasswordChar('*');
  EXPECT_EQ(static_cast<QLineEdit*>(ed->Peer())->echoMode(), QLineEdit::Password);
  ed->SetReadOnly(true);
  EXPECT_TRUE(static_cast<QLineEdit*>(ed->Peer())->isReadOnly());

  ed->OnExit = [&](TObject*) { ++exits; };
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(ed->Peer(), &out);
  QFocusEvent deactivate(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(ed->Peer(), &deactivate);  // leaving the window is no exit
  EXPECT_EQ(exits, 1);
}

TEST_F(ControlsTest, TopAlignedPanelsStackByTopAndReorderWhenTopChanges) {
  auto* sb = Add<TScrollBox>();
  sb->SetAlign(alClient);
  struct Row { const char* name; int top, height; bool shown; };
  const Row rows[] = {{"PanTop", 0, 25, true},   {"PanWybor", 25, 24, true}, {"PanTowar", 49, 24, true},
                      {"PanDaty", 73, 48, true}, {"PanDaty2", 121, 48, false}, {"PanCzas", 169, 27, true},
                      {"PanParam3", 196, 24, true}};
  for (const Row& r : rows) {
    auto* p = new TORXPanel(form);
    p->SetName(r.name);
    p->SetParent(sb);
    p->SetAlign(alTop);
    p->SetBounds(0, r.top, 368, r.height);
    p->SetVisible(r.shown);
  }
  auto P = [&](const char* n) { return static_cast<TControl*>(form->FindComponent(n)); };
  auto order = [&] {
    std::vector<std::pair<int, std::string>> v;
    for (int i = 0; i < sb->ControlCount(); ++i)
      if (sb->Controls(i)->GetVisible()) v.emplace_back(sb->Controls(i)->GetTop(), sb->Controls(i)->GetName().str());
    std::sort(v.begin(), v.end());
    std::string s;
    for (auto& e : v) s += e.second + "@" + std::to_string(e.first) + " ";
    return s;
  };
  // A hidden panel takes no height.
  EXPECT_EQ(order(), "PanTop@0 PanWybor@25 PanTowar@49 PanDaty@73 PanCzas@121 PanParam3@148 ");
  // Moving PanCzas just under PanDaty's top puts it right after PanDaty (already there).
  P("PanCzas")->SetTop(P("PanDaty")->GetTop() + 1);
  EXPECT_EQ(order(), "PanTop@0 PanWybor@25 PanTowar@49 PanDaty@73 PanCzas@121 PanParam3@148 ");
  // A top equal to another panel's puts the moved panel first: PanParam3 right under PanTop.
  P("PanParam3")->SetTop(P("PanTop")->GetTop() + P("PanTop")->GetHeight());
  EXPECT_EQ(order(), "PanTop@0 PanParam3@25 PanWybor@49 PanTowar@73 PanDaty@97 PanCzas@145 ");
  // Showing a hidden panel brings it back at its place in the order; a height change restacks.
  P("PanDaty2")->SetVisible(true);
  EXPECT_EQ(order(), "PanTop@0 PanParam3@25 PanWybor@49 PanTowar@73 PanDaty@97 PanDaty2@145 PanCzas@193 ");
  P("PanDaty")->SetHeight(24);
  P("PanWybor")->SetVisible(false);
  EXPECT_EQ(order(), "PanTop@0 PanParam3@25 PanTowar@49 PanDaty@73 PanDaty2@97 PanCzas@145 ");
  EXPECT_EQ(P("PanCzas")->Peer()->geometry(), QRect(0, 145, sb->GetClientWidth(), 27));
  EXPECT_EQ(sb->GetContentHeight(), 172);
}

TEST_F(ControlsTest, ClientAndBottomAlignmentShareTheParent) {
  auto* bottom = Add<TPanel>();
  bottom->SetAlign(alBottom);
  bottom->SetHeight(20);
  auto* client = Add<TPanel>();
  client->SetAlign(alClient);
  EXPECT_EQ(client->GetHeight(), 280);
  EXPECT_EQ(bottom->GetTop(), 280);
  form->SetBounds(0, 0, 300, 200);
  EXPECT_EQ(client->GetWidth(), 300);
  EXPECT_EQ(bottom->GetTop(), 180);
  bottom->SetVisible(false);
  EXPECT_EQ(client->GetHeight(), 200);
}

TEST_F(ControlsTest, SpeedButtonGroups) {
  auto* a = Add<TORXSpeedButton>();
  auto* b = Add<TORXSpeedButton>();
  auto* lone = Add<TSpeedButton>();
  int clicks = 0;
  a->OnClick = [&](TObject*) { ++clicks; };
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->SetDown(true);
  b->SetDown(true);
  EXPECT_FALSE(a->GetDown());
  EXPECT_TRUE(b->GetDown());
  b->SetDown(false);  // without AllowAllUp the last button stays down
  EXPECT_TRUE(b->GetDown());
  static_cast<QToolButton*>(a->Peer())->click();
  EXPECT_TRUE(a->GetDown());
  EXPECT_FALSE(b->GetDown());
  EXPECT_FALSE(static_cast<QToolButton*>(b->Peer())->isChecked());
  a->SetAllowAllUp(true);
  a->Click();
  EXPECT_FALSE(a->GetDown());
  EXPECT_EQ(clicks, 2);
  lone->SetDown(true);  // no group: never down
  EXPECT_FALSE(lone->GetDown());
}

TEST_F(ControlsTest, PageControlTabsAndOnChange) {
  auto* pc = Add<TPageControl>();
  pc->SetAlign(alClient);
  auto* eksport = new TTabSheet(form);
  eksport->SetPageControl(pc);
  eksport->SetCaption("Eksport");
  auto* ftp = new TTabSheet(form);
  ftp->SetPageControl(pc);
  ftp->SetCaption("Parametry FTP");
  auto* hidden = new TTabSheet(form);
  hidden->SetPageControl(pc);
  hidden->SetTabVisible(false);
  int changes = 0;
  pc->OnChange = [&](TObject*) { ++changes; };
  pc->SetActivePage(ftp);
  EXPECT_EQ(pc->GetActivePageIndex(), 1);
  EXPECT_EQ(changes, 0);
  auto* tw = static_cast<QTabWidget*>(pc->Peer());
  EXPECT_FALSE(tw->isTabVisible(2));
  EXPECT_EQ(tw->tabText(1).toStdString(), "Parametry FTP");
  tw->setCurrentIndex(0);  // as a click on the tab
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pc->GetActivePage(), eksport);
  hidden->Free();
  EXPECT_EQ(pc->PageCount(), 2);
}

TEST_F(ControlsTest, UpDownDrivesItsEdit) {
  auto* ed = Add<TEdit>();
  auto* ud = Add<TUpDown>();
  ud->SetMax(65535);
  ud->SetPosition(21);
  ud->SetAssociate(ed);
  EXPECT_EQ(ed->GetText(), "21");
  ed->SetText("2121");
  ud->Click(btNext);
  EXPECT_EQ(ed->GetText(), "2122");
  ud->SetPosition(70000);
  EXPECT_EQ(ud->GetPosition(), 65535);
  ud->SetEnabled(false);
  ud->Click(btPrev);
  EXPECT_EQ(ud->GetPosition(), 65535);
}

TEST_F(ControlsTest, DateTimePickerKeepsDayNumbers) {
  auto* dtp = Add<TORXDateTimePicker>();
  int changes = 0;
  dtp->OnChange = [&](TObject*) { ++changes; };
  dtp->SetDateTime(EncodeDate(2024, 2, 29) + 0.5);
  auto* w = static_cast<QDateTimeEdit*>(dtp->Peer());
  EXPECT_EQ(w->date(), QDate(2024, 2, 29));
  EXPECT_EQ(w->time(), QTime(12, 0));
  EXPECT_DOUBLE_EQ(dtp->GetDate(), static_cast<double>(EncodeDate(2024, 2, 29)));
  EXPECT_EQ(changes, 0);
  w->setDate(QDate(2024, 3, 1));  // the user's edit
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(dtp->GetDate(), static_cast<double>(EncodeDate(2024, 3, 1)));
  dtp->SetKind(dtkTime);
  dtp->SetTime(EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(w->time(), QTime(8, 30));
  EXPECT_DOUBLE_EQ(dtp->GetDate(), static_cast<double>(EncodeDate(2024, 3, 1)));
}

// Digits typed into the picker reach its value, also when the window puts the value back at
// every change (as the report filters do); a day its month does not have is refused with a
// message, and the calendar speaks Polish whatever the environment's locale.
TEST_F(ControlsTest, DateTimePickerTakesTypedDigitsAndExplainsAWrongDay) {
  vcl::ScriptedDialogs odpowiedzi;
  odpowiedzi.Install();
  auto* dtp = Add<TORXDateTimePicker>();
  dtp->OnChange = [&](TObject*) { dtp->SetDateTime(dtp->GetDateTime()); };
  dtp->SetDateTime(EncodeDate(2024, 2, 15));
  form->Show();
  QApplication::processEvents();
  auto* w = static_cast<QDateTimeEdit*>(dtp->Peer());
  QApplication::setActiveWindow(form->Peer());
  w->setFocus();
  QApplication::processEvents();
  w->setCurrentSection(QDateTimeEdit::DaySection);
  QTest::keyClicks(w, "21");
  EXPECT_DOUBLE_EQ(dtp->GetDate(), static_cast<double>(EncodeDate(2024, 2, 21)));
  w->setCurrentSection(QDateTimeEdit::MonthSection);
  QTest::keyClicks(w, "03");
  EXPECT_DOUBLE_EQ(dtp->GetDate(), static_cast<double>(EncodeDate(2024, 3, 21)));
  // 31 in February: refused, said so, and the last day of February taken.
  w->setCurrentSection(QDateTimeEdit::MonthSection);
  QTest::keyClicks(w, "02");
  w->setCurrentSection(QDateTimeEdit::DaySection);
  QTest::keyClicks(w, "31");
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(dtp->GetDate(), static_cast<double>(EncodeDate(2024, 2, 29)));
  ASSERT_EQ(odpowiedzi.Boxes.size(), 1u);
  EXPECT_EQ(odpowiedzi.Boxes[0].Text, "Niepoprawna data: luty 2024 ma 29 dni, nie ma dnia 31.");
  EXPECT_EQ(w->calendarWidget()->locale().language(), QLocale::Polish);
  if (const char* kat = std::getenv("KV_ZRZUTY")) {
    w->calendarWidget()->resize(260, 180);
    w->calendarWidget()->grab().save(QString::fromStdString(std::string(kat) + "/kalendarz.png"));
  }
  EXPECT_EQ(QLocale().monthName(2).toStdString(), "lutego");
  form->Hide();
}

// A click on a day of the popup calendar raises the picker's close-up event once, also after
// the kind was switched back and forth, and without a warning from Qt.
TEST_F(ControlsTest, DateTimePickerCalendarClickRaisesCloseUpOnce) {
  auto* dtp = Add<TORXDateTimePicker>();
  int closeUps = 0;
  dtp->OnCloseUp = [&](TObject*) { ++closeUps; };
  dtp->SetKind(dtkTime);
  dtp->SetKind(dtkDate);
  auto* w = static_cast<QDateTimeEdit*>(dtp->Peer());
  int warnings = 0;
  static int* licznik = nullptr;
  licznik = &warnings;
  QtMessageHandler stary = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString&) {
    if (t == QtWarningMsg) ++*licznik;
  });
  dtp->SetKind(dtkDate);
  qInstallMessageHandler(stary);
  // The calendar is made when the user opens it: a click on the edit's arrow.
  form->Show();
  EXPECT_FALSE(dtp->GetDroppedDown());
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 4, w->height() / 2));
  ASSERT_TRUE(dtp->GetDroppedDown());
  emit w->calendarWidget()->clicked(QDate(2024, 3, 1));
  form->Hide();
  EXPECT_EQ(closeUps, 1);
  EXPECT_EQ(warnings, 0);
}

TEST_F(ControlsTest, MemoLinesAndLabelFitsItsText) {
  auto* memo = Add<TMemo>();
  memo->Lines()->Add("pierwsza");
  memo->Lines()->Add("druga");
  EXPECT_EQ(memo->GetText(), "pierwsza\ndruga\n");
  memo->SetSelStart(3);
  memo->SetSelLength(4);
  EXPECT_EQ(memo->GetSelStart(), 3);
  EXPECT_EQ(memo->GetSelLength(), 4);
  auto* lbl = Add<TLabel>();
  lbl->SetCaption("Od którego dnia miesiąca eksport:");
  int w1 = lbl->GetWidth();
  lbl->SetCaption("Od");
  EXPECT_LT(lbl->GetWidth(), w1);
}

TEST_F(ControlsTest, ButtonModalResultAnswersTheForm) {
  auto* ok = Add<TButton>();
  ok->SetModalResult(mrOk);
  form->OnShow = [&](TObject*) { static_cast<QAbstractButton*>(ok->Peer())->click(); };
  EXPECT_EQ(form->ShowModal(), mrOk);
}

TEST_F(ControlsTest, HandlerExceptionFromUserInputIsShownNotThrown) {
  auto* b = Add<TButton>();
  b->OnClick = [](TObject*) { throw Exception("Zły stan"); };
  EXPECT_NO_THROW(static_cast<QAbstractButton*>(b->Peer())->click());
  EXPECT_THROW(b->Click(), Exception);  // from code the exception reaches the caller
}

}  // namespace

namespace {

class FocusTest : public VclTest {};

TEST_F(FocusTest, FocusedFollowsSetFocusAndMessagesReachDispatch) {
  struct TTrayForm : TForm {
    using TForm::TForm;
    void Dispatch(TMessage& m) override {
      if (m.Msg == 0x8064) { seen = static_cast<int>(m.LParam); m.Result = 1; }
    }
    int seen = 0;
  };
  auto* f = vcl::Create<TTrayForm>(nullptr);
  f->SetBounds(0, 0, 200, 100);
  auto* a = new TEdit(f);
  a->SetParent(f);
  auto* b = new TEdit(f);
  b->SetParent(f);
  b->SetTop(30);
  f->Show();
  b->SetFocus();
  Application->ProcessMessages();
  EXPECT_TRUE(b->Focused());
  EXPECT_FALSE(a->Focused());
  EXPECT_EQ(f->GetActiveControl(), b);
  EXPECT_EQ(f->Perform(0x8064, 1006, 0x205), 1);
  EXPECT_EQ(f->seen, 0x205);
  f->Free();
}

}  // namespace

namespace {

TEST_F(FocusTest, SelectNextFollowsTabOrderAndSkipsWhatCannotTakeFocus) {
  auto* f = vcl::Create<TForm>(nullptr);
  f->SetBounds(0, 0, 300, 200);
  auto* a = new TEdit(f);
  a->SetParent(f);
  auto* box = new TGroupBox(f);
  box->SetParent(f);
  auto* b = new TEdit(f);
  b->SetParent(box);
  auto* c = new TCheckBox(f);
  c->SetParent(f);
  auto* hidden = new TEdit(f);
  hidden->SetParent(f);
  hidden->SetVisible(false);
  auto* noStop = new TEdit(f);
  noStop->SetParent(f);
  noStop->SetTabStop(false);
  f->Show();
  std::vector<TWinControl*> order;
  f->GetTabOrderList(order);
  EXPECT_EQ(order, (std::vector<TWinControl*>{a, box, b, c, hidden, noStop}));
  f->SelectNext(a, true, true);
  EXPECT_TRUE(b->Focused());
  b->SetEnabled(false);
  f->SelectNext(a, true, true);
  EXPECT_TRUE(c->Focused());
  f->SelectNext(c, true, true);  // past the hidden one and the one without a tab stop: wraps
  EXPECT_TRUE(a->Focused());
  f->SelectNext(a, false, true);
  EXPECT_TRUE(c->Focused());
  f->SelectNext(c, true, false);  // without the tab-stop rule the edit counts
  EXPECT_TRUE(noStop->Focused());
  c->SetTabOrder(0);
  EXPECT_EQ(c->GetTabOrder(), 0);
  EXPECT_EQ(a->GetTabOrder(), 1);
  f->Free();
}

}  // namespace
